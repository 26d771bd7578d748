/*
 * Orders for the garage and the locked gate beyond it. The sand, stones and gate only answer.
 * CogerCondones sets estado.condones once the gloves from the kitchen are held, and that box is
 * what the microwave heats later.
 */
#include "world/acciones.h"

#include "core/juego.h"

void CogerArena(Juego& juego)
{
    juego.Responder({Texto(u"¡No quiero mancharme las manos de arena!")});
}

void MirarArena(Juego& juego)
{
    juego.Responder({Texto(u"Odiaría meter ahí cualquier parte de mi preciosa carne, y menos la más preciosa ...")});
}

void UsarArena(Juego& juego)
{
    // Digging only reports the box. It sets no flag, so the box still has to be taken.
    juego.ResponderSegun(juego.estado.guantes, Texto(u"¡No quiero manchar mis manos de terciopelo!"),
                   Texto(u"Usaré los guantes para escarbar en la arena ... ¡Coño, una caja de condones!"));
}

// With the gloves the box is found at once; digging first is not needed.
void CogerCondones(Juego& juego)
{
    // guantes 0 refuses, 1 gives the box, and any other value answers empty.
    if (juego.estado.guantes == 0) {
        juego.Responder({Texto(u"¿¿Qué coja qué, dónde está eso??")});
    } else if (juego.estado.guantes == 1) {
        juego.estado.condones = 1;
        juego.Responder({Texto(u"Usaré los guantes, para no mancharme las manos ... O.K. ya tengo los condones")});
    } else {
        juego.Responder({});
    }
}

void MirarPiedra(Juego& juego)
{
    juego.Responder({Texto(u"Malditas piedras de los cojones, lo ponen todo perdido de mierda.")});
}

void CogerPiedra(Juego& juego)
{
    juego.Responder({Texto(u"No creo que las necesite, para nada")});
}

void MirarCondones(Juego& juego)
{
    juego.ResponderSegun(juego.estado.condones, Texto(u"¡Tendría que tenerlo, para poder verlo!, ¿no?"),
                   Texto(u"Están sin estrenar. ¿Qué coño hacían escondidos ahí?"));
}

void UsarVerja(Juego& juego)
{
    juego.Responder({Texto(u"Me gustaría abrirla, pero está cerrado con llave")});
}

void MirarVerja(Juego& juego)
{
    juego.Responder({Texto(u"Veo al fondo un patio, y un pozo ...")});
}
