#pragma once

#include "core/catalogo.h"

#include <string_view>

// The controls of the game window that the game answers: the verb pictures
// first, in the order of the story's verbs, then the place and character
// pictures, five buttons, and Enter and Esc in the command box.
// "Menú Principal" is the window's alone.
enum class Mando {
    Hablar, Mirar, Usar, Mentir, Coger, Lugar, Personaje, Objetos, Salidas, Guardar, Cargar, Limpiar, Intro, Esc
};

// Each control by its name, which the terminal's ":" commands and the page
// use; the terminal also takes it in the catalog's language. Which of the
// window's controls presses it is the windows' table's.
struct NombreMando {
    Mando mando;
    std::string_view nombre;
};

inline constexpr NombreMando nombresMandos[] = {
    {Mando::Hablar, Comando("hablar")},
    {Mando::Mirar, Comando("mirar")},
    {Mando::Usar, Comando("usar")},
    {Mando::Mentir, Comando("mentir")},
    {Mando::Coger, Comando("coger")},
    {Mando::Lugar, Comando("lugar")},
    {Mando::Personaje, Comando("personaje")},
    {Mando::Objetos, Comando("objetos")},
    {Mando::Salidas, Comando("salidas")},
    {Mando::Guardar, Comando("guardar")},
    {Mando::Cargar, Comando("cargar")},
    {Mando::Limpiar, Comando("limpiar")},
    {Mando::Intro, Comando("enter")},
    {Mando::Esc, Comando("esc")},
};

// The verb pictures, first in the list.
constexpr bool EsVerbo(Mando mando) { return mando <= Mando::Coger; }

constexpr std::string_view NombreDe(Mando mando)
{
    for (const NombreMando& nombre : nombresMandos)
        if (nombre.mando == mando)
            return nombre.nombre;
    return {};
}
