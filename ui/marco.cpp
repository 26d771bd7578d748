/*
 * Builds a game window from its table entry: accessibility hooks first, then its object name, its
 * caption from the catalog, and its layout.
 */
#include "ui/marco.h"

#include "ui/accesible.h"
#include "ui/cadenas.h"
#include "ui/controles.h"
#include "ui/disposicion.h"

Marco::Marco(const Pantalla& pantalla, const Catalogo& catalogo, QWidget* padre, Qt::WindowFlags banderas)
    : QWidget(padre, banderas)
{
    InstalarAccesibles();
    setObjectName(Nombre(pantalla.nombre));
    setWindowTitle(DeJuego(catalogo, pantalla.titulo));
    Disponer(this, pantalla);
}
