#pragma once
// The guild rename: the new title typed into the name box, checked with the role name rules
// (CreateRoleModelLocator::checkOK: blanks "200700", shorter than 4 "200701", longer than 12
// "200702", more than 4 digits "200703"; a character above code 255 counts 2), for the rename
// price in gold the server sent with the guild (title_golds). Confirming checks the name as it
// stands then (also without a focus-out first) and sends GuildSetTitleEvent with the trimmed
// name; a refused name shows the check's text and sends nothing. The panel closes after each
// confirmation. One panel for the run, on the top layer; the box keeps its last text.
//
//   GuildChangeNamePanel::showPanel();
//
// Layout: Guild.xml "guildChangeName" (nameInput, whose child "nameText" is the name field).
#include "game/module/BuyBasicSinglePanel.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::module::guild {

class GuildChangeNamePanel : public BuyBasicSinglePanel, public rt::Singleton<GuildChangeNamePanel> {
    RT_CLASS(GuildChangeNamePanel, BuyBasicSinglePanel)
public:
    using Token = rt::Singleton<GuildChangeNamePanel>::Token;
    using rt::Singleton<GuildChangeNamePanel>::getInstance;
    using rt::Singleton<GuildChangeNamePanel>::exists;
    using rt::Singleton<GuildChangeNamePanel>::existing;

    static void showPanel(const rt::Value& value = rt::null);

    explicit GuildChangeNamePanel(Token);
    void onCreated(Token);

    void setValue(const rt::Value& value = rt::null) override;
    void confirmFunction();

    rt::Ref<rt::DisplayObject> nameInput;
    const rt::Ref<rt::TextField>& nameText() const { return _changNameText; }
    // Whether the name passed the check at the last focus-out or confirmation.
    bool isAllow() const { return _isAllow; }

protected:
    PanelLayer panelLayer() const override { return PanelLayer::Top; }

private:
    void onFocusOut(rt::FocusEvent& e);

    bool _isAllow = false;
    rt::Ref<rt::TextField> _changNameText;
    rt::Connections _nameListeners;  // the last member: it goes first
};

}  // namespace game::module::guild
