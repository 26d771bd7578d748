#pragma once

// The page's pictures: each a drawing of arte/, made at build time by
// scripts/web.sh at the size arte/ficheros.txt gives it.

#include <map>
#include <string>
#include <string_view>

// A drawing of arte/ and the size of its picture, in pixels.
struct Dibujo {
    std::string nombre;
    int ancho, alto;
};

// arte/ficheros.txt, by the page's picture made from each row.
using Dibujos = std::map<std::string, Dibujo>;

Dibujos LeerDibujos(const std::string& ruta);

// Every picture the game names must be drawn; the program stops if one is not.
void ComprobarFotosDelJuego(const Dibujos& dibujos);

// A stored picture of the windows as an <img>, with `atributos` and the
// alternative text.
std::string Foto(const Dibujos& dibujos, std::string_view fichero, std::u16string_view alternativo,
    const std::string& atributos);

// For scripts/web.sh: each picture of the page, after the drawing and size
// to make it from.
std::string ListaDeDibujos(const Dibujos& dibujos);
