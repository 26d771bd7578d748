# Extracts po/talpin.pot from the code with xgettext.
#   cmake -DRAIZ=<sources> -DTRABAJO=<scratch folder> -DXGETTEXT=<xgettext>
#         -DVERSION=<version> -DCOMPROBAR=<ON|OFF> -P plantilla.cmake
# Texts are marked Texto(u"..."), the phrase table's orders Orden(u"..."),
# the terminal's commands' names Comando("...");
# the desktop entry's and the metainfo's are found by xgettext's own rules,
# the drawings' lettering by po/dibujos.its.
# xgettext joins no adjacent u"..." pieces and sees no fixed context, so it
# reads a copy of each file, line for line the same, with plain "..." strings
# and every order given its context. With COMPROBAR it only checks that the
# committed template is the one the code gives.
cmake_minimum_required(VERSION 3.25)

set(carpetas core world plataforma presentacion texto ui screens app web)
set(plantilla ${RAIZ}/po/talpin.pot)

# The contexts the game looks orders and commands up with, from where the
# game says them.
foreach(marca Orden Comando)
  file(STRINGS ${RAIZ}/core/catalogo.h linea REGEX "contexto${marca} = u\"[^\"]+\"")
  string(REGEX REPLACE ".*contexto${marca} = u\"([^\"]+)\".*" "\\1" contexto${marca} "${linea}")
endforeach()

file(REMOVE_RECURSE ${TRABAJO})
set(ficheros)
foreach(carpeta IN LISTS carpetas)
  file(GLOB encontrados RELATIVE ${RAIZ} ${RAIZ}/${carpeta}/*.h ${RAIZ}/${carpeta}/*.cpp)
  list(APPEND ficheros ${encontrados})
endforeach()
list(SORT ficheros)
foreach(fichero IN LISTS ficheros)
  file(READ ${RAIZ}/${fichero} codigo)
  string(REGEX REPLACE "([^A-Za-z0-9_])Orden\\(u\"" "\\1Orden(\"${contextoOrden}\", \"" codigo "${codigo}")
  string(REGEX REPLACE "([^A-Za-z0-9_])Comando\\(\"" "\\1Comando(\"${contextoComando}\", \"" codigo "${codigo}")
  string(REGEX REPLACE "([^A-Za-z0-9_])u\"" "\\1\"" codigo "${codigo}")
  file(WRITE ${TRABAJO}/${fichero} "${codigo}")
endforeach()

execute_process(
  COMMAND ${XGETTEXT} --language=C++ --from-code=UTF-8 --keyword --keyword=Texto
          "--keyword=Orden:1c,2,\"An order the player types. Each word must occur in what is typed: a blank after every word but the last. Use the verbs and nouns the translated answers show.\""
          "--keyword=Comando:1c,2,\"A command of the terminal, typed after a colon: one word, no blanks. Its Spanish name works too.\""
          --add-comments=Translators: --add-location=file
          --package-name=talpin --package-version=${VERSION} --copyright-holder=Trombulix\ Juegos
          --msgid-bugs-address=talpin@example.org
          --directory=${TRABAJO} --output=${TRABAJO}/talpin.pot ${ficheros}
  RESULT_VARIABLE fallo)
if(fallo)
  message(FATAL_ERROR "xgettext failed")
endif()

# The desktop entry and the AppStream metainfo, by xgettext's own rules for
# them; the build merges their translations back with msgfmt.
file(GLOB escritorio RELATIVE ${RAIZ} ${RAIZ}/escritorio/*.in)
list(SORT escritorio)
execute_process(
  COMMAND ${XGETTEXT} --join-existing --from-code=UTF-8 --add-location=file
          --directory=${RAIZ} --output=${TRABAJO}/talpin.pot ${escritorio}
  RESULT_VARIABLE fallo)
if(fallo)
  message(FATAL_ERROR "xgettext failed on escritorio/")
endif()

# The lettering of the drawings, which arte/dibujos.sh draws in each language.
file(GLOB dibujos RELATIVE ${RAIZ} ${RAIZ}/arte/dibujos/*.svg)
list(SORT dibujos)
execute_process(
  COMMAND ${XGETTEXT} --join-existing --from-code=UTF-8 --add-location=file --its=${RAIZ}/po/dibujos.its
          --directory=${RAIZ} --output=${TRABAJO}/talpin.pot ${dibujos}
  RESULT_VARIABLE fallo)
if(fallo)
  message(FATAL_ERROR "xgettext failed on arte/dibujos/")
endif()

# The date of extraction alone is no change.
function(sin_fecha fichero salida)
  file(READ ${fichero} texto)
  string(REGEX REPLACE "\"POT-Creation-Date: [^\"]*\"\n" "" texto "${texto}")
  set(${salida} "${texto}" PARENT_SCOPE)
endfunction()
sin_fecha(${TRABAJO}/talpin.pot nueva)
set(vieja)
if(EXISTS ${plantilla})
  sin_fecha(${plantilla} vieja)
endif()
if(nueva STREQUAL vieja)
  return()
endif()
if(COMPROBAR)
  message(FATAL_ERROR "po/talpin.pot is not the template that the code gives: build the target plantilla")
endif()
file(COPY_FILE ${TRABAJO}/talpin.pot ${plantilla})
message(STATUS "po/talpin.pot written")
