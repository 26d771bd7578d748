#pragma once

#include <string>
#include <string_view>
#include <vector>

// What the environment says about the language of messages.
struct EntornoDeIdioma {
    std::string_view language;   // LANGUAGE, a list such as "pt_BR:en"
    std::string_view lcAll;      // LC_ALL
    std::string_view lcMessages; // LC_MESSAGES
    std::string_view lang;       // LANG

    // This process's own.
    static EntornoDeIdioma DelProceso();
};

// The catalogs to look for, best first, as GNU gettext looks: LANGUAGE's
// list, unless the locale is C or POSIX; else the locale of LC_ALL,
// LC_MESSAGES or LANG, the first one set. Each name comes with its broader
// forms: "en_GB.UTF-8" gives "en_GB.UTF-8", "en_GB" and "en". The list ends
// where Spanish, the game's own language, is asked for, and at a "C" in
// LANGUAGE: an empty list means Spanish. A name with a "/" is passed over.
std::vector<std::string> IdiomasPedidos(const EntornoDeIdioma& entorno);
