#!/usr/bin/python3
"""Reduces each face of the page to the characters it shows, as WOFF2.

  caras.py SITIO

reads SITIO/caras.txt from the page's generator, one row a face: its
fontconfig pattern, the file to make, the characters to keep (U+XXXX and
U+XXXX-YYYY, by commas) and, for a fallback, the pattern of the face it
stands behind, whose own characters it leaves to that face. A browser draws
a letter and its marks in one face, so the fallback keeps the combining
marks too, and takes those it lacks from the face. A file is made from every
row that names it. A fallback left with nothing to draw is not made, and its
@font-face goes from SITIO/estilo.css: no page asks for it.
"""
import re
import subprocess
import sys
import tempfile
import unicodedata
from collections import defaultdict

from fontTools import subset
from fontTools.merge import Merger
from fontTools.ttLib import TTFont


def Fichero(patron):
    return subprocess.run(['fc-match', '-f', '%{file}', patron], check=True, capture_output=True,
                          text=True).stdout


def Caracteres(lista):
    caracteres = set()
    for rango in lista.split(','):
        desde, _, hasta = rango.removeprefix('U+').partition('-')
        caracteres.update(range(int(desde, 16), int(hasta or desde, 16) + 1))
    return caracteres


def Marca(c):
    return unicodedata.category(chr(c)).startswith('M')


def Reducir(origen, caracteres, destino):
    cara = subset.load_font(origen, opciones)
    reductor = subset.Subsetter(opciones)
    reductor.populate(unicodes=caracteres)
    reductor.subset(cara)
    subset.save_font(cara, destino, opciones)


opciones = subset.Options(hinting=False, desubroutinize=True)
sitio = sys.argv[1]
origenes = {}
letras = defaultdict(set)
prestadas = defaultdict(lambda: defaultdict(set))  # the marks a fallback takes, by the face's file
with open(f'{sitio}/caras.txt', encoding='utf-8') as filas:
    for fila in filas:
        patron, destino, unicodes, *delante = fila.rstrip('\n').split('\t')
        origenes[destino] = Fichero(patron)
        pedidos = Caracteres(unicodes)
        if delante:
            cara = Fichero(delante[0])
            suyos = set(TTFont(cara).getBestCmap())
            pedidos -= {c for c in suyos if not Marca(c)}
            faltan = {c for c in pedidos if Marca(c) and c in suyos} - set(TTFont(origenes[destino]).getBestCmap())
            prestadas[destino][cara] |= faltan
            pedidos -= faltan
        letras[destino] |= pedidos

with open(f'{sitio}/estilo.css', encoding='utf-8') as css:
    hoja = css.read()
for destino, pedidos in letras.items():
    if not pedidos:
        hoja = re.sub(r'@font-face\{[^}]*url\(' + re.escape(destino) + r'\)[^}]*\}\n', '', hoja)
        continue
    with tempfile.TemporaryDirectory() as temporal:
        partes = [f'{temporal}/0.otf']
        Reducir(origenes[destino], pedidos, partes[0])
        for cara, marcas in prestadas[destino].items():
            if marcas:
                partes.append(f'{temporal}/{len(partes)}.otf')
                Reducir(cara, marcas, partes[-1])
        unida = Merger().merge(partes) if len(partes) > 1 else TTFont(partes[0])
        unida.flavor = 'woff2'
        unida.save(f'{sitio}/{destino}')
with open(f'{sitio}/estilo.css', 'w', encoding='utf-8') as css:
    css.write(hoja)
