#pragma once

#include <cstdint>
#include <span>
#include <string_view>

// Unicode's full case folding, as core/plegado.py writes it into the build
// from CaseFolding.txt.

// Letters `paso` apart from `primera` on, `cuantas` of them, each folding
// to the letter `diferencia` away from it.
struct TramoPlegado {
    char32_t primera;
    std::uint8_t cuantas;
    std::uint8_t paso;
    std::int32_t diferencia;
};

// A letter that folds to a text of its own (ß to "ss"), or to another letter
// in the Turkic languages alone.
struct PlegadoLargo {
    char16_t letra;
    char16_t plegada[4]; // up to the first NUL
};

// In order of their first letters.
extern const std::span<const TramoPlegado> tramosPlegado;
extern const std::span<const PlegadoLargo> plegadosLargos;
extern const std::span<const PlegadoLargo> plegadosTurcos;
// The languages that fold the Turkic way, as catalogs name them ("tr").
extern const std::span<const std::string_view> idiomasTurcos;
