/*
 * Computes how much room a label has to its right, and how a window's layout shifts when
 * paragraphs grow taller. AnchoLibre narrows the window's or frame's width by the controls that
 * overlap the label's rows, and also by lines for a label outside a frame. Crecer copies every box
 * and line, then calls Bajar for each control that grows. Bajar pushes down what lies below the
 * control in its container and lengthens the control. It then repeats the push for the enclosing
 * frame, until a control outside any frame moves the lines and the window height.
 */
#include "presentacion/holgura.h"

#include <algorithm>
#include <cstdlib>

namespace {

std::size_t Indice(const Pantalla& pantalla, std::string_view nombre)
{
    // Buscar aborts on an unknown name, so the result is a valid index into controles.
    return std::size_t(&Buscar(pantalla, nombre) - pantalla.controles.data());
}

// A control of the client area, or of a frame; menus have no box.
bool Dispuesto(const Control& control) { return control.caja.ancho > 0 && !control.soloPagina; }

// Whether what stands at height `y`, from `x1` to `x2` across, goes down
// with the box `caja` when that grows.
bool Debajo(int y, int x1, int x2, const Recuadro& caja)
{
    // Example: a box at arriba 360 with alto 2772 ends at 3132. Anything starting at 3132 or lower
    // moves, and anything beside the box within the gap moves once it starts below 1746, the box's
    // middle.
    const int abajo = caja.arriba + caja.alto;
    const bool alLado = x2 >= caja.izquierda - huecoEntreControles
                        && x1 <= caja.izquierda + caja.ancho + huecoEntreControles;
    return y >= abajo || (alLado && y > caja.arriba + caja.alto / 2);
}

void Bajar(const Pantalla& pantalla, Crecida& crecida, std::size_t i, int cuanto)
{
    const Control& grande = pantalla.controles[i];
    const Recuadro& caja = grande.caja;
    for (std::size_t j = 0; j < pantalla.controles.size(); ++j) {
        const Control& otro = pantalla.controles[j];
        // Only siblings in the same container move. Positions are judged from the original table,
        // never from crecida, so each growth in one call tests the layout as drawn.
        if (j != i && Dispuesto(otro) && otro.dentro == grande.dentro
            && Debajo(otro.caja.arriba, otro.caja.izquierda, otro.caja.izquierda + otro.caja.ancho, caja))
            crecida.cajas[j].arriba += cuanto;
    }
    crecida.cajas[i].alto += cuanto;
    // A frame grows by the same amount and pushes its own neighbours. The lines and the window
    // height are touched only at the outermost control, and its box is what the lines are tested
    // against.
    if (!grande.dentro.empty())
        return Bajar(pantalla, crecida, Indice(pantalla, grande.dentro), cuanto);
    for (std::size_t t = 0; t < pantalla.trazos.size(); ++t) {
        const Trazo& trazo = pantalla.trazos[t];
        const int x1 = std::min(trazo.x1, trazo.x2), x2 = std::max(trazo.x1, trazo.x2);
        // Each end is tested on its own. A vertical edge beside the box, with one end above its
        // middle and the other below, gets only its lower end moved, so it stretches.
        crecida.trazos[t].y1 += Debajo(trazo.y1, x1, x2, caja) ? cuanto : 0;
        crecida.trazos[t].y2 += Debajo(trazo.y2, x1, x2, caja) ? cuanto : 0;
    }
    crecida.alto += cuanto;
}

} // namespace

int AnchoLibre(const Pantalla& pantalla, std::string_view nombre)
{
    const Control& control = Buscar(pantalla, nombre);
    const Recuadro& caja = control.caja;
    const int abajo = caja.arriba + caja.alto;
    // For a label inside a frame, the frame's width is the bound, so its box is in the frame's own
    // coordinates.
    int derecha = (control.dentro.empty() ? pantalla.ancho : Buscar(pantalla, control.dentro).caja.ancho)
                  - huecoEntreControles;
    for (const Control& otro : pantalla.controles)
        if (&otro != &control && Dispuesto(otro) && otro.dentro == control.dentro
            && otro.caja.izquierda > caja.izquierda && otro.caja.arriba < abajo
            && otro.caja.arriba + otro.caja.alto > caja.arriba)
            derecha = std::min(derecha, otro.caja.izquierda - huecoEntreControles);
    // A line that starts further left runs beneath the label, as the frame's
    // edge that a heading interrupts.
    if (control.dentro.empty())
        for (const Trazo& trazo : pantalla.trazos) {
            const int x = std::min(trazo.x1, trazo.x2);
            if (x > caja.izquierda && std::min(trazo.y1, trazo.y2) <= abajo
                && std::max(trazo.y1, trazo.y2) >= caja.arriba)
                derecha = std::min(derecha, x - huecoEntreControles);
        }
    // Example: a label at left 120 in a window 9630 wide, with nothing to its right, gets 9630 −
    // 120 − 120 = 9390.
    return derecha - caja.izquierda;
}

Crecida Crecer(const Pantalla& pantalla, std::span<const int> crecer)
{
    // The boxes and lines are copied first, so Bajar only adds offsets to them.
    Crecida crecida{{}, {pantalla.trazos.begin(), pantalla.trazos.end()}, pantalla.alto};
    for (const Control& control : pantalla.controles)
        crecida.cajas.push_back(control.caja);
    // One growth is needed per table control; a span of any other length aborts.
    if (crecer.size() != pantalla.controles.size())
        std::abort();
    for (std::size_t i = 0; i < crecer.size(); ++i)
        if (crecer[i] > 0)
            Bajar(pantalla, crecida, i, crecer[i]);
    return crecida;
}
