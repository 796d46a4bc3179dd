#pragma once
// The rename dialog: a name box, a warning line and the price of a rename (the login
// information's change_nickname_price, in gold). The name is checked as the role creation
// checks it (CreateRoleModelLocator::checkOK) whenever the box loses focus and again on OK,
// which sends "role/change_nickname" with the name as typed only when it passes; the dialog
// closes once the server has taken the name and stays open on a refusal.
//
//   ChangeNamePanel::showPanel();   // the role panel's name (not in the "jp" version)
//
// Layout: GameUI.xml "changeName" (nameInput, whose child "nameText" is the input, woringText).
#include "game/module/BuyBasicSinglePanel.h"
#include "rt/Forward.h"

namespace game::module::gameUI {

class ChangeNamePanel : public BuyBasicSinglePanel, public rt::Singleton<ChangeNamePanel> {
    RT_CLASS(ChangeNamePanel, BuyBasicSinglePanel)
public:
    using Token = rt::Singleton<ChangeNamePanel>::Token;
    using rt::Singleton<ChangeNamePanel>::getInstance;
    using rt::Singleton<ChangeNamePanel>::exists;
    using rt::Singleton<ChangeNamePanel>::existing;

    static void showPanel(const rt::Value& value = rt::null);

    explicit ChangeNamePanel(Token);
    void onCreated(Token);

    // The price and the confirm action (the argument is not read).
    void setValue(const rt::Value& value = rt::null) override;

    rt::Ref<rt::DisplayObject> nameInput;
    rt::Ref<display::GameTextField> woringText;
    // The text the player types (nameInput's "nameText").
    const rt::Ref<rt::TextField>& nameText() const { return _changNameText; }
    bool isAllow() const { return _isAllow; }

private:
    void onFocusOut(rt::FocusEvent& event);
    // The name check on the current text: the verdict, and the warning shown when it fails.
    bool checkName();
    void request();
    void closePanel1();

    bool _isAllow = false;
    rt::Ref<rt::TextField> _changNameText;
    rt::Connections _nameListeners;  // the last member: it goes first
};

}  // namespace game::module::gameUI
