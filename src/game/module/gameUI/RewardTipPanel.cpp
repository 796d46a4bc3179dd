/*
 * Shows a strip of reward icons under a title, on a background sized to fit them. Both setters
 * take the same path: they hand the rewards to the icon strip, write the title, measure the result
 * in onResize and finish with the inherited init. The order matters, because the measuring reads
 * the sizes of the content just set.
 */
#include "game/module/gameUI/RewardTipPanel.h"

#include <algorithm>

#include "game/common/Common.h"
#include "game/common/Lang.h"
#include "game/common/StaticData.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/display/GameTextField.h"
#include "game/module/TipBg.h"
#include "game/module/inn/RewardSprite.h"
#include "game/utils/HashMap.h"
#include "game/utils/StringUtil.h"
#include "game/vo/common/ResultVO.h"
#include "game/vo/item/ItemBasicVO.h"
#include "game/vo/story/ChestSimpleVO.h"
#include "rt/Error.h"
#include "rt/Singletons.h"

namespace game::module::gameUI {

RT_DEFINE_CLASS(RewardTipPanel, "game.module.gameUI.RewardTipPanel") { c.constructible(); }

RewardTipPanel::RewardTipPanel() {
    // Added before the icons and the title, so that it lies behind them.
    _bg = TipBg::addTo(*this);
    rewardIcon = rt::make<inn::RewardSprite>();
    rewardIcon->setName(u"rewardIcon");
    rewardIcon->setX(10);
    rewardIcon->setY(34);
    addChild(rewardIcon);
    titleTxt = rt::make<display::GameTextField>(0, false, false, u"left");
    titleTxt->setName(u"titleTxt");
    titleTxt->setX(10);
    titleTxt->setY(6);
    titleTxt->setStroke(0x181009);
    titleTxt->setColor(0xD2BA6B);
    titleTxt->setSize(14);
    titleTxt->setBold(true);
    addChild(titleTxt);
}

const rt::Ref<RewardTipPanel>& RewardTipPanel::getInstance() {
    return rt::Singletons::instance<RewardTipPanel>([] {
        auto tip = rt::make<RewardTipPanel>();
        common::Common::ui()->addToView3Layer(tip);
        return tip;
    });
}

// Asks the registry without giving it a way to build the panel, so code that merely wants to act
// on a tip already made does not create one.
rt::Ref<RewardTipPanel> RewardTipPanel::existing() { return rt::Singletons::existing<RewardTipPanel>(); }

void RewardTipPanel::setData(const rt::Ref<vo::story::ChestSimpleVO>& value) {
    if (!value) return;
    rt::Value chest;
    try {
        if (auto chests = common::StaticData::getInstance()->chestsStaticData())
            chest = chests->getValueByKey(rt::Value(value->chest_id));
    } catch (const rt::Error&) {
        // The item tables are not read yet: no chest.
    }
    // Reached with no chest both when the tables could not be read and when the id has no entry.
    // Leaving before the first setter keeps the previous rewards, title and size together.
    if (!chest.as<rt::Object>()) return;
    rewardIcon->setList(value->reward);
    titleTxt->setText(rt::toString(rt::getProperty(chest, u"title")));
    titleTxt->setVisible(true);
    onResize();
    init();
}

void RewardTipPanel::setData2(const rt::Ref<vo::common::ResultVO>& value, std::uint32_t role_days) {
    rewardIcon->setList(value);
    titleTxt->setVisible(true);
    // The day count is coloured before it fills the template, so the title has to be set as HTML
    // here, unlike the plain chest title.
    titleTxt->setHtmlText(utils::StringUtil::substitute(
        common::lang(u"2700418"), vo::item::ItemBasicVO::getColor(rt::toString(rt::Value(role_days)), u"00fe00")));
    onResize();
    init();
}

void RewardTipPanel::onResize() {
    // As wide as the icons or the title, whichever is wider: a long title stays on the back.
    const double content = std::max(rewardIcon->width(), titleTxt->visible() ? titleTxt->width() : 0.0);
    // The padding counts on both sides: icons 120 wide over a title 90 wide give a back of 120 + 2
    // * 11 = 142.
    _bg->setSize(content + 2 * _padding, rewardIcon->x() + rewardIcon->height() + 3 * _padding);
}

}  // namespace game::module::gameUI
