#include "web/estilos.h"

#include "web/css.h"
#include "web/formato.h"
#include "web/letras.h"
#include "web/vistas.h"

#include <algorithm>

namespace {

// Around a view fitted to the browser's window, in CSS pixels.
constexpr int margen = 8;
// The title view's menu bar, which the windows draw above their client
// area: 24 pixels at the windows' own size.
constexpr int altoMenu = 360;
// The CSS pixels of 1rem at the browser's usual text size.
constexpr int pixelesPorRem = 16;

// The height of a view in twips, its menu bar's included.
int AltoDeVista(const Pantalla& pantalla)
{
    const bool conMenu = std::any_of(pantalla.controles.begin(), pantalla.controles.end(),
        [](const Control& control) { return control.clase == Clase::Menu; });
    return pantalla.alto + (conMenu ? altoMenu : 0);
}

// A box where the windows have it, scaled with its view; "min-" makes it
// grow with its content.
std::string Caja(const Recuadro& caja, std::string_view al = {})
{
    return F("left:{0};top:{1};{4}width:{2};{4}height:{3}",
        {T(caja.izquierda), T(caja.arriba), T(caja.ancho), T(caja.alto), std::string(al)});
}

// How far a one-line label may run to the right, where a stand-in face, a
// longer language or a reader's wider spacing makes its text wider than its
// box: up to the next control beside it, or the edge of its window or
// frame. Past that it scrolls rather than run over its neighbour.
int Sitio(const Pantalla& pantalla, const Control& rotulo)
{
    const Recuadro& caja = rotulo.caja;
    int borde = rotulo.dentro.empty() ? pantalla.ancho : Buscar(pantalla, rotulo.dentro).caja.ancho;
    for (const Control& otro : pantalla.controles) {
        const Recuadro& suya = otro.caja;
        if (&otro != &rotulo && otro.dentro == rotulo.dentro && suya.izquierda > caja.izquierda
            && suya.arriba < caja.arriba + caja.alto && caja.arriba < suya.arriba + suya.alto)
            borde = std::min(borde, suya.izquierda);
    }
    return borde - caja.izquierda;
}

} // namespace

// Where every view fits at its own size or larger at the browser's text
// size, so no text is smaller than the windows show it. A media query's em
// is the browser's text size, however the page sets its own.
std::string Ajustable()
{
    int ancho = 0, alto = 0;
    for (const Pantalla* pantalla : Pantallas()) {
        ancho = std::max(ancho, pantalla->ancho);
        alto = std::max(alto, AltoDeVista(*pantalla));
    }
    const auto em = [](int twips) { return D(double(twips) / (twipsPorPixel * pixelesPorRem)); };
    return F("(min-width:calc({}em + {}px)) and (min-height:calc({}em + {}px))",
        {em(ancho), N(2 * margen), em(alto), N(2 * margen)});
}

std::string Disposicion()
{
    // The page takes the system's face, which the game window keeps as its
    // own: the menus and the message boxes show it; the phone's layout
    // sizes text by it.
    const Tipo& sistema = PantallaPrimero().tipo;
    std::string css = F(":root{{--fondo:{};--sombra:{};--margen:{}px;--menu:{};"
                        "--original:calc(1rem / {});--letra-sistema:{}}}\nbody{{{}}}\n",
        {Rgb(colorFondo), Rgb(colorSombra), N(margen), N(altoMenu), N(twipsPorPixel * pixelesPorRem),
            D(sistema.puntos * twipsPorPunto), Letra(sistema)});
    css += CarasCss();
    std::string ventanas;
    for (const Pantalla* pantalla : Pantallas()) {
        const std::string area = Id(*pantalla, "area");
        // Each picture's proportions, for the phone's layout to size it by.
        std::string proporciones;
        for (const Control& control : pantalla->controles)
            if (control.clase == Clase::Foto) {
                const std::string proporcion = F("{}/{}", {N(control.caja.ancho), N(control.caja.alto)});
                proporciones += F("--{}:calc({});", {std::string(control.nombre), proporcion});
                css += F("#{0} img,img#{0}{{aspect-ratio:{1}}}\n", {Id(*pantalla, control.nombre), proporcion});
            }
        css += F("html[data-vista=\"{0}\"]{{--ancho:{1};--alto:{2}}}\n#{0}{{{3}}}\n#{4}{{{5}}}\n",
            {std::string(pantalla->nombre), N(pantalla->ancho), N(AltoDeVista(*pantalla)), proporciones, area,
                Letra(pantalla->tipo)});
        ventanas += F("#{}{{width:{};height:{}}}\n", {area, T(pantalla->ancho), T(pantalla->alto)});
        for (const Control& control : pantalla->controles) {
            const std::string id = Id(*pantalla, control.nombre);
            if (control.tipo)
                css += F("#{}{{{}}}\n", {id, Letra(*control.tipo)});
            if (control.sombra)
                css += F("#{}{{color:var(--sombra)}}\n", {id});
            if (control.clase == Clase::Menu || control.clase == Clase::Opcion)
                continue;
            if (control.clase == Clase::Rotulo)
                ventanas += F(
                    "#{}{{{};max-width:{}}}\n", {id, Caja(control.caja, "min-"), T(Sitio(*pantalla, control))});
            else
                ventanas += F("#{}{{{}}}\n", {id, Caja(control.caja)});
            // A frame's caption takes the top of its box in the browser, not
            // in the windows: what is inside ends within the frame.
            if (!control.dentro.empty())
                ventanas += F("#{}{{max-height:calc(100% - {})}}\n", {id, T(control.caja.arriba)});
        }
        for (std::size_t i = 0; i < pantalla->trazos.size(); ++i) {
            const Trazo& t = pantalla->trazos[i];
            // A line is drawn by the top and left borders of a box of no
            // height or no width (estilo.css), both ends, as a pen one pixel
            // wide draws them: forced colours keep a border, not a
            // background.
            const int x = std::min(t.x1, t.x2), y = std::min(t.y1, t.y2);
            ventanas += F("#{} .trazo:nth-child({} of .trazo){{{}}}\n",
                {area, N(i + 1), Caja({x, y, std::max(t.x1, t.x2) - x, std::max(t.y1, t.y2) - y})});
        }
    }
    return css + "@media " + Ajustable() + "{\n.rotulo{width:max-content}\n" + ventanas + "}\n";
}
