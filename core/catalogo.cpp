/*
 * Reads compiled gettext catalogs into a Catalogo, looks texts up in it, and fills C-format
 * placeholders. LeerCatalogo first checks the header and the bounds of the two tables. It then
 * reads each original and translated pair; the empty original is the PO header, which gives the
 * charset and the Language field. Every other pair becomes a UTF-16 map entry, and any flaw
 * rejects the whole file. Traducir looks texts up in that map, joining context and text with the
 * file's separator, and returns the Spanish text itself when there is no entry.
 */
#include "core/catalogo.h"

#include "core/utf8.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr std::uint32_t magico = 0x950412de;
// Seven 32-bit words, so a file under 28 bytes cannot even hold the header.
constexpr std::size_t cabecera = 7 * 4; // magic, revision, count, two tables, the hash table's size and place
// gettext keys a text that has a context as context, this byte, then msgid.
constexpr char separadorContexto = '\4';

// A text that reads back as itself is UTF-8 without flaws.
bool EsUtf8(std::string_view texto) { return Utf8(Utf16(texto)) == texto; }

// Upper-cases the ASCII letters of the value after "charset=", stopping at a blank, a control
// character or ';'. So "charset=utf-8" gives "UTF-8" and passes, and a header with no charset at
// all is taken as UTF-8.
bool NombraOtraCodificacion(std::string_view cabeceraPo)
{
    constexpr std::string_view clave = "charset=";
    const std::size_t en = cabeceraPo.find(clave);
    if (en == cabeceraPo.npos)
        return false;
    std::string codificacion;
    for (std::size_t i = en + clave.size(); i < cabeceraPo.size() && cabeceraPo[i] > ' ' && cabeceraPo[i] != ';'; ++i)
        codificacion += char(cabeceraPo[i] >= 'a' && cabeceraPo[i] <= 'z' ? cabeceraPo[i] - ('a' - 'A') : cabeceraPo[i]);
    return codificacion != "UTF-8";
}

// The value of a field of the PO file's header ("Language: tr").
std::string_view Campo(std::string_view cabeceraPo, std::string_view nombre)
{
    for (std::size_t inicio = 0; inicio < cabeceraPo.size();) {
        const std::size_t fin = std::min(cabeceraPo.find('\n', inicio), cabeceraPo.size());
        std::string_view linea = cabeceraPo.substr(inicio, fin - inicio);
        // The name must be followed directly by ':', so "Language-Team:" does not match
        // "Language". Leading blanks are skipped and the value ends at the next blank: "Language:
        // pt_BR" gives "pt_BR".
        if (linea.starts_with(nombre) && linea.substr(nombre.size()).starts_with(':')) {
            linea.remove_prefix(std::min(linea.find_first_not_of(' ', nombre.size() + 1), linea.size()));
            return linea.substr(0, linea.find(' '));
        }
        inicio = fin + 1;
    }
    // Empty when the field is absent; LeerCatalogo then keeps the language named by the file's
    // place.
    return {};
}

} // namespace

const Catalogo& Catalogo::Ninguno()
{
    static const Catalogo ninguno;
    return ninguno;
}

std::u16string_view Catalogo::Traducir(std::u16string_view texto) const
{
    // An empty catalog skips the search. The returned view is the argument itself, so it lives
    // only as long as the caller's text.
    if (traducciones.empty())
        return texto;
    const auto traduccion = traducciones.find(texto);
    return traduccion == traducciones.end() ? texto : std::u16string_view(traduccion->second);
}

std::u16string_view Catalogo::Traducir(std::u16string_view contexto, std::u16string_view texto) const
{
    if (traducciones.empty())
        return texto;
    // The key is built the way the file stores it, e.g. "orden", '\4', "RETRO".
    std::u16string clave(contexto);
    clave += char16_t(separadorContexto);
    clave += texto;
    const auto traduccion = traducciones.find(clave);
    return traduccion == traducciones.end() ? texto : std::u16string_view(traduccion->second);
}

std::u16string ConDatos(std::u16string_view mensaje, std::initializer_list<std::u16string_view> datos)
{
    std::u16string texto;
    std::size_t siguiente = 0;
    for (std::size_t i = 0; i < mensaje.size(); ++i) {
        const std::u16string_view directiva = mensaje.substr(i + 1);
        std::size_t numero = 0; // of the datum, from 1
        std::size_t largo = 0;  // of the directive, after the "%"
        // A plain "%s" advances its own counter, and positional ones do not move it. So "%s y %s"
        // with {"A","B"} gives "A y B", and "%2$s %1$s" gives "B A".
        if (mensaje[i] == u'%' && directiva.starts_with(u's')) {
            numero = ++siguiente;
            largo = 1;
        } else if (mensaje[i] == u'%' && directiva.size() >= 3 && directiva[0] >= u'1' && directiva[0] <= u'9'
                   && directiva.substr(1, 2) == u"$s") {
            numero = std::size_t(directiva[0] - u'0');
            largo = 3;
        } else if (mensaje[i] == u'%' && directiva.starts_with(u'%')) {
            largo = 1;
        }
        // A directive past the data, such as "%3$s" with two data, is copied unchanged.
        if (numero > 0 && numero <= datos.size())
            texto += std::data(datos)[numero - 1];
        else if (numero > 0)
            texto += mensaje.substr(i, largo + 1); // a datum that is not there
        else
            texto += mensaje[i]; // "%%" too
        // Skips the directive's characters; for "%%" this drops the second '%', leaving one.
        i += largo;
    }
    return texto;
}

std::optional<Catalogo> LeerCatalogo(std::string_view bytes, std::string_view idioma)
{
    // The size is checked before any byte is read, so the seven header words are always inside the
    // file.
    if (bytes.size() > tamanoMaximoCatalogo || bytes.size() < cabecera)
        return std::nullopt;

    const auto numero = [&](std::size_t en, bool alReves) {
        std::uint32_t valor = 0;
        for (std::size_t i = 0; i < 4; ++i)
            valor |= std::uint32_t(std::uint8_t(bytes[en + i])) << (8 * (alReves ? 3 - i : i));
        return valor;
    };
    // msgfmt writes its machine's byte order; the magic number tells which.
    const bool alReves = numero(0, false) != magico;
    if (numero(0, alReves) != magico || (numero(4, alReves) >> 16) > 1)
        return std::nullopt;
    // The values are widened to 64 bits so that table + cuantos * 8 and inicio + largo cannot wrap
    // around.
    const std::uint64_t cuantos = numero(8, alReves);
    const std::uint64_t originales = numero(12, alReves);
    const std::uint64_t traducidos = numero(16, alReves);
    for (const std::uint64_t tabla : {originales, traducidos})
        if (tabla + cuantos * 8 > bytes.size())
            return std::nullopt;

    // The string that an entry of a table names, with the NUL after it.
    const auto cadena = [&](std::uint64_t entrada) -> std::optional<std::string_view> {
        const std::uint64_t largo = numero(entrada, alReves);
        const std::uint64_t inicio = numero(entrada + 4, alReves);
        // The NUL must lie inside the file, hence ">=". A string ending exactly at the last byte
        // has no room for its NUL and fails.
        if (inicio + largo >= bytes.size() || bytes[inicio + largo] != '\0')
            return std::nullopt;
        return bytes.substr(inicio, largo);
    };

    Catalogo catalogo;
    // Starts with the language from the file's place; the header's Language field overrides it.
    catalogo.idioma = idioma;
    for (std::uint64_t i = 0; i < cuantos; ++i) {
        const std::optional<std::string_view> original = cadena(originales + 8 * i);
        const std::optional<std::string_view> traducido = cadena(traducidos + 8 * i);
        if (!original || !traducido || !EsUtf8(*original) || !EsUtf8(*traducido))
            return std::nullopt;
        // The empty msgid holds the PO file's header.
        if (original->empty()) {
            // A header that declares any charset other than UTF-8 rejects the catalog, even if its
            // bytes happen to be valid UTF-8.
            if (NombraOtraCodificacion(*traducido))
                return std::nullopt;
            if (const std::string_view suyo = Campo(*traducido, "Language"); !suyo.empty())
                catalogo.idioma = suyo;
            continue;
        }
        // A repeated msgid, context included, rejects the whole catalog. A second empty msgid is
        // read as the header again, and its Language wins.
        if (!catalogo.traducciones.emplace(Utf16(*original), Utf16(*traducido)).second)
            return std::nullopt;
    }
    return catalogo;
}
