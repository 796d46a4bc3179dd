#pragma once
// The body of an equipment tip, without tip behaviour of its own: picture, name in its rarity
// colour, place, ship-level requirement, one row per effect (base value, strengthening bonus,
// next-level gain), introduction with the source line and the strengthening level, on a
// background sized to them. The item tip panel keeps one as its compare view; it is built from
// the panel's own layout element ("ItemTipPanel"), so its fields sit where the panel's do.
//
// setData shows the item's effect lists sorted by EquipmentEffectVO::sort_effect, each from a
// sorted copy: the caller's item (often a static row) keeps its lists and their order. A base list shorter than the effects, or an entry that is
// not an effect, counts as the effect itself (bonus 0); an effect kind outside the label table
// has an empty label; a list entry that is not an effect makes no row.
//
// The row builders are shared with the panel, which colours the bonus by its own rarity table.
#include <cstdint>
#include <functional>

#include "game/Forward.h"
#include "game/module/Forward.h"
#include "game/vo/Forward.h"
#include "rt/Forward.h"
#include "rt/Sprite.h"

namespace game::module::gameUI {

class ItemTip : public rt::Sprite {
    RT_CLASS(ItemTip, rt::Sprite)
public:
    ItemTip();

    // Empties the tip; with an item fills and sizes it.
    void setData(const rt::Ref<vo::fleet::EquipmentRoleSimpleVO>& info);
    // Empties the tip and sets the background to 210 x 100.
    void clearInit();

    rt::Ref<display::GameTextField> titleText, levelText, placeText, effectsText, introductionText, blessLVText;
    rt::Ref<rt::DisplayObject> tipLine;
    rt::Ref<rt::Sprite> iconImg;
    const rt::Ref<TipBg>& bg() const { return _bg; }

    // ---- shared with the item tip panel ----
    // "<font color='#" + color + "'>" + str + "</font>".
    static rt::String getColor(const rt::String& str, const rt::String& color = u"ffc600");
    // The text id of a place ("WEAPON" "710041", "ARMOR" "710038", "HEAD" "710039", "POOP"
    // "710040", "BLESS" "200317"); empty for any other.
    static rt::String placeTextId(const rt::String& place);
    // The text id of an equipment effect's label; empty outside the six kinds.
    static rt::String effectLabelId(const rt::String& effect);
    // A copy of the list sorted by sort_effect (entries that are not effects sort as 0); null
    // for null. The list itself is left as it is.
    static rt::Ref<rt::Array> sortedEffects(const rt::Ref<rt::Array>& list);
    // The rows of the effects against their base values, the bonus and next-level text in
    // bonusColor. A null list gives no rows.
    static rt::String effectRows(const rt::Ref<rt::Array>& effects, const rt::Ref<rt::Array>& baseEffects,
                                 const rt::String& bonusColor);
    // The introduction with its source line: the source alone when there is no introduction,
    // after "\n" otherwise; the introduction alone without a source.
    static rt::String withSource(const rt::String& introduction, const rt::String& source);
    // The requirement line ("1200007" with the level), "\n" ended.
    static rt::String requirementLine(std::uint32_t requireShipLevel);
    // The width both bodies take: 210, or the name's width + 75 when the name passes the
    // threshold (210, raised by effect rows wider than 195, less 75).
    static double layoutWidth(double effectsWidth, double titleWidth);

private:
    void clear();
    void initData(const rt::Ref<vo::fleet::EquipmentRoleSimpleVO>& info);
    void onResize();

    rt::Ref<TipBg> _bg;
};

}  // namespace game::module::gameUI
