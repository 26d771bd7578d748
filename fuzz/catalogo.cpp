// The catalog reader against any bytes: it reads them or refuses them, never
// reading outside them; and a game played in what it reads, whatever the
// catalog holds, only ever shows whole text.
#include "comprobar.h"

#include "core/catalogo.h"
#include "core/juego.h"
#include "core/utf8.h"
#include "core/ventana_memoria.h"
#include "world/frases.h"
#include "world/historia.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace {

// The saved game kept in memory: saves don't concern the catalog.
struct AlmacenMemoria final : Almacen {
    bool Guardar(std::string_view linea) override
    {
        guardada = linea;
        return true;
    }
    std::optional<std::string> Leer() override { return guardada; }
    std::optional<std::string> guardada;
};

bool Entero(std::u16string_view texto) { return Utf16(Utf8(texto)) == texto; }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano)
{
    const std::optional<Catalogo> catalogo = LeerCatalogo({reinterpret_cast<const char*>(datos), tamano});
    if (!catalogo)
        return 0;
    EXIGIR(tamano <= tamanoMaximoCatalogo);
    VentanaMemoria ventana;
    AlmacenMemoria almacen;
    Juego juego(ventana, almacen, ElMonjeTalpin(), *catalogo);
    juego.Empezar();
    // Every order as the catalog words it, and the verb pictures with the character's.
    for (const Frase& fila : TablaFrases) {
        ventana.PonerOrdenes(catalogo->Traducir(contextoOrden, fila.frase));
        juego.Pulsar(Mando::Intro);
        for (const Mando mando : {Mando::Mirar, Mando::Personaje, Mando::Lugar, Mando::Salidas, Mando::Objetos})
            juego.Pulsar(mando);
        for (const std::u16string& linea : ventana.lista)
            EXIGIR(Entero(linea));
        if (ventana.Terminado())
            break;
    }
    return 0;
}
