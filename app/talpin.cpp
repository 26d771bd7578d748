// The game on the desktop: it opens on the title window.
#include "app/linea_de_ordenes.h"
#include "plataforma/senales.h"
#include "screens/programa.h"
#include "ui/configuracion_de_letras.h"
#include "ui/traduccion.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    IgnorarLimiteDeTamano();
    ConfiguracionDeLetras letras;
    QApplication aplicacion(argc, argv);
    const CatalogoElegido idioma = CatalogoDelPrograma();
    TraducirQt(aplicacion, idioma.idioma);
    const auto fin =
        LeerLineaDeOrdenes(idioma.catalogo,
                           idioma.catalogo.Traducir(Texto(u"El monje Talpín, una aventura de texto en castellano.")));
    // Even when no window opens: Qt's font database destroys fontconfig's
    // configuration as the application ends, and must not meet it half read.
    letras.Esperar();
    if (fin)
        return *fin;
    Programa programa(idioma.catalogo);
    // Leaving ends the program at once: no window gets a say.
    QObject::connect(&programa, &Programa::terminado, &aplicacion, [] { QCoreApplication::exit(0); });
    programa.Empezar();
    return aplicacion.exec();
}
