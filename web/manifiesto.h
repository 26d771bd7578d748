#pragma once

// What the page's generator writes as JSON, with JavaScript's own writer:
// the web app manifest, and the views' element ids for the page's script,
// its tests and scripts.

#include "web/vistas.h"

#include <string>
#include <string_view>

std::string Manifiesto(std::string_view descripcion);

// The ids as one JSON object: by view, then by what follows the view's name.
std::string JsonDeIds(const Ids& ids);
