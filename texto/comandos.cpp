/*
 * Translates a command's Spanish name through the catalog, under the commands' own context.
 */
#include "texto/comandos.h"

#include "core/utf8.h"

std::u16string NombreComando(std::string_view nombre, const Catalogo& catalogo)
{
    const std::u16string espanol = Utf16(nombre);
    return std::u16string(catalogo.Traducir(contextoComando, espanol));
}
