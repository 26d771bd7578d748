/*
 * Builds the about-the-author window from its table: every picture and one-line label in table
 * order, then a button that only hides it.
 */
#include "screens/sobre_autor.h"

#include "ui/controles.h"
#include "ui/disposicion.h"

#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

SobreAutor::SobreAutor(QWidget* padre, const Catalogo& catalogo)
    : Marco(PantallaSobreAutor(), catalogo, padre, Qt::Window)
{
    const Pantalla& pantalla = PantallaSobreAutor();
    // Closing deletes it, so Programa's QPointer turns null and VerAutor builds a new window.
    setAttribute(Qt::WA_DeleteOnClose);

    for (const Control& control : pantalla.controles) {
        if (control.clase == Clase::Foto)
            NuevaFoto(this, pantalla, catalogo, control.nombre);
        else if (control.clase == Clase::Rotulo)
            NuevaEtiqueta(this, pantalla, catalogo, control.nombre);
    }
    QPushButton* Command1 = NuevoBoton(this, pantalla, catalogo, "Command1");
    connect(Command1, &QPushButton::clicked, this, &QWidget::hide);
    Encajar(this, pantalla);
}
