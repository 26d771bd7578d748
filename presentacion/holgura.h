#pragma once

#include "presentacion/pantallas.h"

#include <span>
#include <string_view>
#include <vector>

// Room for texts longer than the Spanish ones the boxes were drawn for, as
// another language's may be. Both rules read the windows' table alone, so
// every front end makes room alike; where the Spanish texts fit, nothing
// moves.

// The gap the layouts keep between a control and its neighbours, in twips.
constexpr int huecoEntreControles = 120;

// The room a label has to the right, in twips from its left edge: up to the
// nearest control or line that starts right of it on its row, or the edge
// of its window or frame, a gap short of it. A box may reach beyond it,
// over a frame's line, where its Spanish text does not.
int AnchoLibre(const Pantalla& pantalla, std::string_view nombre);

// A window after some of its paragraphs grow down, each by `crecer[i]`
// twips for the table's control i (0 for the others): what stands below a
// paragraph, or beside its lower half within a gap of it, moves down as
// much, and the frame that holds it and the window grow with it. A line's
// ends move each on its own, so the frame drawn around a paragraph
// stretches with it.
struct Crecida {
    std::vector<Recuadro> cajas; // in the table's order
    std::vector<Trazo> trazos;
    int alto; // of the client area
};
Crecida Crecer(const Pantalla& pantalla, std::span<const int> crecer);
