#pragma once
// The switch-account dialog of the app's HUD (see AppAccountPanel for the text and its links):
// the account, the region and server chosen at the launcher and the bound e-mail ("040310"; on
// the maker's passport channels "0403101" without the e-mail), and OK, which closes the dialog
// and then calls closeFunction when one is set, or else posts "AppLoginOut" on "AppMain" (the
// launcher logs out). The launcher's "AppClickLogout" opens it with show().
//
//   AppChangeIdPanel::closeFunction() = [] { /* the SDK's own sign-out */ };
//   AppChangeIdPanel::show();
#include <functional>

#include "game/module/gameUI/AppAccountPanel.h"

namespace game::module::gameUI {

class AppChangeIdPanel : public AppAccountPanel, public rt::Singleton<AppChangeIdPanel> {
    RT_CLASS(AppChangeIdPanel, AppAccountPanel)
public:
    // The one dialog: made and centred on the stage by the first call, then shown with the
    // current account data by every call.
    static void show(ClassCall = {});
    // Replaces OK's "AppLoginOut" when set; once set it stays set.
    static std::function<void()>& closeFunction();

    explicit AppChangeIdPanel(Token);

    rt::Ref<components::Button> okBtn;

protected:
    rt::String infoHtml() const override;
    void startup() override;

private:
    void okHandler(rt::MouseEvent& e);
};

}  // namespace game::module::gameUI
