#pragma once

#include <string>
#include <string_view>

// The game's texts are UTF-16; terminals, files and the page speak UTF-8.
// A malformed byte becomes U+FFFD, a leading byte-order mark is dropped, and
// a lone surrogate is written as "?".
std::string Utf8(std::u16string_view texto);
std::u16string Utf16(std::string_view texto);

// The code point at `i` of UTF-16 text, a pair of surrogates as one, with
// `i` left on its last unit; a lone surrogate is itself.
char32_t PuntoEn(std::u16string_view texto, std::size_t& i);
// `punto` put at the end of UTF-16 text, past the BMP as a pair of surrogates.
void PonerPunto(std::u16string& texto, char32_t punto);
