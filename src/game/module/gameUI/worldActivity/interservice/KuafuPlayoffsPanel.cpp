/*
 * Shows a short notice and carries the arithmetic for a count-down to its end. startup writes the
 * introduction and takes the clock reading that getCoolDown later measures from. getCoolDown
 * passes the seconds left to convertStringToDate, which formats them and, at the end, also closes
 * the panel.
 */
#include "game/module/gameUI/worldActivity/interservice/KuafuPlayoffsPanel.h"

#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/WindowName.h"
#include "game/display/GameTextField.h"
#include "game/events/assistent/AssistentGetGameListEvent.h"
#include "game/model/MainModelLocator.h"
#include "game/module/gameUI/worldActivity/interservice/CountDownText.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/ui/Layout.h"
#include "game/vo/main/MainVO.h"
#include "rt/Timing.h"

namespace game::module::gameUI::worldActivity::interservice {

RT_DEFINE_CLASS(KuafuPlayoffsPanel, "game.module.gameUI.worldActivity.interservice.KuafuPlayoffsPanel") {
    c.var(u"introText", &KuafuPlayoffsPanel::introText).var(u"cooldownText", &KuafuPlayoffsPanel::cooldownText);
}

void KuafuPlayoffsPanel::showPanel(const rt::Value& value) {
    open<KuafuPlayoffsPanel>(value);
}

KuafuPlayoffsPanel::KuafuPlayoffsPanel(Token)
    : SinglePanel1(common::lang(u"3400015"), common::WindowName::KUAFU_PLAYOFF_VIEW, 500, 350, u"singlePanel2") {}

void KuafuPlayoffsPanel::onCreated(Token) {
    using ui::Layout;
    _main = model::MainModelLocator::getInstance()->main;
    Layout::of(common::Constants::UIC_KUAFU(), u"playoffs").build(*this, *this, {Layout::Kind::Text, Layout::Kind::StaticText});
    // startup and getCoolDown write to these fields unchecked, so blank ones stand in for those
    // the layout lacks.
    for (auto* f : {&introText, &cooldownText})
        if (!*f) *f = rt::make<display::GameTextField>(), addChild(*f);
}

void KuafuPlayoffsPanel::startup() {
    SinglePanel1::startup();
    // Taken anew on every start-up, so time from an earlier opening does not count.
    startdata = rt::getTimer();
    introText->setHtmlText(common::lang(u"3400033"));
}

void KuafuPlayoffsPanel::reset() { SinglePanel1::reset(); }

void KuafuPlayoffsPanel::getCoolDown() {
    // The clock is in milliseconds and the integer division drops the rest: 2999 ms count as 2
    // seconds, so a totalsec of 10 leaves 8.
    const std::int32_t elapsed = (rt::getTimer() - startdata) / 1000;
    const auto text = convertStringToDate(totalsec - elapsed);
    cooldownText->setText(text);
}

rt::String KuafuPlayoffsPanel::convertStringToDate(std::int32_t s) {
    if (s < 1) {
        _timers.cancel(_out);
        _out = 0;
        mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MN_ASSISTENT,
                                                        rt::make<events::assistent::AssistentGetGameListEvent>());
        closePanel();
        return u"00:00:00";
    }
    return countDownText(s);
}

void KuafuPlayoffsPanel::cancelBtnClick(rt::MouseEvent&) { closePanel(); }

}  // namespace game::module::gameUI::worldActivity::interservice
