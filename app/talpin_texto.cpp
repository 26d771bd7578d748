// The game in a terminal: orders on standard input, the message list on
// standard output. ":ayuda" lists the clicks and keys of the game window.
#include "app/linea_de_ordenes.h"
#include "texto/ayuda.h"
#include "texto/comandos.h"
#include "texto/lector.h"
#include "plataforma/senales.h"
#include "texto/terminal.h"

#include <QCoreApplication>

#include <iostream>
#include <string>
#include <utility>

int main(int argc, char* argv[])
{
    IgnorarLimiteDeTamano();
    QCoreApplication aplicacion(argc, argv);
    Catalogo catalogo = CatalogoDelPrograma().catalogo;
    const std::u16string_view descripcion =
        Texto(u"El monje Talpín en un terminal: las órdenes por la entrada estándar, las\n"
              u"respuestas por la salida estándar. Escribe :%s para ver los comandos.");
    if (const auto fin = LeerLineaDeOrdenes(
            catalogo, ConDatos(catalogo.Traducir(descripcion), {NombreComando(comandoAyuda, catalogo)})))
        return *fin;
    Lector lector;
    if (lector.Editable())
        EscribirBienvenida(std::cout, catalogo);
    Terminal terminal(std::move(catalogo));
    terminal.MostrarLista(std::cout);
    std::string linea;
    for (;;) {
        if (!lector.Leer(linea))
            break;
        if (!terminal.Ejecutar(linea, std::cout, std::cerr))
            break;
    }
    return 0;
}
