#pragma once
// One row of the bar girl's favour ranking (a BargirlFavorVO): the player's name as a link that
// opens the player's profile, the favour, and the row background bg1 (rows 0 and 2) or bg2
// (rows 1 and 3); later rows change neither background. A value that is not a ranking row
// leaves the row as it was.
// Layout: Inn.xml "bargirl/roleList" (its texts and backgrounds; nicknameTxt places the link).
#include "game/Forward.h"
#include "game/components/velmarComponents/abstract/ItemRendererBase.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::module::inn {

class FavoriteItem : public components::velmarComponents::abstract::ItemRendererBase {
    RT_CLASS(FavoriteItem, components::velmarComponents::abstract::ItemRendererBase)
public:
    FavoriteItem();

    void setData(const rt::Value& value) override;

    rt::Ref<components::TextLink> nicknameTxt;
    rt::Ref<display::GameTextField> favorTxt;
    rt::Ref<rt::DisplayObject> bg1, bg2;
    // The player as the profile window takes it.
    const rt::Ref<vo::rank::RoleRankSimpleVO>& roleSimpleVO() const { return _roleSimpleVO; }

private:
    void userNameClick(rt::MouseEvent& e);

    rt::Ref<vo::rank::RoleRankSimpleVO> _roleSimpleVO;
    rt::Connections _listeners;  // the last member: it goes first
};

}  // namespace game::module::inn
