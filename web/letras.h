#pragma once

// The page's faces: the free face standing in for each of the windows',
// in CSS, and for scripts/web.sh the faces to reduce to the characters
// each one shows.

#include "presentacion/pantallas.h"
#include "web/idiomas.h"

#include <span>

#include <string>

// A face of the layouts, family, size, weight and slant, as CSS
// declarations; its size in twips, like the boxes, so the text scales with
// them.
std::string Letra(const Tipo& tipo);

// The @font-face rule of each face the layouts use, and of its fallback.
std::string CarasCss();

// For scripts/web.sh: a fontconfig pattern, the file to make from it, and
// the characters to keep in it, in every language, so that the one set of
// faces serves each language's page; for a fallback, also the pattern of
// the face it stands behind, whose characters it leaves to that face.
std::string ListaDeCaras(std::span<const Idioma> idiomas);
