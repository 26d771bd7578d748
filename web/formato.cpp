#include "web/formato.h"

#include "core/utf8.h"

#include <algorithm>
#include <cstdio>
#include <vector>

std::string F(std::string_view plantilla, std::initializer_list<std::string> valores)
{
    const std::vector<std::string> lista(valores);
    std::string salida;
    std::size_t siguiente = 0;
    for (std::size_t i = 0; i < plantilla.size(); ++i) {
        const char c = plantilla[i];
        if ((c == '{' || c == '}') && i + 1 < plantilla.size() && plantilla[i + 1] == c) {
            salida += c;
            ++i;
        } else if (c == '{') {
            const std::size_t cierre = plantilla.find('}', i);
            const std::string_view numero = plantilla.substr(i + 1, cierre - i - 1);
            salida += lista.at(numero.empty() ? siguiente++ : std::size_t(std::stoi(std::string(numero))));
            i = cierre;
        } else {
            salida += c;
        }
    }
    return salida;
}

std::string N(long long numero) { return std::to_string(numero); }

std::string D(double numero)
{
    char texto[32];
    std::snprintf(texto, sizeof texto, "%.6g", numero);
    return texto;
}

std::string T(double twips) { return F("calc({}*var(--t))", {D(twips)}); }

std::string Hex(char16_t c)
{
    static constexpr char digitos[] = "0123456789ABCDEF";
    std::string hex;
    for (int desplazamiento = 12; desplazamiento >= 0; desplazamiento -= 4)
        hex += digitos[(c >> desplazamiento) & 0xF];
    return hex;
}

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
    if (marca == texto.npos || marca + 1 >= texto.size())
        return Html(texto);
    return Html(texto.substr(0, marca)) + "<u>" + Html(texto.substr(marca + 1, 1)) + "</u>"
        + Html(texto.substr(marca + 2));
}

std::u16string SinMarca(std::u16string_view texto)
{
    std::u16string limpio(texto);
    std::erase(limpio, u'&');
    return limpio;
}

std::string Rgb(const Color& color)
{
    return F("rgb({},{},{})", {N(color.rojo), N(color.verde), N(color.azul)});
}
