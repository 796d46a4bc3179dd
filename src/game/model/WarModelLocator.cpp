/*
 * Applies war replies to the one WarVO and finds the battles a player took part in. A prepare_info
 * object is read key by key through readReply, and its accepted lists go on to the methods that
 * fill the maps, which replace a whole map and never merge into the old one. These methods write
 * through warVO and its prepare_info, so init() has to come first, which onCreated() sees to.
 * getBattleByUser() only reads that state and uses checkHas() to keep its result free of
 * duplicates.
 */
#include "game/model/WarModelLocator.h"

#include "game/commands/common/ReplyRecords.h"
#include "game/utils/HashMap.h"
#include "game/vo/VOUtil.h"
#include "game/vo/assistent/AssistentGameSimpleVO.h"
#include "game/vo/discover/DiscoverSimpleHarborVO.h"
#include "game/vo/war/WarBattleAttackVO.h"
#include "game/vo/war/WarBattleRoundVO.h"
#include "game/vo/war/WarBattleStatusVO.h"
#include "game/vo/war/WarBattleVO.h"
#include "game/vo/war/WarBuffVO.h"
#include "game/vo/war/WarDeclareInfoEventSimpleVO.h"
#include "game/vo/war/WarMemberSimpleVO.h"
#include "game/vo/war/WarParticipateVO.h"
#include "game/vo/war/WarPrepareInfoVO.h"
#include "game/vo/war/WarTargetSimpleVO.h"
#include "game/vo/war/WarVO.h"
#include "rt/Array.h"
#include "rt/DynObject.h"

namespace game::model {

using game::utils::HashMap;
using namespace vo::war;

RT_DEFINE_CLASS(WarModelLocator, "game.model.WarModelLocator") {}

WarModelLocator::WarModelLocator(Token) {}

void WarModelLocator::init() { warVO = rt::make<WarVO>(); }

namespace {

// The list of a reply, as a server writes one, when it holds at least one element; null
// otherwise.
rt::Ref<rt::Array> nonEmpty(const rt::Value& array) {
    auto list = vo::VOUtil::listAsWritten(array);
    return list && list->length() > 0 ? list : nullptr;
}

// A new map placed in its field first, then filled in list order; an element that is not an
// object is no record and is skipped.
template <class VO>
void fill(rt::Ref<HashMap>& field, const rt::Ref<rt::Array>& list) {
    // The old map is replaced, not cleared, so code still holding it keeps the old rows and must
    // fetch the field again to see the new ones. A list without a single object, such as [5, 6],
    // still passes nonEmpty() and leaves an empty map here.
    field = rt::make<HashMap>();
    for (const rt::Value& element : list->items())
        if (element.as<rt::DynObject>()) field->add(rt::Value(VO::getInstanceByObject(element)));
}

}  // namespace

void WarModelLocator::initHarborDataHandler(const rt::Value& array) {
    if (auto list = nonEmpty(array)) fill<vo::discover::DiscoverSimpleHarborVO>(warVO->harbors, list);
}

void WarModelLocator::initGameListHashMap(const rt::Value& array) {
    if (auto list = nonEmpty(array)) fill<vo::assistent::AssistentGameSimpleVO>(warVO->gameList, list);
}

void WarModelLocator::initGameLogListHashMap(const rt::Value& array) {
    if (auto list = nonEmpty(array)) fill<WarDeclareInfoEventSimpleVO>(warVO->game_logs, list);
}

void WarModelLocator::initTargetListHashMap(const rt::Value& array) {
    if (auto list = nonEmpty(array)) fill<WarTargetSimpleVO>(warVO->prepare_info->targets, list);
}

void WarModelLocator::initMemberListHashMap(const rt::Value& array) {
    // Here an empty list means that nobody is left, so the old rows have to go; the other lists
    // take it as nothing to apply.
    if (auto list = nonEmpty(array)) fill<WarMemberSimpleVO>(warVO->prepare_info->members, list);
    else warVO->prepare_info->members = rt::make<HashMap>();
}

void WarModelLocator::initPrepareInfoHandler(const rt::String& action, const rt::Value& data) {
    const auto o = data.as<rt::DynObject>();
    if (!o) return;  // the commands pass the reply's object
    namespace records = commands::common;
    using records::ReplyShape;
    // The label names both the action and the part of its reply, so a logged failure can be traced
    // to its source.
    const records::ReplyOf reply{action + u" prepare_info", o};
    constexpr const char16_t* owner = u"WarModelLocator";
    // The calendar takes a value that is no list for none; null members are none (the map
    // emptied), null targets none (the map kept).
    records::readReply(owner, reply, u"games", ReplyShape::rowsOf(records::CALENDAR_ENTRY).orAnyNone(),
                       [&](const rt::Value& games) { initGameListHashMap(games); });
    // A plain number, read directly and not through readReply; without the key the former id
    // stays.
    if (o->hasOwn(u"war_id")) warVO->war_id = rt::toInt32(o->get(u"war_id"));
    records::readReply(owner, reply, u"wars", ReplyShape::of(records::WAR_HARBOURS), [&](const rt::Value& wars) {
        warVO->prepare_info->warParticipateVO = WarParticipateVO::getInstanceByObject(wars);
    });
    records::readReply(owner, reply, u"members", ReplyShape::rowsOf(records::WAR_MEMBER).orNone(),
                       [&](const rt::Value& members) { initMemberListHashMap(members); });
    records::readReply(owner, reply, u"targets", ReplyShape::rowsOf(records::WAR_TARGET).orNone(),
                       [&](const rt::Value& targets) { initTargetListHashMap(targets); });
    records::readReply(owner, reply, u"buff", ReplyShape::of(records::WAR_BUFF), [&](const rt::Value& buff) {
        warVO->prepare_info->buff = WarBuffVO::getInstanceByObject(buff);
    });
}

// A null array counts as empty. The scan is linear, so building a list of n ids through it takes
// on the order of n squared comparisons.
bool WarModelLocator::checkHas(const rt::String& id, const rt::Ref<rt::Array>& arr) {
    if (!arr) return false;
    for (const rt::Value& element : arr->items())
        if (rt::looseEquals(element, rt::Value(id))) return true;
    return false;
}

rt::Ref<rt::Array> WarModelLocator::getBattleByUser(const rt::String& user_id) {
    const rt::Ref<WarBattleVO>& battle = warVO->warBattle;
    if (!battle || !battle->battles || battle->battles->length() == 0) return nullptr;
    auto ids = rt::make<rt::Array>();
    const rt::Ref<HashMap>& rounds = battle->battles;
    for (int i = 0; i < rounds->length(); ++i) {
        auto round = rounds->getValueByIndex(i).as<WarBattleRoundVO>();
        if (!round || !round->attacks || round->attacks->length() == 0) continue;
        for (int j = 0; j < round->attacks->length(); ++j) {
            auto attack = round->attacks->getValueByIndex(j).as<WarBattleAttackVO>();
            if (!attack) continue;  // only attacks take part
            // Skips only battles already listed, not all those already seen. If battle 7 holds an
            // attack of A on B and then one of C on A, a search for C passes over the first and
            // adds 7 at the second, while a search for A adds it at the first and skips the
            // second.
            if (checkHas(attack->battle_id, ids)) continue;
            // target and back may be missing from an attack, so each is tested before its user_id
            // is read.
            const bool tookPart = attack->user_id == user_id || (attack->target && attack->target->user_id == user_id) ||
                                  (attack->back && attack->back->user_id == user_id);
            if (tookPart) ids->push(rt::Value(attack->battle_id));
        }
    }
    // Empty when there are rounds but the player appears in none of them; callers must tell this
    // from the null returned when there are no rounds.
    return ids;
}

}  // namespace game::model
