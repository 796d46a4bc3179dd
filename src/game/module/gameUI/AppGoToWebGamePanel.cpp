#include "game/module/gameUI/AppGoToWebGamePanel.h"

#include "game/common/CommonNew.h"
#include "game/common/WindowName.h"
#include "game/utils/Log.h"
#include "rt/Singletons.h"

namespace game::module::gameUI {

RT_DEFINE_CLASS(AppGoToWebGamePanel, "game.module.gameUI.AppGoToWebGamePanel") { c.constructible(); }

namespace {

// The dialog of the run; it starts fresh with every client.
struct WebGameState : rt::Object {
    rt::Ref<AppGoToWebGamePanel> panel;
};

}  // namespace

rt::Ref<AppGoToWebGamePanel>& AppGoToWebGamePanel::instance() {
    return rt::Singletons::instance<WebGameState>([] { return rt::make<WebGameState>(); })->panel;
}

void AppGoToWebGamePanel::show(ClassCall) { showOne(instance()); }

AppGoToWebGamePanel::AppGoToWebGamePanel()
    : AppAccountPanel(common::WindowName::APP_GOTOWEBGAMEPANEL, 440, 250, u"appGotoWebgame") {
    layout.build(*this, *this, {ui::Layout::Kind::Button});
}

AppGoToWebGamePanel::~AppGoToWebGamePanel() = default;

rt::String AppGoToWebGamePanel::infoHtml() const {
    const rt::String html = composeInfo(u"040312", emailText());
    const rt::String& email = common::CommonNew::email();
    if (!email.isNull() && !email.isEmpty())
        utils::Log::print(this, u"=============email " + utils::Log::excerpt(email));
    return html;
}

}  // namespace game::module::gameUI
