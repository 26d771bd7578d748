/*
 * Holds the game's four windows as constant tables. Each Pantalla gives its client size in twips
 * and a default type, lists its controls with boxes, types and texts marked with Texto, and may
 * give lines to draw and a focus order. Accessors hand out references to these tables, and Buscar
 * finds a control by name. NombreDoble derives the file name of a picture's double-size version.
 * Two message boxes and the OK label are kept here too, for the front ends.
 */
#include "presentacion/pantallas.h"

#include "core/catalogo.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>

namespace {

// The edges of the box with those corners, in the order top, right, bottom, left, each running
// between two of its corners. Example: Rectangulo(120, 120, 2400, 4080) opens with the top edge
// from (120, 120) to (2400, 120).
constexpr std::array<Trazo, 4> Rectangulo(int izquierda, int arriba, int derecha, int abajo)
{
    return {{
        {izquierda, arriba, derecha, arriba},
        {derecha, arriba, derecha, abajo},
        {izquierda, abajo, derecha, abajo},
        {izquierda, arriba, izquierda, abajo},
    }};
}

// Joins fixed-size arrays of lines at compile time. The fold copies each part after the ones
// before it and advances i by that part's N, so the result holds the sum of all N in argument
// order.
template <std::size_t... N> constexpr std::array<Trazo, (N + ...)> Unir(const std::array<Trazo, N>&... partes)
{
    // Initialised empty so the constexpr function has no undefined element before the copies fill
    // it.
    std::array<Trazo, (N + ...)> todo{};
    std::size_t i = 0;
    ((std::copy(partes.begin(), partes.end(), todo.begin() + i), i += N), ...);
    return todo;
}

constexpr Tipo sansSerif{"MS Sans Serif", 8.25};
constexpr Tipo californian{"Californian FB", 10.5, true};

// The title window.

constexpr Tipo mistral{"Mistral", 13.5, true};
constexpr Tipo modern{"Modern", 10.5, true};
constexpr Tipo sansSerifNegrita{"MS Sans Serif", 9.75, true};
constexpr Tipo corsiva{"Monotype Corsiva", 24, true, true};
constexpr Tipo redondeada{"Arial Rounded MT Bold", 9.75, true};

// The order here is the table order that Crecer's crecer span and Crecida's cajas follow. Menu
// items sit in their menu through dentro and have no box, so holgura's Dispuesto passes them over
// by their zero width, and it skips the page-only items too.
constexpr Control controlesPrincipal[] = {
    // Translators: "&" marks the access key, which must differ from the
    // other items' within the menu.
    {.nombre = "archivo", .clase = Clase::Menu, .texto = Texto(u"&Archivo")},
    {.nombre = "autor", .clase = Clase::Opcion, .texto = Texto(u"So&bre el autor"), .dentro = "archivo"},
    {.nombre = "acercade", .clase = Clase::Opcion, .texto = Texto(u"A&cerca de ..."), .dentro = "archivo"},
    {.nombre = "descargar",
        .clase = Clase::Opcion,
        .texto = Texto(u"Descargar partida"),
        .dentro = "archivo",
        .soloPagina = true},
    {.nombre = "subir",
        .clase = Clase::Opcion,
        .texto = Texto(u"Subir partida"),
        .dentro = "archivo",
        .soloPagina = true},
    // The page fits each view to the browser's window; this shows it at the
    // windows' own pixel size instead.
    {.nombre = "original",
        .clase = Clase::Opcion,
        .texto = Texto(u"Tamaño original"),
        .dentro = "archivo",
        .soloPagina = true,
        .marcable = true},
    {.nombre = "alacaca", .clase = Clase::Opcion, .texto = Texto(u"&Salir"), .dentro = "archivo"},
    {.nombre = "Image1",
        .clase = Clase::Foto,
        .caja = {600, 120, 1545, 2415},
        .fichero = "titulo.jpg",
        .leido = Texto(u"El monje Talpín"),
        .descripcion = Texto(u"Dibujo de Talpín con un frasco en las manos")},
    {.nombre = "Label1",
        .clase = Clase::Rotulo,
        .caja = {120, 2640, 2655, 255},
        .texto = Texto(u"TROMBULIX JUEGOS    "),
        .tipo = &mistral},
    {.nombre = "Label2",
        .clase = Clase::Rotulo,
        .caja = {960, 3120, 1095, 255},
        .texto = Texto(u"Presenta ..."),
        .tipo = &modern},
    {.nombre = "Frame2",
        .clase = Clase::Marco,
        .caja = {3240, 480, 6132, 3252},
        .texto = Texto(u" HISTORIA "),
        .tipo = &sansSerifNegrita},
    // The story so far, from world/.
    {.nombre = "Label5",
        .clase = Clase::Parrafo,
        .caja = {120, 360, 5892, 2772},
        .tipo = &sansSerif,
        .dentro = "Frame2"},
    {.nombre = "Label3",
        .clase = Clase::Rotulo,
        .caja = {3480, 4200, 4335, 615},
        .texto = Texto(u"EL MONJE TALPÍN"),
        .tipo = &corsiva},
    {.nombre = "Command1",
        .clase = Clase::Boton,
        .caja = {120, 5160, 1332, 372},
        .texto = Texto(u"Juego"),
        .tipo = &sansSerif},
    {.nombre = "Label6",
        .clase = Clase::Rotulo,
        .caja = {3600, 5280, 492, 252},
        .texto = Texto(u"En ..."),
        .tipo = &sansSerif},
    {.nombre = "Label4",
        .clase = Clase::Rotulo,
        .caja = {4800, 5160, 1815, 375},
        .texto = Texto(u"\" El único héroe \""),
        .tipo = &redondeada},
};

// The client area is 9630 by 5715 twips. Example: if Label5 grows by 300, Frame2 grows with it.
// Label3, Command1, Label6 and Label4 all start at or below the frame's bottom at 3732, so they
// move down 300, and the height becomes 6015. Label1 and Label2 stay, being neither below the
// frame nor within a gap of its side.
constexpr Pantalla principal{
    "Principal", Texto(u"El monje Talpín"), 9630, 5715, {"Tempus Sans ITC", 8.25, true}, controlesPrincipal, {}, {}};

// The game window.

constexpr Tipo arial{"Arial", 8.25, true};
// One string shared by the five verb pictures, so a single translation covers them all.
constexpr std::u16string_view escribeElVerbo = Texto(u"Escribe el verbo en la caja de órdenes");

constexpr Control controlesPrimero[] = {
    // Its name is the character's, set as the game changes it.
    {.nombre = "Image2",
        .clase = Clase::Foto,
        .caja = {360, 240, 1920, 3465},
        .fichero = "cabronus.jpg",
        .descripcion = Texto(u"El personaje que está aquí: pon su nombre en la orden"),
        .mando = Mando::Personaje},
    // Its name is the place's.
    {.nombre = "Image3",
        .clase = Clase::Foto,
        .caja = {2760, 240, 4785, 3885},
        .fichero = "calle.jpg",
        .descripcion = Texto(u"El lugar donde estás: descríbelo"),
        .mando = Mando::Lugar},
    {.nombre = "Image1",
        .clase = Clase::Foto,
        .caja = {7920, 240, 1860, 3480},
        .fichero = "talpin.jpg",
        .leido = Texto(u"Talpín"),
        .descripcion = Texto(u"El protagonista, un monje con hábito")},
    {.nombre = "Label3", .clase = Clase::Rotulo, .caja = {9360, 3720, 495, 255}, .texto = Texto(u"Talpín")},
    {.nombre = "Label2",
        .clase = Clase::Rotulo,
        .caja = {120, 4200, 975, 255},
        .texto = Texto(u"Mensajes."),
        .tipo = &californian,
        .de = "List1",
        .sombra = true},
    {.nombre = "List1", .clase = Clase::Lista, .caja = {120, 4440, 9855, 690}, .tipo = &arial},
    {.nombre = "Label1",
        .clase = Clase::Rotulo,
        .caja = {120, 5160, 4095, 255},
        .texto = Texto(u"Escribe aquí, las ordenes que quieras realizar."),
        .tipo = &californian,
        .de = "ordenes",
        .sombra = true},
    {.nombre = "ordenes", .clase = Clase::Caja, .caja = {120, 5400, 5655, 405}},
    // It interrupts the top edge of the frame around the verbs.
    {.nombre = "Label7", .clase = Clase::Rotulo, .caja = {1800, 5880, 1095, 255}, .texto = Texto(u" Verbos a usar")},
    // The verb pictures, in the order of the game's verbs, each read as its
    // verb.
    {.nombre = "Image4",
        .clase = Clase::Foto,
        .caja = {240, 6240, 780, 780},
        .fichero = "hablar.jpg",
        .descripcion = escribeElVerbo,
        .mando = Mando::Hablar},
    {.nombre = "Image5",
        .clase = Clase::Foto,
        .caja = {1200, 6240, 690, 765},
        .fichero = "mirar.jpg",
        .descripcion = escribeElVerbo,
        .mando = Mando::Mirar},
    {.nombre = "Image6",
        .clase = Clase::Foto,
        .caja = {2040, 6240, 675, 765},
        .fichero = "usar.jpg",
        .descripcion = escribeElVerbo,
        .mando = Mando::Usar},
    {.nombre = "Image7",
        .clase = Clase::Foto,
        .caja = {2880, 6240, 795, 735},
        .fichero = "mentir.jpg",
        .descripcion = escribeElVerbo,
        .mando = Mando::Mentir},
    {.nombre = "Image8",
        .clase = Clase::Foto,
        .caja = {3840, 6240, 690, 735},
        .fichero = "coger.jpg",
        .descripcion = escribeElVerbo,
        .mando = Mando::Coger},
    {.nombre = "Guardar",
        .clase = Clase::Boton,
        .caja = {6240, 5640, 1092, 612},
        .texto = Texto(u"Guardar"),
        .mando = Mando::Guardar},
    {.nombre = "Cargar",
        .clase = Clase::Boton,
        .caja = {7440, 5640, 1092, 612},
        .texto = Texto(u"Cargar"),
        .mando = Mando::Cargar},
    {.nombre = "salir", .clase = Clase::Boton, .caja = {8640, 5640, 1092, 612}, .texto = Texto(u"Menú Principal")},
    {.nombre = "objetos",
        .clase = Clase::Boton,
        .caja = {6240, 6360, 1095, 612},
        .texto = Texto(u"Objetos"),
        .mando = Mando::Objetos},
    {.nombre = "Salidas",
        .clase = Clase::Boton,
        .caja = {7440, 6360, 1095, 612},
        .texto = Texto(u"Salidas"),
        .mando = Mando::Salidas},
    {.nombre = "limpiar",
        .clase = Clase::Boton,
        .caja = {8640, 6360, 1095, 612},
        .texto = Texto(u"Limpiar"),
        .mando = Mando::Limpiar},
};

// For Label7 (left 1800, rows 5880 to 6135), AnchoLibre stops at the verbs' frame: its right edge
// at x 4680 crosses those rows, leaving 4680 − 120 − 1800 = 2760 twips. The top edge starts left
// of the label, at 120, and so sets no limit.
constexpr auto trazosPrimero = Unir(Rectangulo(120, 120, 2400, 4080), // the character
    Rectangulo(7800, 120, 9960, 4080),                                // Talpín
    Rectangulo(120, 6000, 4680, 7080),                                // the verbs
    Rectangulo(6120, 5520, 9840, 7080),                               // the buttons
    // the open outline around the messages
    std::array<Trazo, 5>{{{1200, 4320, 10080, 4320}, {10080, 4320, 10080, 5280}, {4320, 5280, 10080, 5280},
        {5880, 5280, 5880, 6000}, {4680, 6000, 5880, 6000}}});

// The window's own order first; the pictures, which only the keyboard
// focuses, after it.
constexpr std::string_view ordenPrimero[] = {"List1", "ordenes", "limpiar", "salir", "Salidas", "Guardar",
    "objetos", "Cargar", "Image4", "Image5", "Image6", "Image7", "Image8", "Image3", "Image2"};

// 10185 by 7320 twips; the lines are what AnchoLibre and Crecer treat as the edges of frames and
// outlines.
constexpr Pantalla primero{
    "Primero", Texto(u"El monje Talpín"), 10185, 7320, sansSerif, controlesPrimero, trazosPrimero, ordenPrimero};

// The about-the-author window.

constexpr Tipo pristina{"Pristina", 10.5, true};
// The four types of the author's window, each used once by its labels.
constexpr Tipo sansSerifCursiva{"MS Sans Serif", 8.25, false, true};
constexpr Tipo arialGrande{"Arial", 10.5, true, true};
constexpr Tipo arialBlack{"Arial Black", 7.5, true, true};

constexpr Control controlesSobreAutor[] = {
    {.nombre = "Image1",
        .clase = Clase::Foto,
        .caja = {120, 120, 2865, 5610},
        .fichero = "autor.jpg",
        .leido = Texto(u"Retrato del autor"),
        .descripcion = Texto(u"El autor con gafas, un mando de consola y un lápiz")},
    {.nombre = "Image2",
        .clase = Clase::Foto,
        .caja = {3120, 120, 4620, 3465},
        .fichero = "logo.bmp",
        .leido = Texto(u"Trombulix Juegos"),
        .descripcion = Texto(u"El logotipo del estudio: diez años haciendo aventuras")},
    {.nombre = "Label1",
        .clase = Clase::Rotulo,
        .caja = {3120, 3720, 2055, 255},
        .texto = Texto(u"Trombulix Juegos S.A."),
        .tipo = &pristina},
    {.nombre = "Label3",
        .clase = Clase::Rotulo,
        .caja = {3120, 3960, 3015, 255},
        .texto = Texto(u"Equipo Monjes Locos"),
        .tipo = &sansSerifCursiva},
    {.nombre = "Label7",
        .clase = Clase::Rotulo,
        .caja = {3120, 4440, 1815, 255},
        .texto = Texto(u"Gráficos, y programación")},
    {.nombre = "Label5",
        .clase = Clase::Rotulo,
        .caja = {3120, 4680, 2775, 255},
        .texto = Texto(u"por Taller Capucha"),
        .tipo = &arialGrande},
    {.nombre = "Label6",
        .clase = Clase::Rotulo,
        .caja = {3120, 4920, 1935, 255},
        .texto = Texto(u"Desde Villafraile"),
        .tipo = &arialBlack},
    {.nombre = "Label4",
        .clase = Clase::Rotulo,
        .caja = {120, 6480, 4332, 252},
        .texto = Texto(u"Para cualquier duda, escribe a talpin@example.org")},
    {.nombre = "Label2",
        .clase = Clase::Rotulo,
        .caja = {120, 6720, 2172, 252},
        .texto = Texto(u"Visita www.example.org")},
    {.nombre = "Command1", .clase = Clase::Boton, .caja = {6600, 6360, 1092, 612}, .texto = Texto(u"Volver")},
};

// No lines and no focus order, so a label's room here is bounded only by the controls beside it
// and the 7905-twip width.
constexpr Pantalla sobreAutor{
    "SobreAutor", Texto(u"Sobre el autor"), 7905, 7200, sansSerif, controlesSobreAutor, {}, {}};

// The ending window: the thirteen texts of the ending, from world/, top to
// bottom at left 240; the first and the last are headings in a larger type.

constexpr Tipo titular{"MS Sans Serif", 12, true};

// Every text is a Parrafo, so Crecer may grow any of them. Example: if Label2 (top 720, bottom
// 975) grows by 240, everything starting at 975 or lower moves down 240. That includes the line at
// 1080, both of whose ends are below, and Command1. The height goes from 6540 to 6780.
constexpr Control controlesFinal[] = {
    {.nombre = "Label1", .clase = Clase::Parrafo, .caja = {240, 240, 5175, 375}, .tipo = &titular},
    {.nombre = "Label2", .clase = Clase::Parrafo, .caja = {240, 720, 5775, 255}},
    {.nombre = "Label3", .clase = Clase::Parrafo, .caja = {240, 1200, 4095, 255}},
    {.nombre = "Label4", .clase = Clase::Parrafo, .caja = {240, 1440, 5775, 255}},
    {.nombre = "Label5", .clase = Clase::Parrafo, .caja = {240, 1920, 7575, 495}},
    {.nombre = "Label6", .clase = Clase::Parrafo, .caja = {240, 2520, 1815, 255}},
    {.nombre = "Label7", .clase = Clase::Parrafo, .caja = {240, 2760, 4695, 255}},
    {.nombre = "Label8", .clase = Clase::Parrafo, .caja = {240, 3000, 2895, 255}},
    {.nombre = "Label9", .clase = Clase::Parrafo, .caja = {240, 3240, 5415, 255}},
    {.nombre = "Label10", .clase = Clase::Parrafo, .caja = {240, 3720, 5055, 495}},
    {.nombre = "Label11", .clase = Clase::Parrafo, .caja = {240, 4440, 5415, 495}},
    {.nombre = "Label12", .clase = Clase::Parrafo, .caja = {240, 5160, 6495, 615}},
    {.nombre = "Label13", .clase = Clase::Parrafo, .caja = {240, 6120, 1095, 375}, .tipo = &titular},
    {.nombre = "Command1", .clase = Clase::Boton, .caja = {6720, 6000, 975, 495}, .texto = Texto(u"Salir")},
};

// Line13 parts the narration from the dialogue; Line1 to Line12 frame the
// three narrations that change the scene.
constexpr auto trazosFinal = Unir(std::array<Trazo, 1>{{{240, 1080, 6000, 1080}}},
    Rectangulo(120, 1800, 7560, 2400), Rectangulo(120, 3600, 7440, 4200), Rectangulo(120, 5040, 7440, 5880));

constexpr Pantalla final_{
    "Final", Texto(u"El monje Talpín"), 7785, 6540, sansSerif, controlesFinal, trazosFinal, {}};

// Title and text of the About box, both marked with Texto like the windows' texts.
constexpr Mensaje acercaDe{Texto(u"Acerca de ..."),
    Texto(u"© 2003 Trombulix Juegos, equipo Monjes Locos: El monje Talpín, \" El único héroe \"")};
// The quit confirmation gives a title only, with an empty text.
constexpr Mensaje salir{Texto(u"Salir"), {}, true};

} // namespace

// Each returns a reference to a constant table, valid for the whole run; nothing is built at run
// time.
const Pantalla& PantallaPrincipal() { return principal; }
const Pantalla& PantallaPrimero() { return primero; }
const Pantalla& PantallaSobreAutor() { return sobreAutor; }
const Pantalla& PantallaFinal() { return final_; }

// A linear search by exact name. An absent name aborts, so callers must pass names taken from the
// same table.
const Control& Buscar(const Pantalla& pantalla, std::string_view nombre)
{
    for (const Control& control : pantalla.controles)
        if (control.nombre == nombre)
            return control;
    std::abort();
}

std::string NombreDoble(std::string_view nombre)
{
    const std::size_t punto = nombre.rfind('.');
    if (punto == nombre.npos)
        return std::string(nombre) + "@2x";
    return std::string(nombre.substr(0, punto)) + "@2x" + std::string(nombre.substr(punto));
}

const Mensaje& MensajeAcercaDe() { return acercaDe; }
const Mensaje& MensajeSalir() { return salir; }

std::u16string_view Aceptar()
{
    // Translators: the OK button of a message box, as Qt's own translation names it.
    return Texto(u"Aceptar");
}
