// Run by the build on each compiled catalog: warns of an order that its
// language compares as it does an earlier row's of the same place (so the
// later one is never reached, and does something else), or as an empty one.
// The game plays such a catalog all the same, first row first.
//   revisar_ordenes CATALOGO.mo CATALOGO.po
#include "core/catalogo.h"
#include "core/coincide.h"
#include "core/utf8.h"
#include "world/historia.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace {

bool JuntasSeDicen(const Frase& una, const Frase& otra)
{
    return una.lugar == Cualquiera || otra.lugar == Cualquiera || una.lugar == otra.lugar;
}

bool HacenLoMismo(const Accion& una, const Accion& otra)
{
    return una.procedimiento == otra.procedimiento && (una.procedimiento || una.destino == otra.destino);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: revisar_ordenes CATALOG.mo CATALOG.po\n";
        return 2;
    }
    std::ifstream fichero(argv[1], std::ios::binary);
    // A header that names no language leaves the file's: tr.po is Turkish.
    const std::optional<Catalogo> catalogo = LeerCatalogo(std::string(std::istreambuf_iterator<char>(fichero), {}),
                                                          std::filesystem::path(argv[2]).stem().string());
    if (!catalogo) {
        std::cerr << argv[2] << ": error: the game cannot read " << argv[1] << '\n';
        return 1;
    }
    const Caja caja = CajaDe(*catalogo);
    const std::span<const Frase> frases = ElMonjeTalpin().frases;
    std::vector<std::u16string> comparables;
    for (const Frase& fila : frases)
        comparables.push_back(Comparable(catalogo->Traducir(contextoOrden, fila.frase), caja));

    const auto aviso = [&](std::size_t fila) -> std::ostream& {
        const std::u16string_view frase = frases[fila].frase;
        return std::cout << argv[2] << ": warning: the order msgctxt \"" << Utf8(contextoOrden) << "\" msgid \""
                         << Utf8(frase) << "\" (\"" << Utf8(catalogo->Traducir(contextoOrden, frase)) << "\")";
    };
    for (std::size_t j = 0; j < frases.size(); ++j) {
        if (comparables[j].find_first_not_of(u' ') == std::u16string::npos) {
            aviso(j) << " is empty\n";
            continue;
        }
        for (std::size_t i = 0; i < j; ++i) {
            if (comparables[i] == comparables[j] && JuntasSeDicen(frases[i], frases[j])
                && !HacenLoMismo(frases[i].accion, frases[j].accion)) {
                aviso(j) << " is never reached: msgid \"" << Utf8(frases[i].frase)
                         << "\", tested before it, is the same order\n";
                break;
            }
        }
    }
    return 0;
}
