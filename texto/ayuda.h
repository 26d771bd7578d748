#pragma once

#include "core/catalogo.h"

#include <iosfwd>

// What a player at a terminal is told about how to play, in the catalog's
// language.

// Before the opening, on a terminal only.
void EscribirBienvenida(std::ostream& salida, const Catalogo& catalogo);

// The answer to ":ayuda": how to give orders, and the commands that stand for
// the clicks and keys of the game window.
void EscribirAyuda(std::ostream& salida, const Catalogo& catalogo);
