/*
 * Turns ready text, ship blessings, refit stuffs or a spirit card into one HTML string and shows
 * it in a single text field. The setters build their string and end in show, which sets the text,
 * sizes the background from the field and then calls the inherited init. The text, map and list
 * setters blank the field before they look at their input, so input with nothing to show leaves no
 * old text behind. Map and list entries are resolved through the static tables, and the ones that
 * cannot be resolved are passed over.
 */
#include "game/module/gameUI/ItemBlessTipPanel.h"

#include "game/common/Common.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/StaticData.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/display/GameTextField.h"
#include "game/module/TipBg.h"
#include "game/ui/Layout.h"
#include "game/utils/HashMap.h"
#include "game/vo/VOUtil.h"
#include "game/vo/church/BlessBasicVO.h"
#include "game/vo/church/BlessVO.h"
#include "game/vo/item/ItemStuffVO.h"
#include "game/vo/shipyard/SpiritCardVO.h"
#include "rt/Array.h"

namespace game::module::gameUI {

using common::lang;
using rt::numberToString;
using vo::item::ItemBasicVO;
using vo::item::ItemStuffVO;

RT_DEFINE_CLASS(ItemBlessTipPanel, "game.module.gameUI.ItemBlessTipPanel") {
    c.var(u"titleText", &ItemBlessTipPanel::titleText);
}

void ItemBlessTipPanel::onCreated(Token) {
    _bg = TipBg::addTo(*this);
    ui::Layout::of(common::Constants::UIC_GAME_UI(), u"itemBlessTipPanel").build(*this, *this, {ui::Layout::Kind::Text});
    common::Common::ui()->addToView3Layer(self<ItemBlessTipPanel>());
}

void ItemBlessTipPanel::show(const rt::String& html) {
    titleText->setHtmlText(html);
    // Has to follow the new text, since the background takes its size from the field as it stands.
    onResize();
    init();
}

void ItemBlessTipPanel::onResize() { _bg->setSize(titleText->width() + 20, titleText->height() + 20); }

void ItemBlessTipPanel::setString(const rt::String& value) {
    if (!titleText) return;
    titleText->setHtmlText(u"");
    if (value.isNull() || value.isEmpty()) return;
    show(value);
}

void ItemBlessTipPanel::setGuildChampion(const rt::String& value) { setString(value); }

void ItemBlessTipPanel::setData(const rt::Value& value) {
    if (!titleText) return;
    titleText->setHtmlText(u"");
    auto map = value.as<utils::HashMap>();
    // Stops here with the field already blank, so a ship without blessings gets no heading with a
    // total of 0.
    if (!map || map->length() == 0) return;
    std::int32_t total = 0;
    rt::String lines = rt::String::empty();
    const auto& blessings = common::StaticData::getInstance()->blessStaticData();
    for (const rt::Value& v : map->arr()->items()) {
        auto bless = v.as<vo::church::BlessVO>();
        if (!bless) continue;
        // A 32-bit total as the tip has always shown it, wrapping rather than overflowing.
        total = static_cast<std::int32_t>(static_cast<std::uint32_t>(total) + bless->experience);
        // The experience has been added by now, so a blessing without a static row still counts in
        // the total. With 100 and 50 points and the second one unknown, the heading says 150 above
        // a single line.
        auto basic = blessings->getValueByKey(rt::Value(bless->item_id)).as<vo::church::BlessBasicVO>();
        if (!basic) continue;
        lines = lines +
                ItemBasicVO::getColor(basic->title + u" Lv." + numberToString(bless->level),
                                      ItemBasicVO::rareColorString(basic->rare)) +
                u"    " + ItemBasicVO::getColor(bless->effectString(), u"ff6600") + u"\n";
    }
    // The total is complete only after the loop, which is why the lines are gathered apart and the
    // heading is put in front here.
    show(lang(u"380097") + numberToString(total) + u"\n" + lines);
}

rt::String ItemBlessTipPanel::getStuffEffectsString(const ItemStuffVO& stuff) {
    struct Part {
        double value;
        const char16_t* id;
        const char16_t* joint;
        const char16_t* suffix;
    };
    // The order of this table is the order of the values in the tip. All are widened to double so
    // that signed and unsigned fields fit one column. With attack 5 and weight 3 the text is the
    // attack name, " + 5", GAP, the weight name, " 3", GAP.
    const Part parts[] = {
        {double(stuff.attack), u"1400322", u" + ", u""},
        {double(stuff.defence), u"1400323", u" + ", u""},
        {double(stuff.sailors), u"1400320", u" + ", u""},
        {double(stuff.supplies), u"1400321", u" + ", u""},
        {double(stuff.space), u"1400325", u" + ", u""},
        {double(stuff.speed), u"1400324", u" + ", u""},
        {double(stuff.dodge_rate), u"1400327", u" + ", u""},
        {double(stuff.crit_rate), u"1400326", u" + ", u""},
        {double(stuff.hit_rate), u"1400329", u" + ", u""},
        {double(stuff.trick_attack_multiply), u"1400330", u" + ", u"%"},
        {double(stuff.anti_crit_rate), u"1400394", u" + ", u""},
        {double(stuff.weight), u"1400328", u" ", u""},
    };
    rt::String text = rt::String::empty();
    for (const Part& p : parts)
        if (p.value > 0)  // every value but anti_crit_rate is unsigned
            text = text + ItemBasicVO::getColor(lang(p.id)) + p.joint + numberToString(p.value) + p.suffix + GAP;
    return text;
}

void ItemBlessTipPanel::setStuffData(const rt::Value& value) {
    if (!titleText) return;
    titleText->setHtmlText(u"");
    auto list = value.as<rt::Array>();
    if (!list || list->length() == 0) return;
    rt::String entries = rt::String::empty();
    const auto& stuffs = common::StaticData::getInstance()->stuffsStaticData();
    for (const rt::Value& entry : list->items()) {
        const rt::Value id = vo::VOUtil::member(entry, u"item_id");
        // An entry that already is an ItemStuffVO is used as it stands; the table is asked only
        // for other rows that carry an item_id.
        auto stuff = entry.as<ItemStuffVO>();
        if (!stuff && !id.isUndefined() && !id.isNull())
            stuff = stuffs->getValueByKey(rt::Value(rt::toUint32(rt::toNumber(id)))).as<ItemStuffVO>();
        if (!stuff) continue;
        // Each stuff takes two lines, its title in the rarity colour and the indented effects. One
        // without a positive value keeps its second line, with only the indent in it.
        entries = entries + ItemBasicVO::getColor(stuff->title, ItemBasicVO::rareColorString(stuff->rare), false) + u"\n" +
                  GAP + ItemBasicVO::getColor(getStuffEffectsString(*stuff), u"ff6600", false) + u"\n";
    }
    show(lang(u"710121") + u"\n" + entries);
}

void ItemBlessTipPanel::setCardString(const rt::Ref<vo::shipyard::SpiritCardVO>& value) {
    // Tested before anything is written: without a card the field keeps the text it had, unlike in
    // the setters above.
    if (!value || !titleText) return;
    show(rt::String(u"卡片ID:") + numberToString(value->card_id) + u"\n" + u"名称:" + value->title + u"\n" + u"系统名:" +
         value->name + u"\n" + u"介绍:" + value->introduction + u"\n" + u"舰魂值:" + numberToString(value->spirit));
}

}  // namespace game::module::gameUI
