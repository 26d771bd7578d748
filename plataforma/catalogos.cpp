/*
 * Finds the message catalog to use. For each language the environment asks for, best first, it
 * tries each catalog folder in turn and keeps the first .mo file that reads as a catalog. The
 * folder list is shared by the whole process and grows through AnadirCarpetaCatalogos, so folders
 * must be added before ElegirCatalogo runs.
 */
#include "plataforma/catalogos.h"

#include "plataforma/ficheros.h"

#include <filesystem>
#include <system_error>

namespace {

std::vector<std::string>& Carpetas()
{
    // Built on first use and seeded with "locale", so that folder is searched before any added
    // later.
    static std::vector<std::string> carpetas{"locale"};
    return carpetas;
}

constexpr char dominio[] = "talpin";

} // namespace

void AnadirCarpetaCatalogos(const std::string& carpeta) { Carpetas().push_back(carpeta); }

CatalogoElegido ElegirCatalogo(const EntornoDeIdioma& entorno)
{
    CatalogoElegido elegido;
    for (const std::string& idioma : IdiomasPedidos(entorno)) {
        for (const std::string& carpeta : Carpetas()) {
            const std::string ruta = carpeta + '/' + idioma + "/LC_MESSAGES/" + dominio + ".mo";
            std::error_code error;
            // An error from exists() counts as no file, so an inaccessible folder is passed over
            // without being listed in ilegibles.
            if (!std::filesystem::exists(ruta, error))
                continue;
            const std::optional<std::string> bytes = LeerFicheroNormal(ruta, tamanoMaximoCatalogo);
            std::optional<Catalogo> catalogo = bytes ? LeerCatalogo(*bytes, idioma) : std::nullopt;
            // A file too large, unreadable or not a catalog is recorded, and the search goes on,
            // first in the other folders for the same language, then with the next language.
            if (!catalogo) {
                elegido.ilegibles.push_back(ruta);
                continue;
            }
            elegido.catalogo = std::move(*catalogo);
            elegido.idioma = idioma;
            return elegido;
        }
    }
    return elegido;
}
