// Orders and clicks sent to the game through its window, checking after each
// one what must always hold. The input is a list of lines: a line is typed
// at the caret and Enter pressed, except the clicks, keys and typing of
// Pulsar.
#include "comprobar.h"

#include "core/coincide.h"
#include "core/juego.h"
#include "core/utf8.h"
#include "core/ventana_memoria.h"
#include "plataforma/fichero_partida.h"
#include "world/acciones.h"
#include "world/escenas.h"
#include "world/frases.h"
#include "world/historia.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace {

bool Entre(std::int16_t valor, std::int16_t menor, std::int16_t mayor)
{
    return valor >= menor && valor <= mayor;
}

// Every field holds one of the values the game gives it.
void ComprobarEstado(const GameState& estado)
{
    EXIGIR(Entre(estado.lugar, Calle, Dormitorio));
    for (std::int16_t campo : {estado.astilla, estado.hierro, estado.cayena, estado.guantes, estado.condones,
                               estado.astillaPicante, estado.supremusPinchado, estado.condonesCalientes,
                               estado.movil, estado.receta})
        EXIGIR(Entre(campo, 0, 1));
    for (std::int16_t campo : {estado.jabon, estado.manzana, estado.salfuman, estado.numeroPozo})
        EXIGIR(Entre(campo, 0, 2));
    EXIGIR(estado.ingredientes >= 0);
}

// The row that the interpreter will run for the order in the box, if any.
const Frase* FilaDe(std::u16string_view orden, std::int16_t lugar)
{
    for (const Frase& fila : TablaFrases)
        if ((fila.lugar == Cualquiera || fila.lugar == lugar) && Coincide(fila.frase, orden))
            return &fila;
    return nullptr;
}

// The interpreter's fast path and its sieve give the plain matcher's answer
// in Spanish and in the catalogs' folding, Turkish too.
void ComprobarCaminoRapido(std::u16string_view orden)
{
    for (const Caja caja : {Caja::Espanola, Caja::Unicode, Caja::Turca}) {
        const std::u16string comparable = Comparable(orden, caja);
        for (const Frase& fila : TablaFrases) {
            const std::u16string frase = Comparable(fila.frase, caja);
            const bool dice = Coincide(fila.frase, orden, caja);
            EXIGIR(CoincideEnMayusculas(frase, comparable) == dice);
            EXIGIR(!dice || (Letras(frase) & ~Letras(comparable)) == 0);
        }
    }
}

struct Prueba {
    VentanaMemoria ventana;
    FicheroPartida fichero;
    Juego juego{ventana, fichero, ElMonjeTalpin()};
    // The character picture stands wherever a character does, from each
    // arrival or load on, until Fray Supremus goes away to cure his prick.
    bool personajeEsperado = true;

    // A click or key of the window, as the terminal names it (":hablar"),
    // ":escribir" and a text typed at the caret without Enter, or "@" and a
    // character that moves the caret; false for anything else, an order.
    bool Pulsar(std::u16string_view linea, std::optional<Mando>& pulsado)
    {
        constexpr std::u16string_view escribir = u":escribir ";
        if (linea.starts_with(escribir)) {
            ventana.InsertarOrdenes(linea.substr(escribir.size()));
            return true;
        }
        if (linea.size() == 2 && linea[0] == u'@') {
            ventana.cursor = linea[1] % (ventana.ordenes.size() + 1);
            return true;
        }
        for (const NombreMando& mando : nombresMandos) {
            // Enter is an order's.
            if (mando.mando == Mando::Intro || linea != u":" + Utf16(mando.nombre))
                continue;
            pulsado = mando.mando;
            if (mando.mando != Mando::Personaje || ventana.personajeVisible) // a hidden picture takes no clicks
                juego.Pulsar(mando.mando);
            return true;
        }
        return false;
    }

    void Linea(std::u16string_view linea)
    {
        const GameState antes = juego.estado;
        bool seVaSupremus = false;
        std::optional<Mando> pulsado;
        const bool orden = !Pulsar(linea, pulsado);
        if (orden) {
            ventana.InsertarOrdenes(linea);
            ComprobarCaminoRapido(ventana.ordenes);
            // Only the spicy splinter sends him away.
            if (antes.lugar == Cocina && antes.astillaPicante == 1) {
                const Frase* fila = FilaDe(ventana.ordenes, antes.lugar);
                seVaSupremus = fila && fila->accion.procedimiento == &UsarAstillaFraySupremus;
            }
            juego.Pulsar(Mando::Intro);
        }
        if (ventana.Terminado())
            return;

        const GameState& estado = juego.estado;
        ComprobarEstado(estado);
        const Escena& escena = Escenas[estado.lugar - Calle];
        const bool cargada = pulsado == Mando::Cargar && ventana.lista.empty();
        if (estado.lugar != antes.lugar || cargada)
            personajeEsperado = !escena.fotoPersonaje.empty();
        else if (seVaSupremus)
            personajeEsperado = false;

        EXIGIR(MismoFichero(ventana.image3, escena.foto));
        EXIGIR(ventana.personajeVisible == personajeEsperado);
        // Until the first move the window shows the Fray Cabronus it opened with.
        if (ventana.personajeVisible)
            EXIGIR(ventana.image2.empty() ? estado.lugar == Calle : MismoFichero(ventana.image2, escena.fotoPersonaje));
        if (orden)
            EXIGIR(ventana.ordenes.empty());
        EXIGIR(ventana.cursor <= ventana.ordenes.size());
    }
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    TrabajarEnCarpetaPropia();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano)
{
    std::remove("partida"); // no save from an earlier input
    Prueba prueba;
    prueba.juego.Empezar();
    std::string_view entrada(reinterpret_cast<const char*>(datos), tamano);
    for (bool mas = true; mas && !prueba.ventana.Terminado();) {
        const std::size_t fin = entrada.find('\n');
        mas = fin != entrada.npos;
        prueba.Linea(Utf16(entrada.substr(0, fin)));
        if (mas)
            entrada.remove_prefix(fin + 1);
    }
    return 0;
}
