#pragma once

// The languages the page is written in: Spanish, the game's own, and each
// whose compiled catalog scripts/web.sh put in the site, one page each.

#include "core/catalogo.h"
#include "web/dibujos.h"

#include <string>
#include <vector>

struct Idioma {
    std::string codigo;   // as po/LINGUAS names it: "es", "en", "pt_BR"
    Catalogo catalogo;    // empty for Spanish

    // The text in this language.
    std::u16string T(std::u16string_view texto) const { return std::u16string(catalogo.Traducir(texto)); }
    // Its name in itself, as the menus offer it: "English".
    std::u16string Nombre() const;
    // Its tag for HTML's lang attribute and the browser's languages: "pt-BR".
    std::string Etiqueta() const;
    // Its files in the site: "index.en.html", Spanish's "./" as the site's own.
    std::string Pagina() const;
    std::string Manifiesto() const;
    // The compiled catalog of the page's game, gzip'd; none for Spanish.
    std::string RutaCatalogo() const;
};

// Spanish first, then each language with a catalog in `carpeta`
// (LL/LC_MESSAGES/talpin.mo), by name. The program stops where one can't
// be read, so that no page goes out with a catalog its game can't read.
std::vector<Idioma> LeerIdiomas(const std::string& carpeta);

// For the service worker: each language's own files, by its tag, its
// page first, then its manifest, its catalog and its own pictures, as JSON.
std::string JsonDeFicheros(const std::vector<Idioma>& idiomas, const Dibujos& dibujos);
