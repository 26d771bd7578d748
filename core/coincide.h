#pragma once

#include "core/catalogo.h"

#include <cstdint>
#include <string>
#include <string_view>

// How a language compares orders. Spanish, the game's own (and the C
// locale's), upper-cases them as Mayusculas does; a catalog's language folds
// them by Unicode's full case folding (Plegar), and the Turkic ones with
// their own dotted and dotless i.
enum class Caja : std::uint8_t { Espanola, Unicode, Turca };
Caja CajaDe(const Catalogo& catalogo);

// True when every word of `frase` occurs in `orden`, compared as `caja` says.
// Every word but the last keeps its trailing blank, so «POZO MIRAR» does not
// say "MIRAR POZO" while «POZO MIRAR » does. Words are pieces of text:
// "MIRAR MUÑEC" is said by «mirar muñeca».
bool Coincide(std::u16string_view frase, std::u16string_view orden, Caja caja = Caja::Espanola);

// The same answer for a phrase and an order that are comparable already
// (Comparable), so that an order is put so once for the whole phrase table.
bool CoincideEnMayusculas(std::u16string_view frase, std::u16string_view orden);

// Which letters a text holds, as bits: a phrase whose bits the order lacks
// cannot be said by it, and is passed over without a search.
std::uint64_t Letras(std::u16string_view texto);

// The order in upper case, as far as matching can tell: every letter whose
// capital holds a Latin capital (a, ñ, but also ß as "SS", ı as "I", ﬁ as
// "FI") is mapped as Unicode maps it, all else stays as typed, since it can
// match no phrase either way.
std::u16string Mayusculas(std::u16string_view texto);

// Unicode's full case folding (ß and ẞ fold to "ss", Σ and ς to σ), with the
// Turkic languages' I to ı and İ to i where `turca`. A letter outside the
// BMP is a pair of surrogates; a lone surrogate stays as it is.
std::u16string Plegar(std::u16string_view texto, bool turca);

// The text as `caja` compares it: Mayusculas or Plegar.
std::u16string Comparable(std::u16string_view texto, Caja caja);
