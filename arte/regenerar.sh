#!/usr/bin/env bash
# Rebuilds every Spanish picture in graficos/ and recursos/, the menu icon in
# escritorio/iconos/ and the browser edition's icons in web/iconos/, from the
# drawings in arte/dibujos/. The other languages' are drawn by the build
# (arte/rotular.sh).
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
. "$raiz/arte/dibujos.sh"

# The drawing tools and the faces of the lettering; gettext and itstool
# letter it in each language. pngquant keeps the icons' soft transparent
# edges in a few colours.
bash "$raiz/scripts/instalar-paquetes.sh" gettext itstool librsvg2-bin imagemagick pngquant \
  $(sed -n '/^# Free faces/,/^#/{/^[^#]/p}' "$raiz/scripts/debian-packages.txt")

temporal=$(mktemp -d)
trap 'rm -rf "$temporal"' EXIT
mkdir -p "$raiz/graficos" "$raiz/recursos"

while read -r dibujo destino ancho alto; do
  dibujar "$dibujo" "" "$raiz/$destino" "$ancho" "$alto"
  echo "$destino"
done < <(ficheros)

# The menu icon: the whole drawing for the scalable size, and the sizes that
# desktops look for first, keeping its transparent corners.
iconos=$raiz/escritorio/iconos
mkdir -p "$iconos"
armar icono > "$iconos/talpin.svg"
for lado in 48 64 128 256; do
  rsvg-convert -w "$lado" -h "$lado" "$iconos/talpin.svg" -o "$iconos/talpin-$lado.png"
  echo "escritorio/iconos/talpin-$lado.png"
done

# The browser edition's icons, at the sizes a web app manifest asks for, in
# 64 colours: the page keeps them for playing offline, a quarter the size.
mkdir -p "$raiz/web/iconos"
for lado in 192 512; do
  rsvg-convert -w "$lado" -h "$lado" "$iconos/talpin.svg" -o "$temporal/icono.png"
  pngquant --strip --force 64 --output "$raiz/web/iconos/talpin-$lado.png" "$temporal/icono.png"
  echo "web/iconos/talpin-$lado.png"
done
