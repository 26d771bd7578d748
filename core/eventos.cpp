/*
 * Starts the game and answers the window's buttons and keys. Pulsar sends each Mando to one
 * method, and the verb buttons write the verb into the command box and then read the box back
 * aloud. Empezar must run first, because it sets the place to Calle before the scene's picture is
 * loaded.
 */
#include "core/juego.h"

#include "core/coincide.h"

#include <algorithm>

void Juego::Empezar()
{
    ventana.AnadirLinea(historia.textos.apertura);
    estado.lugar = Calle;
    // The character keeps the stored picture the window opened with.
    ventana.CargarImagen(Imagen::Lugar, EscenaActual()->foto);
}

void Juego::Pulsar(Mando mando)
{
    switch (mando) {
    case Mando::Hablar:
    case Mando::Mirar:
    case Mando::Usar:
    case Mando::Mentir:
    case Mando::Coger:
        PulsarVerbo(mando);
        break;
    case Mando::Lugar:
        DescribirLugar();
        break;
    case Mando::Personaje:
        PulsarPersonaje();
        break;
    case Mando::Salidas:
        Salidas();
        break;
    case Mando::Objetos:
        Objetos();
        break;
    case Mando::Guardar:
        Guardar();
        break;
    case Mando::Cargar:
        Cargar();
        break;
    case Mando::Limpiar:
        Limpiar();
        break;
    case Mando::Intro:
        Interpretar();
        break;
    case Mando::Esc:
        // Esc only hands the farewell to the window; what follows is up to the window.
        ventana.Despedirse(historia.textos.despedida);
        break;
    }
}

std::u16string_view VerboDeFoto(const Historia& historia, const Catalogo& catalogo, Mando verbo)
{
    // at checks the index against the five verb texts.
    return catalogo.Traducir(historia.textos.verbos.at(std::size_t(verbo)));
}

std::u16string_view Juego::Verbo(Mando verbo) const { return VerboDeFoto(historia, catalogo, verbo); }

std::u16string NombreDeVerbo(std::u16string_view verbo)
{
    std::u16string nombre(verbo);
    // Trailing blanks go and the first character is upper-cased: "mirar " gives "Mirar". An empty
    // verb stays empty, since the min keeps substr inside the string.
    while (!nombre.empty() && nombre.back() == u' ')
        nombre.pop_back();
    return Mayusculas(nombre.substr(0, 1)) + nombre.substr(std::min<std::size_t>(1, nombre.size()));
}

void Juego::PulsarVerbo(Mando verbo)
{
    ventana.PonerOrdenes(Verbo(verbo));
    DecirOrdenes();
}

void Juego::DecirOrdenes()
{
    // The screen-reader cue is said before the box's text, so the text is heard as the box's
    // content.
    ventana.Decir(catalogo.Traducir(historia.textos.enOrdenes));
    ventana.Decir(ventana.LeerOrdenes());
}

void Juego::Limpiar()
{
    ventana.VaciarLista();
    ventana.PonerOrdenes({});
    ventana.Decir(catalogo.Traducir(historia.textos.limpiada));
}
