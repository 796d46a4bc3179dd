#pragma once
// "story/take_buy_chest": the bought chest, first asked about (check_only, answered by "STORY_CHEST_CHACKED" on "main"), then taken ("FRESH_CHEST_CHACKED"). A failure announces nothing.
#include "game/events/story/TakeBuyChestEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::story {

class TakeBuyChestCommand : public mvc::commands::RequestCommand<events::story::TakeBuyChestEvent, game::common::ServiceList::TAKE_BUY_CHEST> {
protected:
    rt::Ref<rt::DynObject> params() override;
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::story
