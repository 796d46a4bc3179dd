#pragma once
// The captain's skill bubble over a battle ship: the captain's picture, name, the skill's name
// and the captain's line, laid out by the fight layout's `captainSkillPanel` (its `background`
// view, `talktxt`, `nameTxt`, `skillTxt`; the picture 50 x 50 at (10, 10)). The ship makes it on
// first use and fills it for every skill:
//
//   bubble->setData(captain, u"Broadside", u"<b>Fire!</b>");
//
// A captain whose picture key is no plain key shows no picture.
#include "game/Forward.h"
#include "game/vo/Forward.h"
#include "rt/MovieClip.h"

namespace game::module::fight::ship {

class CaptainSkillPanel : public rt::MovieClip {
    RT_CLASS(CaptainSkillPanel, rt::MovieClip)
public:
    CaptainSkillPanel();

    void setData(const rt::Ref<vo::partners::PartnerSimpleVO>& partnerSimpleVO, const rt::String& skillName,
                 const rt::String& talk);

    rt::Ref<display::GameTextField> talktxt;
    rt::Ref<components::GameLoader> headLoad;
    rt::Ref<display::GameTextField> nameText;
    rt::Ref<display::GameTextField> skillTxt;
    rt::Ref<rt::DisplayObject> _bg;
};

}  // namespace game::module::fight::ship
