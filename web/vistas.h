#pragma once

// The four windows as the page's views, in HTML, from the windows' table.

#include "presentacion/pantallas.h"
#include "web/dibujos.h"
#include "web/idiomas.h"

#include <map>
#include <span>
#include <string>

// The windows, in the page's order.
std::span<const Pantalla* const> Pantallas();

// Every element id of the views, by view and by what follows the view's
// name in it: "ordenes" gives "Primero-ordenes", "ordenes-envio" its form;
// the view's own is "vista".
using Ids = std::map<std::string, std::map<std::string, std::string>>;

// A control's element id: "Primero-ordenes".
std::string Id(const Pantalla& pantalla, std::string_view nombre);

// The view's HTML in `idioma`, whose menus offer the other `idiomas`;
// `ids` takes the ids it gives.
std::string Vista(const Pantalla& pantalla, const Dibujos& dibujos, const Idioma& idioma,
    std::span<const Idioma> idiomas, Ids& ids);

// The text a control shows, in `idioma`; the game fills the message list
// and the command box, and pictures show none.
std::u16string Mostrado(const Pantalla& pantalla, const Control& control, const Idioma& idioma);
