#pragma once
// The guild application panel: the guild applied to ("200028"), the role's applications against
// their maximum ("200047") and a message. Applying with an empty message shows "200036" and sends
// nothing; otherwise JoinGuildEvent goes with the guild's id and the message, and the panel stays
// open until the join reply closes it. The back button closes it without a request. The message
// is emptied at each closing.
//
//   ApplyGuild::show(rt::Value(guild));   // the list tab's selected guild
//
// Layout: Guild.xml "applyGuild" (guildNameText, guildMessageText, joinRequiresText, applyBtn,
// backBtn).
#include "game/Forward.h"
#include "game/module/SinglePanel1.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"
#include "rt/Singleton.h"

namespace game::module::guild {

class ApplyGuild : public SinglePanel1, public rt::Singleton<ApplyGuild> {
    RT_CLASS(ApplyGuild, SinglePanel1)
public:
    explicit ApplyGuild(Token);
    void onCreated(Token);
    static rt::Ref<ApplyGuild> instance() { return getInstance(); }

    // Makes the panel on the first call and shows it for the guild (a GuildInfoVO).
    static void show(const rt::Value& value);
    void setValue(const rt::Value& value = rt::null) override;
    // Closes the panel (event may be null).
    void cancelHandler(rt::Event* event);

    rt::Ref<display::GameTextField> guildNameText, guildMessageText, joinRequiresText;
    rt::Ref<components::Button> applyBtn, backBtn;
    const rt::Ref<vo::guild::GuildInfoVO>& guild() const { return _guild; }

protected:
    void startup() override;
    void reset() override;
    PanelLayer panelLayer() const override { return PanelLayer::View3; }

private:
    void applyHandler(rt::MouseEvent& e);
    void backHandler(rt::MouseEvent& e);

    rt::Ref<vo::guild::GuildInfoVO> _guild;
    rt::Connections _shownListeners;  // from startup to reset
};

}  // namespace game::module::guild
