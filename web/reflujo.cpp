#include "web/reflujo.h"

#include "web/formato.h"
#include "web/vistas.h"

#include <algorithm>
#include <span>
#include <string>

namespace {

// Where a control goes on its view's grid: its row and column as CSS's
// grid-row and grid-column write them (none keeps what it has), and
// declarations of its own and of the picture it holds. A hidden one gives
// its room to the others.
struct Sitio {
    std::string_view control;
    std::string_view fila = {}, columna = {};
    std::string_view estilo = {};
    std::string_view foto = {};
    bool oculto = false;
};

// A view's grid, what every control of it takes, and the controls' places.
struct Rejilla {
    const Pantalla& (*pantalla)();
    std::string_view rejilla;
    std::string_view todos;
    std::span<const Sitio> sitios;
};

// The game: the pictures of the character and the place side by side, as
// large as the width allows; the message list takes what is left between
// them and the command box, so the latest answer stays in sight above it;
// the verbs and the six buttons below, within a thumb's reach. The
// protagonist picture, which does nothing, gives its room to the others
// (it stays in the page's order beside them, for the windows' layout).
constexpr std::string_view verbo = "justify-self:center;min-width:44px";
constexpr std::string_view fotoDeVerbo = "height:48px;width:auto;margin:auto";
constexpr Sitio juegoDePie[] = {
    {"Image2", "1", {}, "justify-self:start", "height:var(--fotos);width:auto"},
    {"Image3", "1", {}, "justify-self:end", "height:var(--fotos);width:auto"},
    {.control = "Image1", .fila = "1", .oculto = true},
    {.control = "Label3", .fila = "1", .oculto = true},
    {"Label2", "2"},
    {"List1", "3"},
    {"Label1", "4"},
    {"ordenes", "5", "1 / -1", "min-height:44px;font-size:max(1rem, 16px)"},
    {"Label7", "6"},
    {"Image4", "7", "1 / 4", verbo, fotoDeVerbo},
    {"Image5", "7", "4 / 7", verbo, fotoDeVerbo},
    {"Image6", "7", "7 / 10", verbo, fotoDeVerbo},
    {"Image7", "7", "10 / 13", verbo, fotoDeVerbo},
    {"Image8", "7", "13 / 16", verbo, fotoDeVerbo},
    {"Guardar", "8", "1 / 6"},
    {"Cargar", "8", "6 / 11"},
    {"salir", "8", "11 / 16"},
    {"objetos", "9", "1 / 6"},
    {"Salidas", "9", "6 / 11"},
    {"limpiar", "9", "11 / 16"},
};

// Held sideways: the pictures and the verbs on the left, as tall as the
// screen allows, the messages, the command box and the buttons on the
// right. The verbs stand level with both rows of buttons, so that they
// come before them top to bottom, as upright.
constexpr Sitio juegoTumbado[] = {
    {"Image2", "1 / 4", "1 / 6", "align-self:center"},
    {"Image3", "1 / 4", "1 / 6", "align-self:center"},
    {"Label2", "1"},
    {"List1", "2"},
    {"Label1", "3"},
    {"ordenes", "4", "6 / -1"},
    {"Label7", "4", "1 / 6", "align-self:end"},
    {"Image4", "5 / 7", "1", {}, "height:44px"},
    {"Image5", "5 / 7", "2", {}, "height:44px"},
    {"Image6", "5 / 7", "3", {}, "height:44px"},
    {"Image7", "5 / 7", "4", {}, "height:44px"},
    {"Image8", "5 / 7", "5", {}, "height:44px"},
    {"Guardar", "5", "6"},
    {"Cargar", "5", "7"},
    {"salir", "5", "8"},
    {"objetos", "6", "6"},
    {"Salidas", "6", "7"},
    {"limpiar", "6", "8"},
};

// The title: the picture with the studio beside it, the title, and the
// story filling the rest above "Juego". The windows' own size is too large
// here, so not offered.
constexpr Sitio tituloDePie[] = {
    {.control = "original", .oculto = true},
    {"Image1", "1 / 3", {}, "height:min(161px, 20dvh);width:auto"},
    {"Label1", "1", "2", "align-self:end"},
    {"Label2", "2", "2", "align-self:start"},
    {"Label3", "3", "1 / -1"},
    {"Label6", "4", "1", "justify-self:end"},
    {"Label4", "4", "2"},
    {"Frame2", "5", "1 / -1", "align-self:stretch"},
    {"Command1", "6", "1 / -1"},
};

// Sideways, the story on the right.
constexpr Sitio tituloTumbado[] = {
    {"Image1", {}, {}, "height:min(161px, 35dvh)"},
    {"Label3", {}, "1 / 3"},
    {"Label4", {}, "2"},
    {"Frame2", "1 / -1", "3"},
    {"Command1", "5", "1 / 3", "align-self:end"},
};

// About the author: the portrait and the logo side by side, the credits
// below; sideways, the portrait on the left.
constexpr std::string_view retratoYLogo
    = "height:calc((100cqw - 3 * var(--hueco)) / (var(--Image1) + var(--Image2)));width:auto";
constexpr Sitio autorDePie[] = {
    {"Image1", "1", "1", retratoYLogo},
    {"Image2", "1", "2", retratoYLogo},
    {"Command1", {}, {}, "justify-self:end;min-width:8em"},
};
constexpr Sitio autorTumbado[] = {
    {"Image1", "1 / span 9", "1", "height:calc(100dvh - 2 * var(--hueco))"},
    {"Image2", "1", {}, "height:100%;max-width:100%;object-fit:contain"},
};

// The ending: one column of text, "Salir" beside the last words; sideways,
// two columns.
constexpr Sitio finalDePie[] = {
    {"Label13", {}, "1"},
    {"Command1", {}, "2", "min-width:8em"},
};
constexpr Sitio finalTumbado[] = {
    {"Command1", {}, {}, "display:block;margin-left:auto"},
};

const Rejilla dePie[] = {
    {PantallaPrimero,
        "--fotos:calc((100cqw - 3 * var(--hueco)) / (var(--Image2) + var(--Image3)));height:100%;"
        "align-content:stretch;grid-template-columns:repeat(15, minmax(0, 1fr));"
        "grid-template-rows:auto auto minmax(4.5em, 1fr) auto auto auto auto auto auto",
        "grid-column:1 / -1", juegoDePie},
    {PantallaPrincipal,
        "grid-template-columns:auto minmax(0, 1fr);grid-template-rows:auto auto auto auto 1fr auto;"
        "align-content:stretch;align-items:center",
        {}, tituloDePie},
    {PantallaSobreAutor, "grid-template-columns:auto minmax(0, 1fr);align-items:center", "grid-column:1 / -1",
        autorDePie},
    {PantallaFinal, "grid-template-columns:minmax(0, 1fr) auto;align-items:center", "grid-column:1 / -1",
        finalDePie},
};

const Rejilla tumbado[] = {
    {PantallaPrimero,
        "--derecha:20em;--fotos:min(100dvh - 5 * var(--hueco) - 132px, (100cqw - 4 * var(--hueco) - var(--derecha))"
        " / (var(--Image2) + var(--Image3)));--izquierda:calc(var(--fotos) * (var(--Image2) + var(--Image3)) + "
        "var(--hueco));grid-template-columns:repeat(5, calc((var(--izquierda) - 4 * var(--hueco)) / 5)) repeat(3, "
        "minmax(0, 1fr));grid-template-rows:auto minmax(0, 1fr) auto auto 44px 44px",
        "grid-column:6 / -1", juegoTumbado},
    {PantallaPrincipal,
        "grid-template-columns:auto minmax(0, 1fr) 58%;grid-template-rows:auto auto auto auto 1fr", {},
        tituloTumbado},
    {PantallaSobreAutor, "grid-template-rows:minmax(0, 1fr);align-content:stretch", "grid-column:2", autorTumbado},
    {PantallaFinal, "display:block;columns:2;column-gap:calc(4 * var(--hueco));flex:none",
        "break-inside:avoid;margin-bottom:var(--hueco)", finalTumbado},
};

std::string Css(std::span<const Rejilla> rejillas)
{
    std::string css;
    for (const Rejilla& rejilla : rejillas) {
        const Pantalla& pantalla = rejilla.pantalla();
        const std::string area = Id(pantalla, "area");
        css += F("#{}{{{}}}\n", {area, std::string(rejilla.rejilla)});
        if (!rejilla.todos.empty())
            css += F("#{} > *{{{}}}\n", {area, std::string(rejilla.todos)});
        for (const Sitio& sitio : rejilla.sitios) {
            const std::string id = Id(pantalla, Buscar(pantalla, sitio.control).nombre);
            std::string reglas = sitio.oculto ? "display:none;" : "";
            if (!sitio.fila.empty())
                reglas += F("grid-row:{};", {std::string(sitio.fila)});
            if (!sitio.columna.empty())
                reglas += F("grid-column:{};", {std::string(sitio.columna)});
            css += F("#{}{{{}{}}}\n", {id, reglas, std::string(sitio.estilo)});
            if (!sitio.foto.empty())
                css += F("#{} > img{{{}}}\n", {id, std::string(sitio.foto)});
        }
    }
    return css;
}

} // namespace

std::vector<std::string_view> OrdenDeLectura(const Pantalla& pantalla)
{
    const auto rejilla = std::find_if(std::begin(dePie), std::end(dePie),
        [&](const Rejilla& rejilla) { return &rejilla.pantalla() == &pantalla; });
    std::vector<const Sitio*> sitios;
    for (const Sitio& sitio : rejilla->sitios) {
        const Clase clase = Buscar(pantalla, sitio.control).clase;
        if (clase == Clase::Menu || clase == Clase::Opcion)
            continue;
        if (sitio.fila.empty())
            return {};
        sitios.push_back(&sitio);
    }
    // "7", "1 / 4": where it starts; a picture that takes the whole row
    // has no column, and keeps its place in the table.
    const auto inicio = [](std::string_view linea) { return linea.empty() ? 0 : std::stoi(std::string(linea)); };
    std::stable_sort(sitios.begin(), sitios.end(), [&](const Sitio* a, const Sitio* b) {
        return std::pair(inicio(a->fila), inicio(a->columna)) < std::pair(inicio(b->fila), inicio(b->columna));
    });
    std::vector<std::string_view> orden;
    for (const Sitio* sitio : sitios)
        orden.push_back(sitio->control);
    return orden;
}

std::string Reflujo()
{
    return Css(dePie) + "@media (orientation: landscape) and (min-width: 35em){\n" + Css(tumbado) + "}\n";
}
