/*
 * Builds the guild window from its tabs and passes outside calls on to the tab that does the work.
 * onCreated makes the tabs and hands them to the tab window as panels. After that, guild id and
 * guild list requests go to the list tab, and a change to a role's guild goes to the exchange tab.
 * The forwarding methods use the tab references without a null check, so onCreated must have run
 * before them.
 */
#include "game/module/guild/Guild.h"

#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/WindowName.h"
#include "game/components/TabButton.h"
#include "game/module/guild/GuildExchangeTab.h"
#include "game/module/guild/GuildInfoTab.h"
#include "game/module/guild/GuildListTab.h"
#include "game/module/guild/GuildMemberListTab.h"
#include "game/module/guild/GuildSkillListTab.h"
#include "game/vo/guild/GuildRoleInfoVO.h"

namespace game::module::guild {

RT_DEFINE_CLASS(Guild, "game.module.guild.Guild") { c.implements<IGuild>().staticInstance(); }

using common::WindowName;

Guild::Guild(Token)
    : TabWindow(common::lang(u"200065"), npcOf(common::Constants::UIC_GUILD()),
                WindowName::GUILD_WINDOW) {}

void Guild::onCreated(Token) {
    _guildListTab = rt::make<GuildListTab>();
    _guildInfoTab = rt::make<GuildInfoTab>();
    _guildMemberListTab = rt::make<GuildMemberListTab>();
    _guildExchangeTab = rt::make<GuildExchangeTab>();
    _guildSkillListTab = rt::make<GuildSkillListTab>();
    using common::lang;
    // The order of these calls gives the order in the tab bar, not the order of creation above:
    // the skill tab is made last but added third.
    addPanel(_guildListTab, WindowName::GUILD_LIST_TAB, lang(u"200066"), lang(u"200051"), true);
    addPanel(_guildInfoTab, WindowName::GUILD_INFO_TAB, lang(u"200067"), lang(u"200052"), true);
    addPanel(_guildSkillListTab, WindowName::GUILD_SKILL_TAB, lang(u"200070"), lang(u"200071"), true);
    addPanel(_guildMemberListTab, WindowName::GUILD_MEMBER_LIST_TAB, lang(u"200068"), lang(u"200053"), true);
    addPanel(_guildExchangeTab, WindowName::GUILD_EXCHANGE_TAB, lang(u"3000026"), lang(u"200054"), true);
}

void Guild::initGuildId(const rt::String& value) { _guildListTab->initGuildId(value); }
const rt::String& Guild::initGuildId() const { return _guildListTab->initGuildId(); }

void Guild::onRoleGuildChangeBind(const rt::Ref<vo::guild::GuildRoleInfoVO>& value) {
    _guildExchangeTab->onRoleGuildChangeBind(value);
}

rt::Ref<components::TabButton> Guild::getTabButtonnByName(const rt::String& name) const { return getTabBtnByName(name); }

void Guild::displayGuildTab() { _guildListTab->displayGuildTab(*this); }

}  // namespace game::module::guild
