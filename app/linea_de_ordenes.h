#pragma once

#include "core/catalogo.h"
#include "plataforma/catalogos.h"

#include <optional>
#include <string_view>

// The language that the environment asks for and its catalog, looked for in
// locale/ below the working directory, then beside the program: the build's,
// then the installed ones. One that can't be read is told on standard error.
CatalogoElegido CatalogoDelPrograma();

// Reads the command line that both programs share, and tells about it in the
// catalog's language, after the program's description, already translated;
// sets the game up for it: the installed pictures beside the program, and
// where the saved game is kept. Returns the exit status when the program
// should end at once: after --help or --version, or on a wrong argument,
// which prints the help on standard error.
std::optional<int> LeerLineaDeOrdenes(const Catalogo& catalogo, std::u16string_view descripcion);
