#include "texto/ayuda.h"

#include "core/utf8.h"

#include <ostream>

namespace {

constexpr std::u16string_view comoJugar =
    Texto(u"Escribe órdenes como «MIRAR POZO» y pulsa Intro. Verbos: HABLAR, MIRAR, USAR, MENTIR y COGER;"
          u" RETRO vuelve atrás.\n");

constexpr std::u16string_view titulo = Texto(u"El monje Talpín\n");

constexpr std::u16string_view comoPedirAyuda = Texto(u"Escribe :ayuda para ver los comandos que hacen de clics.\n");

// Translators: keep the commands as they are; the columns may move.
constexpr std::u16string_view comandos = Texto(
    u"O usa estos comandos, que hacen de clics y teclas de la ventana:\n"
    u":lugar :personaje            pulsar la imagen del lugar o del personaje\n"
    u":hablar :mirar :usar :mentir :coger   pulsar un verbo\n"
    u":objetos :salidas :guardar :cargar :limpiar   pulsar un botón\n"
    u":escribir TEXTO              escribir en el cursor, sin Intro\n"
    u":enter :esc                  pulsar Intro o Esc\n"
    u":estado                      ver el estado de la partida\n");

} // namespace

void EscribirBienvenida(std::ostream& salida, const Catalogo& catalogo)
{
    salida << Utf8(catalogo.Traducir(titulo)) << '\n'
           << Utf8(catalogo.Traducir(comoJugar)) << Utf8(catalogo.Traducir(comoPedirAyuda)) << '\n';
}

void EscribirAyuda(std::ostream& salida, const Catalogo& catalogo)
{
    salida << Utf8(catalogo.Traducir(comoJugar)) << Utf8(catalogo.Traducir(comandos));
}
