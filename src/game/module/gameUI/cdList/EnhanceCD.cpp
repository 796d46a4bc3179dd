/*
 * Configures the shared cool-down widget for strengthening through a constant traits table, and
 * sends both a new record and a tick through setLeftTime and then review, so the announced seconds
 * and the drawn line change together.
 */
#include "game/module/gameUI/cdList/EnhanceCD.h"

#include "game/common/WindowName.h"
#include "game/module/feature/FeatureViewKey.h"
#include "game/module/item/ItemOpener.h"
#include "game/vo/main/CoolDownSimpleVO.h"

namespace game::module::gameUI::cdList {

RT_DEFINE_CLASS(EnhanceCD, "game.module.gameUI.cdList.EnhanceCD") { c.constructible(); }

using vo::main::CoolDownSimpleVO;

namespace {
// Values are matched by position, so none can be dropped from the middle without shifting the ones
// after it.
const CDWidget::Traits kTraits{u"enhance",
                           u"enhance",
                           feature::FeatureViewKey::CD_ITEM,
                           CoolDownSimpleVO::ENHANCE_TYPE,
                           u"200421",
                           u"200400",
                           u"200422",
                           u"200420",
                           u"",
                           u"enhanceCDUpdate"};
}  // namespace

EnhanceCD::EnhanceCD() : CDWidget(kTraits) {}

void EnhanceCD::openWindow() { item::showItem(common::WindowName::ITEM_STRENGTHEN_TAB); }

void EnhanceCD::update(const rt::Value& value) {
    const auto record = value.as<CoolDownSimpleVO>();
    // timerSteps comes first because setLeftTime is given _leftTime as that call leaves it.
    timerSteps(record);
    _coolDownSimpleVO = record;
    setLeftTime(_leftTime);
    review();
}

void EnhanceCD::onTick() {
    setLeftTime(_leftTime - 1);
    review();
}

}  // namespace game::module::gameUI::cdList
