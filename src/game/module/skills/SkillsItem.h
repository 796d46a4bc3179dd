#pragma once
// One skill of a skills tab's list: its 50 x 50 icon (grey when the skill cannot be studied
// now), its level ("520007") and title, placed by the Skills document's skillLv and titleText.
// A hand-cursor button whose children take no mouse; isClick puts the selection glow on the
// icon. Its display name is the skill's name key.
#include "game/Forward.h"
#include "game/vo/Forward.h"
#include "rt/Sprite.h"

namespace game::module::skills {

class SkillsItem : public rt::Sprite {
    RT_CLASS(SkillsItem, rt::Sprite)
public:
    SkillsItem(const rt::String& name, const rt::Ref<vo::skills::SkillVO>& skill);

    bool isClick() const { return _isClick; }
    void isClick(bool value);
    const rt::Ref<vo::skills::SkillVO>& skillVO() const { return _sillVO; }

    rt::Ref<components::GameLoader> icon;
    rt::Ref<display::GameTextField> nowLv, titleText;

private:
    rt::Ref<vo::skills::SkillVO> _sillVO;
    bool _isClick = false;
};

}  // namespace game::module::skills
