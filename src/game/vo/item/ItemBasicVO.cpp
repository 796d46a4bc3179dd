/*
 * Reads the common item fields from a source object and supplies the colours and texts used to
 * show items and their effects. New items and updates share one path, upDataInstanceByObject,
 * which writes only the keys the source holds. For effects, getEffectString joins a stat name
 * found by statText with a signed number made by signedValue, and getColor wraps either part when
 * a colour is given.
 */
#include "game/vo/item/ItemBasicVO.h"

#include <cmath>

#include "game/common/Lang.h"
#include "game/vo/VOUtil.h"
#include "game/vo/church/BlessEffectVO.h"
#include "rt/DynObject.h"

namespace game::vo::item {

RT_DEFINE_CLASS(ItemBasicVO, "game.vo.item.ItemBasicVO") {
    c.implements<game::components::velmarComponents::abstract::IHashData>()
        .var(u"item_id", &ItemBasicVO::item_id)
        .var(u"name", &ItemBasicVO::name)
        .var(u"title", &ItemBasicVO::title)
        .var(u"rare", &ItemBasicVO::rare)
        .var(u"introduction", &ItemBasicVO::introduction)
        .var(u"role_item_id", &ItemBasicVO::role_item_id)
        .var(u"amount", &ItemBasicVO::amount)
        .var(u"source", &ItemBasicVO::source)
        .var(u"exchange_require_score", &ItemBasicVO::exchange_require_score)
        .var(u"exchange_require_points", &ItemBasicVO::exchange_require_points)
        .getter(u"hashMapKey", &ItemBasicVO::hashMapKey)
        .constructible();
}

rt::Value ItemBasicVO::hashMapKey() const {
    return rt::Value(item_id);
}

// The colour as a number in RGB order. Rarities without a case, such as 1, come out white.
std::uint32_t ItemBasicVO::rareColor(std::int32_t rare) {
    switch (rare) {
        case 2: return 0x36C411;
        case 3: return 0x00A2FF;
        case 4: return 0xCD91FF;
        case 5: return 0xF01F73;
        case 6: return 0xFFA500;
        case 10: return 0x000000;
        default: return 0xFFFFFF;
    }
}

// The digits come without a leading hash because getColor adds it.
rt::String ItemBasicVO::rareColorString(std::int32_t rare) {
    switch (rare) {
        case 2: return u"36c411";
        case 3: return u"00a2ff";
        case 4: return u"cd91ff";
        case 5: return u"f01f73";
        case 6: return u"ffa500";
        case 10: return u"d2ba6b";
        case 11: return u"000000";
        default: return u"FFFFFF";
    }
}

// Bold is applied inside the colour, so the outer element is the font one in both cases.
rt::String ItemBasicVO::getColor(const rt::String& str, const rt::String& color, bool isBold) {
    rt::String text = isBold ? rt::String(u"<b>") + str + u"</b>" : str;
    return rt::String(u"<font color='#") + color + u"'>" + text + u"</font>";
}

rt::Ref<ItemBasicVO> ItemBasicVO::getInstanceByObject(const rt::Value& object) {
    return upDataInstanceByObject(object, rt::make<ItemBasicVO>());
}

// Updates the given instance in place and returns that same reference, so a null instance comes
// back as null and a source that is not an object changes nothing.
rt::Ref<ItemBasicVO> ItemBasicVO::upDataInstanceByObject(const rt::Value& object, const rt::Ref<ItemBasicVO>& instance) {
    VOUtil::readByHand<ItemBasicVO>(object);
    // Each key here must also be registered under the same name in the class definition above,
    // because the member found for it is used directly.
    static const char16_t* const keys[] = {u"item_id", u"name",   u"title",  u"introduction",          u"role_item_id",
                                           u"amount",  u"rare",   u"source", u"exchange_require_score", u"exchange_require_points"};
    auto o = object.as<rt::DynObject>();
    if (!o || !instance) return instance;
    // The members are looked up on ItemBasicVO itself and not on the instance's own class.
    const rt::ClassInfo& base = staticClassInfo();
    for (const char16_t* key : keys) {
        const rt::Value* v = o->peek(key);
        // An absent key is skipped, so a partial reply keeps the earlier values.
        if (!v) continue;
        const rt::MemberInfo* m = base.findMember(rt::String(key));
        // Guarded per key, so one unusable value does not stop the remaining fields from being
        // read.
        try {
            m->set(*instance, *v);
        } catch (const rt::Error&) {
            // a value that is no text or number: the field keeps what it held
        }
    }
    return instance;
}

rt::String ItemBasicVO::rareText(std::int32_t rare) {
    static const char16_t* const ids[] = {u"710031", u"710032", u"710033", u"710034", u"710035"};
    // Rarities count from 1 and the table from 0: 1 gives 710031 and 5 gives 710035. Outside that
    // range the text is empty, which also keeps the index in bounds.
    if (rare < 1 || rare > 5) return rt::String(u"");
    return game::common::lang(ids[rare - 1]);
}

namespace {

using game::vo::church::BlessEffectVO;

// The effect kinds whose negative values signedValue converts to a share before showing them.
bool takesShare(const rt::String& category) {
    return category == BlessEffectVO::EFFECT_ATTACK_MULTIPLY || category == BlessEffectVO::EFFECT_DEFENCE_MULTIPLY ||
           category == BlessEffectVO::EFFECT_TRICK_ATTACK_MULTIPLY ||
           category == BlessEffectVO::EFFECT_TRICK_DEFENCE_MULTIPLY;
}

// Formats a number with a leading space and its sign. Zero gives an empty text with no percent
// sign, though it is still wrapped when numColor is set.
rt::String signedValue(const rt::String& category, double num, bool percent, const rt::String& numColor) {
    rt::String text(u"");
    if (num > 0) {
        text = rt::String(u" +") + rt::numberToString(std::fabs(num));
    } else if (num < 0) {
        double n = std::fabs(num);
        // Turns a reduction of n into its share of n + 100, rounded down: -50 gives 50 / 150,
        // shown as -33, and -300 gives 300 / 400, shown as -75. Positive values are not converted,
        // so 50 stays +50.
        if (takesShare(category)) n = std::floor(n / (n + 100) * 100);
        text = rt::String(u" -") + rt::numberToString(n);
    }
    // The percent sign depends on the kind's name, so an additive kind stays a plain number even
    // when percent is asked for.
    if (percent && (num > 0 || num < 0) && category.view().find(u"MULTIPLY") != std::u16string_view::npos)
        text = text + u"%";
    return numColor.isEmpty() ? text : ItemBasicVO::getColor(text, numColor);
}

// The language text id of an effect's stat, by the kind's name without "EFFECT_" and the
// trailing "_ADD" or "_MULTIPLY".
const char16_t* statText(const rt::String& category) {
    struct Stat {
        std::u16string_view stat;
        const char16_t* id;
    };
    static const Stat stats[] = {
        {u"ATTACK", u"710042"},          {u"DEFENCE", u"710043"},        {u"TRICK_ATTACK", u"710044"},
        {u"TRICK_DEFENCE", u"710045"},   {u"SAILOR", u"710046"},         {u"SUPPLY", u"200375"},
        {u"SPEED", u"200376"},           {u"DODGE_RATE", u"200377"},     {u"CRIT_RATE", u"200378"},
        {u"CRIT_INJURY_RATE", u"200356"}, {u"CRIT_HEAL_RATE", u"200357"}, {u"HIT_RATE", u"200365"},
        {u"MP", u"200366"},              {u"ANTI_CRIT_RATE", u"1400394"},
    };
    std::u16string_view v = category.view();
    // Matched as a whole before any stripping, since this kind has its own text and no entry in
    // the table.
    if (v == BlessEffectVO::EFFECT_ACQUIRE_SCORE_ADD) return u"3000126";
    constexpr std::u16string_view prefix = u"EFFECT_";
    if (v.substr(0, prefix.size()) != prefix) return nullptr;
    v.remove_prefix(prefix.size());
    for (std::u16string_view suffix : {std::u16string_view(u"_ADD"), std::u16string_view(u"_MULTIPLY")}) {
        // The length test comes first so that the subtraction cannot wrap below zero and the
        // remaining stat name is not empty.
        if (v.size() <= suffix.size() || v.substr(v.size() - suffix.size()) != suffix) continue;
        const std::u16string_view stat = v.substr(0, v.size() - suffix.size());
        // Compares the whole remaining name: EFFECT_TRICK_ATTACK_MULTIPLY leaves TRICK_ATTACK and
        // gets 710044, not the id of ATTACK.
        for (const Stat& s : stats)
            if (s.stat == stat) return s.id;
    }
    return nullptr;
}

}  // namespace

rt::String ItemBasicVO::getNumString(const rt::String& category, double num, const rt::String& numColor) {
    return signedValue(category, num, false, numColor);
}

rt::String ItemBasicVO::getNumString1(const rt::String& category, double num, const rt::String& numColor) {
    return signedValue(category, num, true, numColor);
}

// isspirit selects the form without a percent sign. A kind that statText does not know gets an
// empty name, and its number is still shown.
rt::String ItemBasicVO::getEffectString(const rt::String& category, double num, const rt::String& color,
                                        const rt::String& numColor, bool isspirit) {
    const char16_t* id = statText(category);
    rt::String name = id ? game::common::lang(id) : rt::String(u"");
    if (!color.isEmpty()) name = getColor(name, color);
    return name + (isspirit ? getNumString(category, num, numColor) : getNumString1(category, num, numColor));
}

}  // namespace game::vo::item
