#include "game/module/guild/GuildListTab.h"

#include "game/common/WindowName.h"
#include "game/components/TabButton.h"
#include "game/model/MainModelLocator.h"
#include "game/module/guild/IGuild.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"

namespace game::module::guild {

RT_DEFINE_CLASS(GuildListTab, "game.module.guild.GuildListTab") {}

GuildListTab::GuildListTab() = default;
GuildListTab::~GuildListTab() = default;

void GuildListTab::displayGuildTab(IGuild& window) {
    const auto& main = model::MainModelLocator::getInstance()->main;
    const bool member = main && main->role() && !main->role()->guild_title.isNull() && !main->role()->guild_title.isEmpty();
    for (const char16_t* name : {common::WindowName::GUILD_INFO_TAB, common::WindowName::GUILD_SKILL_TAB,
                                 common::WindowName::GUILD_MEMBER_LIST_TAB, common::WindowName::GUILD_EXCHANGE_TAB})
        if (auto button = window.getTabButtonnByName(name)) button->setVisible(member);
}

}  // namespace game::module::guild
