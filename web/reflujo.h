#pragma once

// The same controls reflowed on a grid, where the windows fitted to the
// browser's window would show text smaller than the windows do: phones
// held either way, small windows, a large text size. web/movil.css holds
// the rules every control shares; here, where each one goes.

#include <string>

// The phone's arrangement, upright and then sideways, as CSS.
std::string Reflujo();
