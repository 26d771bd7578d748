/*
 * Fills a template in one pass over its characters, copying text through and replacing each brace
 * field with a value, taken from the list as a vector so a field can pick one by number.
 */
#include "web/formato.h"

#include <vector>

std::string F(std::string_view plantilla, std::initializer_list<std::string> valores)
{
    const std::vector<std::string> lista(valores);
    std::string salida;
    std::size_t siguiente = 0;
    for (std::size_t i = 0; i < plantilla.size(); ++i) {
        const char c = plantilla[i];
        // A doubled brace writes one brace and skips its twin.
        if ((c == '{' || c == '}') && i + 1 < plantilla.size() && plantilla[i + 1] == c) {
            salida += c;
            ++i;
        } else if (c == '{') {
            const std::size_t cierre = plantilla.find('}', i);
            const std::string_view numero = plantilla.substr(i + 1, cierre - i - 1);
            // An empty field takes the next value in turn and a number picks one without moving
            // that count, so F("{1}{}", {"a","b"}) gives "ba"; `at` throws where a field runs past
            // the values.
            salida += lista.at(numero.empty() ? siguiente++ : std::size_t(std::stoi(std::string(numero))));
            i = cierre;
        } else {
            salida += c;
        }
    }
    return salida;
}

std::string N(long long numero) { return std::to_string(numero); }
