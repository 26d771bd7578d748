#pragma once

// The text helpers of the page's generator: a formatter, numbers as CSS
// writes them, and HTML escaping. std::format is not there yet: Debian's
// emscripten ships libc++ 14, which leaves <format> out as unfinished, and
// its g++ 12 lacks it too.

#include "presentacion/pantallas.h"

#include <initializer_list>
#include <string>
#include <string_view>

// `plantilla` with each "{}" (or "{N}", by number) replaced by the values
// in turn; "{{" and "}}" stand for braces.
std::string F(std::string_view plantilla, std::initializer_list<std::string> valores);

std::string N(long long numero);

// A number as CSS writes it: no trailing zeros.
std::string D(double numero);

// A length of the layouts: so many twips of the view's scale, --t.
std::string T(double twips);

// Four hexadecimal digits, as a code point is written.
std::string Hex(char16_t c);

std::string Html(std::u16string_view texto);

// A caption without its "&", the access key's letter underlined.
std::string Rotulo(std::u16string_view texto);

// The caption as a screen reader says it: without the "&".
std::u16string SinMarca(std::u16string_view texto);

std::string Rgb(const Color& color);
