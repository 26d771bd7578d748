#!/usr/bin/env python3
# Writes the table of Unicode's full case folding for core/plegado.cpp, from
# the Unicode Character Database (Debian's unicode-data), at build time:
#   plegado.py CaseFolding.txt SpecialCasing.txt SALIDA.cpp
# The common and full foldings (statuses C and F) go in; the Turkic ones
# (T) apart, with the languages whose I lower-cases as they fold it.
import sys


def Entradas(fichero):
    """Each line's fields, without its comment."""
    with open(fichero, encoding='utf-8') as datos:
        for linea in datos:
            campos = [campo.strip() for campo in linea.split('#')[0].split(';')]
            if len(campos) > 1:
                yield campos


def Puntos(texto):
    return [int(punto, 16) for punto in texto.split()]


def Tramos(simples):
    """Runs of letters one or two apart that fold by the same distance."""
    tramos = []
    for letra in sorted(simples):
        diferencia = simples[letra] - letra
        if tramos:
            primera, cuantas, paso, suya = tramos[-1]
            seguida = letra - primera in (1, 2) if cuantas == 1 else letra == primera + cuantas * paso
            if suya == diferencia and seguida and cuantas < 255:
                tramos[-1] = [primera, cuantas + 1, letra - primera if cuantas == 1 else paso, diferencia]
                continue
        tramos.append([letra, 1, 1, diferencia])
    return tramos


def Utf16(puntos):
    assert all(punto < 0xD800 for punto in puntos), 'a full folding outside the BMP'
    return 'u"' + ''.join(f'\\u{punto:04X}' for punto in puntos) + '"'


def main(plegado, especiales, salida):
    simples, largas, turcas = {}, {}, {}
    version = open(plegado, encoding='utf-8').readline().strip('# \n')
    for codigo, estado, destino, *_ in Entradas(plegado):
        {'C': simples, 'F': largas, 'T': turcas, 'S': {}}[estado][int(codigo, 16)] = Puntos(destino)
    simples = {letra: destino[0] for letra, destino in simples.items()}
    # The languages where the capital I's lower case is their own folding.
    idiomas = sorted({condiciones.split()[0] for codigo, minuscula, _, _, condiciones, *_ in Entradas(especiales)
                      if condiciones and int(codigo, 16) in turcas and Puntos(minuscula) == turcas[int(codigo, 16)]})
    assert idiomas, 'no language folds the Turkic way'

    lineas = [f'// Made by core/plegado.py from {version} of the Unicode Character Database.',
              '#include "core/tabla_plegado.h"', '', 'namespace {', '',
              'constexpr TramoPlegado tramos[] = {']
    lineas += [f'    {{0x{a:04X}, {n}, {p}, {d}}},' for a, n, p, d in Tramos(simples)]
    lineas += ['};', '', 'constexpr PlegadoLargo largas[] = {']
    lineas += [f'    {{0x{letra:04X}, {Utf16(largas[letra])}}},' for letra in sorted(largas)]
    lineas += ['};', '', 'constexpr PlegadoLargo turcas[] = {']
    lineas += [f'    {{0x{letra:04X}, {Utf16(turcas[letra])}}},' for letra in sorted(turcas)]
    lineas += ['};', '', 'constexpr std::string_view idiomas[] = {' + ', '.join(f'"{i}"' for i in idiomas) + '};',
               '', '} // namespace', '',
               'const std::span<const TramoPlegado> tramosPlegado = tramos;',
               'const std::span<const PlegadoLargo> plegadosLargos = largas;',
               'const std::span<const PlegadoLargo> plegadosTurcos = turcas;',
               'const std::span<const std::string_view> idiomasTurcos = idiomas;', '']
    with open(salida, 'w', encoding='utf-8') as cpp:
        cpp.write('\n'.join(lineas))


if __name__ == '__main__':
    main(*sys.argv[1:])
