#pragma once

// The page's own names, outside the windows' table: the ids of its elements
// beside the views, and its inputs to the game beside the game window's
// controls. Written here alone: the generator writes them into each page
// for its scripts and styles, and into ids.mjs for the tests; the page's
// game reads its inputs by them.

#include <string_view>

namespace idPropio {
inline constexpr std::string_view anuncio = "anuncio"; // each answer, whole, for a screen reader
inline constexpr std::string_view aviso = "aviso";     // the message box
inline constexpr std::string_view avisoTitulo = "aviso-titulo";
inline constexpr std::string_view avisoTexto = "aviso-texto";
inline constexpr std::string_view avisoAceptar = "aviso-aceptar";
inline constexpr std::string_view avisoReintentar = "aviso-reintentar";
inline constexpr std::string_view fichero = "fichero-partida"; // "Subir partida"'s file chooser
inline constexpr std::string_view todos[]
    = {anuncio, aviso, avisoTitulo, avisoTexto, avisoAceptar, avisoReintentar, fichero};
} // namespace idPropio

namespace entrada {
inline constexpr std::string_view empezar = "empezar";   // the first "Juego"
inline constexpr std::string_view arriba = "arriba";     // Up in the command box
inline constexpr std::string_view abajo = "abajo";       // Down
inline constexpr std::string_view descargar = "descargar"; // the title's menu items
inline constexpr std::string_view subir = "subir";
inline constexpr std::string_view reanudar = "reanudar"; // a tab brought back
inline constexpr std::string_view todas[] = {empezar, arriba, abajo, descargar, subir, reanudar};
} // namespace entrada
