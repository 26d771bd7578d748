#pragma once

// The page's pictures: each a drawing of arte/, made at build time by
// scripts/web.sh at the size arte/ficheros.txt gives it.

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

// A drawing of arte/ and the size of its picture, in pixels.
struct Dibujo {
    std::string nombre;
    int ancho, alto;
};

// arte/ficheros.txt, by the page's picture made from each row, and the
// drawings each language letters its own way, by its code.
struct Dibujos {
    std::map<std::string, Dibujo> fotos;
    std::map<std::string, std::set<std::string>> propios;
};

// `propios` lists a language's code and a drawing in each line, as
// scripts/web.sh finds them (arte/dibujos.sh).
Dibujos LeerDibujos(const std::string& ruta, const std::string& propios);

// Every picture the game names must be drawn; the program stops if one is not.
void ComprobarFotosDelJuego(const Dibujos& dibujos);

// A stored picture of the windows as an <img> in the language of that
// code, with `atributos` and the alternative text: the language's own
// drawing, in its folder beside the Spanish one ("recursos/en/hablar.svg"),
// where it letters it its own way.
std::string Foto(const Dibujos& dibujos, const std::string& idioma, std::string_view fichero,
    std::u16string_view alternativo, const std::string& atributos);

// The pictures a language's page shows that not every page does, for the
// service worker: its own lettering, or the Spanish one where another
// language letters the drawing its own way.
std::vector<std::string> FotosPropias(const Dibujos& dibujos, const std::string& idioma);

// For scripts/web.sh: each picture of the page, after the drawing and size
// to make it from, and the language to letter it in (none for Spanish).
std::string ListaDeDibujos(const Dibujos& dibujos);
