/*
 * Answers the place and character controls from the current scene and character. EscenaActual
 * indexes the story's scenes by the place's offset from Calle and gives null outside a valid
 * place, which makes each handler that uses it do nothing. PersonajeActual takes the first
 * character standing in the place. PulsarPersonaje inserts the translated name at the caret, then
 * runs an order only where the box holds exactly the name and one verb.
 */
#include "core/juego.h"

#include <utility>

const Escena* Juego::EscenaActual() const
{
    return EsLugar(estado.lugar) ? &historia.escenas[estado.lugar - Calle] : nullptr;
}

const Personaje* Juego::PersonajeActual() const
{
    for (const Personaje& personaje : historia.personajes)
        if (personaje.lugar == estado.lugar)
            return &personaje;
    return nullptr;
}

void Juego::DescribirLugar()
{
    const Escena* escena = EscenaActual();
    if (!escena)
        return;
    ventana.VaciarLista();
    for (std::u16string_view linea : escena->descripcion)
        if (!linea.empty())
            ventana.AnadirLinea(linea);
    ventana.PonerOrdenes({});
}

void Juego::Salidas()
{
    const Escena* escena = EscenaActual();
    if (!escena)
        return;
    ventana.VaciarLista();
    ventana.PonerOrdenes({});
    ventana.AnadirLinea(escena->salidas);
}

void Juego::Objetos()
{
    ventana.VaciarLista();
    ventana.AnadirLinea(historia.textos.cabeceraObjetos);
    // The story's own function writes the rest of the list from the current state.
    historia.objetos(estado, ventana);
    ventana.PonerOrdenes({});
}

void Juego::PulsarPersonaje()
{
    const Personaje* personaje = PersonajeActual();
    if (!personaje)
        return;
    // Verb picture, then character: "Mirar " becomes "Fray Supremus Mirar ".
    // Each test reads the box anew, so at most one order runs.
    const std::u16string_view nombre = catalogo.Traducir(personaje->nombre);
    ventana.InsertarOrdenes(nombre);
    const auto dice = [&](Mando verbo) {
        const std::u16string_view texto = Verbo(verbo);
        const std::u16string ordenes = ventana.LeerOrdenes();
        // Because the size must match exactly, any further text typed into the box makes no order
        // run.
        return ordenes.size() == nombre.size() + texto.size() && ordenes.starts_with(nombre)
               && ordenes.ends_with(texto);
    };
    bool respondido = false;
    for (const auto& [verbo, orden] : {std::pair(Mando::Mirar, personaje->mirar),
             std::pair(Mando::Hablar, personaje->hablar), std::pair(Mando::Mentir, personaje->mentir)}) {
        if (dice(verbo)) {
            orden(*this);
            respondido = true;
        }
    }
    // The name alone went into the box, where the focus is not.
    if (!respondido)
        DecirOrdenes();
}

std::u16string_view Juego::NombrePersonaje() const
{
    const Personaje* personaje = PersonajeActual();
    if (!personaje)
        return {};
    std::u16string_view nombre = catalogo.Traducir(personaje->nombre);
    // Trailing blanks, which the name carries when it is inserted into the box, are trimmed here.
    while (nombre.ends_with(u' '))
        nombre.remove_suffix(1);
    return nombre;
}

std::u16string_view Juego::NombreLugar() const
{
    const Escena* escena = EscenaActual();
    return escena ? catalogo.Traducir(escena->nombre) : std::u16string_view();
}
