#include "texto/ayuda.h"

#include "core/coincide.h"
#include "core/mandos.h"
#include "core/utf8.h"
#include "texto/comandos.h"
#include "world/historia.h"

#include <algorithm>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr std::u16string_view titulo = Texto(u"El monje Talpín\n");

constexpr std::u16string_view comoPedirAyuda = Texto(u"Escribe :%s para ver los comandos que hacen de clics.\n");

// The commands that press a run of the window's controls, by their names.
struct Grupo {
    Mando desde, hasta;
    std::u16string_view que;
};
constexpr Grupo fotos{Mando::Lugar, Mando::Personaje, Texto(u"pulsar la imagen del lugar o del personaje")};
constexpr Grupo verbos{Mando::Hablar, Mando::Coger, Texto(u"pulsar un verbo")};
constexpr Grupo botones{Mando::Objetos, Mando::Limpiar, Texto(u"pulsar un botón")};
constexpr Grupo teclas{Mando::Intro, Mando::Esc, Texto(u"pulsar Intro o Esc")};

// Where the explanations start, unless the commands run past it.
constexpr std::size_t columna = 29;
constexpr std::size_t separacion = 3;

// The characters of a UTF-8 text, as a terminal's columns count them.
std::size_t Ancho(std::string_view texto)
{
    return std::size_t(std::count_if(texto.begin(), texto.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

void Linea(std::ostream& salida, const std::string& comandos, std::u16string_view que)
{
    const std::size_t ancho = Ancho(comandos);
    salida << comandos << std::string(std::max(columna, ancho + separacion) - ancho, ' ') << Utf8(que) << '\n';
}

// ":ayuda", as the player is shown it.
std::string ConDosPuntos(std::string_view nombre, const Catalogo& catalogo)
{
    return ':' + Utf8(NombreComando(nombre, catalogo));
}

std::vector<std::string_view> Nombres(const Grupo& grupo)
{
    std::vector<std::string_view> nombres;
    for (const NombreMando& mando : nombresMandos)
        if (mando.mando >= grupo.desde && mando.mando <= grupo.hasta)
            nombres.push_back(mando.nombre);
    return nombres;
}

void Comandos(std::ostream& salida, const Grupo& grupo, const Catalogo& catalogo)
{
    std::string comandos;
    for (std::string_view nombre : Nombres(grupo))
        comandos += (comandos.empty() ? "" : " ") + ConDosPuntos(nombre, catalogo);
    Linea(salida, comandos, catalogo.Traducir(grupo.que));
}

// "HABLAR, MIRAR, USAR, MENTIR y COGER": what the verb pictures put into the
// command box, as the player types it.
std::u16string Verbos(const Catalogo& catalogo)
{
    const auto& nombres = ElMonjeTalpin().textos.verbos;
    std::u16string lista;
    for (std::size_t i = 0; i < nombres.size(); ++i) {
        if (i > 0)
            // Translators: between the last two verbs of a list, blanks and all.
            lista += i + 1 == nombres.size() ? catalogo.Traducir(Texto(u" y ")) : u", ";
        std::u16string_view verbo = catalogo.Traducir(nombres[i]);
        while (verbo.ends_with(u' '))
            verbo.remove_suffix(1);
        lista += Mayusculas(verbo);
    }
    return lista;
}

void ComoJugar(std::ostream& salida, const Catalogo& catalogo)
{
    const std::u16string_view frase =
        Texto(u"Escribe órdenes como «MIRAR POZO» y pulsa Intro. Verbos: %s; RETRO vuelve atrás.\n");
    salida << Utf8(ConDatos(catalogo.Traducir(frase), {Verbos(catalogo)}));
}

} // namespace

void EscribirBienvenida(std::ostream& salida, const Catalogo& catalogo)
{
    salida << Utf8(catalogo.Traducir(titulo)) << '\n';
    ComoJugar(salida, catalogo);
    salida << Utf8(ConDatos(catalogo.Traducir(comoPedirAyuda), {NombreComando(comandoAyuda, catalogo)})) << '\n';
}

void EscribirAyuda(std::ostream& salida, const Catalogo& catalogo)
{
    ComoJugar(salida, catalogo);
    salida << Utf8(catalogo.Traducir(Texto(u"O usa estos comandos, que hacen de clics y teclas de la ventana:\n")));
    Comandos(salida, fotos, catalogo);
    Comandos(salida, verbos, catalogo);
    Comandos(salida, botones, catalogo);
    // Translators: what is typed after the command's name, in capitals.
    Linea(salida, ConDosPuntos(comandoEscribir, catalogo) + ' ' + Utf8(catalogo.Traducir(Texto(u"TEXTO"))),
          catalogo.Traducir(Texto(u"escribir en el cursor, sin Intro")));
    Comandos(salida, teclas, catalogo);
    Linea(salida, ConDosPuntos(comandoEstado, catalogo), catalogo.Traducir(Texto(u"ver el estado de la partida")));
}
