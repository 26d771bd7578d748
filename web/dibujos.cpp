#include "web/dibujos.h"

#include "core/utf8.h"
#include "web/formato.h"
#include "web/fotos.h"
#include "world/historia.h"

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>

namespace {

// The page's picture for a desktop's one, which arte/ must draw.
const Dibujo& Dibujado(const Dibujos& dibujos, const std::string& foto)
{
    const auto hallado = dibujos.find(foto);
    if (hallado == dibujos.end()) {
        std::cerr << "pagina: ningún dibujo de arte/ficheros.txt da " << foto << '\n';
        std::exit(1);
    }
    return hallado->second;
}

} // namespace

Dibujos LeerDibujos(const std::string& ruta)
{
    Dibujos dibujos;
    std::ifstream lista(ruta);
    for (std::string linea; std::getline(lista, linea);) {
        std::istringstream campos(linea);
        std::string destino;
        Dibujo dibujo;
        if (linea.starts_with('#') || !(campos >> dibujo.nombre >> destino >> dibujo.ancho >> dibujo.alto))
            continue;
        dibujos.emplace(FotoEnPagina(destino), dibujo);
    }
    return dibujos;
}

void ComprobarFotosDelJuego(const Dibujos& dibujos)
{
    for (const Escena& escena : ElMonjeTalpin().escenas)
        for (std::u16string_view foto : {escena.foto, escena.fotoPersonaje})
            if (!foto.empty())
                Dibujado(dibujos, FotoEnPagina(std::string(carpetaDelJuego) + Utf8(foto)));
}

// Drawn at its size once its view shows. The title's too: loaded at once,
// it came in the middle of reading the page, from the service worker's
// cache, and put off the title view's readiness for input.
std::string Foto(const Dibujos& dibujos, std::string_view fichero, std::u16string_view alternativo,
    const std::string& atributos)
{
    const std::string foto = FotoEnPagina(std::string(carpetaDeVentanas) + std::string(fichero));
    const Dibujo& dibujo = Dibujado(dibujos, foto);
    return F(R"(<img{} loading="lazy" src="{}" width="{}" height="{}" alt="{}">)",
        {atributos, foto, N(dibujo.ancho), N(dibujo.alto), Html(alternativo)});
}

std::string ListaDeDibujos(const Dibujos& dibujos)
{
    std::string lista;
    for (const auto& [foto, dibujo] : dibujos)
        lista += F("{}\t{}\t{}\t{}\n", {dibujo.nombre, N(dibujo.ancho), N(dibujo.alto), foto});
    return lista;
}
