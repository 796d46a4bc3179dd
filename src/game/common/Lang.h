#pragma once
// The one text lookup of the game code: lang(u"200700") is the language table's text of that
// id (Config::getLanguage: a missing id gives "error id_<id>" and is noted). Before any
// configuration is set (early start-up, tests that load none) it gives the id itself, so a
// message stays traceable to its text.
#include "rt/String.h"
#include "rt/Value.h"

namespace game::common {

rt::String lang(const rt::String& id);

// The configuration's style of that name (Config::getStyle), or null before any configuration
// is set.
rt::Value style(const rt::String& name);

}  // namespace game::common
