#!/usr/bin/env bash
# Builds the browser edition with Debian's emscripten: the static site in
# build-web/, which any static host serves as it is, and
# build-web/talpin-texto.js, the terminal game for node. The C++ is built in
# build-emscripten/.
#   bash scripts/web.sh [CARPETA CATALOGOS]
# writes the site into CARPETA instead, in the languages of the compiled
# catalogs in CATALOGOS (LL/ folders, as build-emscripten/locale/ holds
# them) too: the pseudo-language, for the tests.
set -euo pipefail
cd "$(dirname "$0")/.."

# emscripten; unicode-data, whose case folding the game's is made from;
# fonttools and brotli reduce the faces to the characters they
# show as WOFF2, with Debian's python3 (not one first on PATH without them);
# fontconfig finds their files; librsvg, scour and ImageMagick make and
# check the pictures, whose lettering is in the free faces too; gettext
# compiles the catalogs, and with itstool letters the drawings in each
# language.
bash scripts/instalar-paquetes.sh emscripten unicode-data gettext itstool python3-fonttools python3-brotli fontconfig \
  librsvg2-bin scour imagemagick $(sed -n '/^# Free faces/,/^#/{/^[^#]/p}' scripts/debian-packages.txt)
# emcc finds its acorn module only there.
export NODE_PATH=/usr/share/nodejs

emcmake cmake -S . -B build-emscripten -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel
cmake --build build-emscripten -j 2

sitio=${1:-build-web}
rm -rf "$sitio"
mkdir -p "$sitio"/graficos "$sitio"/recursos "$sitio"/caras "$sitio"/iconos "$sitio"/locale
# The catalogs of po/LINGUAS, compiled by the build: the page is written in
# each language, the node game reads them whole, and the page's game its
# own, pagina.mo.gz.
for idioma in $(grep -v '^#' po/LINGUAS); do
  cp -r build-emscripten/locale/"$idioma" "$sitio"/locale/
done
if [ -n "${2:-}" ]; then
  cp -r "$2"/*/ "$sitio"/locale/
fi
# The drawings that each language letters its own way, which its page shows
# instead of the Spanish ones.
. arte/dibujos.sh
temporal=$(mktemp -d)
trap 'rm -rf "$temporal"' EXIT
for idioma in $(idiomas); do
  for dibujo in $(ficheros | awk '{ print $1 }' | sort -u); do
    if propio "$dibujo" "$idioma"; then
      echo "$idioma $dibujo"
    fi
  done
done > "$temporal/propios.txt"
node build-emscripten/web/talpin_pagina.js "$sitio" arte/ficheros.txt "$temporal/propios.txt" web/estilo.css \
  web/movil.css escritorio/org.example.talpin.desktop.in web/datos.js web/idioma.js web/instantanea.js -- \
  web/partida.js web/menu.js web/aviso.js web/vistas.js web/respuesta.js web/carga.js web/juego.js web/pagina.js
cp build-emscripten/web/talpin.js "$sitio"/
# A server that compresses nothing sends the WebAssembly as the site keeps
# it: gzip'd, the page inflates it.
gzip -9n < build-emscripten/web/talpin.wasm > "$sitio"/talpin.wasm.gz
cp build-emscripten/web/talpin-texto.js "$sitio"/
cp web/iconos/*.png escritorio/iconos/talpin-48.png "$sitio"/iconos/

# Each face the layouts use, reduced to the characters the page shows in it,
# and its fallback to those of them that it lacks.
/usr/bin/python3 web/caras.py "$sitio"
rm "$sitio/caras.txt"

# Each picture, drawn from arte/ as SVG (a language's own, lettered in it):
# cairo writes the lettering as outlines, so the pictures need none of the
# page's faces, and flattens the styles; scour makes it small. cairo fades a shape through a mask measured
# on the shape's bounds, which a straight line across or down has no room
# in: measured on the picture's, the line stays. The result must look as the
# drawing does, with no text left: drawn both at twice the size, at most one
# pixel in a thousand may differ by a tenth or more.
while IFS=$'\t' read -r dibujo ancho alto foto idioma; do
  armar "$dibujo" "$idioma" > "$temporal/dibujo.svg"
  mkdir -p "$(dirname "$sitio/$foto")"
  rsvg-convert -f svg -w "$ancho" -h "$alto" "$temporal/dibujo.svg" \
    | sed 's/<mask id="\([^"]*\)">/<mask id="\1" maskUnits="userSpaceOnUse">/' \
    | scour -q --set-precision=4 --enable-id-stripping --shorten-ids --create-groups --enable-comment-stripping \
      --remove-descriptive-elements --strip-xml-prolog --no-line-breaks > "$sitio/$foto"
  for svg in "$temporal/dibujo.svg" "$sitio/$foto"; do
    rsvg-convert -w $((ancho * 2)) -h $((alto * 2)) "$svg" -o "$svg.png"
  done
  distintos=$(/usr/bin/compare -metric AE -fuzz 10% "$temporal/dibujo.svg.png" "$sitio/$foto.png" null: 2>&1 || true)
  rm "$sitio/$foto.png"
  if ! [[ $distintos =~ ^[0-9]+$ ]] || [ "$distintos" -gt $((ancho * alto * 4 / 1000)) ] || grep -q '<text' "$sitio/$foto"; then
    echo "$foto does not look as arte/dibujos/$dibujo.svg does ($distintos pixels differ), or keeps text" >&2
    exit 1
  fi
done < "$sitio/dibujos.txt"
rm "$sitio/dibujos.txt"

# The service worker caches every file of the page (the node game with its
# catalogs and the ids for the tests aside), index.html as "./", each
# language's own files only for that language's page (idiomas.json, from
# the generator), and not the manifest's icons, which the browser fetches
# to install the page and keeps itself; its version is a digest of them
# all, so any change makes a new one.
propios=$(node -p "Object.values(require('./$sitio/idiomas.json')).flat().join('\n')")
iconos=$(node -p "JSON.parse(require('fs').readFileSync('$sitio/manifest.webmanifest')).icons
  .map((icono) => icono.src).join('\n')")
idiomas=$(cat "$sitio/idiomas.json")
rm "$sitio/idiomas.json"
ficheros=$(cd "$sitio" && find . -type f ! -name talpin-texto.js ! -name '*.mo' ! -name ids.mjs | sed 's|^\./||' \
  | LC_ALL=C sort)
version=$(cd "$sitio" && sha256sum $ficheros | sha256sum | cut -c1-16)
lista=$(for f in $ficheros; do
  [ "$f" = index.html ] || grep -qxF "$f" <<< "$propios"$'\n'"$iconos" || printf '"%s",' "$f"
done)
sed -e "s|@VERSION@|talpin-$version|" -e "s|@IDIOMAS@|$idiomas|" -e "s|@FICHEROS@|${lista%,}|" web/sw.js \
  > "$sitio/sw.js"
echo "$sitio/ (version $version) and $sitio/talpin-texto.js"
