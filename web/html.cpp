/*
 * Turns the game's UTF-16 texts into UTF-8 for the page's HTML. It escapes the four characters
 * byte by byte after conversion, which works because they are ASCII and no multibyte UTF-8
 * sequence holds their bytes.
 */
#include "web/html.h"

#include "core/utf8.h"

#include <algorithm>

std::string Html(std::u16string_view texto)
{
    std::string salida;
    for (char c : Utf8(texto)) {
        switch (c) {
        case '&':
            salida += "&amp;";
            break;
        case '<':
            salida += "&lt;";
            break;
        case '>':
            salida += "&gt;";
            break;
        case '"':
            salida += "&quot;";
            break;
        default:
            salida += c;
        }
    }
    return salida;
}

std::string Rotulo(std::u16string_view texto)
{
    const std::size_t marca = texto.find(u'&');
    // Only the first "&" marks the key. Where there is none, or it ends the text, the text is
    // escaped whole: u"&Salir" gives "<u>S</u>alir".
    if (marca == texto.npos || marca + 1 >= texto.size())
        return Html(texto);
    return Html(texto.substr(0, marca)) + "<u>" + Html(texto.substr(marca + 1, 1)) + "</u>"
        + Html(texto.substr(marca + 2));
}

std::u16string SinMarca(std::u16string_view texto)
{
    std::u16string limpio(texto);
    // Every "&" goes here, not just the first.
    std::erase(limpio, u'&');
    return limpio;
}
