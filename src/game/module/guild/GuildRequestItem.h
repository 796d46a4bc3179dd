#pragma once
// One applicant row (380 × 25) of the applicants panel: the name (a link to the player's
// information), level, request time, the accept and turn-down links, and outside the Japanese
// edition the applicant's message as the row's tip. The links send their request only while the
// player's guild role has the admit right ("200089" otherwise; nothing without a role or rights
// object). A click anywhere on the row, its links included, selects it.
//
// Layout: Guild.xml "requestPlayerItem" (itemBG, guildTimeText, guildLevelText, guildOperateText,
// guildDeleteText; guildName places the name link).
#include "game/Forward.h"
#include "game/components/velmarComponents/abstract/ItemRendererBase.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::module::guild {

class GuildRequestItem : public components::velmarComponents::abstract::ItemRendererBase {
    RT_CLASS(GuildRequestItem, components::velmarComponents::abstract::ItemRendererBase)
public:
    GuildRequestItem();

    void setData(const rt::Value& value) override;

    rt::Ref<rt::DisplayObject> itemBG;
    rt::Ref<components::TextLink> guildNameText;
    rt::Ref<display::GameTextField> guildTimeText, guildLevelText, guildOperateText, guildDeleteText;

private:
    void mouseDownHandler(rt::MouseEvent& e);
    void userNameClick(rt::MouseEvent& e);
    void acceptHandler(rt::MouseEvent& e);
    void deleteHandler(rt::MouseEvent& e);
    bool mayAdmit() const;

    rt::Ref<vo::rank::RoleRankSimpleVO> _roleSimpleVO;
    rt::Connections _listeners;  // the last member: it goes first
};

}  // namespace game::module::guild
