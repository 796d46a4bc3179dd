/*
 * Holds the game's main state behind announcing setters and turns raw reply values into the typed
 * maps and lists that fill it. The list builders are const and return a fresh container, so
 * observers hear nothing until a caller assigns the result; the two nearby setters build and
 * assign in one call. Ships are also completed from the static catalogue. The keepSpiritState
 * functions then carry spirit state over from the ships held in _ships, so they have to run before
 * the new map replaces that one.
 */
#include "game/vo/main/MainVO.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "game/utils/HashMap.h"
#include "game/vo/VOUtil.h"
#include "game/vo/kuafu/KuaFuGetSignupVo.h"
#include "game/vo/kuafu/KuafuRankVo.h"
#include "game/vo/church/ChurchVO.h"
#include "game/vo/common/ResultVO.h"
#include "game/vo/discover/DiscoverHarborsVO.h"
#include "game/vo/discover/DiscoverScopesVO.h"
#include "game/vo/discover/TradesVO.h"
#include "game/vo/exchange/ExchangeInfoVO.h"
#include "game/vo/guild/GuildInfoVO.h"
#include "game/vo/exchange/ExchangeInformationVO.h"
#include "game/vo/exchange/MarketMainVO.h"
#include "game/vo/exchange/ShopInfoVO.h"
#include "game/vo/fleet/EquipmentRoleSimpleVO.h"
#include "game/vo/harbor/HarborSimpleVO.h"
#include "game/vo/main/CartsVO.h"
#include "game/vo/main/FCMVO.h"
#include "game/vo/main/RoleVO.h"
#include "game/vo/main/StaticTables.h"
#include "game/vo/main/WorldGameVO.h"
#include "game/vo/shipyard/ShipSimpleVO.h"
#include "game/vo/shipyard/ShipSpiritInfoVO.h"
#include "game/vo/shipyard/ShipSpaceVO.h"
#include "game/vo/skills/SkillVO.h"
#include "game/vo/story/FortsVO.h"
#include "game/vo/story/StorySimpleVO.h"
#include "game/utils/bind/ChangeStamp.h"
#include "game/vo/uncharted/UnchartedSimpleVO.h"
#include "rt/Array.h"
#include "rt/DynObject.h"

namespace game::vo::main {

RT_DEFINE_CLASS(MainVO, "game.vo.main.MainVO") {
    using V = MainVO;
// The type argument is dropped here, since registration goes by name alone. The header expands the
// same list to declare the properties, so an entry added there is declared and registered
// together.
#define GAME_MAINVO_REGISTER(T, name) GAME_REGISTER_BINDABLE(name)
    c GAME_MAINVO_PROPS(GAME_MAINVO_REGISTER);
#undef GAME_MAINVO_REGISTER
    // The properties with hand-written setters stand outside the shared list, so each needs its
    // own registration line here.
    c GAME_REGISTER_BINDABLE(nowScene)
        GAME_REGISTER_BINDABLE(fcm)
        GAME_REGISTER_BINDABLE(roleUncharted)
        .setter(u"unchartedTotalReward", &V::unchartedTotalReward)
        .var(u"lock", &V::lock)
        .var(u"oldScene", &V::oldScene)
        .var(u"isMove", &V::isMove)
        .var(u"isRewardTreasure", &V::isRewardTreasure)
        .var(u"nowHarborID", &V::nowHarborID)
        .var(u"coinsInheritEquipment", &V::coinsInheritEquipment)
        .var(u"goldsInheritEquipment", &V::goldsInheritEquipment)
        .var(u"selectedFragment", &V::selectedFragment)
        .var(u"uncharted", &V::uncharted)
        .var(u"unchartedResult", &V::unchartedResult)
        .var(u"unchartedBonusMin", &V::unchartedBonusMin)
        .var(u"interServerSignUpSimpleVO", &V::interServerSignUpSimpleVO)
        .var(u"historyTitle", &V::historyTitle)
        .var(u"kuafuGuessVo", &V::kuafuGuessVo)
        .var(u"championPoint", &V::championPoint)
        .var(u"submitBug", &V::submitBug)
        .var(u"cargo_spaces", &V::cargo_spaces)
        .var(u"seasonMsg", &V::seasonMsg)
        .constructible();
}

// The signal is named differently from its property, roleUncharted, so it is matched by hand
// before the base class is asked.
bool MainVO::announces(const rt::String& name) const { return name == u"unchartedChangeFlag" || Data::announces(name); }

namespace {
// Copies the named members from a static ship where both ships declare them. The members are
// looked up once for a pair of classes (a list's ships are of one class, and so are the
// catalogue's records), not once a ship.
class TakeFromStatic {
public:
    TakeFromStatic(std::initializer_list<const char16_t*> names) : names_(names) {}
    void operator()(rt::Object& ship, const rt::Object& fromStatic) {
        const rt::ClassInfo& to = ship.classInfo();
        const rt::ClassInfo& from = fromStatic.classInfo();
        // Classes are compared by the address of their ClassInfo. Both pointers start null, so the
        // first call fills the list, and it is rebuilt whenever either class differs from the
        // previous call.
        if (&to != to_ || &from != from_) {
            to_ = &to;
            from_ = &from;
            members_.clear();
            for (const char16_t* n : names_) {
                const rt::String name(n);
                const rt::MemberInfo* set = to.findMember(name);
                const rt::MemberInfo* get = from.findMember(name);
                // A name that either class lacks, or that the ship cannot write, is dropped
                // without a report, so a misspelt name simply copies nothing.
                if (set && get && set->writable && set->set && get->get) members_.emplace_back(set, get);
            }
        }
        for (const auto& [set, get] : members_) {
            // A setter or getter that throws rt::Error costs only its own member; the remaining
            // ones are still copied.
            try {
                set->set(ship, get->get(fromStatic));
            } catch (const rt::Error&) {
            }
        }
    }

private:
    // Bare pointers are kept, so the names must outlive this object, as string literals do.
    std::vector<const char16_t*> names_;
    const rt::ClassInfo* to_ = nullptr;
    const rt::ClassInfo* from_ = nullptr;
    std::vector<std::pair<const rt::MemberInfo*, const rt::MemberInfo*>> members_;
};

// Reads a member by its registered name, giving a default rt::Value when the class has no such
// member or no getter for it.
rt::Value memberOf(const rt::Object& o, const char16_t* name) {
    const rt::MemberInfo* m = o.classInfo().findMember(name);
    return m && m->get ? m->get(o) : rt::Value();
}

// VO must offer a static getInstanceByObject that takes an rt::Value. Elements are added in list
// order, and a value that is not a list gives an empty map, not null.
template <class VO>
rt::Ref<utils::HashMap> mapOf(const rt::Value& value) {
    auto map = rt::make<utils::HashMap>();
    if (auto list = value.as<rt::Array>())
        for (std::size_t i = 0; i < list->length(); ++i) map->add(rt::Value(VO::getInstanceByObject(list->get(i))));
    return map;
}

// Builds each ship from its row first and completes it from the catalogue second. A value that is
// not a list gives an empty map.
rt::Ref<utils::HashMap> shipsOf(const rt::Value& value, bool full) {
    auto map = rt::make<utils::HashMap>();
    auto list = value.as<rt::Array>();
    if (!list) return map;
    map->reserve(list->length());
    auto table = StaticTables::table(u"shipsStaticData");
    // The copiers live outside the loop so that their member look-up serves the whole list.
    TakeFromStatic design = full ? TakeFromStatic{u"introduction", u"magic", u"name", u"title", u"max_artilleries",
                                                  u"max_sailor_room", u"max_space", u"magic_intro", u"rare", u"original"}
                                 : TakeFromStatic{u"introduction", u"magic", u"name", u"title", u"magic_intro", u"original"};
    // The cabins have a copier of their own because they are copied on a condition, unlike the
    // design fields.
    TakeFromStatic cabins{u"spaces"};
    for (std::size_t i = 0; i < list->length(); ++i) {
        rt::Value element = list->get(i);
        auto ship = shipyard::ShipSimpleVO::getInstanceByObject(element);
        // The catalogue key is read from the raw row, not from the ship made of it.
        auto st = table ? table->getValueByKey(VOUtil::member(element, u"ship_id")).as<rt::Object>() : nullptr;
        if (st) {
            // This runs after the row has been read, so for the listed names the catalogue's value
            // replaces the one the row gave.
            design(*ship, *st);
            // Here the row wins instead: the static cabins only fill in for a ship that came
            // without its own.
            if (full && !ship->hasCabins()) cabins(*ship, *st);
        }
        // A ship without a static record is still added, just not completed.
        map->add(rt::Value(ship));
    }
    return map;
}
}  // namespace

// Both are written straight to storage, so construction goes through no announcing setter.
MainVO::MainVO() {
    _equipSuccessTrend = rt::String::empty();
    _chatKey = rt::String::empty();
}

// The old scene has to be saved before valueChanged replaces it. Going from 2 to 5 leaves oldScene
// at 2; setting 5 once more makes oldScene 5 too, as the copy does not depend on a change.
void MainVO::nowScene(std::int32_t value) {
    oldScene = _nowScene;
    valueChanged(u"nowScene", u"_nowScene", value);
}

// The time is stamped before the value is announced, so an observer of fcm already finds the new
// arrival time.
void MainVO::fcm(const rt::Ref<FCMVO>& value) {
    FCMVO::setGameTimeUpdate();
    valueChanged(u"fcm", u"_fcm", rt::Value(value));
}

void MainVO::roleUncharted(double value) { valueChanged(u"unchartedChangeFlag", u"_roleUncharted", value); }

// NaN, meaning no stamp yet, counts as 0. The new stamp differs from the last one, so the setter
// sees a real change even when the run's own object is the same as before.
void MainVO::stampRoleUncharted() {
    roleUncharted(utils::bind::nextStamp(std::isnan(_roleUncharted) ? 0u : rt::toUint32(_roleUncharted)));
}

void MainVO::unchartedTotalReward(const rt::Value& value) {
    _unchartedTotalReward = common::ResultVO::getInstanceByObject(value);
}

std::int32_t MainVO::getRoleLevel() const { return _role ? static_cast<std::int32_t>(_role->level) : 0; }

rt::Value MainVO::getHarborById(std::uint32_t id) const {
    if (!_discoverHarborsVO) return rt::null;
    auto harbors = memberOf(*_discoverHarborsVO, u"harbors").as<rt::Array>();
    if (!harbors) return rt::null;
    // A linear scan in which the first match wins; entries that are not objects are passed over.
    for (const rt::Value& e : harbors->items()) {
        auto h = e.as<rt::Object>();
        if (h && rt::toUint32(memberOf(*h, u"harbor_id")) == id) return e;
    }
    return rt::null;
}

rt::Value MainVO::currentHarbor() const {
    if (!_harbor) return rt::null;
    return getHarborById(_harbor->harbor_id);
}

rt::Ref<utils::HashMap> MainVO::getShipsHashMap(const rt::Value& value) const { return shipsOf(value, true); }
rt::Ref<utils::HashMap> MainVO::getShipSimpledHashMap(const rt::Value& value) const { return shipsOf(value, false); }

namespace {
// Tests for the key and not its value, so a row with a null spirit_info counts as giving the
// state.
bool givesSpiritState(const rt::Value& row) {
    const auto o = row.as<rt::DynObject>();
    return o && o->hasOwn(u"spirit_info");
}
// The id is turned into text so that it compares with role_ship_id. A missing or null id becomes
// the empty text, which keepSpiritStates skips when it walks the ships.
rt::String shipIdOf(const rt::Value& row) {
    const rt::Value id = VOUtil::member(row, u"role_ship_id");
    return id.isNullish() ? rt::String::empty() : rt::toString(id);
}
}  // namespace

void MainVO::keepSpiritState(shipyard::ShipSimpleVO& ship, const rt::Value& row) const {
    if (givesSpiritState(row) || ship.role_ship_id.isEmpty() || !_ships) return;
    for (const rt::Value& v : _ships->arr()->items())
        if (auto held = v.as<shipyard::ShipSimpleVO>(); held && held->role_ship_id == ship.role_ship_id) {
            ship.spirit_info = held->spirit_info;
            return;
        }
}

// Ships are matched with rows by id, not by position. The set and the map replace a scan of all
// held ships for each new one.
void MainVO::keepSpiritStates(const utils::HashMap& made, const rt::Value& rows) const {
    const auto list = rows.as<rt::Array>();
    if (!list || !_ships) return;
    // Rows that all give their state leave nothing to keep (each ship is its own row's id).
    if (std::ranges::all_of(list->items(), givesSpiritState)) return;
    std::unordered_set<rt::String> given;  // the ships whose rows give their state
    for (const rt::Value& row : list->items())
        if (givesSpiritState(row)) given.insert(shipIdOf(row));
    // The held ships by id, the first of an id as keepSpiritState finds it: one look-up a ship.
    std::unordered_map<rt::String, const shipyard::ShipSimpleVO*> held;
    held.reserve(_ships->arr()->length());
    // try_emplace leaves an existing entry alone, which is what keeps the first ship of an id. The
    // plain pointers stay valid because _ships holds the ships throughout the call.
    for (const rt::Value& v : _ships->arr()->items())
        if (const auto* ship = v.as<shipyard::ShipSimpleVO>().get()) held.try_emplace(ship->role_ship_id, ship);
    for (const rt::Value& v : made.arr()->items()) {
        auto ship = v.as<shipyard::ShipSimpleVO>();
        // With rows A (giving its state) and B (leaving it out), given holds only A: ship A is
        // skipped here, and B takes the state of the held B, if there is one.
        if (!ship || ship->role_ship_id.isEmpty() || given.contains(ship->role_ship_id)) continue;
        if (const auto it = held.find(ship->role_ship_id); it != held.end()) ship->spirit_info = it->second->spirit_info;
    }
}

rt::Ref<utils::HashMap> MainVO::getEquipmentsHashMap(const rt::Value& value) const {
    return mapOf<fleet::EquipmentRoleSimpleVO>(value);
}
rt::Ref<utils::HashMap> MainVO::getkuafuRankHashMap(const rt::Value& value) const { return mapOf<kuafu::KuafuRankVo>(value); }
rt::Ref<utils::HashMap> MainVO::getkuafuVoteHashMap(const rt::Value& value) const { return mapOf<kuafu::KuafuRankVo>(value); }

// A value that is not a list gives an empty array, not null.
rt::Ref<rt::Array> MainVO::getSelectSkillsList(const rt::Value& value, const rt::String&) const {
    auto out = rt::make<rt::Array>();
    if (auto list = value.as<rt::Array>())
        for (std::size_t i = 0; i < list->length(); ++i)
            out->push(rt::Value(skills::SkillVO::getInstanceByObject(list->get(i))));
    return out;
}

// nowHarborID is written only after the map's setter has returned, so it still has its earlier
// value while that setter runs.
void MainVO::setNearbyHashMap(const rt::Value& value) {
    nearbyHashMap(mapOf<RoleVO>(value));
    if (_harbor) nowHarborID = _harbor->harbor_id;
}

// Unlike the ordinary nearby map, this one leaves nowHarborID alone.
void MainVO::setGuildBattleNearbyHashMap(const rt::Value& value) { guildBattleNearbyHashMap(mapOf<RoleVO>(value)); }

}  // namespace game::vo::main
