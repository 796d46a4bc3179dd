#pragma once
// What the guild window's own tabs (information, members, guild list, skills) share: the
// handlers of their common buttons. Collecting the rewards sends GuildGetRewardEvent(false);
// leaving the guild asks first ("200049", OK / cancel) and sends ExitGuildEvent on OK; going
// back closes every window; the award log opens GuildAwardLogListTab. Each tab keeps its own
// buttons, class name and display names and wires the handlers itself.
#include "game/Forward.h"
#include "game/display/GameSprite.h"
#include "rt/Forward.h"

namespace game::module::guild {

class GuildTab : public game::display::GameSprite {
    RT_CLASS(GuildTab, game::display::GameSprite)
public:
    // Sends a guild request on the guild's dispatcher.
    static void dispatch(const rt::Ref<rt::Event>& e);

protected:
    GuildTab() = default;

    void receiveHandler(rt::MouseEvent& e);
    void cancelGuildHandler(rt::MouseEvent& e);
    void closeHandler(events::core::CloseEvent& e);
    void backHandler(rt::MouseEvent& e);
    void awardLogBtnClickHandler(rt::MouseEvent& e);
};

}  // namespace game::module::guild
