#include "texto/ayuda.h"

#include "core/mandos.h"

#include <algorithm>
#include <cctype>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

const char titulo[] = "El monje Talpín\n";

const char comoPedirAyuda[] = "Escribe :ayuda para ver los comandos que hacen de clics.\n";

// The commands that press a run of the window's controls, by their names.
struct Grupo {
    Mando desde, hasta;
    std::string_view que;
};
constexpr Grupo fotos{Mando::Lugar, Mando::Personaje, "pulsar la imagen del lugar o del personaje"};
constexpr Grupo verbos{Mando::Hablar, Mando::Coger, "pulsar un verbo"};
constexpr Grupo botones{Mando::Objetos, Mando::Limpiar, "pulsar un botón"};
constexpr Grupo teclas{Mando::Intro, Mando::Esc, "pulsar Intro o Esc"};

// Where the explanations start, unless the commands run past it.
constexpr std::size_t columna = 29;
constexpr std::size_t separacion = 3;

void Linea(std::ostream& salida, const std::string& comandos, std::string_view que)
{
    salida << comandos << std::string(std::max(columna, comandos.size() + separacion) - comandos.size(), ' ')
           << que << '\n';
}

std::vector<std::string_view> Nombres(const Grupo& grupo)
{
    std::vector<std::string_view> nombres;
    for (const NombreMando& mando : nombresMandos)
        if (mando.mando >= grupo.desde && mando.mando <= grupo.hasta)
            nombres.push_back(mando.nombre);
    return nombres;
}

void Comandos(std::ostream& salida, const Grupo& grupo)
{
    std::string comandos;
    for (std::string_view nombre : Nombres(grupo))
        comandos += (comandos.empty() ? ":" : " :") + std::string(nombre);
    Linea(salida, comandos, grupo.que);
}

// "HABLAR, MIRAR, USAR, MENTIR y COGER".
std::string Verbos()
{
    const std::vector<std::string_view> nombres = Nombres(verbos);
    std::string lista;
    for (std::size_t i = 0; i < nombres.size(); ++i) {
        if (i > 0)
            lista += i + 1 == nombres.size() ? " y " : ", ";
        for (char c : nombres[i])
            lista += char(std::toupper(static_cast<unsigned char>(c)));
    }
    return lista;
}

void ComoJugar(std::ostream& salida)
{
    salida << "Escribe órdenes como «MIRAR POZO» y pulsa Intro. Verbos: " << Verbos() << "; RETRO vuelve atrás.\n";
}

} // namespace

void EscribirBienvenida(std::ostream& salida)
{
    salida << titulo << '\n';
    ComoJugar(salida);
    salida << comoPedirAyuda << '\n';
}

void EscribirAyuda(std::ostream& salida)
{
    ComoJugar(salida);
    salida << "O usa estos comandos, que hacen de clics y teclas de la ventana:\n";
    Comandos(salida, fotos);
    Comandos(salida, verbos);
    Comandos(salida, botones);
    Linea(salida, ":escribir TEXTO", "escribir en el cursor, sin Intro");
    Comandos(salida, teclas);
    Linea(salida, ":estado", "ver el estado de la partida");
}
