#pragma once

// What the page's generator writes as JSON, with JavaScript's own writer:
// the web app manifest, and the views' element ids for the page's script,
// its tests and scripts.

#include "web/idiomas.h"
#include "web/vistas.h"

#include <string>
#include <string_view>

// The manifest of a language's page, with its name and `descripcion` in it.
std::string Manifiesto(const Idioma& idioma, std::u16string_view descripcion);

// The ids as one JSON object: by view, then by what follows the view's name.
std::string JsonDeIds(const Ids& ids);
