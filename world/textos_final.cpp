/*
 * Defines the fixed sequence of end-of-game lines, from the congratulation through the final
 * dialogue to the closing caption, each wrapped by Texto from the catalogue header.
 */
#include "world/textos_final.h"

#include "core/catalogo.h"

// The array size must equal the number of entries, currently 13. Adding or removing a line without
// changing it fails to compile if there are too many and leaves empty views if there are too few.
// Adjacent u"" literals join into one entry.
const std::array<std::u16string_view, 13> TextosFinal = {
    Texto(u"ENHORABUENA, has acabado el juego"),
    Texto(u"Le das el suero de la verdad a Fray Cabronus, sólo por cachondeo."),
    Texto(u"TALPÍN: Venga, bebe, capullo, que sólo es cola."),
    Texto(u"FRAY CABRONUS: ¿Cola? Pero por lo menos será marrón, ¿no?"),
    Texto(u"Por fin consigues que se lo beba, haciéndole creer que es cola. Se tambalea, cae al suelo, "
          u"y tú empiezas a interrogarle."),
    Texto(u"TALPÍN: ¿Qué te pone?"),
    Texto(u"FRAY CABRONUS:  ¡Nada! ... Bueno, las cabras con liguero."),
    Texto(u"TALPÍN: ¿Por qué viniste conmigo?"),
    Texto(u"FRAY CABRONUS: Para cargarme a Fray Supremus y mandar yo."),
    Texto(u"La sorpresa se refleja en tu cara y, casi sin poder hablar, te dices a ti mismo:"),
    Texto(u"TALPÍN: ¡Hijo de puta! Y yo que te iba a regalar un poni por tu cumpleaños ... "
          u"Te pudrirás en la cárcel, cabrón."),
    Texto(u"El suero duró lo suficiente para que confesara sus crímenes a la policía, y así te "
          u"convertiste en el héroe de esta estúpida historia. Lo demás ya lo sabes: la fama y, "
          u"hablando en plata, todo el folleteo que trae consigo."),
    Texto(u"The FiN"),
};
