#include "web/letras.h"

#include "presentacion/caras.h"
#include "web/css.h"
#include "web/formato.h"
#include "web/vistas.h"

#include <map>
#include <set>
#include <tuple>

namespace {

// A face of the layouts in the page: family, weight and slant.
using Estilo = std::tuple<std::string_view, int, bool>;

Estilo EstiloDe(const Tipo& tipo)
{
    const Cara* cara = CaraLibre(tipo.cara);
    return {cara->libre, tipo.negrita ? cara->negrita : cara->normal, tipo.cursiva && cara->admiteCursiva};
}

// The face that draws what that face lacks, in the same weight and slant.
Estilo Respaldado(const Estilo& estilo)
{
    const auto [familia, peso, cursiva] = estilo;
    return {Respaldo(familia), peso, cursiva};
}

// The fallback second, as the windows ask for them.
std::string Familia(const Cara& cara)
{
    static constexpr const char* genericas[] = {"sans-serif", "serif", "cursive"};
    return F("\"{}\",\"{}\",{}", {std::string(cara.libre), std::string(Respaldo(cara.libre)), genericas[cara.familia]});
}

std::string Patron(const Estilo& estilo)
{
    const auto [familia, peso, cursiva] = estilo;
    const int pesoFontconfig = peso >= 900 ? 210 : peso >= 700 ? 200 : 80;
    return F("{}:weight={}:slant={}", {std::string(familia), N(pesoFontconfig), N(cursiva ? 100 : 0)});
}

std::string FicheroDeCara(const Estilo& estilo)
{
    const auto [familia, peso, cursiva] = estilo;
    std::string nombre;
    for (char c : familia)
        nombre += c == ' ' ? '-' : char(std::tolower(static_cast<unsigned char>(c)));
    return F("caras/{}-{}{}.woff2", {nombre, N(peso), cursiva ? "i" : ""});
}

std::set<Estilo> Estilos()
{
    std::set<Estilo> estilos;
    for (const Pantalla* pantalla : Pantallas()) {
        estilos.insert(EstiloDe(pantalla->tipo));
        for (const Control& control : pantalla->controles)
            if (control.tipo)
                estilos.insert(EstiloDe(*control.tipo));
    }
    return estilos;
}

// The face a control shows its text in: its own, else its frame's, else
// the window's.
Estilo EstiloDeControl(const Pantalla& pantalla, const Control& control);

Estilo EstiloAlrededor(const Pantalla& pantalla, const Control& control)
{
    return control.dentro.empty() ? EstiloDe(pantalla.tipo)
                                  : EstiloDeControl(pantalla, Buscar(pantalla, control.dentro));
}

Estilo EstiloDeControl(const Pantalla& pantalla, const Control& control)
{
    return control.tipo ? EstiloDe(*control.tipo) : EstiloAlrededor(pantalla, control);
}

// The faces that show what the game writes as it runs, or what the player
// types: the message list's, the command box's, and the system's, which
// the menus and the message boxes (the game's goodbye, a saved game's
// failure) show, their titles in bold.
std::set<Estilo> EstilosDelJuego()
{
    Tipo sistema = PantallaPrimero().tipo;
    std::set<Estilo> estilos{EstiloDe(sistema)};
    sistema.negrita = true;
    estilos.insert(EstiloDe(sistema));
    for (const Pantalla* pantalla : Pantallas())
        for (const Control& control : pantalla->controles)
            if (control.clase == Clase::Lista || control.clase == Clase::Caja)
                estilos.insert(EstiloDeControl(*pantalla, control));
    return estilos;
}

// The characters each face shows in the page's fixed texts, the hidden
// descriptions beside the controls included, and the blank.
std::map<Estilo, std::set<char16_t>> Letras(std::span<const Idioma> idiomas)
{
    std::map<Estilo, std::set<char16_t>> letras;
    for (const Idioma& idioma : idiomas)
        for (const Pantalla* pantalla : Pantallas())
            for (const Control& control : pantalla->controles) {
                if (control.clase == Clase::Menu || control.clase == Clase::Opcion)
                    continue; // in the page's own face
                for (char16_t c : Mostrado(*pantalla, control, idioma) + u' ')
                    letras[EstiloDeControl(*pantalla, control)].insert(c);
                for (char16_t c : idioma.T(control.descripcion))
                    letras[EstiloAlrededor(*pantalla, control)].insert(c);
            }
    return letras;
}

// What the game writes beyond Latin-1, in every language: its catalogs'
// characters past U+00FF.
std::string MasAllaDeLatin1(std::span<const Idioma> idiomas)
{
    std::set<char16_t> letras;
    for (const Idioma& idioma : idiomas)
        idioma.catalogo.ParaCadaTraduccion([&](std::u16string_view traduccion) {
            for (char16_t c : traduccion)
                if (c > u'\u00ff')
                    letras.insert(c);
        });
    std::string unicodes;
    for (char16_t c : letras)
        unicodes += F(",U+{}", {Hex(c)});
    return unicodes;
}

} // namespace

std::string Letra(const Tipo& tipo)
{
    const auto [familia, peso, cursiva] = EstiloDe(tipo);
    const Cara& cara = *CaraLibre(tipo.cara);
    return F("font-family:{};font-size:{};font-weight:{};font-style:{}",
        {Familia(cara), T(tipo.puntos * twipsPorPunto * cara.escala), N(peso), cursiva ? "italic" : "normal"});
}

std::string CarasCss()
{
    std::set<Estilo> estilos = Estilos();
    for (const Estilo& estilo : Estilos())
        estilos.insert(Respaldado(estilo));
    std::string css;
    for (const Estilo& estilo : estilos) {
        const auto [familia, peso, cursiva] = estilo;
        css += F("@font-face{{font-family:\"{}\";src:url({}) format(\"woff2\");font-weight:{};"
                 "font-style:{};font-display:swap}}\n",
            {std::string(familia), FicheroDeCara(estilo), N(peso), cursiva ? "italic" : "normal"});
    }
    return css;
}

// All of Latin-1, the range of the game's Spanish texts, and whatever else
// its catalogs write, where the game writes; else the characters the face
// shows. Its fallback's row asks for the same, which scripts/web.sh leaves
// to the face where it has them.
std::string ListaDeCaras(std::span<const Idioma> idiomas)
{
    const std::set<Estilo> delJuego = EstilosDelJuego();
    std::map<Estilo, std::set<char16_t>> letras = Letras(idiomas);
    const std::string masAlla = MasAllaDeLatin1(idiomas);
    std::string lista;
    for (const Estilo& estilo : Estilos()) {
        std::string unicodes = "U+0020-007E,U+00A0-00FF" + masAlla;
        if (!delJuego.contains(estilo)) {
            unicodes.clear();
            for (char16_t c : letras[estilo])
                unicodes += F("{}U+{}", {unicodes.empty() ? "" : ",", Hex(c)});
        }
        const Estilo respaldo = Respaldado(estilo);
        lista += F("{}\t{}\t{}\n{}\t{}\t{}\t{}\n", {Patron(estilo), FicheroDeCara(estilo), unicodes, Patron(respaldo),
                                                  FicheroDeCara(respaldo), unicodes, Patron(estilo)});
    }
    return lista;
}
