/*
 * Decides whether the daily gift icon appears and leads the player to the online-time chests. The
 * constructor builds the icon and gives its attention animation the same chestWaits test that show
 * uses, so both follow one condition. Visibility is settled only in show; a chest that is taken
 * later does not hide the icon by itself.
 */
#include "game/module/gameUI/worldActivity/dailyGift/DailyGift.h"

#include "game/common/Common.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/WindowName.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/display/GameTextField.h"
#include "game/model/AssistentModelLocator.h"
#include "game/model/FeatureModelLocator.h"
#include "game/module/assistent/AssistentOpener.h"
#include "game/module/feature/FeatureName.h"
#include "game/module/gameUI/IGameUI.h"
#include "game/module/gameUI/worldActivity/activity/ActivityList.h"
#include "game/ui/Layout.h"
#include "game/utils/Glow.h"
#include "game/utils/HashMap.h"
#include "game/utils/ToolTipUtil.h"
#include "game/vo/assistent/AssistentGameSimpleVO.h"
#include "game/vo/assistent/AssistentOnlineRewardSimpleVO.h"
#include "game/vo/assistent/AssistentVO.h"
#include "rt/Array.h"
#include "rt/MouseEvent.h"
#include "rt/MovieClip.h"

namespace game::module::gameUI::worldActivity::dailyGift {

RT_DEFINE_CLASS(DailyGift, "game.module.gameUI.worldActivity.dailyGift.DailyGift") {
    c.constructible()
        .var(u"gift", &DailyGift::gift)
        .var(u"titleText", &DailyGift::titleText)
        .var(u"timeText", &DailyGift::timeText);
}

using common::lang;

// The attention object gets the test as a function, so it can ask again later instead of keeping
// the answer from construction. Its target is set last, because gift exists only after the layout
// is built.
DailyGift::DailyGift() : _attention([] { return chestWaits(); }) {
    const auto layout = ui::Layout::of(common::Constants::UIC_GAME_UI(), u"dailyGift");
    layout.build(*this, *this, {ui::Layout::Kind::DisplayObject, ui::Layout::Kind::Text});
    titleText->setText(lang(u"2700038"));
    timeText->setText(lang(u"2700039"));
    _listeners.on(*gift, rt::MouseEvent::CLICK, this, &DailyGift::onLineGiftClickHandler);
    _listeners.on(*gift, rt::MouseEvent::MOUSE_OVER, this, &DailyGift::onLineGiftMouseOverHandler);
    _listeners.on(*gift, rt::MouseEvent::MOUSE_OUT, this, &DailyGift::onLineGiftMouseOutHandler);
    utils::ToolTipUtil::getInstance(gift)->setToolTip(lang(u"2700037"));
    _attention.setTarget(gift, layout.entry(u"config"));
}

// One chest that is allowed and not yet taken is enough. Missing assistant data, an empty list and
// entries of another type count as no chest.
bool DailyGift::checkHasChest() {
    const auto& vo = model::AssistentModelLocator::getInstance()->assistentVO;
    const auto chests = vo ? vo->onlineRewards() : nullptr;
    if (!chests || chests->length() == 0) return false;
    for (const rt::Value& v : chests->arr()->items()) {
        const auto chest = v.as<vo::assistent::AssistentOnlineRewardSimpleVO>();
        if (chest && chest->is_allow_take && !chest->is_taken) return true;
    }
    return false;
}

// The feature is tested first, so the chest list is not searched while the assistant games are
// closed.
bool DailyGift::chestWaits() {
    return model::FeatureModelLocator::getInstance()->isShowFeature(feature::FeatureName::ASSISTANT_GAMES) && checkHasChest();
}

void DailyGift::show() {
    // Starts as true so that a missing game UI or activity column counts as having no online gift
    // icon, and the chests alone decide.
    bool noOnlineGift = true;
    const auto& ui = common::Common::ui();
    if (const auto hud = ui->iGameUI())
        if (const auto column = hud->getActivityList()) noOnlineGift = !column->checkGiftVisible();
    if (noOnlineGift && chestWaits()) {
        setVisible(true);
        // Started only after the icon is made visible; the other branch just hides it.
        _attention.showDelay();
    } else {
        setVisible(false);
    }
}

// Names both the weekly tab and the online-time activity, so the assistant is told which entry is
// meant as well as the page.
void DailyGift::onLineGiftClickHandler(rt::MouseEvent&) {
    assistent::showAssistent(common::WindowName::ASSISTENT_ACTIVITY_WEEK_TAB, vo::assistent::AssistentGameSimpleVO::ACTIVITY_ON_LINE);
}

void DailyGift::onLineGiftMouseOverHandler(rt::MouseEvent&) { utils::glow::hover(gift, 1); }
void DailyGift::onLineGiftMouseOutHandler(rt::MouseEvent&) { utils::glow::hover(gift, 0); }

}  // namespace game::module::gameUI::worldActivity::dailyGift
