#!/usr/bin/env python3
# Pseudo-languages that stand for the hard cases a translator may bring,
# made from a catalog whose every msgstr is its msgid (msgen's output):
#   largo     every text longer (each vowel and r doubled, about 40% in
#             Spanish) and every letter that has one accented;
#   cirilico  every Latin letter written in Cyrillic, orders too, each
#             letter alone as ICU's Latin-Cyrillic writes it, so that a
#             letter's case maps to the same letter's.
# The placeholders (%1, %s), the access keys (&) and the escapes stay.
#   seudoidioma.py MODO ENTRADA.po SALIDA.po
#   seudoidioma.py MODO --guion ENTRADA.txt SALIDA.txt [CODIGO]
# The second writes a transcript of tests/partidas/ in the pseudo-language:
# its answers as the catalog writes them, its orders typed in lower case,
# the ":" commands and the comments as they are; with the catalog's CODIGO,
# it starts with the line that plays it in that catalog.
import re
import subprocess
import sys
import unicodedata

DATOS_UNICODE = '/usr/share/unicode/UnicodeData.txt'
LATINAS = [chr(c) for c in range(ord('a'), ord('z') + 1)]
LATINAS += [letra.upper() for letra in LATINAS]
# What a text holds that is not its words: escapes, placeholders, access keys.
INTOCABLE = re.compile(r'\\.|%[0-9]+|%s|&')


def acentuadas():
    """Each Latin letter's first accented letter in Latin-1 and Latin
    Extended-A, by Unicode's canonical decompositions."""
    tabla = {}
    with open(DATOS_UNICODE, encoding='ascii') as datos:
        for linea in datos:
            campos = linea.split(';')
            codigo = int(campos[0], 16)
            partes = campos[5].split()
            if not 0xC0 <= codigo <= 0x17F or len(partes) != 2 or partes[0].startswith('<'):
                continue
            base = chr(int(partes[0], 16))
            if base in LATINAS:
                tabla.setdefault(base, chr(codigo))
    return tabla


def cirilicas():
    """Each Latin letter as ICU's Latin-Cyrillic transliteration writes it alone."""
    salida = subprocess.run(['uconv', '-x', 'Latin-Cyrillic'], input='\n'.join(LATINAS), capture_output=True,
                            text=True, check=True).stdout.split('\n')
    return dict(zip(LATINAS, salida))


def Doblada(letra):
    return unicodedata.normalize('NFD', letra)[0] in 'aeiourAEIOUR'


def Convertidor(modo):
    if modo == 'largo':
        tabla = acentuadas()
        return lambda texto: ''.join(tabla.get(c, c) * (2 if Doblada(c) else 1) for c in texto)
    if modo == 'cirilico':
        tabla = cirilicas()
        # Accents stay as combining marks on the Cyrillic letter.
        return lambda texto: unicodedata.normalize(
            'NFC', ''.join(tabla.get(c, c) for c in unicodedata.normalize('NFD', texto)))
    raise SystemExit(f'unknown pseudo-language {modo}')


def Convertir(texto, convertir):
    """Converts the words of a PO string's body, leaving what INTOCABLE matches."""
    partes, fin = [], 0
    for intocable in INTOCABLE.finditer(texto):
        partes += [convertir(texto[fin:intocable.start()]), intocable.group()]
        fin = intocable.end()
    return ''.join(partes + [convertir(texto[fin:])])


def Catalogo(entrada, salida, convertir):
    en_msgstr = cabecera = False
    anterior = ''
    with open(entrada, encoding='utf-8') as po:
        lineas = po.readlines()
    with open(salida, 'w', encoding='utf-8') as nuevo:
        for linea in lineas:
            if linea.startswith(('msgstr', 'msgid', 'msgctxt', '#')) or not linea.strip():
                en_msgstr = linea.startswith('msgstr')
                # The header: the msgstr of the one empty msgid.
                cabecera = en_msgstr and anterior.strip() == 'msgid ""'
            anterior = linea
            if en_msgstr and not cabecera:
                inicio = linea.index('"')
                linea = linea[:inicio + 1] + Convertir(linea[inicio + 1:linea.rindex('"')], convertir) + '"\n'
            nuevo.write(linea)


def Guion(entrada, salida, convertir, codigo=None):
    with open(entrada, encoding='utf-8') as guion, open(salida, 'w', encoding='utf-8') as nuevo:
        if codigo:
            nuevo.write(f'$ LANGUAGE={codigo} LANG=es_ES.UTF-8\n')
        estado = False
        for linea in guion:
            if linea.startswith('> '):
                # What ":estado" prints is the game's state as data: numbers and file names.
                estado = linea.strip() == '> :estado'
                if not linea.startswith('> :'):
                    linea = '> ' + convertir(linea[2:].lower())
            elif not linea.startswith(('#', '$')) and not estado:
                linea = convertir(linea)
            nuevo.write(linea)


if __name__ == '__main__':
    modo, *resto = sys.argv[1:]
    if resto[0] == '--guion':
        Guion(*resto[1:3], Convertidor(modo), *resto[3:])
    else:
        Catalogo(resto[0], resto[1], Convertidor(modo))
