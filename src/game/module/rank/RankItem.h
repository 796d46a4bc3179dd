#pragma once
// A row of the role ranking (a RoleRankSimpleVO): rank, name (a link to the profile), level,
// reputation and investment in myriads (with the full value as a tip above 10 000), force and
// the guild (a link to the guild window on its list tab). The player's own row shows its
// highlight background. Names and guild titles are escaped before they go into the links.
// Layout: Arena.xml "rankingItem" (itemBg and the text fields; userName and guildText by property).
#include "game/Forward.h"
#include "game/components/velmarComponents/abstract/ItemRendererBase.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::module::rank {

class RankItem : public components::velmarComponents::abstract::ItemRendererBase {
    RT_CLASS(RankItem, components::velmarComponents::abstract::ItemRendererBase)
public:
    RankItem();

    rt::Ref<display::GameTextField> rankNumText, peerageText, reputationText, militaryText, roleLevelText, coinsText;
    rt::Ref<components::TextLink> userName, guildText;
    rt::Ref<rt::DisplayObject> itemBg;

protected:
    void dataChanged() override;

private:
    void userNameClick(rt::MouseEvent& e);
    void guildTextClick(rt::MouseEvent& e);

    rt::Ref<vo::rank::RoleRankSimpleVO> _roleSimpleVO;
    rt::Connections _listeners;
};

}  // namespace game::module::rank
