/*
 * Asks the player to confirm a change of account and starts the log-out on OK. The text depends on
 * the passport channel, and the button joins the base's listener group, so the base's reset
 * removes it too. What OK does is decided at the click, by a function slot shared by the whole
 * client that outlives any showing of the dialog.
 */
#include "game/module/gameUI/AppChangeIdPanel.h"

#include "game/common/AppConfig.h"
#include "game/common/WindowName.h"
#include "game/components/Button.h"
#include "game/mvc/control/MvcEvent.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "rt/MouseEvent.h"
#include "rt/Singletons.h"

namespace game::module::gameUI {

RT_DEFINE_CLASS(AppChangeIdPanel, "game.module.gameUI.AppChangeIdPanel") {
    c.var(u"okBtn", &AppChangeIdPanel::okBtn);
}

namespace {

// The log-out replacement of the run; it starts fresh with every client.
struct ChangeIdState : rt::Object {
    std::function<void()> closeFunction;
};

// The slot's holder is made at the first request, so closeFunction can be set before the dialog
// exists.
ChangeIdState& state() {
    return *rt::Singletons::instance<ChangeIdState>([] { return rt::make<ChangeIdState>(); });
}

}  // namespace

std::function<void()>& AppChangeIdPanel::closeFunction() { return state().closeFunction; }

void AppChangeIdPanel::show(ClassCall) { open<AppChangeIdPanel>(); }

AppChangeIdPanel::AppChangeIdPanel(Token)
    : AppAccountPanel(common::WindowName::APP_CHANGE_IDPANEL, 440, 290, u"appChangeId") {
    // Runs after the base constructor has set layout, and with the whole class as target, so okBtn
    // and the inherited cancelBtn are both filled.
    layout.build(*this, *this, {ui::Layout::Kind::Button});
}

rt::String AppChangeIdPanel::infoHtml() const {
    if (common::AppConfig::isZanverPassport() || common::AppConfig::isZanverPassportIOS())
        return composeInfo(u"0403101", u"");
    return composeInfo(u"040310", emailText());
}

void AppChangeIdPanel::startup() {
    AppAccountPanel::startup();
    if (okBtn) _dialogListeners.on(*okBtn, rt::MouseEvent::CLICK, this, &AppChangeIdPanel::okHandler);
}

void AppChangeIdPanel::okHandler(rt::MouseEvent&) {
    click_closeBtn();
    // The function is copied out of the slot first, so it may replace closeFunction while it runs.
    if (const auto fn = closeFunction()) fn();
    else mvc::control::MvcEventDispatcher::dispatchEvent(u"AppMain", rt::make<mvc::control::MvcEvent>(u"AppLoginOut"));
}

}  // namespace game::module::gameUI
