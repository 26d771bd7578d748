#pragma once

#include "core/catalogo.h"

#include <string>
#include <string_view>

// The terminal's ":" commands: the game window's controls, by their names in
// nombresMandos, and the terminal's own below. Each is taken by its Spanish
// name, which scripts use in every language, and by its name in the
// catalog's language, which the terminal shows.
inline constexpr std::string_view comandoAyuda = Comando("ayuda");
inline constexpr std::string_view comandoEscribir = Comando("escribir");
inline constexpr std::string_view comandoEstado = Comando("estado");

// A command's name in the catalog's language.
std::u16string NombreComando(std::string_view nombre, const Catalogo& catalogo);
