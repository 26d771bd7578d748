#include "core/coincide.h"
#include "core/tabla_plegado.h"
#include "core/utf8.h"

#include <algorithm>
#include <array>

namespace {

// The folding of a letter that folds to a text, if it is one of `tabla`.
const PlegadoLargo* Buscar(std::span<const PlegadoLargo> tabla, char32_t letra)
{
    const auto hallado = std::lower_bound(tabla.begin(), tabla.end(), letra,
                                          [](const PlegadoLargo& p, char32_t l) { return p.letra < l; });
    return hallado != tabla.end() && hallado->letra == letra ? &*hallado : nullptr;
}

char32_t PlegarSimple(char32_t letra)
{
    const auto tras = std::upper_bound(tramosPlegado.begin(), tramosPlegado.end(), letra,
                                       [](char32_t l, const TramoPlegado& t) { return l < t.primera; });
    if (tras == tramosPlegado.begin())
        return letra;
    const TramoPlegado& tramo = *(tras - 1);
    const char32_t desde = letra - tramo.primera;
    return desde < char32_t(tramo.cuantas) * tramo.paso && desde % tramo.paso == 0 ? letra + tramo.diferencia : letra;
}

// The letters below U+0590 (Latin, Greek, Cyrillic, Armenian: those most
// orders are typed in) folded once, for a lookup each; 0 for a letter that
// folds to a text of its own.
constexpr char32_t finDirectas = 0x590;
using Directas = std::array<char16_t, finDirectas>;

const Directas& PlegadasDirectas()
{
    static const Directas directas = [] {
        Directas tabla{};
        for (char32_t letra = 0; letra < finDirectas; ++letra)
            tabla[letra] = Buscar(plegadosLargos, letra) ? 0 : char16_t(PlegarSimple(letra));
        return tabla;
    }();
    return directas;
}

} // namespace

std::u16string Plegar(std::u16string_view texto, bool turca)
{
    const Directas& directas = PlegadasDirectas();
    std::u16string plegado;
    plegado.reserve(texto.size());
    for (std::size_t i = 0; i < texto.size(); ++i) {
        char32_t letra = texto[i];
        if (letra < finDirectas && directas[letra] != 0 && !(turca && Buscar(plegadosTurcos, letra))) {
            plegado += directas[letra];
            continue;
        }
        // A pair of surrogates is one letter; a lone one stays as it is.
        letra = PuntoEn(texto, i);
        const PlegadoLargo* largo = turca ? Buscar(plegadosTurcos, letra) : nullptr;
        if (!largo)
            largo = Buscar(plegadosLargos, letra);
        if (largo)
            plegado += largo->plegada;
        else
            PonerPunto(plegado, PlegarSimple(letra));
    }
    return plegado;
}

Caja CajaDe(const Catalogo& catalogo)
{
    if (catalogo.Vacio())
        return Caja::Espanola;
    const std::string_view idioma = catalogo.Idioma();
    const std::string_view principal = idioma.substr(0, idioma.find_first_of("_-.@"));
    const bool turca = std::find(idiomasTurcos.begin(), idiomasTurcos.end(), principal) != idiomasTurcos.end();
    return turca ? Caja::Turca : Caja::Unicode;
}

std::u16string Comparable(std::u16string_view texto, Caja caja)
{
    return caja == Caja::Espanola ? Mayusculas(texto) : Plegar(texto, caja == Caja::Turca);
}
