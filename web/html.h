#pragma once

// Texts into the page's HTML.

#include <string>
#include <string_view>

// Escaped for an element or an attribute in double quotes.
std::string Html(std::u16string_view texto);

// A caption without its "&", the access key's letter underlined.
std::string Rotulo(std::u16string_view texto);

// The caption as a screen reader says it: without the "&".
std::u16string SinMarca(std::u16string_view texto);
