/*
 * Orders for the kitchen, where Fray Supremus blocks the way into the rest of the house. The iron,
 * the gloves and the cayenne are taken here as juego.estado flags. Rubbing the cayenne on the
 * splinter sets astillaPicante. Jabbing Fray Supremus with that splinter sets supremusPinchado and
 * hides him from the view, and that flag is what UsarPuertaCocina checks before letting the player
 * through to the second kitchen.
 */
#include "world/acciones.h"

#include "core/juego.h"

void HablarFraySupremus(Juego& juego)
{
    juego.Responder({
        Texto(u"TALPÍN: Ya estamos aquí Cabronus y yo."),
        Texto(u"FRAY SUPREMUS: Bien. Entonces Fray Cabronus vigilará en la calle, y tú aquí dentro."),
        Texto(u"TALPÍN: ¿Y cuánto tiempo vamos a tener que seguir así?"),
        Texto(u"FRAY SUPREMUS: Hasta que encontremos al culpable de todo esto."),
        Texto(u"TALPÍN: Pues qué bien, me cago en la ... ¡Digo, claro, claro!"),
        Texto(u"FRAY SUPREMUS: Espero que tu estancia aquí sea lo más feliz posible, hermano."),
        Texto(u"TALPÍN: Vale. Si me necesita, estaré por aquí cerca."),
    });
}

void MirarFraySupremus(Juego& juego)
{
    juego.Responder({Texto(u"Es el jefe, y está amenazado de muerte ...")});
}

void MentirFraySupremus(Juego& juego)
{
    juego.Responder({
        Texto(u"TALPÍN: ¿Sabía usted que el tres por ciento de los apóstoles tomaba cocaína?"),
        Texto(u"FRAY SUPREMUS: ¡¿Pero qué acabas de decir?!"),
        Texto(u"TALPÍN: Pues eso, que eran todos unos putos yonquis."),
        Texto(u"FRAY SUPREMUS: Nunca me ha gustado tu sentido del humor, hermano."),
        Texto(u"TALPÍN: ¿Por qué coño me llamarán todos hermano?"),
    });
}

// The three tests are independent: with the spicy splinter both the
// complaint and the itch are told.
void UsarAstillaFraySupremus(Juego& juego)
{
    // The list is written directly so each test can add its own lines. With astilla 0 only the
    // refusal appears. A plain splinter adds the jab. A spicy one adds the jab and his leaving.
    juego.ventana.VaciarLista();
    if (juego.estado.astilla == 0)
        juego.ventana.AnadirLinea(Texto(u"¿No crees que necesitaría la astilla?"));
    if (juego.estado.astilla == 1) {
        juego.ventana.AnadirLinea(Texto(u"FRAY SUPREMUS: ¡Hostias! ¡Me has pinchado!"));
        juego.ventana.AnadirLinea(Texto(u"TALPÍN: Relájese, la astilla estaba desinfectada ... o eso espero."));
    }
    if (juego.estado.astillaPicante == 1) {
        juego.ventana.AnadirLinea(Texto(u"FRAY SUPREMUS: ¡Me cago en tu madre, cabrón! ¡Cómo pica! Me voy a curar esto ahora mismo."));
        juego.ventana.AnadirLinea(Texto(u"TALPÍN: Lo he hecho para que se largara y me dejase pasar."));
        juego.ventana.AnadirLinea(Texto(u"FRAY SUPREMIS: Si querías pasar, sólo tenías que decirlo."));
        juego.ventana.AnadirLinea(Texto(u"TALPÍN: ¡Coño!"));
        // MostrarPersonaje(false) takes Fray Supremus off the view as he leaves to treat the
        // wound.
        juego.ventana.MostrarPersonaje(false);
        // supremusPinchado 1 is the value UsarPuertaCocina needs to open the door.
        juego.estado.supremusPinchado = 1;
    }
    juego.ventana.PonerOrdenes({});
}

void MirarPuertaIzquierda(Juego& juego)
{
    juego.Responder({Texto(u"No logro ver lo que hay detrás de esa puerta")});
}

void UsarPuertaCocina(Juego& juego)
{
    // 0 keeps the player out and 1 moves them to SegundaCocina. Any other value answers empty.
    if (juego.estado.supremusPinchado == 0) {
        juego.Responder({Texto(u"Mientras él esté aquí delante, no me dejará dotorear en su casa ...")});
    } else if (juego.estado.supremusPinchado == 1) {
        juego.estado.lugar = SegundaCocina;
        juego.MostrarFotosDelLugar();
        juego.Responder({Texto(u"¡Hostias, la casa tiene una segunda cocina! Está claro que esto es un juego ...")});
    } else {
        juego.Responder({});
    }
}

void MirarChimenea(Juego& juego)
{
    // The fireplace mentions the iron until the hierro flag shows it has been taken.
    juego.ResponderSegun(juego.estado.hierro, Texto(u"Hay un hierro ahí dentro ..."),
                   Texto(u"Sólo hay cenizas ... Mmm ... unas salchichitas ..."));
}

void CogerHierro(Juego& juego)
{
    // Taking the iron is not gated on having looked in the fireplace first.
    juego.estado.hierro = 1;
    juego.Responder({Texto(u"He cogido el hierro")});
}

void MirarArmarioCocina(Juego& juego)
{
    juego.Responder({Texto(u"¡Guau!, unos guantes de latex, siempre me gustaron ...")});
}

void CogerGuantes(Juego& juego)
{
    juego.estado.guantes = 1;
    juego.Responder({Texto(u"Ya he cogido los guantes ...")});
}

void MirarExpositor(Juego& juego)
{
    // The shelf lists the cayenne until the cayena flag shows it has been taken.
    juego.ResponderSegun(juego.estado.cayena, Texto(u"Las hay de tres clases: Pimienta negra molida, anís en grano y cayena molida"),
                   Texto(u"Sólo hay de pimienta negra molida y anís en grano, no creo que las necesite"));
}

void CogerCayena(Juego& juego)
{
    juego.estado.cayena = 1;
    juego.Responder({Texto(u"He cogido la cayena molida")});
}

void MirarHierro(Juego& juego)
{
    juego.ResponderSegun(juego.estado.hierro, Texto(u"No gasto de eso"),
                   Texto(u"Es un hierro largo, casi tan largo como mi sonrisa ... ya me entiendes, ¿eh?"));
}

void MirarCayena(Juego& juego)
{
    juego.ResponderSegun(juego.estado.cayena, Texto(u"No gasto de eso"), Texto(u"Es un bote de cayena molida, y pica mucho"));
}

void MirarGuantes(Juego& juego)
{
    juego.ResponderSegun(juego.estado.guantes, Texto(u"No gasto de eso"), Texto(u"Son unos guantes, para no ensuciarme las manos"));
}

void UsarAstillaCayena(Juego& juego)
{
    // Both the splinter and the cayenne must be held. Neither flag is cleared, so the cayenne
    // stays listed and astillaPicante stays 1.
    if (juego.estado.astilla == 1 && juego.estado.cayena == 1) {
        juego.estado.astillaPicante = 1;
        juego.Responder({Texto(u"Ahora, la astilla tiene un toque de picante ...")});
    } else {
        juego.Responder({Texto(u"¿¿Que dices??")});
    }
}
