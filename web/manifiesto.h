#pragma once

// The web app manifest of each language's page, written as JSON with
// JavaScript's own writer.

#include "web/idiomas.h"

#include <string>
#include <string_view>

// The manifest of a language's page, with its name and `descripcion` in it.
std::string Manifiesto(const Idioma& idioma, std::u16string_view descripcion);

