/*
 * Turns the language variables into the ordered list of catalog folder names to try.
 * IdiomasPedidos takes the locale from LC_ALL, LC_MESSAGES or LANG. It splits LANGUAGE, or the
 * locale itself when LANGUAGE is empty, at colons. Formas widens each name into its broader forms,
 * and repeated forms are dropped.
 */
#include "plataforma/idioma.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr std::string_view espanol = "es";

bool EsLocaleC(std::string_view locale) { return locale == "C" || locale == "POSIX"; }

// "ll_CC.codeset@modifier" and the broader names a catalog may have, the
// modifier kept longest. Catalogs are UTF-8 and their folders name no
// codeset, so the forms with one but the name itself are left out.
std::vector<std::string> Formas(std::string_view nombre)
{
    // find gives npos for a missing separator, and min with size turns that into the end, so a
    // missing part comes out empty. Example: "en_GB.UTF-8@euro" gives idioma "en", territorio
    // "_GB" and modificador "@euro", and so the forms "en_GB.UTF-8@euro", "en_GB@euro", "en@euro",
    // "en_GB" and "en".
    const std::size_t finIdioma = std::min(nombre.find_first_of("_.@"), nombre.size());
    const std::size_t finTerritorio = std::min(nombre.find_first_of(".@"), nombre.size());
    const std::size_t arroba = std::min(nombre.find('@'), nombre.size());
    const std::string idioma(nombre.substr(0, finIdioma));
    const std::string territorio(nombre.substr(finIdioma, finTerritorio - finIdioma));
    const std::string modificador(nombre.substr(arroba));
    std::vector<std::string> formas{std::string(nombre)};
    for (const std::string& forma : {idioma + territorio + modificador, idioma + modificador, idioma + territorio, idioma})
        if (!forma.empty() && std::find(formas.begin(), formas.end(), forma) == formas.end())
            formas.push_back(forma);
    return formas;
}

std::string_view Variable(const char* nombre)
{
    const char* valor = std::getenv(nombre);
    // An unset variable reads as empty, which the callers treat the same as one set to "".
    return valor ? valor : "";
}

} // namespace

EntornoDeIdioma EntornoDeIdioma::DelProceso()
{
    return {Variable("LANGUAGE"), Variable("LC_ALL"), Variable("LC_MESSAGES"), Variable("LANG")};
}

std::vector<std::string> IdiomasPedidos(const EntornoDeIdioma& entorno)
{
    // With no locale, or a C or POSIX one, the list is empty and LANGUAGE is not even read.
    std::string_view locale = entorno.lcAll;
    for (std::string_view otro : {entorno.lcMessages, entorno.lang})
        if (locale.empty())
            locale = otro;
    std::vector<std::string> pedidos;
    if (locale.empty() || EsLocaleC(locale))
        return pedidos;

    std::string_view lista = entorno.language.empty() ? locale : entorno.language;
    while (!lista.empty()) {
        const std::size_t dos = std::min(lista.find(':'), lista.size());
        const std::string_view nombre = lista.substr(0, dos);
        // After the last name dos equals the size, so dos + 1 is clamped to it.
        lista.remove_prefix(std::min(dos + 1, lista.size()));
        if (EsLocaleC(nombre))
            break;
        // A name is a folder below the catalogs' own, never a path elsewhere.
        if (nombre.empty() || nombre.find('/') != nombre.npos)
            continue;
        for (std::string& forma : Formas(nombre)) {
            // The full form comes first, so "es_ES" is kept and then its form "es" ends the list
            // before any later name.
            if (forma == espanol)
                return pedidos;
            if (std::find(pedidos.begin(), pedidos.end(), forma) == pedidos.end())
                pedidos.push_back(std::move(forma));
        }
    }
    return pedidos;
}
