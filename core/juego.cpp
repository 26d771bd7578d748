/*
 * Builds the game over its window and turns a typed order into an action. The constructor folds
 * each story phrase once into comparable text with a letter mask, kept in the table's order.
 * Interpretar folds the order the same way and acts on the first row that is valid in the current
 * place and matches: it runs the row's procedure if there is one, else moves. Responder gives
 * every answer the same shape.
 */
#include "core/juego.h"

#include "core/coincide.h"

// traducida is declared before ventana, so it is built before the reference binds to it; an empty
// catalog binds the plain window instead.
Juego::Juego(Ventana& ventana, Almacen& almacen, const Historia& historia, const Catalogo& catalogo)
    : traducida(ventana, catalogo), ventana(catalogo.Vacio() ? ventana : traducida), almacen(almacen),
      historia(historia), catalogo(catalogo), caja(CajaDe(catalogo))
{
    frasesDichas.reserve(historia.frases.size());
    letrasDeFrases.reserve(historia.frases.size());
    for (const Frase& fila : historia.frases) {
        frasesDichas.push_back(Comparable(catalogo.Traducir(contextoOrden, fila.frase), caja));
        letrasDeFrases.push_back(Letras(frasesDichas.back()));
    }
}

void Juego::Responder(std::initializer_list<std::u16string_view> lineas)
{
    ventana.VaciarLista();
    for (std::u16string_view linea : lineas)
        ventana.AnadirLinea(linea);
    ventana.PonerOrdenes({});
}

void Juego::ResponderSegun(std::int16_t campo, std::u16string_view con0, std::u16string_view con1)
{
    if (campo == 0)
        Responder({con0});
    else if (campo == 1)
        Responder({con1});
    else
        Responder({});
}

void Juego::Interpretar()
{
    // The phrases are held comparable; the order is put so once.
    const std::u16string orden = Comparable(ventana.LeerOrdenes(), caja);
    const std::uint64_t letras = Letras(orden);
    for (std::size_t i = 0; i < historia.frases.size(); ++i) {
        const Frase& fila = historia.frases[i];
        if (fila.lugar != Cualquiera && fila.lugar != estado.lugar)
            continue;
        // The mask is a cheap sieve: a phrase needing a letter the order lacks cannot match, so
        // the slower comparison is skipped.
        if ((letrasDeFrases[i] & ~letras) != 0 || !CoincideEnMayusculas(frasesDichas[i], orden))
            continue;
        if (fila.accion.procedimiento)
            fila.accion.procedimiento(*this);
        else
            Mover(fila.accion.destino);
        // Only the first matching row runs, so the table's order settles between rows that both
        // match.
        return;
    }
    // A damaged saved game can leave us nowhere: only the rows valid in
    // every place answer then.
    if (EsLugar(estado.lugar))
        NoEntendido();
}

void Juego::NoEntendido()
{
    Responder({historia.textos.noEntendido});
}
