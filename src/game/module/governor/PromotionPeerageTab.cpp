#include "game/module/governor/PromotionPeerageTab.h"

#include "rt/Point.h"

namespace game::module::governor {

RT_DEFINE_CLASS(PromotionPeerageTab, "game.module.governor.PromotionPeerageTab") {}

PromotionPeerageTab::PromotionPeerageTab() { setName(u"promotionPeerageTab"); }
PromotionPeerageTab::~PromotionPeerageTab() = default;

}  // namespace game::module::governor
