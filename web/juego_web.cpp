// The game in the page, behind one exported call, `atender`: the page hands
// it one input (a control of the game window by its name, with the command
// box as the player left it, or one of the page's own inputs below) and
// gets back one record of what to show, which web/respuesta.js renders.
// The game calls nothing of the page but the saved game's storage, which
// comes with the input: it learns there and then whether a line was kept.
#include "core/almacen.h"
#include "core/juego.h"
#include "core/partida.h"
#include "core/utf8.h"
#include "presentacion/historial.h"
#include "presentacion/pantallas.h"
#include "web/fotos.h"
#include "web/propios.h"
#include "world/historia.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

using emscripten::val;

namespace {

// A place in a text of `largo` characters, from the page's number: the end
// where it gives none, and never beyond the text.
std::size_t Posicion(const val& numero, std::size_t largo)
{
    const double valor = numero.isNumber() ? numero.as<double>() : double(largo);
    return valor >= 0 ? std::size_t(std::min(valor, double(largo))) : 0;
}

// The saved game in the browser's storage, one slot, through the page's
// `Leer` and `Guardar` (web/partida.js), which the input brings: where the
// browser refuses a line, the game answers as to a save that failed.
class AlmacenWeb final : public Almacen {
public:
    bool Guardar(std::string_view linea) override { return almacen.call<val>("Guardar", std::string(linea)).isTrue(); }
    std::optional<std::string> Leer() override
    {
        const val leida = almacen.call<val>("Leer");
        return leida.isString() ? std::optional(leida.as<std::string>()) : std::nullopt;
    }

    val almacen = val::undefined(); // the input's
};

// The page's language, whose catalog comes with the inputs until the game
// is made; Spanish until then.
Catalogo catalogo;

// The game window as the page shows it: what one input changed, gathered
// for the record, so that a screen reader hears the answer once.
class VentanaWeb final : public Ventana {
public:
    void VaciarLista() override
    {
        cambios.lineas.clear();
        cambios.vaciada = true;
    }
    void AnadirLinea(std::u16string_view linea) override { cambios.lineas.emplace_back(linea); }
    void Decir(std::u16string_view texto) override { cambios.dichos.emplace_back(texto); }
    std::u16string LeerOrdenes() const override { return ordenes; }
    void PonerOrdenes(std::u16string_view texto) override { PonerCaja(std::u16string(texto), 0, 0); }
    void InsertarOrdenes(std::u16string_view texto) override
    {
        ordenes.replace(desde, hasta - desde, texto);
        desde = hasta = desde + texto.size();
        cambios.ordenes = true;
    }
    void CargarImagen(Imagen imagen, std::u16string_view fichero) override
    {
        (imagen == Imagen::Personaje ? cambios.fotoPersonaje : cambios.fotoLugar) =
            FotoEnPagina(std::string(carpetaDelJuego) + Utf8(fichero));
    }
    void MostrarPersonaje(bool visible) override { cambios.personaje = visible; }
    void MostrarFinal() override { cambios.ganado = true; }
    void Despedirse(std::u16string_view texto) override { cambios.despedida = texto; }

    // The command box's text and selection; the box is shown anew.
    void PonerCaja(std::u16string texto, std::size_t principio, std::size_t fin)
    {
        ordenes = std::move(texto);
        hasta = std::min(fin, ordenes.size());
        desde = std::min(principio, hasta);
        cambios.ordenes = true;
    }

    // The command box as the player left it, before an input runs.
    void LeerCaja(const val& entrada)
    {
        const val texto = entrada["caja"];
        ordenes = texto.isString() ? texto.as<std::u16string>().substr(0, largoMaximoOrden) : std::u16string();
        hasta = Posicion(entrada["hasta"], ordenes.size());
        desde = std::min(Posicion(entrada["desde"], ordenes.size()), hasta);
    }

    // What changed since the input began, as the record says it.
    void Escribir(val& respuesta)
    {
        if (cambios.vaciada || !cambios.lineas.empty()) {
            respuesta.set("vaciar", cambios.vaciada);
            respuesta.set("lineas", val::array(cambios.lineas));
        }
        // Heard after the lines, and not shown.
        if (!cambios.dichos.empty())
            respuesta.set("anunciar", val::array(cambios.dichos));
        if (cambios.ordenes) {
            respuesta.set("caja", ordenes);
            respuesta.set("cursor", int(desde));
        }
        if (cambios.fotoLugar)
            respuesta.set("fotoLugar", *cambios.fotoLugar);
        if (cambios.fotoPersonaje)
            respuesta.set("fotoPersonaje", *cambios.fotoPersonaje);
        if (cambios.personaje)
            respuesta.set("personaje", *cambios.personaje);
        // The focus goes where the ending's window puts it.
        if (cambios.ganado)
            respuesta.set("vista", std::string(PantallaFinal().nombre));
        if (cambios.despedida) {
            const Mensaje& salir = MensajeSalir();
            respuesta.set(
                "aviso", Aviso(catalogo.Traducir(salir.titulo), *cambios.despedida, salir.exclamacion, true));
        }
        cambios = {};
    }

    // A message box: its title and text, whether it shows the exclamation
    // mark, and whether closing it ends the program.
    static val Aviso(std::u16string_view titulo, std::u16string_view texto, bool exclamacion, bool terminar)
    {
        val aviso = val::object();
        aviso.set("titulo", std::u16string(titulo));
        aviso.set("texto", std::u16string(texto));
        aviso.set("exclamacion", exclamacion);
        aviso.set("terminar", terminar);
        return aviso;
    }

private:
    struct Cambios {
        bool vaciada = false;
        std::vector<std::u16string> lineas, dichos;
        bool ordenes = false;
        std::optional<std::string> fotoLugar, fotoPersonaje;
        std::optional<bool> personaje;
        bool ganado = false;
        std::optional<std::u16string> despedida;
    } cambios;
    std::u16string ordenes;
    std::size_t desde = 0, hasta = 0;
};

VentanaWeb ventana;
AlmacenWeb almacen;
std::optional<Juego> juego;
Historial historial;

// The game in the page's language, made at its first input.
Juego& ElJuego()
{
    if (!juego)
        juego.emplace(ventana, almacen, ElMonjeTalpin(), catalogo);
    return *juego;
}

// The page's language, a compiled catalog, before the game is made. One
// the game can't read leaves it in Spanish, as the terminal's.
void Idioma(const val& bytes)
{
    if (juego || !bytes.instanceof(val::global("Uint8Array")))
        return;
    const std::string mo = bytes.call<val>("subarray", 0, int(tamanoMaximoCatalogo + 1)).as<std::string>();
    if (std::optional<Catalogo> leido = LeerCatalogo(mo))
        catalogo = std::move(*leido);
}

// A menu item's failure, in a message box named after the item, with the
// game's own line for it.
val Fallo(std::string_view opcion, std::u16string_view texto)
{
    return VentanaWeb::Aviso(
        catalogo.Traducir(Buscar(PantallaPrincipal(), opcion).texto), catalogo.Traducir(texto), false, false);
}

// "Subir partida": a desktop's file becomes the saved game, if the game's
// "Cargar" would take it, and a screen reader hears it kept as after
// "Guardar"; otherwise nothing changes.
void Subir(const val& fichero, val& respuesta)
{
    // No more of the file than a saved game may hold, and one byte to tell.
    const std::string texto = fichero.call<val>("subarray", 0, int(tamanoMaximoPartida + 1)).as<std::string>();
    const std::optional<GameState> estado = LeerPartida(texto);
    if (!estado)
        respuesta.set("aviso", Fallo(entrada::subir, ElMonjeTalpin().textos.noCargada));
    else if (!almacen.Guardar(TextoPartida(*estado)))
        respuesta.set("aviso", Fallo(entrada::subir, ElMonjeTalpin().textos.noGuardada));
    else
        ventana.Decir(catalogo.Traducir(ElMonjeTalpin().textos.guardada));
}

// A list of texts from the page, or nothing where any of it is not a text.
std::optional<std::vector<std::u16string>> ListaDeTextos(const val& lista)
{
    if (!lista.isArray())
        return std::nullopt;
    std::vector<std::u16string> textos;
    for (int i = 0, cuantos = lista["length"].as<int>(); i < cuantos; ++i) {
        if (!lista[i].isString())
            return std::nullopt;
        textos.push_back(lista[i].as<std::u16string>());
    }
    return textos;
}

// A tab brought back: the game the page kept, with its list, its command
// box, whether the character showed and the orders sent, or, where any of
// it is not as the page keeps it, nothing at all.
void Reanudar(const val& guardado)
{
    if (guardado.typeOf().as<std::string>() != "object" || guardado.isNull())
        return;
    const val partida = guardado["estado"], texto = guardado["caja"], cursor = guardado["cursor"],
              personaje = guardado["personaje"];
    const std::optional<std::vector<std::u16string>> lista = ListaDeTextos(guardado["lineas"]),
                                                     ordenes = ListaDeTextos(guardado["historial"]);
    if (!partida.isString() || !lista || !ordenes || !texto.isString() || !cursor.isNumber()
        || !(personaje.isTrue() || personaje.isFalse()))
        return;
    if (!ElJuego().Reanudar(partida.as<std::string>()))
        return;
    historial = {};
    for (const std::u16string& orden : *ordenes)
        historial.Anotar(orden);
    ventana.VaciarLista();
    for (const std::u16string& linea : *lista)
        ventana.AnadirLinea(linea);
    std::u16string caja = texto.as<std::u16string>().substr(0, largoMaximoOrden);
    const std::size_t en = Posicion(cursor, caja.size());
    ventana.PonerCaja(std::move(caja), en, en);
    if (personaje.isFalse())
        ventana.MostrarPersonaje(false);
}

// One input, by its name: a control of the game window as core/mandos.h
// names it, or one of the page's own (web/propios.h). With it, the saved
// game's storage ("almacen"), and the page's catalog ("catalogo") until
// the game is made.
val Atender(val datos)
{
    const std::string orden = datos["orden"].as<std::string>();
    almacen.almacen = datos["almacen"];
    Idioma(datos["catalogo"]);
    val respuesta = val::object();

    const auto mando = std::find_if(std::begin(nombresMandos), std::end(nombresMandos),
        [&](const NombreMando& nombre) { return nombre.nombre == orden; });
    if (mando != std::end(nombresMandos)) {
        ventana.LeerCaja(datos);
        if (mando->mando == Mando::Intro) {
            historial.Anotar(ventana.LeerOrdenes());
            // For the tab's snapshot.
            respuesta.set("historial", val::array(historial.Ordenes()));
        }
        ElJuego().Pulsar(mando->mando);
    } else if (orden == entrada::empezar) {
        ElJuego().Empezar();
    } else if (orden == entrada::arriba || orden == entrada::abajo) {
        // The caret goes to the end, to go on typing.
        if (const std::optional<std::u16string> anotada =
                orden == entrada::arriba ? historial.Anterior() : historial.Siguiente())
            ventana.PonerCaja(*anotada, anotada->size(), anotada->size());
    } else if (orden == entrada::descargar) {
        // The saved game as the desktop's file holds it.
        if (const std::optional<GameState> estado = LeerPartida(almacen))
            respuesta.set("descargar", TextoPartida(*estado));
        else
            respuesta.set("aviso", Fallo(entrada::descargar, ElMonjeTalpin().textos.noCargada));
    } else if (orden == entrada::subir) {
        Subir(datos["fichero"], respuesta);
    } else if (orden == entrada::reanudar) {
        Reanudar(datos["guardado"]);
    }

    ventana.Escribir(respuesta);
    // Once the game has started: its state, which the page keeps for the
    // tab, and the names a screen reader gives the two pictures.
    if (juego && EsLugar(juego->estado.lugar)) {
        respuesta.set("estado", TextoPartida(juego->estado));
        respuesta.set("nombreLugar", std::u16string(juego->NombreLugar()));
        respuesta.set("nombrePersonaje", std::u16string(juego->NombrePersonaje()));
    }
    return respuesta;
}

} // namespace

EMSCRIPTEN_BINDINGS(talpin)
{
    emscripten::function("atender", &Atender);
}
