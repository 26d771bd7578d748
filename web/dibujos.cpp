/*
 * Reads the list of drawn pictures and the languages that letter their own, then answers from it:
 * which drawing stands for a desktop picture, the img tag a page writes, and which files a
 * language's page needs. LeerDibujos runs first and every other function only reads its result. A
 * picture that no drawing gives ends the program with status 1.
 */
#include "web/dibujos.h"

#include "core/utf8.h"
#include "web/formato.h"
#include "web/html.h"
#include "web/fotos.h"
#include "world/historia.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>

namespace {

// The page's picture for a desktop's one, which arte/ must draw.
const Dibujo& Dibujado(const Dibujos& dibujos, const std::string& foto)
{
    const auto hallado = dibujos.fotos.find(foto);
    if (hallado == dibujos.fotos.end()) {
        std::cerr << "pagina: ningún dibujo de arte/ficheros.txt da " << foto << '\n';
        std::exit(1);
    }
    return hallado->second;
}

// "recursos/hablar.svg" in English: "recursos/en/hablar.svg".
std::string EnSuCarpeta(const std::string& foto, const std::string& idioma)
{
    // Where there is no slash, rfind gives npos and npos + 1 wraps to zero, so a bare name gets
    // the folder in front: "hablar.svg" becomes "en/hablar.svg".
    const std::size_t nombre = foto.rfind('/') + 1;
    return foto.substr(0, nombre) + idioma + "/" + foto.substr(nombre);
}

bool Propio(const Dibujos& dibujos, const std::string& idioma, const Dibujo& dibujo)
{
    const auto propios = dibujos.propios.find(idioma);
    // False where the language letters no drawings at all, or not this one.
    return propios != dibujos.propios.end() && propios->second.contains(dibujo.nombre);
}

} // namespace

Dibujos LeerDibujos(const std::string& ruta, const std::string& propios)
{
    Dibujos dibujos;
    std::ifstream lista(ruta);
    for (std::string linea; std::getline(lista, linea);) {
        std::istringstream campos(linea);
        std::string destino;
        Dibujo dibujo;
        // Lines starting with # and lines short of a name, destination, width and height are
        // skipped; extra fields are ignored.
        if (linea.starts_with('#') || !(campos >> dibujo.nombre >> destino >> dibujo.ancho >> dibujo.alto))
            continue;
        dibujos.fotos.emplace(FotoEnPagina(destino), dibujo);
    }
    std::ifstream lineas(propios);
    // Pairs of language and drawing name, read as whitespace-separated words until the stream
    // fails; a missing file leaves the set empty.
    for (std::string idioma, dibujo; lineas >> idioma >> dibujo;)
        dibujos.propios[idioma].insert(dibujo);
    return dibujos;
}

void ComprobarFotosDelJuego(const Dibujos& dibujos)
{
    // Both the place picture and the character picture of each scene are checked; an empty name
    // means the scene has none.
    for (const Escena& escena : ElMonjeTalpin().escenas)
        for (std::u16string_view foto : {escena.foto, escena.fotoPersonaje})
            if (!foto.empty())
                Dibujado(dibujos, FotoEnPagina(std::string(carpetaDelJuego) + Utf8(foto)));
}

// Drawn at its size once its view shows. The title's too: loaded at once,
// it came in the middle of reading the page, from the service worker's
// cache, and put off the title view's readiness for input.
std::string Foto(const Dibujos& dibujos, const std::string& idioma, std::string_view fichero,
    std::u16string_view alternativo, const std::string& atributos)
{
    const std::string foto = FotoEnPagina(std::string(carpetaDeVentanas) + std::string(fichero));
    const Dibujo& dibujo = Dibujado(dibujos, foto);
    // A drawing lettered for this language is served from its language folder, any other from the
    // shared one.
    return F(R"(<img{} loading="lazy" src="{}" width="{}" height="{}" alt="{}">)",
        {atributos, Propio(dibujos, idioma, dibujo) ? EnSuCarpeta(foto, idioma) : foto, N(dibujo.ancho),
            N(dibujo.alto), Html(alternativo)});
}

std::vector<std::string> FotosPropias(const Dibujos& dibujos, const std::string& idioma)
{
    std::vector<std::string> fotos;
    for (const auto& [foto, dibujo] : dibujos.fotos) {
        const std::string& nombre = dibujo.nombre;
        if (Propio(dibujos, idioma, dibujo))
            fotos.push_back(EnSuCarpeta(foto, idioma));
        else if (std::any_of(dibujos.propios.begin(), dibujos.propios.end(),
                     [&](const auto& otro) { return otro.second.contains(nombre); }))
            fotos.push_back(foto); // the Spanish lettering, which another language's page does not show
    }
    return fotos;
}

std::string ListaDeDibujos(const Dibujos& dibujos)
{
    std::string lista;
    // Tab-separated name, width, height and page path; shared pictures end with an empty language
    // field, then each lettered copy follows with its language.
    for (const auto& [foto, dibujo] : dibujos.fotos)
        lista += F("{}\t{}\t{}\t{}\t\n", {dibujo.nombre, N(dibujo.ancho), N(dibujo.alto), foto});
    for (const auto& [idioma, propios] : dibujos.propios)
        for (const auto& [foto, dibujo] : dibujos.fotos)
            if (propios.contains(dibujo.nombre))
                lista += F("{}\t{}\t{}\t{}\t{}\n",
                    {dibujo.nombre, N(dibujo.ancho), N(dibujo.alto), EnSuCarpeta(foto, idioma), idioma});
    return lista;
}
