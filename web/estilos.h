#pragma once

// The page's styles from the windows' table: each control's box and face
// in twips, scaled as one with its view where the browser's window lets
// every view fit.

#include <string>

// The media query of the windows fitted to the browser's window; elsewhere
// the controls are reflowed (web/reflujo.h).
std::string Ajustable();

std::string Disposicion();
