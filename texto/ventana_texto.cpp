/*
 * Records each picture as the in-memory window does, then reads it from graficos/ only to check
 * it. A warning goes to stderr, in the catalog's language, when the path is empty or unreadable.
 */
#include "texto/ventana_texto.h"

#include "core/utf8.h"
#include "plataforma/graficos.h"

#include <cstdio>

void VentanaTexto::CargarImagen(Imagen imagen, std::u16string_view fichero)
{
    VentanaMemoria::CargarImagen(imagen, fichero);
    const std::string nombre = Utf8(fichero);
    const std::string ruta = RutaGrafico(nombre);
    if (ruta.empty() || !LeerImagen(ruta)) {
        const std::u16string aviso =
            ConDatos(catalogo.Traducir(Texto(u"no se puede leer la imagen graficos/%s")), {fichero});
        std::fprintf(stderr, "talpin-texto: %s\n", Utf8(aviso).c_str());
        std::fflush(stderr);
    }
}
