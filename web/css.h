#pragma once

// Numbers, lengths, colours and code points as the page's styles write them.

#include "presentacion/pantallas.h"

#include <string>

// A number without trailing zeros.
std::string D(double numero);

// A length of the layouts: so many twips of the view's scale, --t.
std::string T(double twips);

std::string Rgb(const Color& color);

// Four hexadecimal digits, as a code point is written in a unicode-range.
std::string Hex(char16_t c);
