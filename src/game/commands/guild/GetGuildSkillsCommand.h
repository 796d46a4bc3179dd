#pragma once
// "guilds/get_skills": the guild shown, the donation figures and the skills.
// A failure changes nothing.
#include "game/events/guild/GetGuildSkillsEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::guild {

class GetGuildSkillsCommand
    : public mvc::commands::RequestCommand<events::guild::GetGuildSkillsEvent, game::common::ServiceList::GET_GUILD_SKILLS> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::guild
