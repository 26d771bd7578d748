/*
 * Moves the protagonist and shows where he now stands. Mover records the place, refreshes the
 * pictures, then lists the story's arrival lines for that exact origin and destination pair.
 * MostrarFotosDelLugar shows the character picture only where the scene names one.
 */
#include "core/juego.h"

void Juego::MostrarFotosDelLugar()
{
    const Escena* escena = EscenaActual();
    if (!escena)
        return;
    ventana.CargarImagen(Imagen::Lugar, escena->foto);
    if (escena->fotoPersonaje.empty()) {
        ventana.MostrarPersonaje(false);
    } else {
        ventana.MostrarPersonaje(true);
        ventana.CargarImagen(Imagen::Personaje, escena->fotoPersonaje);
    }
}

void Juego::Mover(Lugar destino)
{
    // Read before it is overwritten, because the arrival lines depend on where he came from.
    const Lugar desde = Lugar(estado.lugar);
    estado.lugar = destino;

    MostrarFotosDelLugar();

    ventana.VaciarLista();
    bool dicha = false;
    for (const Llegada& llegada : historia.llegadas)
        if (llegada.desde == desde && llegada.hasta == destino)
            for (std::u16string_view linea : llegada.lineas)
                if (!linea.empty()) {
                    ventana.AnadirLinea(linea);
                    dicha = true;
                }
    ventana.PonerOrdenes({});
    // A walk told by no line is told by the place's name, as its picture shows it.
    if (!dicha)
        ventana.Decir(NombreLugar());
}
