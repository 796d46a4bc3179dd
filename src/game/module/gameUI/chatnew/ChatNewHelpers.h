#pragma once
// The small helpers the chat window's files share (ChatNew.cpp defines them).
#include "rt/String.h"

namespace game::module::gameUI::chatnew::chatnewhelpers {

// The text of that language id, the id itself without the language table.
rt::String lang(const char16_t* id);

}  // namespace game::module::gameUI::chatnew::chatnewhelpers
