/*
 * Draws a piece of equipment as a tip body and supplies the static text, sorting and width helpers
 * that another panel can use for the same look. setData empties the body and, given an item, runs
 * initData, which loads the picture, writes the fields and ends in onResize. There the separator,
 * the introduction and the background are placed from the measured texts, so sizing has to follow
 * the last text change. Effect rows pair current and base values by position, which is why both
 * lists are sorted the same way first.
 */
#include "game/module/gameUI/ItemTip.h"

#include <algorithm>
#include <cmath>

#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/components/GameLoader.h"
#include "game/display/GameTextField.h"
#include "game/module/TipBg.h"
#include "game/ui/Layout.h"
#include "game/utils/ImgUrlUtil.h"
#include "game/utils/StringUtil.h"
#include "game/vo/fleet/EquipmentEffectVO.h"
#include "game/vo/fleet/EquipmentRoleSimpleVO.h"
#include "rt/Array.h"

namespace game::module::gameUI {

using common::lang;
using vo::fleet::EquipmentEffectVO;
using vo::fleet::EquipmentSimpleVO;
using vo::item::ItemBasicVO;

RT_DEFINE_CLASS(ItemTip, "game.module.gameUI.ItemTip") {
    c.var(u"titleText", &ItemTip::titleText)
        .var(u"levelText", &ItemTip::levelText)
        .var(u"placeText", &ItemTip::placeText)
        .var(u"effectsText", &ItemTip::effectsText)
        .var(u"introductionText", &ItemTip::introductionText)
        .var(u"blessLVText", &ItemTip::blessLVText)
        .var(u"tipLine", &ItemTip::tipLine);
}

ItemTip::ItemTip() {
    // Later children are drawn over earlier ones, so the background goes in before the layout's
    // fields.
    _bg = TipBg::addTo(*this);
    const auto layout = ui::Layout::of(common::Constants::UIC_GAME_UI(), u"ItemTipPanel");
    layout.build(*this, *this, {ui::Layout::Kind::DisplayObject, ui::Layout::Kind::Text});
    // An empty holder at the layout's picture position; initData puts the loaded picture into it
    // and clear takes it out.
    iconImg = layout.place(rt::make<rt::Sprite>(), u"iconImg", *this, u"iconImg");
}

rt::String ItemTip::getColor(const rt::String& str, const rt::String& color) {
    return rt::String(u"<font color='#") + color + u"'>" + str + u"</font>";
}

rt::String ItemTip::placeTextId(const rt::String& place) {
    if (place == EquipmentSimpleVO::WEAPON) return u"710041";
    if (place == EquipmentSimpleVO::ARMOR) return u"710038";
    if (place == EquipmentSimpleVO::HEAD) return u"710039";
    if (place == EquipmentSimpleVO::POOP) return u"710040";
    if (place == EquipmentSimpleVO::BLESS) return u"200317";
    return rt::String::empty();
}

rt::String ItemTip::effectLabelId(const rt::String& effect) {
    if (effect == EquipmentEffectVO::EFFECT_ATTACK_ADD) return u"710042";
    if (effect == EquipmentEffectVO::EFFECT_DEFENCE_ADD) return u"710043";
    if (effect == EquipmentEffectVO::EFFECT_TRICK_ATTACK_ADD) return u"710044";
    if (effect == EquipmentEffectVO::EFFECT_TRICK_DEFENCE_ADD) return u"710045";
    if (effect == EquipmentEffectVO::EFFECT_SAILOR_ADD) return u"710046";
    if (effect == EquipmentEffectVO::EFFECT_SUPPLY_ADD) return u"1400321";
    return rt::String::empty();
}

rt::Ref<rt::Array> ItemTip::sortedEffects(const rt::Ref<rt::Array>& list) {
    if (!list) return nullptr;
    auto key = [](const rt::Value& v) {
        auto e = v.as<EquipmentEffectVO>();
        return e ? e->sort_effect() : 0;
    };
    auto sorted = rt::make<rt::Array>(list->items());
    // Stable, so effects with the same sort value keep their order: 3, 1, 3 becomes 1, first 3,
    // second 3. An unstable sort could order ties differently in the current and the base list and
    // pair the wrong entries.
    std::stable_sort(sorted->items().begin(), sorted->items().end(),
                     [&](const rt::Value& a, const rt::Value& b) { return key(a) < key(b); });
    return sorted;
}

rt::String ItemTip::effectRows(const rt::Ref<rt::Array>& effects, const rt::Ref<rt::Array>& baseEffects,
                               const rt::String& bonusColor) {
    rt::String rows = rt::String::empty();
    if (!effects) return rows;
    const rt::String white = ItemBasicVO::rareColorString(0);
    // Entry i is set against base entry i, so the caller has to pass both lists in the same order.
    // An add of 30 over a base of 20 reads "20 + 10".
    for (std::size_t i = 0; i < effects->length(); ++i) {
        auto e = effects->items()[i].as<EquipmentEffectVO>();
        // Skipped by index, so the entries after it still meet their own base partner.
        if (!e) continue;
        rt::Ref<EquipmentEffectVO> b;
        if (baseEffects && i < baseEffects->length()) b = baseEffects->items()[i].as<EquipmentEffectVO>();
        // A missing base entry: the effect is its own base.
        const double base = b ? b->add : e->add;
        const double bonus = e->add - base;
        const rt::String id = effectLabelId(e->effect);
        rows = rows + getColor(id.isEmpty() ? rt::String::empty() : lang(id)) + u" <font color='#" + white + u"'>" +
               rt::numberToString(base) + u"</font>" + u"<font color='#" + bonusColor + u"'> + " +
               (bonus > 0 ? rt::numberToString(bonus) : rt::String(u"0")) + u" " +
               utils::StringUtil::substitute(lang(u"710095"), rt::numberToString(e->next_add)) + u"</font> " + u"\n";
    }
    return rows;
}

rt::String ItemTip::withSource(const rt::String& introduction, const rt::String& source) {
    // Null becomes empty here, so the test and the joining below work on a real string.
    const rt::String intro = introduction.isNull() ? rt::String::empty() : introduction;
    if (source.isNull() || source.isEmpty()) return intro;
    const rt::String line = ItemBasicVO::getColor(lang(u"710123") + source, u"dfcc94", false);
    return intro.isEmpty() ? line : intro + u"\n" + line;
}

rt::String ItemTip::requirementLine(std::uint32_t requireShipLevel) {
    return utils::StringUtil::substitute(lang(u"1200007"), requireShipLevel) + u"\n";
}

double ItemTip::layoutWidth(double effectsWidth, double titleWidth) {
    // Effects 235 wide make e 250 and the threshold 175: a title of 180 then gives 255, one of 170
    // gives 210. With effects of 195 or less the threshold is 135, so a title of 140 gives 215.
    const double e = effectsWidth > 195 ? std::trunc(effectsWidth + 15) : 210;
    return titleWidth > e - 75 ? std::trunc(titleWidth + 75) : 210;
}

void ItemTip::clear() {
    // initData adds one picture per fill, so removing child 0 before the next fill keeps pictures
    // from piling up.
    if (iconImg->numChildren() > 0) iconImg->removeChildAt(0);
    // The loop runs over the addresses of the members, so a field the layout did not supply can be
    // tested and passed over.
    for (const auto* field : {&titleText, &placeText, &effectsText})
        if (*field) (*field)->setText(u"");
    for (const auto* field : {&introductionText, &levelText})
        if (*field) (*field)->setHtmlText(u"");
}

void ItemTip::clearInit() {
    clear();
    _bg->setSize(210, 100);
}

void ItemTip::setData(const rt::Ref<vo::fleet::EquipmentRoleSimpleVO>& info) {
    // Runs for a null item too, which leaves the body empty at its former background size;
    // clearInit is the call that also resets the size.
    clear();
    if (info) initData(info);
}

void ItemTip::initData(const rt::Ref<vo::fleet::EquipmentRoleSimpleVO>& info) {
    iconImg->addChild(rt::make<components::GameLoader>(utils::ImgUrlUtil::getGoodPic(info->name), 50, 50, true, false));
    blessLVText->setVisible(false);
    titleText->setText(info->title);
    titleText->setTextColor(ItemBasicVO::rareColor(info->rare));
    const rt::String placeId = placeTextId(info->place);
    placeText->setText(placeId.isEmpty() ? rt::String::empty() : lang(placeId));
    rt::String rows = rt::String::empty();
    // A blessing has no ship-level requirement line; its rows start with the first effect.
    if (info->place != EquipmentSimpleVO::BLESS) rows = requirementLine(info->require_ship_level);
    rows = rows + effectRows(sortedEffects(info->effects), sortedEffects(info->baseEffects),
                             ItemBasicVO::rareColorString(info->rare));
    effectsText->setHtmlText(rows);
    introductionText->setHtmlText(withSource(info->introduction, info->source));
    // At level 0 the field stays as clear left it, so no "+0" appears.
    if (info->level > 0) {
        levelText->setHtmlText(rt::String(u"+") + rt::numberToString(info->level));
        // A level text the layout lacks stands outside the tip.
        if (!ui::Layout::missing(levelText)) setChildIndex(levelText, numChildren() - 1);
    }
    onResize();
}

void ItemTip::onResize() {
    const double w = layoutWidth(effectsText->textWidth(), titleText->textWidth());
    // With the effects at y 60 and 40 high the line goes to 110 and the introduction to 113; an
    // introduction 50 high then makes the background 173 high.
    const double lineY = effectsText->y() + effectsText->textHeight() + 10;
    tipLine->setY(lineY);
    tipLine->setWidth(w - 10);
    // Set before the height is read below, because the height of a wrapping field depends on its
    // width.
    introductionText->setWidth(w - 15);
    introductionText->setY(lineY + 3);
    _bg->setSize(w, introductionText->y() + introductionText->height() + 10);
}

}  // namespace game::module::gameUI
