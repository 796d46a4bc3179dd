/*
 * Turns a reply row into an owned blessing and answers questions about its kind and effects.
 * getInstanceByObject copies the plain members, then reads lock and effects by hand because they
 * need their own conversion. blessType and blessRate go through basic, which looks item_id up in
 * the static table on each call, so they follow a changed item_id. effectString walks the effects
 * and takes its text ids from the table below by way of effectTexts.
 */
#include "game/vo/church/BlessVO.h"

#include <algorithm>
#include <iterator>

#include "game/common/Lang.h"
#include <exception>

#include "game/common/StaticData.h"
#include "game/utils/HashMap.h"
#include "game/vo/VOUtil.h"
#include "game/vo/church/BlessBasicVO.h"
#include "game/vo/church/BlessEffectVO.h"
#include "rt/Array.h"

namespace game::vo::church {

RT_DEFINE_CLASS(BlessVO, "game.vo.church.BlessVO") {
    c.implements<game::components::velmarComponents::abstract::IHashData>()
        .var(u"item_id", &BlessVO::item_id)
        .var(u"role_item_id", &BlessVO::role_item_id)
        .var(u"amount", &BlessVO::amount)
        .var(u"level", &BlessVO::level)
        .var(u"experience", &BlessVO::experience)
        .var(u"next_experience", &BlessVO::next_experience)
        .var(u"role_ship_id", &BlessVO::role_ship_id)
        .var(u"lattice", &BlessVO::lattice)
        .var(u"lock", &BlessVO::lock)
        .var(u"effects", &BlessVO::effects)
        .var(u"showFlag", &BlessVO::showFlag)
        .getter(u"blessType", &BlessVO::blessType)
        .getter(u"blessRate", &BlessVO::blessRate)
        .getter(u"rare", &BlessVO::rare)
        .getter(u"effectString", &BlessVO::effectString)
        .getter(u"hashMapKey", &BlessVO::hashMapKey)
        .constructible();
}

namespace {

// Ties one effect kind to the text ids shown before its value.
struct EffectRow {
    const char16_t* effect;
    BlessVO::EffectTexts texts;
};

// Suffix ids shared by the ADD and MULTIPLY rows. The two rows of a pair have the same name id, so
// only the suffix tells the reader which kind it is.
constexpr const char16_t* kAdd = u"200355";
constexpr const char16_t* kMultiply = u"200354";

// First match wins, in this order.
const EffectRow kEffects[] = {
    {BlessEffectVO::EFFECT_ATTACK_ADD, {u"710042", kAdd}},
    {BlessEffectVO::EFFECT_DEFENCE_ADD, {u"710043", kAdd}},
    {BlessEffectVO::EFFECT_TRICK_ATTACK_ADD, {u"710044", kAdd}},
    {BlessEffectVO::EFFECT_TRICK_DEFENCE_ADD, {u"710045", kAdd}},
    {BlessEffectVO::EFFECT_SAILOR_ADD, {u"710046", kAdd}},
    {BlessEffectVO::EFFECT_SUPPLY_ADD, {u"200375", kAdd}},
    {BlessEffectVO::EFFECT_SPEED_ADD, {u"200376", kAdd}},
    {BlessEffectVO::EFFECT_DODGE_RATE_ADD, {u"200377", kAdd}},
    {BlessEffectVO::EFFECT_CRIT_RATE_ADD, {u"200378", kAdd}},
    {BlessEffectVO::EFFECT_CRIT_INJURY_RATE_ADD, {u"200356", kAdd}},
    {BlessEffectVO::EFFECT_CRIT_HEAL_RATE_ADD, {u"200357", kAdd}},
    {BlessEffectVO::EFFECT_HIT_RATE_ADD, {u"200365", kAdd}},
    {BlessEffectVO::EFFECT_MP_ADD, {u"200366", kAdd}},
    {BlessEffectVO::EFFECT_ATTACK_MULTIPLY, {u"710042", kMultiply}},
    {BlessEffectVO::EFFECT_DEFENCE_MULTIPLY, {u"710043", kMultiply}},
    {BlessEffectVO::EFFECT_TRICK_ATTACK_MULTIPLY, {u"710044", kMultiply}},
    {BlessEffectVO::EFFECT_TRICK_DEFENCE_MULTIPLY, {u"710045", kMultiply}},
    {BlessEffectVO::EFFECT_SAILOR_MULTIPLY, {u"710046", kMultiply}},
    {BlessEffectVO::EFFECT_SUPPLY_MULTIPLY, {u"200375", kMultiply}},
    {BlessEffectVO::EFFECT_SPEED_MULTIPLY, {u"200376", kMultiply}},
    {BlessEffectVO::EFFECT_DODGE_RATE_MULTIPLY, {u"200377", kMultiply}},
    {BlessEffectVO::EFFECT_CRIT_RATE_MULTIPLY, {u"200378", kMultiply}},
    {BlessEffectVO::EFFECT_CRIT_INJURY_RATE_MULTIPLY, {u"200356", kMultiply}},
    {BlessEffectVO::EFFECT_CRIT_HEAL_RATE_MULTIPLY, {u"200357", kMultiply}},
    {BlessEffectVO::EFFECT_HIT_RATE_MULTIPLY, {u"200365", kMultiply}},
    {BlessEffectVO::EFFECT_MP_MULTIPLY, {u"200366", kMultiply}},
    {BlessEffectVO::EFFECT_ANTI_CRIT_RATE_ADD, {u"1400394", u""}},
};

}  // namespace

// Compares by content, not by pointer, since the effect comes from a reply. An unknown kind yields
// two empty texts rather than null pointers, which is what lets effectString dereference name and
// suffix without a check.
BlessVO::EffectTexts BlessVO::effectTexts(const rt::String& effect) {
    auto it = std::find_if(std::begin(kEffects), std::end(kEffects),
                           [&](const EffectRow& r) { return effect == rt::String(r.effect); });
    return it == std::end(kEffects) ? EffectTexts{u"", u""} : it->texts;
}

// The result is not cached. A missing table, a missing entry and a table that throws while being
// built all come out as null, so callers need just one check.
rt::Ref<BlessBasicVO> BlessVO::basic() const {
    try {
        auto table = common::StaticData::getInstance()->blessStaticData();
        return table ? table->getValueByKey(rt::Value(item_id)).as<BlessBasicVO>() : nullptr;
    } catch (const std::exception&) {
        return nullptr;  // a table that cannot be built (logged by StaticData): no kind
    }
}

// A 0 here can also mean that the kind could not be found; call basic to tell the two apart.
std::uint32_t BlessVO::blessType() const {
    auto b = basic();
    return b ? b->type : 0u;
}

std::uint32_t BlessVO::blessRate() const {
    auto b = basic();
    return b ? static_cast<std::uint32_t>(b->rare) : 0u;
}

// Effects are joined in list order. A single ATTACK_ADD effect of 5 gives the text of "710042",
// then the text of "200355", then "5". Null effects give the empty text.
rt::String BlessVO::effectString() const {
    rt::String text = rt::String::empty();
    if (!effects) return text;
    for (std::size_t i = 0; i < effects->length(); ++i) {
        auto e = effects->get(i).as<BlessEffectVO>();
        // Ends the whole loop instead of skipping the entry, so the effects after it are not shown
        // either.
        if (!e) break;
        EffectTexts t = effectTexts(e->effect);
        // Tests the first character: an empty id means no text, and lang is not asked for it. The
        // anti-crit row has a name but no suffix, so this test and the next are separate.
        if (*t.name) text = text + common::lang(t.name);
        if (*t.suffix) text = text + common::lang(t.suffix);
        // Appended even for an unknown kind, which therefore shows as a bare number.
        text = text + rt::numberToString(e->add);
    }
    return text;
}

// Keyed by the owned item and not by item_id, so two blessings of the same kind have different
// keys.
rt::Value BlessVO::hashMapKey() const { return rt::Value(role_item_id); }

rt::Ref<BlessVO> BlessVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<BlessVO>();
    vo->level = 0;  // a row without a level reads as 0, like every other count
    // A row without its owned-item id has none (null), unlike a placeholder of the warehouse.
    vo->role_item_id = rt::String();
    // The three named members are left out of the generic copy: lock and effects are set below,
    // and showFlag keeps its default of true whatever the row says.
    VOUtil::copyRow(*vo, object, {u"effects", u"showFlag", u"lock"});
    // A lock written as text ("true"/"false", as an echoed parameter arrives) is read by its
    // words, not by whether the text is empty; a boolean or number converts as usual.
    rt::Value lock = VOUtil::member(object, u"lock");
    // The comparison is exact, so "TRUE" reads as false. A row without a lock reaches neither
    // branch and stays unlocked.
    if (lock.isString()) vo->lock = rt::toString(lock) == u"true" || rt::toString(lock) == u"1";
    else if (!lock.isUndefined()) vo->lock = rt::toBoolean(lock);
    vo->effects = VOUtil::listOf<BlessEffectVO>(rt::Value(VOUtil::listMember(object, u"effects", u"BlessVO")));
    return vo;
}

}  // namespace game::vo::church
