#pragma once
// The tip of the harbour where the harbour boss lies: the harbour's name and the boss's title,
// level, rank and life (HTML texts), always 210 x 90. Asked for a harbour that is not the boss's
// (or with no boss), its texts stay empty. Built from "bossHarborToolTip" of the navigation
// layout; one tip for the run, on the view-3 layer. setData, setDataApp and removeEvent as the
// harbour tip's.
#include "game/Forward.h"
#include "game/module/Forward.h"
#include "game/module/gameUI/ToolTipInfo.h"
#include "game/vo/Forward.h"
#include "rt/Singleton.h"

namespace game::module::navigate {

class BossHarborToolTip : public gameUI::ToolTipInfo, public rt::Singleton<BossHarborToolTip> {
    RT_CLASS(BossHarborToolTip, gameUI::ToolTipInfo)
public:
    explicit BossHarborToolTip(Token) {}
    void onCreated(Token);

    void setData(const rt::Ref<vo::harbor::HarborSimpleVO>& value);
    void setDataApp(const rt::Ref<vo::harbor::HarborSimpleVO>& value);

    rt::Ref<display::GameTextField> nameText, titleText, levelText, rankText, lifeText;
    const rt::Ref<TipBg>& bg() const { return _bg; }
    const rt::Ref<rt::DisplayObject>& closeBtn() const { return _closeBtn; }

private:
    void initDataHandler(const rt::Ref<vo::harbor::HarborSimpleVO>& value);
    void closeBtnClickHandler(rt::Event& e);

    const double _padding = 10;
    rt::Ref<TipBg> _bg;
    rt::Ref<rt::DisplayObject> _closeBtn;
};

}  // namespace game::module::navigate
