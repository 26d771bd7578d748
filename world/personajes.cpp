#include "world/acciones.h"
#include "world/escenas.h"

// Who stands where, and what a click on them completes.
const std::array<Personaje, 3> Personajes = {{
    // Translators: a click on the character picture puts this name into the command box, blank and all.
    {Calle, Texto(u"Fray Cabronus "), MirarFrayCabronus, HablarFrayCabronus, MentirFrayCabronus},
    {Cocina, Texto(u"Fray Supremus "), MirarFraySupremus, HablarFraySupremus, MentirFraySupremus},
    {Patio, Texto(u"Extraño "), MirarExtrano, HablarExtrano, MentirExtrano},
}};
