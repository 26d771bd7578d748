#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>

// The marks that xgettext looks for: a text of the game, and an order of
// the phrase table (extracted with the context "orden"). They are the
// Spanish texts themselves; the game translates them where it shows them.
constexpr std::u16string_view Texto(std::u16string_view texto) { return texto; }
constexpr std::u16string_view Orden(std::u16string_view frase) { return frase; }
// A ":" command's name in the terminal (extracted with the context
// "comando"): ASCII, as the page uses the controls' names for ids too.
constexpr std::string_view Comando(std::string_view nombre) { return nombre; }

// The context of the phrase table's orders in the catalogs.
inline constexpr std::u16string_view contextoOrden = u"orden";
// The context of the commands' names.
inline constexpr std::u16string_view contextoComando = u"comando";

// The game's texts in one language, as msgfmt compiles them from a PO file.
// Spanish is the source: its catalog is empty, and every text is its own.
class Catalogo {
public:
    // The one empty catalog, for games played in Spanish.
    static const Catalogo& Ninguno();

    // The translation of a Spanish text, or the text itself when the
    // catalog has none.
    std::u16string_view Traducir(std::u16string_view texto) const;
    std::u16string_view Traducir(std::u16string_view contexto, std::u16string_view texto) const;

    // Whether it translates nothing, as Spanish's.
    bool Vacio() const { return traducciones.empty(); }

    // Its language, as its header names it ("tr", "pt_BR"), or else its
    // file's place; empty where neither does.
    std::string_view Idioma() const { return idioma; }

    // Each translation it holds: the characters the language writes.
    template <class Funcion> void ParaCadaTraduccion(Funcion funcion) const
    {
        for (const auto& [texto, traduccion] : traducciones)
            funcion(std::u16string_view(traduccion));
    }

private:
    friend std::optional<Catalogo> LeerCatalogo(std::string_view bytes, std::string_view idioma);

    // By msgid, which a context precedes as in the file: "orden\4RETRO".
    std::map<std::u16string, std::u16string, std::less<>> traducciones;
    std::string idioma;
};

// A message in C format, as xgettext marks it and msgfmt checks it: each
// "%s" stands for the next of `datos`, "%2$s" for the second (a translation
// may need them in another order), "%%" for "%".
std::u16string ConDatos(std::u16string_view mensaje, std::initializer_list<std::u16string_view> datos);

// A catalog of this game is some tens of kilobytes; a file far larger is no
// catalog, and reading it all would hold up the start.
constexpr std::size_t tamanoMaximoCatalogo = 1024 * 1024;

// Reads a compiled catalog (a .mo file), all or nothing: either endianness,
// every string inside the file and in UTF-8, no msgid twice, a header that
// names no other charset, no more than tamanoMaximoCatalogo bytes. `idioma`
// is the language its file's place names (locale/tr/…), for a header that
// names none.
std::optional<Catalogo> LeerCatalogo(std::string_view bytes, std::string_view idioma = {});
