#pragma once
// The web-game dialog of the app's HUD (see AppAccountPanel for the text and its links): the
// same account information with a text of its own ("040312") and a close button only. The
// HUD's web-game link opens it with show().
#include "game/module/gameUI/AppAccountPanel.h"

namespace game::module::gameUI {

class AppGoToWebGamePanel : public AppAccountPanel, public rt::Singleton<AppGoToWebGamePanel> {
    RT_CLASS(AppGoToWebGamePanel, AppAccountPanel)
public:
    // The one dialog: made and centred on the stage by the first call, then shown with the
    // current account data by every call.
    static void show(ClassCall = {});

    explicit AppGoToWebGamePanel(Token);

protected:
    rt::String infoHtml() const override;
};

}  // namespace game::module::gameUI
