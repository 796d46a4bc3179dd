#pragma once
// The captain panel inside the ship tip: the captain's picture (50 x 50), name and captain skill,
// under a separator line, laid out by the fight layout's `forceInfo/captain` (`iconImg`, the
// texts `nameText`, `tejiText`, `effectText` and the `tipLine` display object).
//
//   info->data(partner);   // a PartnerSimpleVO fills and shows it; anything else leaves it empty
//   info->clear();         // empty and hidden, the line 0 wide
//
// The skill line shows only while the captain feature is shown or a channel id is set; a captain
// who is no superman shows it in "708499". A picture key that is no plain key shows no picture.
#include "game/Forward.h"
#include "rt/Sprite.h"

namespace game::module::fight {

class CaptainInfo : public rt::Sprite {
    RT_CLASS(CaptainInfo, rt::Sprite)
public:
    static constexpr const char16_t* COMMON_SKILL_COLOR = u"708499";

    CaptainInfo();

    virtual void clear();
    virtual void data(const rt::Ref<rt::Object>& value);

    rt::Ref<rt::Sprite> iconImg;
    rt::Ref<display::GameTextField> nameText;
    rt::Ref<display::GameTextField> tejiText;
    rt::Ref<display::GameTextField> effectText;
    rt::Ref<rt::DisplayObject> tipLine;
};

}  // namespace game::module::fight
