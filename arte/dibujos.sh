# Sourced by arte/regenerar.sh and scripts/web.sh: the list of pictures and
# how a drawing is put together.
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
