#pragma once
// "login/create" with nickname, header and gender. On success the opening story's start
// object {m_id, battle_id, is_victory: true} is built (the reply's m_id and battle_id when it
// holds both, else 9 and 23976) and kept in StoryModelLocator::responesData when both start
// settings (CommonNew::canCreatRoleShowMovie, canCreatRoleShowTalk) hold. The event's callFun
// then gets the flag and the reply, on success and on failure; after a success the creation is
// reported to analytics and, on the QQ platform, to the compass.
#include "game/events/createRole/CreateRoleEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::createRole {

class CreateRoleCommand
    : public mvc::commands::RequestCommand<events::createRole::CreateRoleEvent, game::common::ServiceList::LOGIN_CREATE_ROLE> {
protected:
    void result(bool isSuccess, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::createRole
