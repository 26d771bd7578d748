#pragma once

#include <string>

class QCoreApplication;

// Qt's own texts in the game's language, as the game's are: in Spanish a
// message box says "Aceptar", a command box's menu "Deshacer" (without Qt's
// translations on the system they stay in English). `idioma` names the
// catalog's language as its folder does, "en"; empty, Spanish. It becomes
// the default locale too, which screen readers are told, so that they read
// with the right voice.
void TraducirQt(QCoreApplication& aplicacion, const std::string& idioma = {});
