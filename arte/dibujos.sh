# Sourced by arte/regenerar.sh, arte/rotular.sh and scripts/web.sh: the list
# of pictures, how a drawing is put together, and how the desktop's file is
# drawn from it.
arte=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# The rows of arte/ficheros.txt, its notes left out: drawing, file, width, height.
ficheros() { grep -v -e '^#' -e '^$' "$arte/ficheros.txt"; }

# The languages besides Spanish, as po/LINGUAS names them.
idiomas() { grep -v -e '^#' -e '^$' "$arte/../po/LINGUAS"; }

# The drawing's source; in a language of po/LINGUAS, with its lettering as
# po/LL.po translates it, merged by itstool with the rules that xgettext
# extracted it by (the XML declaration itstool adds left out).
rotulado() {
  local fuente=$arte/dibujos/$1.svg
  if [ -z "${2:-}" ]; then
    cat "$fuente"
    return
  fi
  local mo
  mo=$(mktemp)
  msgfmt -o "$mo" "$arte/../po/$2.po"
  itstool -i "$arte/../po/dibujos.its" -m "$mo" -l "$2" -o "$mo.svg" "$fuente"
  tail -n +2 "$mo.svg"
  rm -f "$mo" "$mo.svg"
}

# Each face of the lettering followed by its fallback, for the scripts it
# lacks, as presentacion/respaldos.inc names it: sed's expressions.
respaldos() {
  sed -n 's/^{"\([^"]*\)", "\([^"]*\)"},$/s|font-family="\1"|font-family="\1, \2"|;s|font-family:'"'\\1'|font-family:'\\1', '\\2'|;/p" \
    "$arte/../presentacion/respaldos.inc"
}

# The drawing, whole, in Spanish or in the language given: the shared
# palette and pieces go where it says <!--#comun-->, and its faces are
# followed by their fallbacks.
armar() { rotulado "$1" "${2:-}" | sed -e "/<!--#comun-->/{r $arte/piezas/comun.svg" -e 'd}' | sed -e "$(respaldos)"; }

# Whether the language draws the drawing its own way: it translates some
# of its lettering.
propio() { ! cmp -s <(rotulado "$1" "$2") "$arte/dibujos/$1.svg"; }

# The drawing in a language (none for Spanish) as the desktop's picture
# `destino`, a JPEG or a BMP, and its "@2x" twin: rendered at eight times
# its size and scaled down, for smooth edges.
dibujar() {
  local dibujo=$1 idioma=$2 destino=$3 ancho=$4 alto=$5 escala salida formato temporal
  temporal=$(mktemp -d)
  armar "$dibujo" "$idioma" > "$temporal/dibujo.svg"
  rsvg-convert -w $((ancho * 8)) -h $((alto * 8)) "$temporal/dibujo.svg" -o "$temporal/dibujo.png"
  mkdir -p "$(dirname "$destino")"
  for escala in 1 2; do
    salida=$destino
    [ "$escala" = 1 ] || salida=${salida%.*}@2x.${salida##*.}
    case $salida in
      *.bmp) formato=(-type TrueColor "BMP3:$salida") ;;
      *)     formato=(-sampling-factor 1x1 -quality 92 "$salida") ;;
    esac
    # The "convert" first on PATH may not be ImageMagick.
    /usr/bin/convert "$temporal/dibujo.png" -background white -alpha remove -alpha off \
      -resize "$((ancho * escala))x$((alto * escala))!" -strip "${formato[@]}"
  done
  rm -rf "$temporal"
}
