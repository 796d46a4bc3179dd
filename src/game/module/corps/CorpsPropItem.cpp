#include "game/module/corps/CorpsPropItem.h"

namespace game::module::corps {

RT_DEFINE_CLASS(CorpsPropItem, "game.module.corps.CorpsPropItem") { c.constructible(); }

CorpsPropItem::CorpsPropItem() = default;
CorpsPropItem::~CorpsPropItem() = default;

}  // namespace game::module::corps
