/*
 * Orders for the street outside the house: Fray Cabronus, the splinter in the shutter, the window,
 * the door and the garage. The handlers read and set juego.estado flags that other rooms share.
 * The splinter is taken here. The kitchen's iron lets the player into the garage. Handing Fray
 * Cabronus the heated condom box runs Quemadura, which gives the phone that UsarMovil needs.
 */
#include "world/acciones.h"

#include "core/juego.h"

namespace {

// Fray Cabronus burns his hand on the hot box and hands over his phone.
void Quemadura(Juego& juego)
{
    juego.Responder({
        Texto(u"TALPÍN: Toma, una caja de condones, a ver si te alegras la vida, que falta te hace."),
        Texto(u"FRAY CABRONUS: ¡Uy, gracias, trae, trae! ... ¡AAAY, que me he quemado!"),
        Texto(u"TALPÍN: Perdona, tío, no sabía que la caja estaba caliente."),
        Texto(u"FRAY CABRONUS: Tranquilo, Talpín, tranquilo ... Creo que vas a tener que llamar al médico."),
        Texto(u"TALPÍN: Y una mierda. ¿Por qué no llamas tú?"),
        Texto(u"FRAY CABRONUS: Tengo una mano quemada, y en la otra una herida muy grande que aún no se ha curado."),
        Texto(u"TALPÍN: ¿Y esa herida de qué es?"),
        Texto(u"FRAY CABRONUS: Eh ... pues ... me la hice la semana pasada en el monte, con una parra."),
        Texto(u"TALPÍN: Pues entonces dame tu móvil, y ya llamaré yo luego."),
        Texto(u"FRAY CABRONUS: Gracias, hermano. No tardes mucho en llamar, ¿eh?"),
    });
    // movil 1 is the flag UsarMovil and the object list test for the phone.
    juego.estado.movil = 1;
}

} // namespace

void HablarFrayCabronus(Juego& juego)
{
    juego.Responder({
        Texto(u"TALPÍN: ¿Qué coño haces tú aquí fuera conmigo?"),
        Texto(u"CABRONUS: Me han mandado vigilar aquí fuera, igual que tú vigilas dentro de la casa."),
        Texto(u"TALPÍN: Vale, pero no me estés dando la lata todo el día."),
        Texto(u"CABRONUS: No te molestaré, a no ser que sea algo importante."),
        Texto(u"TALPÍN: No, no me has entendido: que NO me des la lata. NUNCA."),
        Texto(u"CABRONUS: Vale, vale, pero no hace falta que te pongas así, hermano."),
        Texto(u"TALPÍN:Yo no soy tu hermano, pedazo de gilipollas."),
    });
}

void MentirFrayCabronus(Juego& juego)
{
    juego.Responder({
        Texto(u"TALPÍN: Oye, ahí fuera hay una tía en pelotas que pregunta por ti."),
        Texto(u"CABRONUS: Soy monje, hice voto de castidad. ¿Es que tú no lo hiciste?"),
        Texto(u"TALPÍN: Eh... sí, sí, cla... claro que sí."),
    });
}

void MirarFrayCabronus(Juego& juego)
{
    juego.Responder({Texto(u"Joder, qué feo es el cabrón, y eso que no se le ve la cara ...")});
}

void UsarCondonesFrayCabronus(Juego& juego)
{
    // Only a heated box (condonesCalientes 1) leads to the burn. 0 gets a puzzled reply and any
    // other value an empty answer. The scene can be replayed, and each replay sets movil to 1
    // again.
    if (juego.estado.condonesCalientes == 1)
        Quemadura(juego);
    else if (juego.estado.condonesCalientes == 0)
        juego.Responder({Texto(u"¡¿Ein?!, expresate de otra manera ...")});
    else
        juego.Responder({});
}

void CogerAstilla(Juego& juego)
{
    // The flag is set unconditionally, so taking the splinter twice changes nothing.
    juego.estado.astilla = 1;
    juego.Responder({Texto(u"He cogido la astilla")});
}

void MirarAstilla(Juego& juego)
{
    // The answer turns on the astilla flag: while it is untaken the player is told to take it, and
    // once taken it is described.
    juego.ResponderSegun(juego.estado.astilla, Texto(u"¡Tendré que cogerla para poder verla bién!"),
                   Texto(u"Es una astilla, que sobresale de la persiana, es muy grande ..."));
}

void MirarPersiana(Juego& juego)
{
    // The shutter's description changes too once the splinter has been removed.
    juego.ResponderSegun(juego.estado.astilla, Texto(u"Hay una pequeña astilla se sobresale"),
                   Texto(u"Una persiana de puta madre, sí señor, ya no le sobresale nada ..."));
}

void UsarVentana(Juego& juego)
{
    juego.Responder({Texto(u"¿No sería mejor usar la puerta ... ?")});
}

void MirarVentana(Juego& juego)
{
    juego.Responder({Texto(u"Una persiana muy bonita, lástima que esté cerrada ...")});
}

void MirarPuerta(Juego& juego)
{
    juego.Responder({Texto(u"Una puerta cualquiera...")});
}

void MirarGaraje(Juego& juego)
{
    juego.Responder({Texto(u"Entraría, si estubiera abierto, pero no lo está.")});
}

void UsarGaraje(Juego& juego)
{
    // hierro 0 leaves the garage locked and 1 lets the player in. Any other value answers empty.
    if (juego.estado.hierro == 0) {
        juego.Responder({
            Texto(u"Parece que está bién cerrado, habría que pedirle las llaves a Fray Supremus. De todas maneras, no creo que me"),
            Texto(u"las deje."),
        });
    } else if (juego.estado.hierro == 1) {
        // The place is changed before the pictures are refreshed and before the reply is written.
        juego.estado.lugar = Garaje;
        // Fray Cabronus stays outside.
        juego.MostrarFotosDelLugar();
        juego.Responder({Texto(u"Con el hierro que cogiste de la chimenea, rompes el candado, y entras al garaje")});
    } else {
        juego.Responder({});
    }
}

void Abrir(Juego& juego)
{
    // ABRIR is not one of the verbs, so this answer points the player back to the verb pictures.
    juego.Responder({Texto(u"'ABRIR' no está en la lista de verbos que tienes que usar, limítate a usar los verbos de abajo.")});
}
