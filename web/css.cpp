/*
 * Writes numbers, twip lengths, colours and code points as text for the page's styles.
 */
#include "web/css.h"

#include "web/formato.h"

#include <cstdio>

std::string D(double numero)
{
    char texto[32];
    // %.6g keeps six significant digits and drops trailing zeros: 1.50 gives "1.5".
    std::snprintf(texto, sizeof texto, "%.6g", numero);
    return texto;
}

std::string T(double twips) { return F("calc({}*var(--t))", {D(twips)}); }

std::string Rgb(const Color& color)
{
    return F("rgb({},{},{})", {N(color.rojo), N(color.verde), N(color.azul)});
}

std::string Hex(char16_t c)
{
    static constexpr char digitos[] = "0123456789ABCDEF";
    std::string hex;
    // Nibbles from the highest down: 0xE9 gives "00E9".
    for (int desplazamiento = 12; desplazamiento >= 0; desplazamiento -= 4)
        hex += digitos[(c >> desplazamiento) & 0xF];
    return hex;
}
