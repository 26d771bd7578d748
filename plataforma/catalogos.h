#pragma once

#include "core/catalogo.h"
#include "plataforma/idioma.h"

#include <string>
#include <vector>

// The compiled catalogs are looked for in locale/ below the working
// directory, then in the folders added here, each in GNU gettext's layout:
// LANG/LC_MESSAGES/talpin.mo. The program adds the build's and the
// installed ones at start; locale/ stays first, so that a translator's own
// catalog wins.
void AnadirCarpetaCatalogos(const std::string& carpeta);

// The language the environment asks for, and its catalog.
struct CatalogoElegido {
    Catalogo catalogo;  // empty for Spanish
    std::string idioma; // as its folder names it; empty for Spanish
    // Catalog files found but not read, passed over for the next language.
    std::vector<std::string> ilegibles;
};

// The catalog of the first language asked for that has one; Spanish when
// none has.
CatalogoElegido ElegirCatalogo(const EntornoDeIdioma& entorno);
