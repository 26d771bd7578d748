/*
 * Fills the object list from GameState flags alone, one line per object held, always in the same
 * fixed order. It adds lines but never clears the list, so the list must be prepared before the
 * call.
 */
#include "world/escenas.h"

// A label per object; a used object replaces its plain label.
void ListarObjetos(const GameState& estado, Ventana& ventana)
{
    if (estado.hierro == 1)
        ventana.AnadirLinea(Texto(u"- Un hierro"));
    if (estado.cayena == 1)
        ventana.AnadirLinea(Texto(u"- Un bote de cayena molida"));
    if (estado.guantes == 1)
        ventana.AnadirLinea(Texto(u"- Un paquete de guantes de latex"));
    // A spicy splinter, a heated box or a noted number each replaces its plain line rather than
    // appearing beside it.
    if (estado.astillaPicante == 1)
        ventana.AnadirLinea(Texto(u"- Una astilla grande y picante"));
    else if (estado.astilla == 1)
        ventana.AnadirLinea(Texto(u"- Una astilla grande"));
    if (estado.condonesCalientes == 1)
        ventana.AnadirLinea(Texto(u"- Una caja de condones caliente"));
    else if (estado.condones == 1)
        ventana.AnadirLinea(Texto(u"- Una caja de condones sin usar"));
    if (estado.movil == 1 && estado.numeroPozo == 1)
        ventana.AnadirLinea(Texto(u"- Un teléfono móvil, y un número"));
    else if (estado.movil == 1)
        ventana.AnadirLinea(Texto(u"- Un teléfono móvil"));
    if (estado.jabon == 1)
        ventana.AnadirLinea(Texto(u"- Jabón líquido"));
    // Once three ingredients are in, the soap's container shows the serum. Otherwise, after the
    // soap is poured (jabon 2), it shows as empty. A poured apple or acid leaves no line.
    if (estado.ingredientes == 3)
        ventana.AnadirLinea(Texto(u"- Recipiente del jabón con suero de la verdad."));
    else if (estado.jabon == 2)
        ventana.AnadirLinea(Texto(u"- Recipiente del jabón vacío"));
    if (estado.receta == 1)
        ventana.AnadirLinea(Texto(u"- Receta"));
    if (estado.manzana == 1)
        ventana.AnadirLinea(Texto(u"- Una manzana podrida"));
    if (estado.salfuman == 1)
        ventana.AnadirLinea(Texto(u"- Una botella de salfumán"));
}
