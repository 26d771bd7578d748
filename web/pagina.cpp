// Writes the page's static parts from the windows' table, at build time:
// for each language, its page (the four views with their captions;
// index.html in Spanish, index.LL.html in the others) and its web app
// manifest; the styles, the phone's reflow and the scripts every page
// shares (estilo.css, movil.css, pagina.js); ids.mjs,
// the page's element ids for the tests and scripts, and for scripts/web.sh
// caras.txt, the faces to reduce with the characters each shows, and
// dibujos.txt, the drawings to make from arte/ficheros.txt, each language's
// own where PROPIOS says it letters one its own way, and idiomas.json, each
// language's own files. The languages are those with a compiled catalog in
// CARPETA/locale.
//   pagina CARPETA arte/ficheros.txt PROPIOS web/estilo.css web/movil.css ENTRADA.desktop CABEZA.js... -- GUION.js...
#include "core/utf8.h"
#include "web/css.h"
#include "web/datos.h"
#include "web/dibujos.h"
#include "web/estilos.h"
#include "web/formato.h"
#include "web/html.h"
#include "web/idiomas.h"
#include "web/letras.h"
#include "web/manifiesto.h"
#include "web/propios.h"
#include "web/reflujo.h"
#include "web/vistas.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>

namespace {

// The exclamation mark of a warning, beside a message box's text.
constexpr std::string_view exclamacion
    = R"(<svg class="exclamacion" aria-hidden="true" viewBox="0 0 32 32">)"
      R"(<path d="M16 2.5 30.5 28.5H1.5Z" fill="#fcd116" stroke="#000" stroke-linejoin="round"/>)"
      R"(<path d="M16 10.5v10" stroke="#000" stroke-width="3.2" stroke-linecap="round"/>)"
      R"(<circle cx="16" cy="24.6" r="1.8"/></svg>)";

[[noreturn]] void Fallar(const std::string& mensaje)
{
    std::cerr << "pagina: " << mensaje << '\n';
    std::exit(1);
}

// A style sheet or script in its element; one that closed its element early
// would break the page.
std::string Incrustado(std::string_view elemento, const std::string& contenido, const std::string& atributos = {})
{
    std::string minusculas = contenido;
    std::transform(minusculas.begin(), minusculas.end(), minusculas.begin(),
        [](unsigned char c) { return char(std::tolower(c)); });
    if (minusculas.find("</" + std::string(elemento)) != std::string::npos)
        Fallar("un <" + std::string(elemento) + "> de la página se cerraría antes de tiempo");
    return F("<{0}{2}>\n{1}</{0}>\n", {std::string(elemento), contenido, atributos});
}

std::string Leer(const std::string& ruta)
{
    std::ifstream fichero(ruta, std::ios::binary);
    std::string contenido{std::istreambuf_iterator<char>(fichero), {}};
    if (contenido.empty())
        Fallar("no se ha podido leer " + ruta);
    return contenido;
}

// What the game is, in a line: the desktop entry's comment, which menus
// show, says it for search results and link previews too. The entry's own
// is the Spanish one, which the catalogs translate.
std::string Descripcion(const std::string& entrada)
{
    constexpr std::string_view clave = "Comment=";
    const std::string texto = Leer(entrada);
    const std::size_t inicio = texto.find("\n" + std::string(clave));
    if (inicio == texto.npos)
        Fallar(entrada + " no tiene " + std::string(clave));
    const std::size_t desde = inicio + 1 + clave.size();
    return texto.substr(desde, texto.find('\n', desde) - desde);
}

// The styles and the script that every language's page shares, each a
// file of the site: a browser that the site's own page sends to another
// language's has them already, and keeps them for the next page.
constexpr std::string_view hojaDeEstilo = "estilo.css", hojaMovil = "movil.css", guionDePagina = "pagina.js";

// A language's page: in its head, its data for the scripts (JSON, found by
// its type) and the scripts that run before anything shows: the one that
// goes to another language's page, where the player asks for it, and the
// one that shows a tab's game from the first paint; the shared styles;
// then the views, and the shared script, which fetches the game itself.
std::string Pagina(const Idioma& idioma, const std::vector<Idioma>& idiomas, const std::string& vistas,
    const std::string& descripcion, const std::string& cabeza, const Ids& ids)
{
    const Pantalla& principal = PantallaPrincipal();
    const auto Id = [](std::string_view propio) { return std::string(propio); };
    std::string html = F(
        "<!doctype html>\n<html lang=\"{}\" data-vista=\"{}\">\n<head>\n<meta charset=\"utf-8\">\n{}{}"
        "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1, "
        "interactive-widget=resizes-content\">\n"
        "<meta name=\"theme-color\" content=\"{}\">\n"
        "<meta name=\"description\" content=\"{}\">\n"
        "<title>{}</title>\n<link rel=\"manifest\" href=\"{}\">\n"
        "<link rel=\"icon\" href=\"iconos/talpin-48.png\" sizes=\"48x48\">\n"
        "<link rel=\"stylesheet\" href=\"{}\">\n<link rel=\"stylesheet\" href=\"{}\" media=\"not all and {}\">\n"
        "</head>\n<body>\n{}",
        {idioma.Etiqueta(), std::string(principal.nombre),
            Incrustado("script", JsonDePagina(idiomas, idioma, ids) + "\n", R"( type="application/json")"),
            Incrustado("script", cabeza), Rgb(colorFondo), Html(idioma.T(Utf16(descripcion))),
            Html(idioma.T(principal.titulo)), idioma.Manifiesto(), std::string(hojaDeEstilo), std::string(hojaMovil),
            Ajustable(), vistas});
    // Each answer for a screen reader, whole (web/respuesta.js); outside
    // the views, so it speaks whichever view shows.
    html += F(R"(<div id="{}" class="oculto" aria-live="polite"></div>)", {Id(idPropio::anuncio)});
    // The message boxes: one at a time, its title, text and icon set when
    // shown, and "Reintentar" where the game failed to load.
    html += F(R"(<dialog id="{0}" aria-labelledby="{1}" aria-describedby="{2}">)"
              R"(<form method="dialog"><p id="{1}" class="titulo-aviso"></p>)"
              R"(<div class="cuerpo-aviso">{3}<p id="{2}"></p></div><div class="botones-aviso">)"
              R"(<button id="{4}" class="boton" value="{4}" hidden>{5}</button>)"
              R"(<button id="{6}" class="boton" autofocus>{7}</button></div></form></dialog>)"
              "\n<input type=\"file\" id=\"{8}\" hidden>\n<script src=\"{9}\"></script>\n</body>\n</html>\n",
        {Id(idPropio::aviso), Id(idPropio::avisoTitulo), Id(idPropio::avisoTexto), std::string(exclamacion),
            Id(idPropio::avisoReintentar), Html(idioma.T(Reintentar())), Id(idPropio::avisoAceptar),
            Html(idioma.T(Aceptar())), Id(idPropio::fichero), std::string(guionDePagina)});
    return html;
}

// A script without its comment lines and its indentation, which are for
// its readers, not for the players' browsers. The page's scripts hold no
// multi-line string.
std::string SinComentarios(const std::string& guion)
{
    std::istringstream lineas(guion);
    std::string sin, linea;
    while (std::getline(lineas, linea)) {
        const std::size_t texto = linea.find_first_not_of(' ');
        if (texto != linea.npos && linea.compare(texto, 2, "//") != 0)
            sin += linea.substr(texto) + '\n';
    }
    return sin;
}

// A style sheet without its comments, for the same reason.
std::string SinComentariosCss(std::string css)
{
    for (std::size_t inicio; (inicio = css.find("/*")) != css.npos;) {
        const std::size_t fin = css.find("*/", inicio);
        if (fin == css.npos)
            Fallar("un comentario de una hoja de estilo no se cierra");
        css.erase(inicio, fin + 2 - inicio);
    }
    return css;
}

bool Escribir(const std::string& ruta, const std::string& contenido)
{
    std::ofstream fichero(ruta, std::ios::binary);
    fichero << contenido;
    return bool(fichero.flush());
}

} // namespace

int main(int argc, char* argv[])
{
    const auto separador = std::find(argv + 7, argv + argc, std::string_view("--"));
    if (argc < 10 || separador == argv + 7 || separador + 1 >= argv + argc) {
        std::cerr << "uso: pagina CARPETA arte/ficheros.txt PROPIOS web/estilo.css web/movil.css ENTRADA.desktop "
                     "CABEZA.js... -- GUION.js...\n";
        return 2;
    }
    const std::string carpeta = argv[1];
    const Dibujos dibujos = LeerDibujos(argv[2], argv[3]);
    ComprobarFotosDelJuego(dibujos);
    // The scripts in the order they run: in the head, then after the views.
    std::string cabeza, guion;
    for (char** fichero = argv + 7; fichero != separador; ++fichero)
        cabeza += SinComentarios(Leer(*fichero));
    for (char** fichero = separador + 1; fichero != argv + argc; ++fichero)
        guion += SinComentarios(Leer(*fichero));
    const std::string descripcion = Descripcion(argv[6]);
    const std::vector<Idioma> idiomas = LeerIdiomas(carpeta + "/locale");
    // Every view first: each page holds the ids of all.
    Ids ids;
    std::vector<std::string> vistas;
    for (const Idioma& idioma : idiomas) {
        vistas.emplace_back();
        for (const Pantalla* pantalla : Pantallas())
            vistas.back() += Vista(*pantalla, dibujos, idioma, idiomas, ids);
    }
    bool hecho = true;
    for (std::size_t i = 0; i < idiomas.size(); ++i) {
        const Idioma& idioma = idiomas[i];
        const std::string fichero = idioma.Pagina() == "./" ? "index.html" : idioma.Pagina();
        hecho = hecho
            && Escribir(carpeta + "/" + fichero, Pagina(idioma, idiomas, vistas[i], descripcion, cabeza, ids))
            && Escribir(carpeta + "/" + idioma.Manifiesto(), Manifiesto(idioma, idioma.T(Utf16(descripcion))));
    }
    hecho = hecho
        && Escribir(carpeta + "/" + std::string(hojaDeEstilo), SinComentariosCss(Leer(argv[4])) + Disposicion())
        && Escribir(carpeta + "/" + std::string(hojaMovil), SinComentariosCss(Leer(argv[5])) + Reflujo())
        && Escribir(carpeta + "/" + std::string(guionDePagina), guion)
        && Escribir(carpeta + "/ids.mjs",
            "// The page's element ids, by view, as web/pagina.cpp gives them.\nexport const ids = "
                + JsonDeIds(ids) + ";\n")
        && Escribir(carpeta + "/idiomas.json", JsonDeFicheros(idiomas, dibujos))
        && Escribir(carpeta + "/caras.txt", ListaDeCaras(idiomas))
        && Escribir(carpeta + "/dibujos.txt", ListaDeDibujos(dibujos));
    if (!hecho)
        std::cerr << "pagina: no se ha podido escribir en " << carpeta << '\n';
    return hecho ? 0 : 1;
}
