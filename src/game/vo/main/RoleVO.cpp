/*
 * Holds one player's role and answers questions derived from it: guild membership, neighbouring
 * peerages, profession title, a ranking entry and a text of the active effects. Peerages and
 * professions are looked up in the static tables on each call, so they follow the current level
 * and id without any refresh. Roles are built from a row by getInstanceByObject, which also fills
 * the effects map that effectString walks.
 */
#include "game/vo/main/RoleVO.h"

#include <algorithm>

#include "game/utils/HashMap.h"
#include "game/vo/VOUtil.h"
#include "game/vo/church/BlessEffectVO.h"
#include "game/vo/item/ItemBasicVO.h"
#include "game/vo/task/TaskProfessionVO.h"
#include "game/vo/rank/RoleRankSimpleVO.h"
#include "game/vo/corps/ItemCorpsEffectVO.h"
#include "game/vo/main/PeerageSimpleVO.h"
#include "game/vo/main/StaticTables.h"
#include "rt/Array.h"
#include "rt/DynObject.h"

namespace game::vo::main {

RT_DEFINE_CLASS(RoleVO, "game.vo.main.RoleVO") {
    using V = RoleVO;
    c.implements<game::components::velmarComponents::abstract::IHashData>()
        .var(u"level", &V::level)
        .var(u"gold", &V::gold)
        .var(u"military", &V::military)
        .var(u"max_military", &V::max_military)
        .var(u"harbor_id", &V::harbor_id)
        .var(u"sailors", &V::sailors)
        .var(u"supplies", &V::supplies)
        .var(u"max_sailors", &V::max_sailors)
        .var(u"max_supplies", &V::max_supplies)
        .var(u"is_addicted_verified", &V::is_addicted_verified)
        .var(u"flagship_id", &V::flagship_id)
        .var(u"peerage_level", &V::peerage_level)
        .var(u"vip", &V::vip)
        .var(u"force", &V::force)
        .var(u"cash", &V::cash)
        .var(u"notoriety", &V::notoriety)
        .var(u"tag_id", &V::tag_id)
        .var(u"max_partners", &V::max_partners)
        .var(u"spirit", &V::spirit)
        .var(u"prof_id", &V::prof_id)
        .var(u"user_id", &V::user_id)
        .var(u"uid", &V::uid)
        .var(u"nickname", &V::nickname)
        .var(u"header", &V::header)
        .var(u"gender", &V::gender)
        .var(u"signin_time", &V::signin_time)
        .var(u"guild_title", &V::guild_title)
        .var(u"guild_id", &V::guild_id)
        .var(u"materials", &V::materials).declaredAs(u"Object")
        .var(u"max_ships", &V::max_ships).declaredAs(u"Object")
        .var(u"packs", &V::packs).declaredAs(u"Object")
        .var(u"invest", &V::invest).declaredAs(u"Object")
        .var(u"donations", &V::donations).declaredAs(u"Object")
        .var(u"rank", &V::rank).declaredAs(u"Object")
        .var(u"title", &V::title).declaredAs(u"Object")
        .var(u"effects", &V::effects)
        .var(u"coins", &V::coins)
        .var(u"max_coins", &V::max_coins)
        .var(u"reputation", &V::reputation)
        .var(u"max_reputation", &V::max_reputation)
        .var(u"prev_reputation", &V::prev_reputation)
        .var(u"left_sailors", &V::left_sailors)
        .var(u"total_sailors", &V::total_sailors)
        .getter(u"hashMapKey", &V::hashMapKey)
        .getter(u"effectString", &V::effectString)
        .getter(u"profession", &V::profession)
        .constructible();
}

RoleVO::RoleVO() = default;

rt::Value RoleVO::hashMapKey() const { return rt::Value(uid); }

// Both parts are needed: an id that is neither empty nor the text 0, and a title. An id of 15 with
// an empty title counts as no guild.
bool RoleVO::isHasGuild() const {
    if (guild_id.isEmpty() || guild_id == u"0") return false;
    return !guild_title.isEmpty();
}

namespace {
// The level is taken as a double so that callers can step one up or down without wrapping an
// integer.
rt::Ref<PeerageSimpleVO> peerageRow(double level) {
    return StaticTables::row(u"peeragesStaticData", rt::Value(level)).as<PeerageSimpleVO>();
}
}  // namespace

// A level missing from the table falls back to the row of level 0, so the result is null only if
// that row is missing too.
rt::Ref<PeerageSimpleVO> RoleVO::peerage() const {
    if (auto p = peerageRow(peerage_level)) return p;
    return peerageRow(0);
}

// There is no fallback here: past the highest peerage in the table the result is null, which
// callers must expect.
rt::Ref<PeerageSimpleVO> RoleVO::nextPeerage() const { return peerageRow(double(peerage_level) + 1); }

// Level 5 asks for row 4. Level 0 gives -1, which is raised to 0, so the lowest peerage is its own
// predecessor.
rt::Ref<PeerageSimpleVO> RoleVO::prePeerage() const {
    return peerageRow(std::max(double(peerage_level) - 1, 0.0));
}

// The entry is a new object filled from the present values; later changes to the role's level,
// military or reputation do not reach it.
rt::Ref<rank::RoleRankSimpleVO> RoleVO::roleRankSimpleVO() const {
    auto entry = rt::make<rank::RoleRankSimpleVO>();
    entry->user_id = uid;
    entry->nickname = nickname;
    entry->guild_id = guild_id;
    entry->guild_title = guild_title;
    entry->level = level;
    entry->military = military;
    entry->reputation = reputation;
    return entry;
}

// An unknown profession id gives an empty text, so callers need no null check.
rt::String RoleVO::profession() const {
    auto row = StaticTables::row(u"professionStaticData", rt::Value(prof_id)).as<task::TaskProfessionVO>();
    return row ? row->title : rt::String::empty();
}

// Joins the effects in map order, each followed by a space, and starts a new line where an attack
// effect and a defence effect meet. Attack, defence, defence gives the first on one line and the
// other two on the next.
rt::String RoleVO::effectString() const {
    using church::BlessEffectVO;
    if (!effects || effects->length() == 0) return rt::String::empty();
    // The plain and the trick variant count as one group, so passing from one to the other starts
    // no new line. An effect in neither group starts none either.
    auto isAttack = [](const rt::String& e) {
        return e == BlessEffectVO::EFFECT_TRICK_ATTACK_MULTIPLY || e == BlessEffectVO::EFFECT_ATTACK_MULTIPLY;
    };
    auto isDefence = [](const rt::String& e) {
        return e == BlessEffectVO::EFFECT_DEFENCE_MULTIPLY || e == BlessEffectVO::EFFECT_TRICK_DEFENCE_MULTIPLY;
    };
    std::u16string text;
    rt::Ref<corps::ItemCorpsEffectVO> previous;
    for (int i = 0; i < effects->length(); ++i) {
        auto effect = effects->getValueByIndex(i).as<corps::ItemCorpsEffectVO>();
        // An entry of another type is passed over without touching previous, so the next effect is
        // compared with the last valid one.
        if (!effect) continue;
        if (previous && ((isDefence(previous->effect) && isAttack(effect->effect)) ||
                         (isDefence(effect->effect) && isAttack(previous->effect))))
            text += u"\n";
        // The score effect is left out of the text but still becomes previous below, so attack,
        // score, defence stays on one line.
        if (effect->effect != BlessEffectVO::EFFECT_ACQUIRE_SCORE_ADD) {
            text += item::ItemBasicVO::getEffectString(effect->effect, effect->effect_value, u"ffc600", u"", false).view();
            text += u" ";
        }
        previous = effect;
    }
    return rt::String(std::move(text));
}

rt::Ref<RoleVO> RoleVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<RoleVO>();
    // effects is held out of the copy by name because the row carries a plain list where the role
    // needs a HashMap of typed effects.
    VOUtil::copyRow(*vo, object, {u"effects"});
    // The map is made even when the row has no effects, so a role built here has an empty map, not
    // null.
    vo->effects = rt::make<utils::HashMap>();
    if (auto list = VOUtil::member(object, u"effects").as<rt::Array>())
        for (std::size_t i = 0; i < list->length(); ++i)
            vo->effects->add(rt::Value(corps::ItemCorpsEffectVO::getInstanceByObject(list->get(i))));
    return vo;
}

}  // namespace game::vo::main
