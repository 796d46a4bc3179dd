#pragma once
// A hover tip of a title line over one row of a label, a resource icon and a text (a price: the
// label, the currency's icon, the amount). Built from the element "blessChangeTipPanel" (its
// texts and the icon holder's entry "icon"). setData reads the keys title, label, introduction
// and type (the icon's name) of a plain object, each only when the object has it; null shows
// nothing.
#include "game/Forward.h"
#include "game/module/Forward.h"
#include "game/module/gameUI/ToolTipInfo.h"
#include "rt/Singleton.h"

namespace game::module::gameUI {

class BlessChangeTipPanel : public ToolTipInfo, public rt::Singleton<BlessChangeTipPanel> {
    RT_CLASS(BlessChangeTipPanel, ToolTipInfo)
public:
    explicit BlessChangeTipPanel(Token) {}
    void onCreated(Token);

    void setData(const rt::Value& value);

    rt::Ref<display::GameTextField> titleText, labelText, introductionText;
    rt::Ref<rt::Sprite> icon;
    const rt::Ref<TipBg>& bg() const { return _bg; }

private:
    void clear();
    void onResize();

    rt::Ref<TipBg> _bg;
};

}  // namespace game::module::gameUI
