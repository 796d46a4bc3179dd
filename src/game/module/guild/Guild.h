#pragma once
// The guild window: a tab window of five tabs in the tab bar's order "guildListTab",
// "guildInfoTab", "guildSkillTab", "guildMemberListTab" and "guildExchangeTab", titled "200065"
// with the figure of the guild layout's npc. Made on its first opening and kept for the run.
// The guild's front controller is not made here: it is installed at start (game/GameWiring.h).
//
//   auto m = Guild::instance();   // made on first access, kept for the run
#include "game/module/TabWindow.h"
#include "game/module/guild/IGuild.h"
#include "rt/Singleton.h"

namespace game::module::guild {

class GuildListTab;
class GuildInfoTab;
class GuildSkillListTab;
class GuildMemberListTab;
class GuildExchangeTab;

class Guild : public TabWindow, public IGuild, public rt::Singleton<Guild> {
    RT_CLASS(Guild, TabWindow)
public:
    explicit Guild(Token);
    void onCreated(Token);
    static rt::Ref<Guild> instance() { return getInstance(); }

    void initGuildId(const rt::String& value) override;
    const rt::String& initGuildId() const;
    void onRoleGuildChangeBind(const rt::Ref<vo::guild::GuildRoleInfoVO>& value) override;
    rt::Ref<components::TabButton> getTabButtonnByName(const rt::String& name) const override;
    void displayGuildTab() override;

    const rt::Ref<GuildListTab>& guildListTab() const { return _guildListTab; }
    const rt::Ref<GuildExchangeTab>& guildExchangeTab() const { return _guildExchangeTab; }

private:
    rt::Ref<GuildListTab> _guildListTab;
    rt::Ref<GuildInfoTab> _guildInfoTab;
    rt::Ref<GuildSkillListTab> _guildSkillListTab;
    rt::Ref<GuildMemberListTab> _guildMemberListTab;
    rt::Ref<GuildExchangeTab> _guildExchangeTab;
};

}  // namespace game::module::guild
