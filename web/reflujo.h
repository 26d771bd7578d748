#pragma once

// The same controls reflowed on a grid, where the windows fitted to the
// browser's window would show text smaller than the windows do: phones
// held either way, small windows, a large text size. web/movil.css holds
// the rules every control shares; here, where each one goes.

#include "presentacion/pantallas.h"

#include <string>
#include <string_view>
#include <vector>

// The phone's arrangement, upright and then sideways, as CSS.
std::string Reflujo();

// A view's controls as the upright phone shows them, top to bottom, then
// left to right, where its grid places every one; none where it leaves
// some to the grid's own flow, which follows the windows' table. The page
// is written in this order: the same order is the screen's in the other
// arrangements too (the windows' boxes, and the phone held sideways), so
// Tab and a screen reader follow what the eye sees in each.
std::vector<std::string_view> OrdenDeLectura(const Pantalla& pantalla);
