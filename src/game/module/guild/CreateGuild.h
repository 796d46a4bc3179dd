#pragma once
// The guild creation panel: the new guild's name (at most 12 characters) and declaration, the
// price the server announced (GuildVO.create_golds, in coins) and a line telling from which VIP
// level founding is free (GuildVO.create_free_vip), which opens the VIP panel. Confirming sends
// CreatGuildEvent with the declaration also as the notice. An empty name ("200037") or
// declaration ("200038") sends nothing and keeps the panel open with what was typed; a sent
// request closes it, and the founding reply closes it too. Without mail writing the declaration
// field is hidden and the default declaration ("200082") is sent.
//
//   CreateGuild::show(rt::null);   // the list tab and the task guide's link
//
// Layout: Guild.xml "createGuild" (searchName, whose child "nameText" is the name field,
// guildDeclarationText, createVipText).
#include "game/module/BuyBasicSinglePanel.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::module::guild {

class CreateGuild : public BuyBasicSinglePanel, public rt::Singleton<CreateGuild> {
    RT_CLASS(CreateGuild, BuyBasicSinglePanel)
public:
    using Token = rt::Singleton<CreateGuild>::Token;
    using rt::Singleton<CreateGuild>::getInstance;
    using rt::Singleton<CreateGuild>::exists;
    using rt::Singleton<CreateGuild>::existing;

    explicit CreateGuild(Token);
    void onCreated(Token);
    static rt::Ref<CreateGuild> instance() { return getInstance(); }

    // Makes the panel on the first call and shows it (the value is not read).
    static void show(const rt::Value& value);
    void setValue(const rt::Value& value = rt::null) override;
    // Closes the panel (event may be null).
    void cancelHandler(rt::Event* event);

    rt::Ref<rt::DisplayObject> searchName;
    rt::Ref<display::GameTextField> guildDeclarationText, createVipText;
    // The name field (searchName's "nameText"; an empty field out of the display list without one).
    const rt::Ref<rt::TextField>& nameText() const { return _nameText; }

protected:
    void startup() override;
    void reset() override;
    PanelLayer panelLayer() const override { return PanelLayer::Top; }

private:
    void confirmFunction();
    void vipHandler(rt::MouseEvent& e);

    rt::Ref<rt::TextField> _nameText;
    rt::Connections _shownListeners;  // from startup to reset
};

}  // namespace game::module::guild
