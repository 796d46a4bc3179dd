/*
 * Keeps the tryout's title and its time on separate text fields. A game change only stores the
 * time and sets the timer, show() decides visibility and writes the title, and ticks write the
 * time and hide the icon at the end.
 */
#include "game/module/gameUI/worldActivity/tryout/TryoutPartner.h"

#include "game/common/WindowName.h"
#include "game/display/GameTextField.h"
#include "game/module/assistent/AssistentOpener.h"
#include "game/utils/GameFormat.h"
#include "game/utils/WorldGameActivityManager.h"
#include "game/vo/assistent/AssistentGameSimpleVO.h"
#include "game/vo/item/ItemBasicVO.h"
#include "game/vo/main/WorldGameVO.h"

namespace game::module::gameUI::worldActivity::tryout {

using utils::WorldGameActivityManager;

RT_DEFINE_CLASS(TryoutPartner, "game.module.gameUI.worldActivity.tryout.TryoutPartner") {
    c.var(u"timeText", &TryoutPartner::timeText);
}

TryoutPartner::TryoutPartner()
    : ActivityIcon({u"tryoutPartner", u"tryoutPartnerGameSimpleVO", WorldGameActivityManager::GAME_CATEGORY_PARTNER, KEY}) {}
void TryoutPartner::onWorldGameChange(const rt::Value& value) {
    const auto r = value.as<vo::main::WorldGameVO>();
    // An ended or missing game stops the count but leaves visibility alone; show() hides the icon
    // when the current record is in that state.
    if (!r || r->left_seconds == 0) {
        setLeftTime(0);
        releaseTimer();
        return;
    }
    setLeftTime(timeLeft(*r));
    followTime();
}

void TryoutPartner::onTimer(rt::TimerEvent&) {
    const auto r = record();
    // A lost record counts as no time left, so this tick hides the icon and releases the timer.
    setLeftTime(r ? timeLeft(*r) : 0);
    if (TIME_LEFT > 0) {
        // Text and colour come from the same millisecond value, so they agree within a tick.
        timeText->setHtmlText(vo::item::ItemBasicVO::getColor(utils::GameFormat::getTimeStringByMillisecond(TIME_LEFT),
                                                              countColor(TIME_LEFT)));
        return;
    }
    hide();
    releaseTimer();
}

void TryoutPartner::show() {
    const auto r = record();
    if (!r || r->left_seconds == 0) {
        hide();
        return;
    }
    // The field takes HTML, so the title is escaped to keep its characters from being read as
    // markup.
    titleText->setHtmlText(r->info ? escape(r->info->title) : rt::String::empty());
    setVisible(true);
    addEvent();
}

void TryoutPartner::mouseClickHandler(rt::MouseEvent&) {
    assistent::showAssistent(common::WindowName::ASSISTENT_ACTIVITY_TAB, WorldGameActivityManager::GAME_CATEGORY_PARTNER);
}

}  // namespace game::module::gameUI::worldActivity::tryout
