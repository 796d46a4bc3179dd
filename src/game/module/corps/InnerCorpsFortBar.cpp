#include "game/module/corps/InnerCorpsFortBar.h"

namespace game::module::corps {

RT_DEFINE_CLASS(InnerCorpsFortBar, "game.module.corps.InnerCorpsFortBar") { c.constructible(); }

InnerCorpsFortBar::InnerCorpsFortBar() = default;
InnerCorpsFortBar::~InnerCorpsFortBar() = default;

}  // namespace game::module::corps
