/*
 * Builds a language's web app manifest as an emscripten val object and turns it into text with the
 * JavaScript host's own JSON.stringify, so quoting and escaping follow JSON's rules. The name is
 * the title window's caption in that language, the icons are listed at 192 and 512 pixels, and
 * both colours are the page's background colour.
 */
#include "web/manifiesto.h"

#include "core/utf8.h"
#include "web/css.h"
#include "web/formato.h"

#include <emscripten/val.h>

using emscripten::val;

namespace {

std::string Json(const val& valor) { return val::global("JSON").call<std::string>("stringify", valor); }

} // namespace

std::string Manifiesto(const Idioma& idioma, std::u16string_view descripcion)
{
    const std::string nombre = Utf8(idioma.T(PantallaPrincipal().titulo));
    val iconos = val::array();
    for (int lado : {192, 512}) {
        val icono = val::object();
        icono.set("src", F("iconos/talpin-{}.png", {N(lado)}));
        icono.set("sizes", F("{}x{}", {N(lado), N(lado)}));
        icono.set("type", std::string("image/png"));
        icono.set("purpose", std::string("any"));
        iconos.call<void>("push", icono);
    }
    val manifiesto = val::object();
    manifiesto.set("name", nombre);
    manifiesto.set("short_name", nombre);
    manifiesto.set("description", Utf8(descripcion));
    manifiesto.set("lang", idioma.Etiqueta());
    manifiesto.set("start_url", idioma.Pagina());
    manifiesto.set("scope", std::string("./"));
    manifiesto.set("display", std::string("standalone"));
    manifiesto.set("background_color", Rgb(colorFondo));
    manifiesto.set("theme_color", Rgb(colorFondo));
    manifiesto.set("icons", iconos);
    // The trailing newline ends the written file with a line break.
    return Json(manifiesto) + "\n";
}
