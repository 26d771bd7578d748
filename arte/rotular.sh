#!/usr/bin/env bash
# Draws the windows' stored pictures lettered in a language of po/LINGUAS
# into a folder of the build, for recursos/CMakeLists.txt to store:
#   rotular.sh LL CARPETA DIBUJO...
# each drawing named, as po/LL.po letters it, to its file's name and its
# "@2x" twin (CARPETA/hablar.jpg, CARPETA/hablar@2x.jpg).
set -euo pipefail
. "$(dirname "$0")/dibujos.sh"
idioma=$1 carpeta=$2
shift 2
for nombre in "$@"; do
  while read -r dibujo destino ancho alto; do
    if [ "$dibujo" = "$nombre" ] && [[ $destino == recursos/* ]]; then
      dibujar "$dibujo" "$idioma" "$carpeta/$(basename "$destino")" "$ancho" "$alto"
    fi
  done < <(ficheros)
done
