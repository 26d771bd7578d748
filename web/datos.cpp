#include "web/datos.h"

#include "core/catalogo.h"
#include "core/mandos.h"
#include "web/propios.h"

#include <emscripten/val.h>

using emscripten::val;

namespace {

std::string Json(const val& valor) { return val::global("JSON").call<std::string>("stringify", valor); }

val Objeto(const Ids& ids)
{
    val todas = val::object();
    for (const auto& [vista, suyas] : ids) {
        val deVista = val::object();
        for (const auto& [parte, id] : suyas)
            deVista.set(parte, id);
        todas.set(vista, deVista);
    }
    val propios = val::object();
    for (std::string_view id : idPropio::todos)
        propios.set(std::string(id), std::string(id));
    todas.set("pagina", propios);
    return todas;
}

// The page's inputs, Enter's and Esc's among the controls': Up and Down
// recall the orders in the command box, which the keyboard alone sends.
val Entradas()
{
    val entradas = val::object();
    for (std::string_view nombre : entrada::todas)
        entradas.set(std::string(nombre), std::string(nombre));
    for (Mando mando : {Mando::Intro, Mando::Esc})
        entradas.set(std::string(NombreDe(mando)), std::string(NombreDe(mando)));
    return entradas;
}

// What the page says, in its own message box, where its game or its
// catalog did not load: what failed, then that a reload may mend it. The
// page has them before its game, which may be what failed.
val Textos(const Idioma& idioma)
{
    const auto T = [&](std::u16string_view texto) { return idioma.T(texto); };
    val textos = val::object();
    // Translators: the title of the message box the page shows when the
    // game could not be loaded.
    textos.set("titulo", T(Texto(u"El juego no se ha cargado")));
    textos.set("descarga", T(Texto(u"No se ha podido descargar el juego.")));
    textos.set("compilacion", T(Texto(u"El juego ha llegado dañado y el navegador no puede ejecutarlo.")));
    textos.set("arranque", T(Texto(u"El juego no ha podido arrancar en este navegador.")));
    textos.set("catalogo", T(Texto(u"No se han podido descargar los textos del juego en este idioma.")));
    textos.set("recargar", T(Texto(u"Volver a intentarlo o recargar la página puede arreglarlo.")));
    // Translators: the title of the message box the page shows once when
    // the browser would not keep the tab's game for a reload.
    textos.set("pestanaTitulo", T(Texto(u"Pestaña sin guardar")));
    textos.set("pestana",
        T(Texto(u"El navegador no deja guardar esta pestaña: si se recarga, la partida volverá a empezar.")));
    return textos;
}

} // namespace

std::u16string_view Reintentar()
{
    // Translators: the button of the page's message box that loads the
    // game again, where it failed to load.
    return Texto(u"Reintentar");
}

std::string JsonDeIds(const Ids& ids) { return Json(Objeto(ids)); }

std::string JsonDePagina(const std::vector<Idioma>& idiomas, const Idioma& actual, const Ids& ids)
{
    val paginas = val::object();
    for (const Idioma& idioma : idiomas)
        paginas.set(idioma.Etiqueta(), idioma.Pagina());
    val json = val::object();
    json.set("idioma", actual.Etiqueta());
    json.set("catalogo", actual.RutaCatalogo());
    json.set("paginas", paginas);
    json.set("ids", Objeto(ids));
    json.set("entradas", Entradas());
    json.set("textos", Textos(actual));
    return Json(json);
}
