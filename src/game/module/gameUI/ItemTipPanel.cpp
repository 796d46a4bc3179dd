/*
 * Shows one tip for many kinds of item, among them equipment, blessings, refit stuffs, ship
 * designs, fragments, corps items and guild skills. The entry points empty the panel, let a
 * builder for the kind write picture, title, place, effects and introduction, and then hand over
 * to the inherited init, initOption or showAppTip. onResize measures the finished texts, so it has
 * to run again after a late text change. initItemData stores the item in obj, from which the
 * effect text methods read it back. A second body, itemTip, stands beside the panel when there is
 * equipment to compare with.
 */
#include "game/module/gameUI/ItemTipPanel.h"

#include <cmath>

#include "com/norrik/utils/MyString.h"
#include "com/norrik/utils/SuperCopy.h"
#include "game/common/AppConfig.h"
#include "game/common/AppManager.h"
#include "game/common/Common.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/StaticData.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/components/GameLoader.h"
#include "game/components/ModalTransparency.h"
#include "game/display/GameTextField.h"
#include "game/model/MainModelLocator.h"
#include "game/module/TipBg.h"
#include "game/module/gameUI/ItemTip.h"
#include "game/ui/Layout.h"
#include "game/utils/HashMap.h"
#include "game/utils/ImgUrlUtil.h"
#include "game/utils/StringUtil.h"
#include "game/utils/bind/BindUtils.h"
#include "game/vo/church/BlessBasicVO.h"
#include "game/vo/church/BlessEffectVO.h"
#include "game/vo/church/BlessVO.h"
#include "game/vo/corps/ItemCorpsEffectVO.h"
#include "game/vo/corps/ItemCorpsVO.h"
#include "game/vo/fleet/EquipmentEffectVO.h"
#include "game/vo/fleet/EquipmentRoleSimpleVO.h"
#include "game/vo/guild/GuildSkillSimpleVO.h"
#include "game/vo/item/ItemBookVO.h"
#include "game/vo/item/ItemChestVO.h"
#include "game/vo/item/ItemDesignVO.h"
#include "game/vo/item/ItemFragmentVO.h"
#include "game/vo/item/ItemMapVO.h"
#include "game/vo/item/ItemSpiritVO.h"
#include "game/vo/item/ItemStuffVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/shipyard/ShipSimpleVO.h"
#include "rt/Array.h"
#include "rt/InteractiveObject.h"
#include "rt/tween/TweenMax.h"
#include "rt/tween/TweenVars.h"

namespace game::module::gameUI {

using common::lang;
using rt::numberToString;
using vo::church::BlessBasicVO;
using vo::church::BlessEffectVO;
using vo::church::BlessVO;
using vo::fleet::EquipmentRoleSimpleVO;
using vo::fleet::EquipmentSimpleVO;
using vo::item::ItemBasicVO;
using vo::item::ItemStuffVO;

RT_DEFINE_CLASS(ItemTipPanel, "game.module.gameUI.ItemTipPanel") {
    c.var(u"levelText", &ItemTipPanel::levelText)
        .var(u"placeText", &ItemTipPanel::placeText)
        .var(u"effectsText", &ItemTipPanel::effectsText)
        .var(u"blessLVText", &ItemTipPanel::blessLVText);
}

namespace {

// Names of rarity 10 (the trade goods) in the goods colour; every other rarity as the item model has it.
std::uint32_t nameColor(std::int32_t rare) { return rare == 10 ? 0xD2BA6Bu : ItemBasicVO::rareColor(rare); }

bool empty(const rt::String& s) { return s.isNull() || s.isEmpty(); }

}  // namespace

void ItemTipPanel::onCreated(Token) {
    _bg = TipBg::addTo(*this);
    const auto layout = ui::Layout::of(common::Constants::UIC_GAME_UI(), u"ItemTipPanel");
    // Added before the panel's own fields, so it lies beneath them in drawing order.
    itemTip = rt::make<ItemTip>();
    itemTip->setName(u"itemTip");
    addChild(itemTip);
    layout.build(*this, *this, {ui::Layout::Kind::DisplayObject, ui::Layout::Kind::Text});
    iconImg = layout.place(rt::make<rt::Sprite>(), u"iconImg", *this, u"iconImg");
    _main = model::MainModelLocator::getInstance()->main;
    if (_main) {
        _bindings.setter(_main, u"selectedEquipments", this, &ItemTipPanel::selectedEquipmentsChanged);
        _bindings.setter(_main, u"selectBless", this, &ItemTipPanel::selectBlessChanged);
        _bindings.unbind();
    }
    // 210 is the width layoutWidth gives a tip with a short title.
    makeCloseBtn(210);
    // Possible only now: clear uses the picture holder, the text fields and itemTip without
    // testing them for null, so the layout and the compare body have to be in place.
    clear();
    common::Common::ui()->addToView3Layer(self<ItemTipPanel>());
}

// A value that is not equipment arrives as null, which makes selectChange empty the panel and drop
// its current item.
void ItemTipPanel::selectedEquipmentsChanged(const rt::Value& v) { selectChange(v.as<EquipmentRoleSimpleVO>()); }

void ItemTipPanel::selectBlessChanged(const rt::Value& v) { selectChangeBless(v.as<BlessVO>()); }

// Colours the bonus and next-level texts, while titles take theirs from nameColor. Rarities
// outside 2 to 5 come out white.
rt::String ItemTipPanel::rareColor(std::int32_t rare) {
    switch (rare) {
        case 2: return u"36c411";
        case 3: return u"00a2ff";
        case 4: return u"cd91ff";
        case 5: return u"f01f73";
        default: return u"FFFFFF";
    }
}

rt::String ItemTipPanel::getColor(const rt::String& str, const rt::String& color) { return ItemTip::getColor(str, color); }

rt::String ItemTipPanel::blessEffectLabel(const rt::String& effect) {
    struct Name {
        const char16_t* kind;
        const char16_t* id;
    };
    // The bare kinds; the loop adds the prefix and the two endings, so one row serves both the
    // added and the multiplied form of an effect.
    static const Name names[] = {
        {u"ATTACK", u"710042"},        {u"DEFENCE", u"710043"},          {u"TRICK_ATTACK", u"710044"},
        {u"TRICK_DEFENCE", u"710045"}, {u"SAILOR", u"710046"},           {u"SUPPLY", u"200375"},
        {u"SPEED", u"200376"},         {u"DODGE_RATE", u"200377"},       {u"CRIT_RATE", u"200378"},
        {u"CRIT_INJURY_RATE", u"200356"}, {u"CRIT_HEAL_RATE", u"200357"}, {u"HIT_RATE", u"200365"},
        {u"MP", u"200366"},
    };
    // Handled apart because the table has no row for it and its label takes neither of the two
    // ending texts.
    if (effect == BlessEffectVO::EFFECT_ANTI_CRIT_RATE_ADD) return lang(u"1400394");
    for (const Name& n : names) {
        // "EFFECT_ATTACK_ADD" matches the first row and gives text 710042 followed by 200355;
        // "EFFECT_ATTACK_MULTIPLY" gives 710042 followed by 200354. Whole strings are compared, so
        // "TRICK_ATTACK" is not caught by the "ATTACK" row.
        const rt::String kind = rt::String(u"EFFECT_") + n.kind;
        if (effect == kind + u"_ADD") return lang(n.id) + lang(u"200355");
        if (effect == kind + u"_MULTIPLY") return lang(n.id) + lang(u"200354");
    }
    // An unknown effect gets an empty label, and initBless still prints its numbers.
    return rt::String::empty();
}

// ---- showing ---------------------------------------------------------------------------------

void ItemTipPanel::showApp() {
    // initBless can return before it sizes the panel, for instance without a static row, so the
    // size is taken here for both kinds.
    onResize();
    showAppTip();
}

void ItemTipPanel::setItemData(const rt::Ref<ItemBasicVO>& info, const rt::String& category, bool isSkill) {
    clear();
    if (!info) return;
    initItemData(info, category, isSkill);
    // Needed for a blessing whose static row is not found: initItemData then comes back without
    // having sized the emptied panel. For the other kinds it only repeats the same measurement.
    onResize();
    hideCloseBtn();
    init();
}

void ItemTipPanel::setData(const rt::Ref<EquipmentRoleSimpleVO>& info, const rt::Ref<EquipmentRoleSimpleVO>& compareVO) {
    clear();
    if (!info) return;
    // Ends in onResize, which sets the newWidth used below to place the compare body.
    initData(info);
    if (compareVO) {
        // clear has set both the visibility and the alpha of the compare body to nothing, so both
        // have to be restored.
        itemTip->setVisible(true);
        itemTip->setAlpha(1);
        itemTip->setY(0);
        // Puts the compare body at the panel's right edge: a panel 210 wide has it start at x 210.
        itemTip->setX(newWidth);
        itemTip->setData(compareVO);
        // Appended after the compare body's setData, which rewrites the place text and would wipe
        // the mark out.
        if (itemTip->placeText)
            itemTip->placeText->setHtmlText(
                itemTip->placeText->htmlText() +
                com::norrik::utils::MyString::getEventHtmlString(
                    utils::StringUtil::substitute(lang(u"1400316"), lang(u"1400317")), u"#"));
    }
    hideCloseBtn();
    init();
}

void ItemTipPanel::setEquipmentDataForRewards(const rt::Ref<EquipmentRoleSimpleVO>& info) {
    // Tested before clear, so a null item leaves the tip as it is, whereas setData empties it.
    if (!info) return;
    clear();
    fillRewardEquipment(info);
    onResize();
    hideCloseBtn();
    init();
}

void ItemTipPanel::initBlessData(const rt::Ref<BlessVO>& info) {
    // Without a blessing the tip stays untouched; otherwise initBless does the clearing itself.
    if (!info) return;
    initBless(info);
    hideCloseBtn();
    init();
}

void ItemTipPanel::selectChange(const rt::Ref<EquipmentRoleSimpleVO>& info) {
    clear();
    // Stored even when null, so that a cancelled selection also drops the item remembered from
    // before.
    currentEquip = info;
    if (!info) return;
    if (common::AppConfig::isApp()) {
        selectChangeApp(info);
        return;
    }
    initData(info);
    initOption();
}

void ItemTipPanel::selectChangeBless(const rt::Ref<BlessVO>& info) {
    clear();
    // As with currentEquip, a null selection is stored too and forgets the former blessing.
    currentBless = info;
    if (!info) return;
    if (common::AppConfig::isApp()) {
        selectChangeBlessApp(info);
        return;
    }
    initBless(info);
    initOption();
}

void ItemTipPanel::selectChangeStuff(const rt::Ref<ItemStuffVO>& info) {
    clear();
    if (!info) return;
    // The empty category is never shown for a stuff, since initItemData derives the place text
    // from its design_set.
    initItemData(info, u"", false);
    initOption();
}

void ItemTipPanel::selectChangeApp(const rt::Ref<EquipmentRoleSimpleVO>& info) {
    // Clears and tests for null on its own, so the method also works when it is not reached
    // through selectChange.
    clear();
    if (!info) return;
    initData(info);
    showApp();
}

void ItemTipPanel::selectChangeBlessApp(const rt::Ref<BlessVO>& info) {
    clear();
    if (!info) return;
    initBless(info);
    showApp();
}

void ItemTipPanel::forgetShown() {
    // Only the references are dropped; texts and picture stay until the next clear.
    currentEquip = nullptr;
    currentBless = nullptr;
}

void ItemTipPanel::removeEvent(const rt::Value& obj) { ToolTipInfo::removeEvent(obj); }

// ---- the common parts ------------------------------------------------------------------------

void ItemTipPanel::clear() {
    // Each fill adds one picture to the holder. Several paths clear more than once, which is
    // harmless because an empty holder is passed over.
    if (iconImg->numChildren() > 0) iconImg->removeChildAt(0);
    blessLVText->setHtmlText(u"");
    for (const auto* field : {&titleText, &placeText, &effectsText}) (*field)->setText(u"");
    for (const auto* field : {&introductionText, &levelText}) (*field)->setHtmlText(u"");
    // The compare body is hidden, moved back to the origin and emptied, so a later tip without a
    // comparison shows no trace of it.
    itemTip->setVisible(false);
    itemTip->setAlpha(0);
    itemTip->setX(0);
    itemTip->setY(0);
    itemTip->clearInit();
    // A tween of 0 seconds takes effect at once, and an empty colorMatrixFilter brings the picture
    // holder back to its plain colours, so the tint of an earlier item does not carry over.
    rt::tween::TweenMax::to(iconImg, 0, {{u"colorMatrixFilter", rt::Value(rt::tween::props({}))}});
}

void ItemTipPanel::setPicture(const rt::String& url, bool isFragment) {
    iconImg->addChild(rt::make<components::GameLoader>(url, 50, 50, true, isFragment));
}

void ItemTipPanel::setTitle(const rt::String& title, std::int32_t rare) {
    // Set as plain text, so markup in an item's title would show literally; guild skills set their
    // title as HTML instead.
    titleText->setText(title);
    titleText->setTextColor(nameColor(rare));
}

// Moves the level text to the end of the child list, where it is drawn over the picture and the
// other fields.
void ItemTipPanel::levelOnTop() {
    // A level text the layout lacks stands outside the tip.
    if (!ui::Layout::missing(levelText)) setChildIndex(levelText, numChildren() - 1);
}

void ItemTipPanel::onResize() {
    // Kept in a member because setData needs the width later to place the compare body.
    newWidth = rt::toUint32(ItemTip::layoutWidth(effectsText->textWidth(), titleText->textWidth()));
    const double lineY = effectsText->y() + effectsText->textHeight() + 10;
    tipLine->setY(lineY);
    // newWidth is unsigned; the double literal makes the subtraction a floating-point one, which
    // cannot wrap round.
    tipLine->setWidth(newWidth - 10.0);
    introductionText->setWidth(newWidth - 15.0);
    introductionText->setY(lineY + 3);
    _bg->setSize(newWidth, introductionText->y() + introductionText->height() + 10);
}

// ---- equipment -------------------------------------------------------------------------------

void ItemTipPanel::initData(const rt::Ref<EquipmentRoleSimpleVO>& info) {
    // Returns without clearing: the callers have emptied the panel before they come here.
    if (!info) return;
    setPicture(utils::ImgUrlUtil::getGoodPic(info->name));
    blessLVText->setVisible(false);
    setTitle(info->title, info->rare);
    const rt::String placeId = ItemTip::placeTextId(info->place);
    placeText->setText(placeId.isEmpty() ? rt::String::empty() : lang(placeId));
    rt::String rows = rt::String::empty();
    if (info->place != EquipmentSimpleVO::BLESS) rows = ItemTip::requirementLine(info->require_ship_level);
    // Both lists go through the same sort, because effectRows pairs them by position. The values
    // take this panel's own rarity colours.
    effectsText->setHtmlText(rows + ItemTip::effectRows(ItemTip::sortedEffects(info->effects),
                                                        ItemTip::sortedEffects(info->baseEffects), rareColor(info->rare)));
    introductionText->setHtmlText(ItemTip::withSource(info->introduction, info->source));
    // Level 0 leaves the field as clear left it, so no "+0" is shown.
    if (info->level != 0) {
        levelText->setHtmlText(rt::String(u"+") + numberToString(info->level));
        levelOnTop();
    }
    onResize();
}

void ItemTipPanel::fillRewardEquipment(const rt::Ref<EquipmentRoleSimpleVO>& info) {
    setPicture(utils::ImgUrlUtil::getGoodPic(info->name));
    setTitle(info->title, info->rare);
    // A blessing gets an empty place text here, where initData shows the one from placeTextId.
    const rt::String placeId = info->place == EquipmentSimpleVO::BLESS ? rt::String::empty() : ItemTip::placeTextId(info->place);
    placeText->setText(placeId.isEmpty() ? rt::String::empty() : lang(placeId));
    // Written whatever the place is, while initData leaves it out for a blessing.
    rt::String rows = ItemTip::requirementLine(info->require_ship_level);
    // The unstrengthened values: each base entry against itself.
    const auto base = ItemTip::sortedEffects(info->baseEffects);
    // With every entry as its own base the bonus is 0, so a value of 20 reads "20 + 0", followed
    // by the gain that the base entry itself states.
    rows = rows + ItemTip::effectRows(base, base, rareColor(info->rare));
    effectsText->setHtmlText(rows);
    introductionText->setHtmlText(ItemTip::withSource(info->introduction, info->source));
}

// ---- blessings -------------------------------------------------------------------------------

void ItemTipPanel::initBless(const rt::Ref<BlessVO>& info) {
    clear();
    if (!info) return;
    // A blessing without its static row (or table) has nothing to show.
    const auto& statics = common::StaticData::getInstance();
    const auto table = statics->tableIfAny(&common::StaticData::blessStaticData);
    const auto basic = table ? table->getValueByKey(rt::Value(info->item_id)).as<BlessBasicVO>() : nullptr;
    // The panel has just been cleared, so it stays blank in this case.
    if (!basic) return;
    setPicture(utils::ImgUrlUtil::getGoodPic(basic->name));
    setTitle(basic->title, basic->rare);
    placeText->setText(lang(u"200317"));
    // The level is shown only for a blessing that has a role_item_id; one made from a static row
    // in initItemData is given just its item id and effects.
    if (empty(info->role_item_id)) {
        blessLVText->setVisible(false);
    } else {
        blessLVText->setText(rt::String(u"LV.") + numberToString(info->level));
        blessLVText->setVisible(true);
        if (!ui::Layout::missing(blessLVText)) setChildIndex(blessLVText, numChildren() - 1);
    }
    rt::String text = lang(u"040127") + numberToString(info->experience);
    // 120 points towards 300 read "120 / 300"; type 2 shows the 120 alone.
    if (basic->type != 2) text = text + u" / " + numberToString(info->next_experience);
    text = text + u"\n";
    // The blessing's own effects come first; a null or empty list falls back to the effects of the
    // static row.
    const rt::Ref<rt::Array> list = info->effects && info->effects->length() > 0 ? info->effects : basic->effects;
    if (!list) {
        effectsText->setHtmlText(text);
        return;
    }
    const rt::String valueColor = rareColor(basic->rare);
    for (const rt::Value& v : list->items()) {
        auto e = v.as<BlessEffectVO>();
        // The first entry that is not a blessing effect ends the rows; the ones written before it
        // stay.
        if (!e) break;
        text = text + getColor(blessEffectLabel(e->effect)) + u" <font color='#" + valueColor + u"'>" +
               numberToString(e->add) + u" (" + lang(u"200364") + u"+" + numberToString(e->next_add) + u")</font>\n";
    }
    if (list->length() == 0) {
        // Replaces the text instead of adding to it, so the experience line goes as well. Type 2
        // then shows its base_experience, and any other type shows no effect text.
        text = basic->type == 2 ? getColor(lang(u"200386") + lang(u"200355")) + u" <font color='#" + valueColor + u"'>" +
                                      numberToString(basic->base_experience) + u"</font>\n"
                                : rt::String::empty();
    }
    effectsText->setHtmlText(text);
    introductionText->setHtmlText(ItemTip::withSource(basic->introduction, basic->source));
    onResize();
}

// ---- every other kind ------------------------------------------------------------------------

void ItemTipPanel::initItemData(const rt::Ref<ItemBasicVO>& info, const rt::String& category, bool isSkill) {
    // Set before the effect text methods run, since they take no argument and read the item from
    // here. For a null item it holds null, and they return an empty text.
    obj = rt::Value(info);
    clear();
    if (!info) return;
    // Null for every other kind of item; it is used both here and in the choice of the place text.
    auto design = rt::as<vo::item::ItemDesignVO>(info);
    rt::String introduction = info->introduction;
    std::int32_t rare = info->rare;
    if (design) {
        // A design whose ship is missing shows without the ship's introduction.
        auto ship = common::StaticData::getInstance()
                        ->shipsStaticData()
                        ->getValueByKey(rt::Value(design->ship_id))
                        .as<vo::shipyard::ShipSimpleVO>();
        introduction = ship ? ship->introduction : rt::String::empty();
        // The title of a design is coloured by the best rarity it can reach, not by the rarity of
        // the design item.
        rare = design->max_rare;
    }
    setTitle(info->title, rare);
    // Whether the source line stands alone follows the item's own introduction.
    if (empty(info->source)) introductionText->setHtmlText(empty(introduction) ? rt::String::empty() : introduction);
    else if (empty(info->introduction)) introductionText->setHtmlText(ItemTip::withSource(u"", info->source));
    else introductionText->setHtmlText((empty(introduction) ? rt::String::empty() : introduction) + u"\n" +
                                       ItemTip::withSource(u"", info->source));
    const bool fragment = static_cast<bool>(rt::as<vo::item::ItemFragmentVO>(info));
    if (fragment) setPicture(utils::ImgUrlUtil::getGoodPic(info->name), true);
    else setPicture(isSkill ? utils::ImgUrlUtil::getSkillPic(info->name) : utils::ImgUrlUtil::getGoodPic(info->name));

    // The first matching type wins. The caller's category is used only when none of them matches,
    // so it has no effect on the kinds named here.
    if (auto stuff = rt::as<ItemStuffVO>(info)) {
        const rt::String& set = stuff->design_set;
        const char16_t* id = set == ItemStuffVO::SAILS    ? u"380066"
                             : set == ItemStuffVO::DECK   ? u"380067"
                             : set == ItemStuffVO::CANNON ? u"380068"
                             : set == ItemStuffVO::SPACE  ? u"380069"
                                                          : nullptr;
        // A stuff whose design_set is none of the four gets an empty place text but still lists
        // its effects.
        placeText->setHtmlText(id ? lang(id) + getColor(rt::String(u"(") + lang(u"380094") + u")") : rt::String::empty());
        effectsText->setHtmlText(getStuffEffectsString());
    } else if (rt::as<vo::item::ItemMapVO>(info)) {
        placeText->setHtmlText(lang(u"710091"));
    } else if (rt::as<vo::item::ItemChestVO>(info)) {
        placeText->setHtmlText(lang(u"710087"));
    } else if (design) {
        placeText->setHtmlText(lang(u"710096"));
        effectsText->setHtmlText(getDesignEffectString());
    } else if (fragment) {
        placeText->setHtmlText(lang(u"710089"));
    } else if (auto basic = rt::as<BlessBasicVO>(info)) {
        // The static row is wrapped in a blessing that carries its id and effects, so that
        // initBless can draw it like any other.
        auto bless = rt::make<BlessVO>();
        bless->item_id = basic->item_id;
        bless->effects = basic->effects;
        initBless(bless);
        // initBless began with clear, so the title, picture and introduction written above are
        // gone and have been written anew from the static row. Going on would only repeat the
        // sizing.
        return;
    } else if (auto prop = rt::as<vo::corps::ItemCorpsVO>(info)) {
        levelText->setHtmlText(rt::String(u"Lv.") + numberToString(prop->level));
        effectsText->setHtmlText(getCorpsEffectString());
        placeText->setHtmlText(lang(u"3000125"));
        // Replaces the colour setTitle took from the rarity: a corps item is coloured by its
        // level.
        titleText->setTextColor(nameColor(prop->level));
    } else if (auto spirit = rt::as<vo::item::ItemSpiritVO>(info)) {
        levelText->setHtmlText(rt::String(u"Lv.") + numberToString(spirit->spirit_level));
        placeText->setHtmlText(lang(u"1400386"));
    } else if (rt::as<vo::item::ItemBookVO>(info)) {
        placeText->setHtmlText(lang(u"1400412"));
    } else {
        placeText->setHtmlText(category.isNull() ? rt::String::empty() : category);
    }
    // Runs for every kind that gets here; where no level was written the field is empty and
    // nothing is seen of it.
    levelOnTop();
    onResize();
}

rt::String ItemTipPanel::getStuffEffectsString() const {
    // Gives a text only when obj holds a stuff, so initItemData has to have stored it first.
    auto stuff = obj.as<ItemStuffVO>();
    if (!stuff) return rt::String::empty();
    struct Row {
        double value;
        const char16_t* id;
        const char16_t* joint;
        const char16_t* suffix;
    };
    // The order here is the order of the lines. Attack 5 and weight 3 give the attack name with "
    // +5" on one line and the weight name with " 3" on the next.
    const Row rows[] = {
        {double(stuff->attack), u"1400322", u" +", u""},
        {double(stuff->defence), u"1400323", u" +", u""},
        {double(stuff->sailors), u"1400320", u" +", u""},
        {double(stuff->supplies), u"1400321", u" +", u""},
        {double(stuff->space), u"1400325", u" +", u""},
        {double(stuff->speed), u"1400324", u" +", u""},
        {double(stuff->dodge_rate), u"1400327", u" +", u""},
        {double(stuff->crit_rate), u"1400326", u" +", u""},
        {double(stuff->hit_rate), u"1400329", u" +", u""},
        {double(stuff->trick_attack_multiply), u"1400330", u" +", u"%"},
        {double(stuff->anti_crit_rate), u"1400394", u" +", u""},
        {double(stuff->weight), u"1400328", u" ", u""},
    };
    rt::String text = rt::String::empty();
    // Values of 0 or less make no line, which also keeps a negative anti_crit_rate out.
    for (const Row& r : rows)
        if (r.value > 0) text = text + getColor(lang(r.id)) + r.joint + numberToString(r.value) + r.suffix + u"\n";
    return text;
}

rt::String ItemTipPanel::getDesignEffectString() const {
    auto design = obj.as<vo::item::ItemDesignVO>();
    if (!design) return rt::String::empty();
    rt::String text = lang(u"380093") + u"\n";
    const std::pair<std::uint32_t, const char16_t*> parts[] = {
        {design->sails, u"380066"}, {design->deck, u"380067"}, {design->cannon, u"380068"}, {design->space, u"380069"}};
    // The parts follow each other on one line, parted by SPACE_STRING. With sails 2, deck 0,
    // cannon 1 and space 0 only the sails and cannon entries appear.
    for (const auto& [value, id] : parts)
        if (value != 0) text = text + getColor(lang(id)) + u" " + numberToString(value) + SPACE_STRING;
    return text;
}

rt::String ItemTipPanel::getCorpsEffectString() const {
    auto prop = obj.as<vo::corps::ItemCorpsVO>();
    if (!prop) return rt::String::empty();
    rt::String text = getColor(lang(u"3000119")) + u"\n";
    // Remembers whether one of the effects is EFFECT_ACQUIRE_SCORE_ADD; if so, the line with
    // effect_times below is left out.
    bool acquireScore = false;
    if (prop->effects) {
        for (const rt::Value& v : prop->effects->items()) {
            auto e = v.as<vo::corps::ItemCorpsEffectVO>();
            if (!e) continue;
            if (e->effect == BlessEffectVO::EFFECT_ACQUIRE_SCORE_ADD) acquireScore = true;
            text = text + ItemBasicVO::getEffectString(e->effect, e->add, u"ffc600", u"", false) + u"\n";
        }
    }
    if (!acquireScore && prop->effect_times > 0)
        text = text + getColor(lang(u"3000121")) + numberToString(prop->effect_times) + u"\n";
    // Always the last line and without a line break, so no blank line follows in the field.
    return text + getColor(lang(u"3000122")) + lang(prop->direct_use ? u"3000124" : u"3000123");
}

void ItemTipPanel::setFragmentData(const rt::Ref<vo::item::ItemFragmentVO>& fragment, bool chests) {
    if (!fragment) return;
    const auto& data = common::StaticData::getInstance();
    // The same id is looked up in one table after another. Each hit redraws the whole panel, so
    // when several tables know the id the last one looked up is what stays.
    const rt::Value key(fragment->synthetic_id);
    // A table that cannot be built is left out: its failure is logged where it is built.
    const auto rowOf = [&](rt::Ref<utils::HashMap> (common::StaticData::*table)()) {
        const auto map = data->tableIfAny(table);
        // A missing table gives null, which the casts below treat like an id that is not found.
        return map ? map->getValueByKey(key) : rt::Value(rt::null);
    };
    if (auto equipment = rowOf(&common::StaticData::equipmentsStaticData).as<EquipmentRoleSimpleVO>()) {
        // The tip's own copy, shown at the row's values: the static row keeps its effect lists.
        auto shown = com::norrik::utils::SuperCopy::getInstance()->copy(rt::Value(equipment)).as<EquipmentRoleSimpleVO>();
        // fillRewardEquipment reads baseEffects and not effects, so the copy's effects have to be
        // put there to appear in the rows.
        if (shown && shown->effects) shown->baseEffects = shown->effects;
        if (shown) setEquipmentDataForRewards(shown);
    }
    for (const auto table : {&common::StaticData::stuffsStaticData, &common::StaticData::spiritsStaticData,
                             &common::StaticData::blessStaticData})
        if (auto composed = rowOf(table).as<ItemBasicVO>()) setItemData(composed, u"", false);
    // Looked up last, so a chest with this id takes the place of an item found in the other
    // tables; without the flag the chests are not asked at all.
    if (chests)
        if (auto chest = rowOf(&common::StaticData::chestsStaticData).as<vo::item::ItemChestVO>())
            setItemData(chest, u"", false);
    // Has to come last, because each of the fills above writes the title afresh.
    setFramgmentTitle(fragment);
}

void ItemTipPanel::setFramgmentTitle(const rt::Ref<ItemBasicVO>& fragment) {
    // Adds to the text already in the field, so it may run only once per fill; a second call would
    // append the bracketed mark again.
    titleText->setText(titleText->text() + u"(" + lang(u"710089") + u")");
    // The fragment's own rarity replaces the colour of the item it makes.
    if (fragment) titleText->setTextColor(nameColor(fragment->rare));
    // The longer title can pass the threshold in layoutWidth, so the panel is measured again.
    onResize();
}

// ---- guild skills ----------------------------------------------------------------------------

void ItemTipPanel::setGuildSkillData(const rt::Ref<vo::guild::GuildSkillSimpleVO>& vo) {
    clear();
    if (!vo) return;
    setPicture(utils::ImgUrlUtil::getSkillPic(vo->name));
    titleText->setHtmlText(vo->title);
    placeText->setText(rt::String(u"Lv.") + numberToString(vo->level));
    // A percentage cut to one decimal: 1 of 3 coins gives 333 and so 33.3. Cutting instead of
    // rounding keeps 9996 of 10000 at 99.9, so 100 is not shown too early. A requirement of 0
    // gives 0 and avoids the division.
    const double p = vo->require_coins == 0 ? 0 : std::floor(vo->donations * 1000 / vo->require_coins) / 10;
    effectsText->setHtmlText(getColor(lang(u"3000065") + u" " + numberToString(p) + u"%"));
    introductionText->setHtmlText(vo->introduction);
    hideCloseBtn();
    init();
    onResize();
}

}  // namespace game::module::gameUI
