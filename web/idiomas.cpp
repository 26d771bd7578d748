/*
 * Describes each language of the page. Its tag and its files' names come from its code, and
 * Spanish ("es") takes the site's default page and manifest and has no catalog. The other
 * languages' catalogs are read from the locale folder at build time. JsonDeFicheros then lists, by
 * tag, the files each language's page needs, building the record with the browser's JSON.
 */
#include "web/idiomas.h"

#include "core/utf8.h"

#include <emscripten/val.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>

using emscripten::val;

namespace {

constexpr std::string_view espanol = "es";
constexpr std::string_view fichero = "/LC_MESSAGES/talpin.mo";

} // namespace

std::u16string Idioma::Nombre() const
{
    // Translators: the name of your language in your language, as the page's
    // menu offers it to the players of every other.
    return T(Texto(u"Español"));
}

std::string Idioma::Etiqueta() const
{
    // Cuts at the first "." or "@", then turns "_" into "-": "pt_BR.UTF-8" gives "pt-BR"; a code
    // with neither is kept whole.
    std::string etiqueta = codigo.substr(0, codigo.find_first_of(".@"));
    std::replace(etiqueta.begin(), etiqueta.end(), '_', '-');
    return etiqueta;
}

std::string Idioma::Pagina() const { return codigo == espanol ? "./" : "index." + codigo + ".html"; }

std::string Idioma::Manifiesto() const
{
    return codigo == espanol ? "manifest.webmanifest" : "manifest." + codigo + ".webmanifest";
}

std::string Idioma::RutaCatalogo() const { return codigo == espanol ? "" : "locale/" + codigo + "/pagina.mo.gz"; }

std::vector<Idioma> LeerIdiomas(const std::string& carpeta)
{
    // Spanish goes first. Every entry of the folder counts as a code, and the codes are sorted
    // because directory iteration has no set order, so the languages come out the same way on each
    // run.
    std::vector<Idioma> idiomas{{std::string(espanol), {}}};
    std::vector<std::string> codigos;
    for (const auto& entrada : std::filesystem::directory_iterator(carpeta))
        codigos.push_back(entrada.path().filename().string());
    std::sort(codigos.begin(), codigos.end());
    for (const std::string& codigo : codigos) {
        const std::string ruta = carpeta + "/" + codigo + std::string(fichero);
        std::ifstream mo(ruta, std::ios::binary);
        // A file that won't open reads as no bytes, and the check below decides on them.
        const std::string bytes{std::istreambuf_iterator<char>(mo), {}};
        std::optional<Catalogo> catalogo = LeerCatalogo(bytes);
        if (!catalogo) {
            std::cerr << "pagina: no se puede leer el catálogo " << ruta << '\n';
            std::exit(1);
        }
        idiomas.push_back({codigo, std::move(*catalogo)});
    }
    return idiomas;
}

std::string JsonDeFicheros(const std::vector<Idioma>& idiomas, const Dibujos& dibujos)
{
    val propios = val::object();
    for (const Idioma& idioma : idiomas) {
        val ficheros = val::array();
        // Empty paths are skipped, so Spanish lists only its page, its manifest and its own
        // pictures.
        for (const std::string& fichero : {idioma.Pagina(), idioma.Manifiesto(), idioma.RutaCatalogo()})
            if (!fichero.empty())
                ficheros.call<void>("push", fichero);
        for (const std::string& foto : FotosPropias(dibujos, idioma.codigo))
            ficheros.call<void>("push", foto);
        propios.set(idioma.Etiqueta(), ficheros);
    }
    return val::global("JSON").call<std::string>("stringify", propios);
}
