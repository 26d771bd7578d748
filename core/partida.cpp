/*
 * Writes and reads a saved game as one text line holding the state's fields in GameState::campos
 * order, and gives the game its save, load and resume handlers. LeerPartida accepts looser spacing
 * than TextoPartida writes, and refuses anything out of range, not a whole number, or not naming a
 * place. Cargar and Reanudar replace the state only after a full valid read.
 */
#include "core/partida.h"

#include "core/juego.h"

namespace {

bool EsBlanco(char letra) { return letra == ' ' || letra == '\t'; }
bool EsSalto(char letra) { return letra == '\r' || letra == '\n'; }
bool EsSeparador(char letra) { return EsBlanco(letra) || EsSalto(letra) || letra == ','; }

} // namespace

std::string TextoPartida(const GameState& estado)
{
    std::string linea;
    for (std::int16_t GameState::*campo : GameState::campos) {
        const int valor = estado.*campo;
        linea += valor < 0 ? '-' : ' ';
        // The sign takes its own slot, so 3 is written " 3 " and -5 "-5 "; in an int, -32768
        // negates without overflow.
        linea += std::to_string(valor < 0 ? -valor : valor);
        linea += ' ';
    }
    return linea + "\r\n";
}

std::optional<GameState> LeerPartida(std::string_view texto)
{
    if (texto.size() > tamanoMaximoPartida)
        return std::nullopt;

    std::size_t en = 0;
    char letra = 0;
    bool hay = false;
    const auto siguiente = [&] {
        hay = en < texto.size();
        if (hay)
            letra = texto[en++];
    };
    siguiente();

    while (hay && (EsBlanco(letra) || EsSalto(letra)))
        siguiente();

    GameState leido;
    for (std::size_t i = 0; i < GameState::campos.size(); ++i) {
        if (i > 0) {
            bool coma = false;
            // Between fields, any run of blanks and line breaks may appear, with at most one
            // comma. "1 ,2" reads, but in "1,,2" the second comma is left as the next field's
            // first letter, and that field then fails for want of digits.
            while (hay && (EsBlanco(letra) || EsSalto(letra) || (letra == ',' && !coma))) {
                coma = coma || letra == ',';
                siguiente();
            }
        }
        const bool negativo = hay && letra == '-';
        if (negativo)
            siguiente();
        int valor = 0;
        int digitos = 0;
        for (; hay && letra >= '0' && letra <= '9'; siguiente(), ++digitos) {
            valor = valor * 10 + (letra - '0');
            // This limit keeps the int from overflowing; 32768 is let through so that -32768
            // reads, and the later test rejects it when positive.
            if (valor > 32768)
                return std::nullopt;
        }
        if (digitos == 0)
            return std::nullopt;
        if (negativo)
            valor = -valor;
        if (valor > 32767)
            return std::nullopt;
        // "12abc" or "1.5" is no whole number.
        if (hay && !EsSeparador(letra))
            return std::nullopt;
        leido.*GameState::campos[i] = std::int16_t(valor);
    }
    if (!EsLugar(leido.lugar))
        return std::nullopt;
    return leido;
}

std::optional<GameState> LeerPartida(Almacen& almacen)
{
    const std::optional<std::string> texto = almacen.Leer();
    return texto ? LeerPartida(*texto) : std::nullopt;
}

bool Juego::Guardar()
{
    const bool guardada = almacen.Guardar(TextoPartida(estado));
    ventana.AnadirLinea(guardada ? historia.textos.guardada : historia.textos.noGuardada);
    return guardada;
}

bool Juego::Cargar()
{
    const std::optional<GameState> leido = LeerPartida(almacen);
    if (!leido) {
        ventana.AnadirLinea(historia.textos.noCargada);
        return false;
    }

    estado = *leido;
    ventana.VaciarLista();
    ventana.PonerOrdenes({});
    MostrarFotosDelLugar();
    // Only the pictures show it: a screen reader hears it, and where.
    ventana.Decir(catalogo.Traducir(historia.textos.cargada));
    ventana.Decir(NombreLugar());
    return true;
}

bool Juego::Reanudar(std::string_view partida)
{
    const std::optional<GameState> leido = LeerPartida(partida);
    if (!leido)
        return false;
    estado = *leido;
    MostrarFotosDelLugar();
    return true;
}
