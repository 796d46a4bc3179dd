/*
 * Supplies the text and the buttons of the web-game dialog; the base does everything else, links
 * included. The text is composed anew whenever the base's setValue asks for it.
 */
#include "game/module/gameUI/AppGoToWebGamePanel.h"

#include "game/common/CommonNew.h"
#include "game/common/WindowName.h"
#include "game/utils/Log.h"

namespace game::module::gameUI {

RT_DEFINE_CLASS(AppGoToWebGamePanel, "game.module.gameUI.AppGoToWebGamePanel") {}

void AppGoToWebGamePanel::show(ClassCall) { open<AppGoToWebGamePanel>(); }

AppGoToWebGamePanel::AppGoToWebGamePanel(Token)
    : AppAccountPanel(common::WindowName::APP_GOTOWEBGAMEPANEL, 440, 250, u"appGotoWebgame") {
    layout.build(*this, *this, {ui::Layout::Kind::Button});
}

rt::String AppGoToWebGamePanel::infoHtml() const {
    // emailText always hands over something to show, while the test below looks at the raw
    // address, so the fallback text is never logged.
    const rt::String html = composeInfo(u"040312", emailText());
    const rt::String& email = common::CommonNew::email();
    if (!email.isNull() && !email.isEmpty())
        utils::Log::print(this, u"=============email " + utils::Log::excerpt(email));
    return html;
}

}  // namespace game::module::gameUI
