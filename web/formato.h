#pragma once

// The page generator's formatter. std::format is not there yet: Debian's
// emscripten ships libc++ 13, which leaves <format> out as unfinished, and
// its g++ 12 lacks it too.

#include <initializer_list>
#include <string>
#include <string_view>

// `plantilla` with each "{}" (or "{N}", by number) replaced by the values
// in turn; "{{" and "}}" stand for braces.
std::string F(std::string_view plantilla, std::initializer_list<std::string> valores);

std::string N(long long numero);
