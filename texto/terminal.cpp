/*
 * Plays the game through text lines: a plain line goes into the command box and Enter is pressed,
 * while a line opening with ':' is matched against the names of the window's controls and the
 * terminal's own commands. After each line the output shows the ending texts if the window has
 * reached its end, otherwise the farewell if there is one, otherwise the message list when the
 * command allows it. A blank line and a flush follow. Commands return whether that list is shown.
 */
#include "texto/terminal.h"

#include "texto/ayuda.h"
#include "texto/comandos.h"

#include "core/partida.h"
#include "core/utf8.h"
#include "world/historia.h"
#include "world/textos_final.h"

#include <algorithm>
#include <ostream>
#include <utility>

namespace {

void Escribir(std::ostream& salida, std::u16string_view linea)
{
    salida << Utf8(linea) << '\n';
}

template <typename Lineas>
void EscribirTodas(std::ostream& salida, const Lineas& lineas)
{
    for (std::u16string_view linea : lineas)
        Escribir(salida, linea);
}

} // namespace

// Members initialise in declaration order, so the window and the game take the member catalog, not
// the moved-from parameter.
Terminal::Terminal(Catalogo catalogo)
    : catalogo(std::move(catalogo)), ventana(this->catalogo), juego(ventana, partida, ElMonjeTalpin(), this->catalogo)
{
    juego.Empezar();
}

bool Terminal::Ejecutar(std::string_view entrada, std::ostream& salida, std::ostream& errores)
{
    std::u16string linea = Utf16(entrada);
    // A trailing CR, left by CRLF line ends, would stop both commands and orders from matching.
    if (linea.ends_with(u'\r'))
        linea.pop_back();

    bool mostrarLista = true;
    if (linea.starts_with(u':')) {
        mostrarLista = Comando(std::u16string_view(linea).substr(1), salida, errores);
    } else {
        // Typed into the box, then Enter.
        ventana.ordenes = linea;
        // The cursor stands at the end, as after typing the whole line.
        ventana.cursor = linea.size();
        juego.Pulsar(Mando::Intro);
    }

    if (ventana.final) {
        // The ending window's texts are the window's to show, and to translate.
        for (std::u16string_view texto : TextosFinal)
            Escribir(salida, catalogo.Traducir(texto));
    } else if (!ventana.despedida.empty())
        Escribir(salida, ventana.despedida);
    else if (mostrarLista)
        EscribirTodas(salida, ventana.lista);
    salida << std::endl;
    return !ventana.Terminado();
}

void Terminal::MostrarLista(std::ostream& salida) const
{
    EscribirTodas(salida, ventana.lista);
    salida << std::endl;
}

bool Terminal::Comando(std::u16string_view comando, std::ostream& salida, std::ostream& errores)
{
    // The Spanish names first: scripts use them, whatever the language.
    for (const Catalogo* idioma : std::initializer_list<const Catalogo*>{&Catalogo::Ninguno(), &catalogo}) {
        const auto nombre = [&](std::string_view espanol) { return NombreComando(espanol, *idioma); };
        for (const NombreMando& mando : nombresMandos) {
            if (comando == nombre(mando.nombre)) {
                // A hidden picture takes no clicks.
                if (mando.mando != Mando::Personaje || ventana.personajeVisible)
                    juego.Pulsar(mando.mando);
                return true;
            }
        }
        // What follows the name and one blank is typed.
        if (const std::u16string escribir = nombre(comandoEscribir);
            comando.substr(0, comando.find(u' ')) == escribir) {
            // min keeps the start in range for a bare ':escribir', which inserts nothing;
            // ':escribir POZO' inserts POZO.
            ventana.InsertarOrdenes(comando.substr(std::min(comando.size(), escribir.size() + 1)));
            return true;
        }
        if (comando == nombre(comandoEstado)) {
            const std::string partida = TextoPartida(juego.estado);
            // The last two characters of TextoPartida's text are cut before this line's own
            // newline.
            salida << partida.substr(0, partida.size() - 2) << '\n';
            Escribir(salida, u"Image3: " + ventana.image3);
            Escribir(salida, !ventana.personajeVisible ? u"Image2: oculta"
                             : ventana.image2.empty()  ? u"Image2: (inicial)"
                                                       : u"Image2: " + ventana.image2);
            Escribir(salida, u"ordenes: " + ventana.ordenes);
            // False: the status replaces the message list, as the help does.
            return false;
        }
        if (comando == nombre(comandoAyuda)) {
            EscribirAyuda(salida, catalogo);
            return false;
        }
    }
    // Unknown in both passes: it is reported on errores, and true still shows the list.
    errores << "talpin-texto: "
            << Utf8(ConDatos(catalogo.Traducir(Texto(u"orden desconocida «:%s»; escribe :%s para ver la lista")),
                             {comando, NombreComando(comandoAyuda, catalogo)}))
            << std::endl;
    return true;
}
