#include "game/module/achievement/finding/FindingToolTip.h"

#include "game/common/Common.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/vo/information/finding/FindingSimpleVO.h"

namespace game::module::achievement::finding {

RT_DEFINE_CLASS(FindingToolTip, "game.module.achievement.finding.FindingToolTip") {}

void FindingToolTip::onCreated(Token) {
    if (const auto& manager = common::Common::ui()) manager->addToView3Layer(self<FindingToolTip>());
}

void FindingToolTip::selectChange(const rt::Ref<vo::information::finding::FindingSimpleVO>& value) {
    _current = value;
    if (!value) return;
    initOption();
}

}  // namespace game::module::achievement::finding
