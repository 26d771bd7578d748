#pragma once

// What the page's scripts read, as JSON written with JavaScript's own
// writer: the element ids, the game's inputs, the languages, and the
// messages the page says when its game fails to load. The page carries
// them in its one JSON script, which the scripts find by its type.

#include "web/idiomas.h"
#include "web/vistas.h"

#include <string>

// The message box's button that loads the game again, in Spanish.
std::u16string_view Reintentar();

// The ids as one JSON object: by view, then by what follows the view's
// name; the page's own under "pagina", by themselves.
std::string JsonDeIds(const Ids& ids);

// A page's data: its language's tag and catalog, every language's page,
// the ids, the inputs by name, and its own messages in its language.
std::string JsonDePagina(const std::vector<Idioma>& idiomas, const Idioma& actual, const Ids& ids);
