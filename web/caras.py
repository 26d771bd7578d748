#!/usr/bin/python3
"""Reduces each face of the page to the characters it shows, as WOFF2.

  caras.py SITIO

reads SITIO/caras.txt from the page's generator, one row a face: its
fontconfig pattern, the file to make, the characters to keep (U+XXXX and
U+XXXX-YYYY, by commas) and, for a fallback, the pattern of the face it
stands behind, whose own characters it leaves to it. A file is made from
every row that names it. A fallback left with nothing to draw is not made,
and its @font-face goes from SITIO/estilo.css: no page asks for it.
"""
import re
import subprocess
import sys
from collections import defaultdict

from fontTools import subset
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


sitio = sys.argv[1]
origenes = {}
letras = defaultdict(set)
with open(f'{sitio}/caras.txt', encoding='utf-8') as filas:
    for fila in filas:
        patron, destino, unicodes, *delante = fila.rstrip('\n').split('\t')
        pedidos = Caracteres(unicodes)
        if delante:
            pedidos -= set(TTFont(Fichero(delante[0])).getBestCmap())
        origenes[destino] = Fichero(patron)
        letras[destino] |= pedidos

opciones = subset.Options(flavor='woff2', hinting=False, desubroutinize=True)
with open(f'{sitio}/estilo.css', encoding='utf-8') as css:
    hoja = css.read()
for destino, pedidos in letras.items():
    if not pedidos:
        hoja = re.sub(r'@font-face\{[^}]*url\(' + re.escape(destino) + r'\)[^}]*\}\n', '', hoja)
        continue
    cara = subset.load_font(origenes[destino], opciones)
    reductor = subset.Subsetter(opciones)
    reductor.populate(unicodes=pedidos)
    reductor.subset(cara)
    subset.save_font(cara, f'{sitio}/{destino}', opciones)
with open(f'{sitio}/estilo.css', 'w', encoding='utf-8') as css:
    css.write(hoja)
