#include "world/historia.h"

#include "world/escenas.h"
#include "world/frases.h"

const Historia& ElMonjeTalpin()
{
    static const Historia historia{
        TablaFrases,
        Escenas,
        Llegadas,
        Personajes,
        ListarObjetos,
        {
            .apertura = Texto(u"Estás en la casa de Fray Supremus, también te acompaña Fray Cabronus."),
            .noEntendido = Texto(u"Intenta expresarte de otra manera ..."),
            .despedida = Texto(u"¡Gracias por jugar!, y vuelva pronto"),
            // Translators: what each verb picture puts into the command box, blank and all: the verbs of the orders.
            .verbos = {Texto(u"Hablar "), Texto(u"Mirar "), Texto(u"Usar "), Texto(u"Mentir "), Texto(u"coger ")},
            .cabeceraObjetos = Texto(u"OBJETOS:"),
            .guardada = Texto(u"Partida guardada"),
            .noGuardada = Texto(u"No se ha podido guardar la partida."),
            .noCargada =
                Texto(u"No se puede cargar la partida porque no hay ninguna guardada o no se ha podido leer el fichero."),
            // Translators: told a screen reader alone, as are the two below.
            .cargada = Texto(u"Partida cargada"),
            .limpiada = Texto(u"Mensajes borrados"),
            // Translators: before the command box's text, where a click on a picture wrote it.
            .enOrdenes = Texto(u"Orden:"),
        },
    };
    return historia;
}
