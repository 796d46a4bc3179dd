#pragma once
// The cross-server contest's sign-up dialog, opened by the reply of "kuafu/get" (after every
// window has been closed) with the player's sign-up state. Two states:
// - not signed up: confirm ("3400002") signs up (KuafuSignUpSendEvent) for the sign-up gold;
// - signed up: confirm ("3400003") registers the line-up again (KuafuResignEvent), spending a
//   held token (the token line "3400004" tells how many, no gold) or, without one, the token's
//   gold price after the alert "3400035"; cancel ("3400027") shows the registered line-up in
//   the ship detail panel.
// Every filling sets the confirm button, the token line and the cancel button for its own
// state, so an earlier display leaves nothing behind. A role below the required level sees the
// confirm button disabled. The dialog closes after every confirm and cancel.
// One dialog for the run, on the top layer. Layout: GameUI.xml "interServiceSignUp" (introText,
// updatetimeTxt).
//
//   KuaFuSignUpPanel::show(rt::Value(main->interServerSignUpSimpleVO));
#include <cstdint>

#include "game/Forward.h"
#include "game/module/BuyBasicSinglePanel.h"
#include "game/vo/Forward.h"
#include "rt/Value.h"

namespace game::module::gameUI::worldActivity::interservice {

class KuaFuSignUpPanel : public BuyBasicSinglePanel, public rt::Singleton<KuaFuSignUpPanel> {
    RT_CLASS(KuaFuSignUpPanel, BuyBasicSinglePanel)
public:
    using Token = rt::Singleton<KuaFuSignUpPanel>::Token;
    using rt::Singleton<KuaFuSignUpPanel>::getInstance;
    using rt::Singleton<KuaFuSignUpPanel>::exists;
    using rt::Singleton<KuaFuSignUpPanel>::existing;

    // Opens the dialog for the player's sign-up state (a KuaFuGetSignupVo).
    static void show(const rt::Value& value = rt::null);

    explicit KuaFuSignUpPanel(Token);
    void onCreated(Token);

    void setValue(const rt::Value& value = rt::null) override;

    bool is_signup = false;
    std::int32_t tokens = 0;
    // The gold the confirm button costs in the shown state.
    std::int32_t usegold = 0;
    std::int32_t formation_id = 0;
    rt::Ref<display::GameTextField> introText, updatetimeTxt;
    // The registered formation's ships; a state without ships keeps the earlier ones.
    rt::Ref<utils::HashMap> formationships;

protected:
    PanelLayer panelLayer() const override { return PanelLayer::Top; }

private:
    void confirmFunction();
    void confirmUseGoldFunciton();
    void onCancelFun();
    void closeIfShown();

    rt::Ref<vo::main::MainVO> _main;
};

}  // namespace game::module::gameUI::worldActivity::interservice
