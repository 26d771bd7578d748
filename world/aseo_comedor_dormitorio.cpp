/*
 * Handlers for the washroom, dining room and bedroom orders. Each takes the whole Juego and
 * answers through it, mostly by setting one flag in juego.estado and replying. The soap, apple and
 * acid flags mean 0 not had, 1 held and 2 poured. The anonymous Verter moves an object from 1 to 2
 * and counts the pour into estado.ingredientes. Three counted pours let Suero show the ending. The
 * acid comes from the phone call, which needs the phone, the well's number and the recipe.
 */
#include "world/acciones.h"

#include "core/juego.h"

// Sets 1 whatever the flag held before, so soap that was already poured (2) is held again.
void CogerJabon(Juego& juego)
{
    juego.Responder({Texto(u"He cogido el jabón líquido, de los muchos botes que había")});
    juego.estado.jabon = 1;
}

void MirarJabon(Juego& juego)
{
    juego.ResponderSegun(juego.estado.jabon, Texto(u"No tengo ningún jabón, a pesar de que me huelen los sobacos"),
                   Texto(u"Es un pequeño bote de jabón líquido"));
}

namespace {

// One pour into the jug. Every pour counts, also of an object had again,
// so the serum is told only on the pour that makes exactly three.
void Verter(Juego& juego, std::int16_t& objeto, std::u16string_view vertido, std::u16string_view yaVertido)
{
    // Verter writes the message list itself rather than calling Responder. It clears the list,
    // adds its lines, then sets an empty order list.
    juego.ventana.VaciarLista();
    if (objeto == 1) {
        ++juego.estado.ingredientes;
        juego.ventana.AnadirLinea(vertido);
        // Marking the object 2 sends a repeat pour to the yaVertido branch instead of counting it
        // again.
        objeto = 2;
        // Example: pouring apple, then acid, then soap counts 1, 2, 3, and only the soap's pour
        // adds the serum line. The test is equality, so a fourth counted pour reaches 4 and prints
        // nothing more.
        if (juego.estado.ingredientes == 3)
            juego.ventana.AnadirLinea(Texto(u"¡Ya tengo el suero de la verdad! Hostias, cómo apesta ... Lo meteré en la jabonera."));
    } else if (objeto == 2) {
        juego.ventana.AnadirLinea(yaVertido);
    } else {
        juego.ventana.AnadirLinea(Texto(u"No tengo de eso."));
    }
    juego.ventana.PonerOrdenes({});
}

} // namespace

void TirarManzana(Juego& juego)
{
    Verter(juego, juego.estado.manzana, Texto(u"He tirado la asquerosa manzana podrida en el botijo."),
           Texto(u"Ya he tirado la manzana."));
}

void TirarSalfuman(Juego& juego)
{
    Verter(juego, juego.estado.salfuman, Texto(u"He vaciado el salfumán en el botijo. ¡Joder, qué peste echa esta mierda!"),
           Texto(u"Ya he vaciado la botella de salfumán."));
}

void TirarJabon(Juego& juego)
{
    Verter(juego, juego.estado.jabon, Texto(u"He tirado el jabón líquido al botijo. ¡Qué olor a rosas silvestres!"),
           Texto(u"Ya no me queda más jabón, lo he tirado al botijo."));
}

void MirarBotijo(Juego& juego)
{
    juego.Responder({Texto(u"Está lleno de agua ... y no pienso beber")});
}

// The recipe is found again on every look.
void MirarArmarioDormitorio(Juego& juego)
{
    juego.Responder({Texto(u"Hay una receta que expone los ingredientes para hacer un suero de la verdad, la cogeré ...")});
    juego.estado.receta = 1;
}

void MirarMuneco(Juego& juego)
{
    juego.Responder({Texto(u"¡Que muñeco más feo!")});
}

void UsarMuneco(Juego& juego)
{
    juego.Responder({Texto(u"¿Qué pretendes que haga con el ... ?")});
}

void CogerMuneco(Juego& juego)
{
    juego.Responder({Texto(u"Mejor lo dejo ahí, no me serviría para nada ...")});
}

void MirarReceta(Juego& juego)
{
    // Only 1 shows the recipe text. 0 says there is none, and any other value gives an empty
    // answer.
    if (juego.estado.receta == 0) {
        juego.Responder({Texto(u"No tengo ninguna receta ...")});
    } else if (juego.estado.receta == 1) {
        juego.Responder({
            Texto(u"Dice así:"),
            Texto(u"- Receta para hacer suero de la verdad:"),
            Texto(u"1. Agua."),
            Texto(u"2. Jabón"),
            Texto(u"3. Salfumán"),
            Texto(u"4. Una manzana podrida"),
            Texto(u"- Y un imbecil suicida que se la quiera beber"),
            Texto(u"Esta receta ha salido de las manos del indio 'Lalaprudu', el cual era muy sabio con la magia."),
        });
    } else {
        juego.Responder({});
    }
}

void MirarSalfuman(Juego& juego)
{
    juego.ResponderSegun(juego.estado.salfuman, Texto(u"No gasto de eso"), Texto(u"Pues simplemente una botella de salfumán"));
}

// The call needs the phone, the number from the well and the recipe; the
// battery lasts one call, until the number is looked up again.
void UsarMovil(Juego& juego)
{
    // The phone (movil 1) and a freshly read number (numeroPozo 1) must both hold. The recipe then
    // decides whether the call is made or put off.
    if (juego.estado.numeroPozo == 1 && juego.estado.movil == 1) {
        if (juego.estado.receta == 1) {
            juego.Responder({
                Texto(u"TELÉFONO: Reparto a domicilio, ¡servimos a la velocidad de la luz! ¿Qué desea?"),
                Texto(u"TALPÍN: Eh ... ¿son ustedes de esos que lo traen en menos de un segundo?"),
                Texto(u"TELÉFONO: Sí, por supuesto. ¿Qué desea comprar?"),
                Texto(u"TALPÍN: Querría una botella de salfumán."),
                Texto(u"TELÉFONO: O.K. ¿Pagará en efectivo o con tarjeta?"),
                Texto(u"TALPÍN: Póngalo a nombre de Fray Supremus."),
                Texto(u"TELÉFONO: ¡Ah, Fray Supremus, buen cliente! ¿Qué tal le va la muñeca hinchable que pidió?"),
                Texto(u"TALPÍN: ¿Eh ... ? Ah, sí, sí ... de puta madre, ya casi la tengo desgastada."),
                Texto(u"TELÉFONO: Muy bien, le cargamos el salfumán a su cuenta."),
                Texto(u"TALPÍN: Gracias. ¿Y cuándo me lo traen?"),
                Texto(u"TELÉFONO: Esto es un servicio a la velocidad de la luz: mire en OBJETOS y verá que ya lo tiene."),
                Texto(u"TALPÍN: ¡Joder, cómo me impresionan estos inventos modernos!"),
            });
            // Setting salfuman to 1 makes the acid an object that TirarSalfuman can pour.
            juego.estado.salfuman = 1;
            juego.estado.numeroPozo = 2;
        } else {
            juego.Responder({Texto(u"Mejor no llamo aún al número del pozo, no sabría qué coño decir. Ya llamaré cuando tenga algo.")});
        }
    } else if (juego.estado.numeroPozo == 2) {
        // This is tested before movil, so a spent number gets the battery line even though the
        // phone is still held.
        juego.Responder({Texto(u"¡Me cago en el puto móvil, se ha quedado sin batería con una sola llamada!")});
    } else if (juego.estado.movil == 0) {
        juego.Responder({Texto(u"No tengo ningún móvil")});
    } else if (juego.estado.movil == 1) {
        juego.Responder({Texto(u"Mejor, llamaré más tarde ...")});
    } else {
        juego.Responder({});
    }
}

void Suero(Juego& juego)
{
    // The ending needs exactly three counted pours. An empty answer is written before MostrarFinal
    // takes over the view.
    if (juego.estado.ingredientes == 3) {
        juego.Responder({});
        juego.ventana.MostrarFinal();
    } else {
        // Not ready yet: the same answer as an order not understood.
        juego.NoEntendido();
    }
}
