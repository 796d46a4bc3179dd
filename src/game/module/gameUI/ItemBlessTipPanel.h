#pragma once
// A hover tip of one block of HTML text (the element "itemBlessTipPanel", its titleText): a
// ready text (setString, setGuildChampion), the blessings of a ship (setData: a HashMap of
// BlessVO), the refit stuffs of a ship (setStuffData: a list of rows with item_id) or a spirit
// card (setCardString). An empty text, a wrong type or an empty map or list shows nothing; a
// blessing or stuff the static tables do not know leaves its line out. The background is 20
// wider and higher than the field.
#include "game/Forward.h"
#include "game/module/Forward.h"
#include "game/module/gameUI/ToolTipInfo.h"
#include "game/vo/Forward.h"
#include "rt/Singleton.h"

namespace game::module::gameUI {

class ItemBlessTipPanel : public ToolTipInfo, public rt::Singleton<ItemBlessTipPanel> {
    RT_CLASS(ItemBlessTipPanel, ToolTipInfo)
public:
    // The indent after every effect value and before a stuff's effect line.
    static constexpr const char16_t* GAP = u"&nbsp;&nbsp;&nbsp;&nbsp;";

    explicit ItemBlessTipPanel(Token) {}
    void onCreated(Token);

    void setString(const rt::String& value);
    void setGuildChampion(const rt::String& value);
    void setData(const rt::Value& value);
    void setStuffData(const rt::Value& value);
    void setCardString(const rt::Ref<vo::shipyard::SpiritCardVO>& value);

    // One stuff's effect line: each value that is not 0 (anti-critical: above 0) as its name,
    // " + " and the value (weight: a blank, no plus), each followed by GAP.
    static rt::String getStuffEffectsString(const vo::item::ItemStuffVO& stuff);

    rt::Ref<display::GameTextField> titleText;
    const rt::Ref<TipBg>& bg() const { return _bg; }

private:
    void show(const rt::String& html);
    void onResize();

    rt::Ref<TipBg> _bg;
};

}  // namespace game::module::gameUI
