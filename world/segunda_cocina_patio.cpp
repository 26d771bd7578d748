/*
 * Orders for the second kitchen and the patio: the microwave, the well, the sack of rotten apples
 * and the stranger. CalentarCondones sets the hot box that the street handler tests. MirarPozo
 * sets the number that UsarMovil needs. CogerManzana gives an apple that Verter can pour.
 */
#include "world/acciones.h"

#include "core/juego.h"

void CalentarCondones(Juego& juego)
{
    // Needs condones 1. Heating sets condonesCalientes but leaves condones as it was, and the
    // object list then shows the hot-box line instead.
    if (juego.estado.condones == 1) {
        juego.Responder({Texto(u"Ahora la caja de condones está caliente")});
        juego.estado.condonesCalientes = 1;
    } else if (juego.estado.condones == 0) {
        juego.Responder({Texto(u"¡No tengo ninguna caja de condones!")});
    } else {
        juego.Responder({});
    }
}

void MirarMicroondas(Juego& juego)
{
    juego.Responder({Texto(u"Un microondas, marca KAcne.")});
}

void MirarVerjaPatio(Juego& juego)
{
    juego.Responder({Texto(u"al otro lado, está el garaje ...")});
}

void UsarVerjaPatio(Juego& juego)
{
    juego.Responder({Texto(u"Está cerrada con llave")});
}

void UsarPozo(Juego& juego)
{
    juego.Responder({Texto(u"¿Con qué?, si tubiera algo eléctrico lo tiraría al agua, ¡tendría que molar!")});
}

// Seen again after a call, the number makes the phone usable once more.
void MirarPozo(Juego& juego)
{
    juego.Responder({
        Texto(u"TALPÍN: En la tapa del pozo hay un teléfono, 555-555. Vaya sitio más raro para poner tu número."),
        Texto(u"EXTRAÑO: Recuerda que todo esto no es más que un 'juego'."),
        Texto(u"TALPÍN: Tú cállate, que nadie te ha preguntado."),
    });
    // The number is set after the dialogue on every look, and reading it does not require holding
    // the phone.
    juego.estado.numeroPozo = 1;
}

// The sack never runs out of rotten apples.
void CogerManzana(Juego& juego)
{
    juego.Responder({Texto(u"¡Una manzana podrida!, la cogeré ...")});
    // Resets manzana to 1 even after a pour (2), which lets Verter count the apple again.
    juego.estado.manzana = 1;
}

void UsarSaco(Juego& juego)
{
    juego.Responder({Texto(u"Déjate la droga ...")});
}

void MirarSaco(Juego& juego)
{
    juego.Responder({Texto(u"¡Joder, ahí dentro hay una manzana podrida, y yo con el hambre que tengo!")});
}

void MirarExtrano(Juego& juego)
{
    juego.Responder({Texto(u"Tiene cara de tonto")});
}

void MentirExtrano(Juego& juego)
{
    juego.Responder({
        Texto(u"TALPÍN: ¡Mira, mira, por ahí va corriendo un culo con patas!"),
        Texto(u"EXTRAÑO: Sí, sí, ya lo veo."),
        Texto(u"TALPÍN: ¿Pero qué ... ? Ahora ya ni siquiera sé mentir como Dios manda."),
    });
}

void HablarExtrano(Juego& juego)
{
    juego.Responder({
        Texto(u"TALPÍN: ¿Y tú quién coño eres?"),
        Texto(u"EXTRAÑO: Soy un personaje que está en esta aventura sólo de decorado."),
        Texto(u"TALPÍN: ¿Cómo? ¿Qué quieres decir?"),
        Texto(u"EXTRAÑO: Trombulix Juegos me creó sólo para que hubiera más personajes."),
        Texto(u"TALPÍN: ¿Y eso por qué?"),
        Texto(u"EXTRAÑO: Es simplemente un contrato que tengo con Trombulix Juegos."),
        Texto(u"TALPÍN: Ah, un contrato ... pues menudo trato. ¿Y qué se supone que tienes que hacer?"),
        Texto(u"EXTRAÑO: Nada. Estar aquí de pie y esperar a que alguien me hable."),
        Texto(u"TALPÍN: ¿Y eso no te cansa?"),
        Texto(u"EXTRAÑO: Sí, pero el trabajo es el trabajo. Tú relájate y pasa de mí."),
        Texto(u"TALPÍN: Vale, pues que te den por culo."),
        Texto(u"EXTRAÑO: Vale. Si te aburres, ya sabes, puedes hablar conmigo."),
    });
}

// Once thrown into the jug the apple is not there to look at.
void MirarManzana(Juego& juego)
{
    juego.ResponderSegun(juego.estado.manzana, Texto(u"No gasto de eso"),
                   Texto(u"Está más podrida que los calzoncillos de Fray Cabronus ..."));
}
