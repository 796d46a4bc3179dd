#pragma once
// The tip of a skill in the skills tab: its icon, title, level, the role level it needs (only
// while the role is below it), its study cost in coins or military points with the matching
// icon, its study time and its introduction. Built from the element "skillToolTip".
#include "game/Forward.h"
#include "game/module/Forward.h"
#include "game/module/gameUI/ToolTipInfo.h"
#include "game/vo/Forward.h"
#include "rt/Singleton.h"

namespace game::module::gameUI {

class SkillToolTip : public ToolTipInfo, public rt::Singleton<SkillToolTip> {
    RT_CLASS(SkillToolTip, ToolTipInfo)
public:
    explicit SkillToolTip(Token) {}
    void onCreated(Token);

    // Empties the tip; with a skill fills and shows it.
    void setData(const rt::Ref<vo::skills::SkillVO>& info);

    rt::Ref<display::GameTextField> titleText, levelText, requireLevelText, requireCostText, studyTimeText,
        introductionText;
    rt::Ref<rt::DisplayObject> tipLine, coinsIcon, militaryIcon;
    rt::Ref<rt::Sprite> iconImg;
    const rt::Ref<TipBg>& bg() const { return _bg; }

private:
    void clear();
    void onResize();

    rt::Ref<TipBg> _bg;
};

}  // namespace game::module::gameUI
