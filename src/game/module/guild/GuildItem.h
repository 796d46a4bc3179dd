#pragma once
// One row of the guild list: the guild's title, level, owner (a link to the owner's player
// information) and members against the limit. itemBG's alpha marks the selected row (1) against
// the others (0); a click anywhere on the row selects it.
//
// Layout: Guild.xml "guildItem" (itemBG, guildLevelText, guildNumText; guildName and guildLeader
// place the two links).
#include "game/Forward.h"
#include "game/components/velmarComponents/abstract/ItemRendererBase.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::module::guild {

class GuildItem : public components::velmarComponents::abstract::ItemRendererBase {
    RT_CLASS(GuildItem, components::velmarComponents::abstract::ItemRendererBase)
public:
    GuildItem();

    void setData(const rt::Value& value) override;

    rt::Ref<rt::DisplayObject> itemBG;
    rt::Ref<components::TextLink> guildNameText;
    rt::Ref<display::GameTextField> guildLevelText, guildNumText;
    rt::Ref<components::TextLink> guildLeaderText;
    // The owner as a ranking player record (user_id, nickname).
    const rt::Ref<vo::rank::RoleRankSimpleVO>& roleSimpleVO() const { return _roleSimpleVO; }

private:
    void userNameClick(rt::MouseEvent& e);
    void mouseDownHandler(rt::MouseEvent& e);

    rt::Ref<vo::rank::RoleRankSimpleVO> _roleSimpleVO;
    rt::Connections _listeners;  // the last member: it goes first
};

}  // namespace game::module::guild
