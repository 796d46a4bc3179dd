/*
 * Turns the game's static JSON sources into tables of typed records and hands them out through
 * getters that build a table when it is first read. loadStaticData queues the sources, one archive
 * or a file per resource; after they have loaded, initStaticData takes the archive and walks a
 * step list, one step per timer turn, until a completion or an error event. A getter with an empty
 * field tries the shared cache if that is in use, then the source, and writes a fresh build back
 * to the cache. Item tables are cut from one object which the itemData step stores, so without
 * cached copies that step has to run before them. A failed build empties its fields again and
 * throws, so the next read starts over.
 */
#include "game/common/StaticData.h"

#include <initializer_list>
#include <utility>
#include <vector>

#include "game/common/AppConfig.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/LocalSharedStaticDate.h"
#include "game/common/interfaces/IConfig.h"
#include "game/common/interfaces/IResource.h"
#include "game/ui/main/Loading.h"
#include "game/utils/HashMap.h"
#include "game/utils/Log.h"
#include "game/utils/MyDebug.h"
#include "game/utils/StringUtil.h"
#include "game/utils/zip/ZipReader.h"
#include "game/vo/achievement/AchievementVO.h"
#include "game/vo/boss/BossSimpleVO.h"
#include "game/vo/church/BlessBasicVO.h"
#include "game/vo/church/PriestsVO.h"
#include "game/vo/common/ResourceResultVO.h"
#include "game/vo/corps/CorpsFortVO.h"
#include "game/vo/corps/ItemCorpsVO.h"
#include "game/vo/corsair/CorsairSingleVO.h"
#include "game/vo/corsair/RouteStaticVO.h"
#include "game/vo/exchange/CategorySimpleVO.h"
#include "game/vo/exchange/SpecialItemVO.h"
#include "game/vo/fleet/EquipmentRoleSimpleVO.h"
#include "game/vo/fleet/FormationSimpleVO.h"
#include "game/vo/guild/GuildHonorSimpleVO.h"
#include "game/vo/guild/GuildSkillSimpleVO.h"
#include "game/vo/harbor/HarborSimpleVO.h"
#include "game/vo/information/finding/FindingSimpleVO.h"
#include "game/vo/inn/BargirlFavorsStaticVO.h"
#include "game/vo/inn/RecruitPartnerSimpleVO.h"
#include "game/vo/item/ItemBasicVO.h"
#include "game/vo/item/ItemBookVO.h"
#include "game/vo/item/ItemChestVO.h"
#include "game/vo/item/ItemDesignVO.h"
#include "game/vo/item/ItemExpsVo.h"
#include "game/vo/item/ItemFragmentVO.h"
#include "game/vo/item/ItemMapVO.h"
#include "game/vo/item/ItemPotentialVO.h"
#include "game/vo/item/ItemPropVO.h"
#include "game/vo/item/ItemSpiritVO.h"
#include "game/vo/item/ItemStuffVO.h"
#include "game/vo/main/CoolDownStaticDataVO.h"
#include "game/vo/main/GameTargetSimpleVO.h"
#include "game/vo/main/PeerageSimpleVO.h"
#include "game/vo/shipyard/ShipSimpleVO.h"
#include "game/vo/shipyard/SpiritCardVO.h"
#include "game/vo/shipyard/SpiritGroupVO.h"
#include "game/vo/skills/SkillVO.h"
#include "game/vo/story/FortsVO.h"
#include "game/vo/story/StoryMovieVO.h"
#include "game/vo/story/StorySimpleVO.h"
#include "game/vo/story/TargetVO.h"
#include "game/vo/task/DictKeySimpleVO.h"
#include "game/vo/task/TaskBasicVO.h"
#include "game/vo/task/TaskProfessionVO.h"
#include "game/vo/uncharted/UnchartedEventVO.h"
#include "game/vo/uncharted/UnchartedVO.h"
#include "rt/Array.h"
#include "rt/ByteArray.h"
#include "rt/DynObject.h"
#include "rt/ErrorEvent.h"
#include "rt/JSON.h"
#include "rt/Timing.h"
#include "rt/Weakly.h"

namespace game::common {

using game::utils::HashMap;
using game::utils::Log;
using rt::Ref;
using rt::String;
using rt::Value;
namespace vo = game::vo;

RT_DEFINE_CLASS(StaticData, "game.common.StaticData") {}

namespace {

// The resources of per-file mode, in queue order: name, path under the service address.
constexpr std::pair<const char16_t*, const char16_t*> kFiles[] = {
    {u"StoryStaticData", u"/static/story.gz"},
    {u"PartnersStaticData", u"/static/partners.gz"},
    {u"ShipsStaticData", u"/static/ships.gz"},
    {u"CommoditiesStaticData", u"/static/commodities.gz"},
    {u"SkillsStaticData", u"/static/skills.gz"},
    {u"TaskStaticData", u"/static/tasks.gz"},
    {u"ProfessionStaticData", u"/static/profession.gz"},
    {u"ItemStaticData", u"/static/items.gz"},
    {u"MiraclesStaticData", u"/static/miracles.gz"},
    {u"FormationsStaticData", u"/static/formations.gz"},
    {u"HarborsStaticData", u"/static/harbors.gz"},
    {u"CategoryStaticData", u"/static/category.gz"},
    {u"RoleNameStaticData", u"/static/nicknames.gz"},
    {u"PeeragesStaticData", u"/static/peerages.gz"},
    {u"GuildSkillsStaticData", u"/static/guild_skills.gz"},
    {u"MovieStaticData", u"/static/storyshows.gz"},
    {u"BossStaticData", u"/static/boss.gz"},
    {u"GuildHornorStaticData", u"/static/guild_honors.gz"},
    {u"DictStaticData", u"/static/dicts.gz"},
    {u"VipStaticData", u"/static/vip.gz"},
    {u"PriestStaticData", u"/static/priest.gz"},
    {u"BargirlFavorsStaticData", u"/static/bargirl_favors.gz"},
    {u"UnchartedStaticData", u"/static/uncharted.gz"},
    {u"NotorietyStaticData", u"/static/notoriety.gz"},
    {u"CorsairRouteStaticData", u"/static/corsair.gz"},
    {u"CorpsStaticData", u"/static/corps.gz"},
    {u"CDStaticData", u"/static/cd.gz"},
    {u"TargetsStaticData", u"/static/targets.gz"},
    {u"SpiritsStaticData", u"/static/spirit.gz"},
};

// The parse list of the installed app; the browser build parses only the item source.
constexpr const char16_t* kAppSteps[] = {
    u"itemData",        u"harborsStaticData", u"peeragesStaticData",    u"professionStaticData",
    u"shipsStaticData", u"gameTargets",       u"tasksStaticData",       u"achievementStaticData",
    u"dictStaticData",  u"skillsStaticData",  u"chestsStaticData",      u"storyTargetStaticData",
    u"storyFortStaticData", u"movieStaticData",
};

// One entry of the start-up parse, found by its key in startinitDataWithArray. The read function
// calls a getter for its side effect of building the table; "itemData" has none because that step
// stores the raw item source in a branch of its own instead of building a table.
struct Step {
    const char16_t* key;
    const char16_t* label;
    void (*read)(StaticData&);  // null for "itemData"
};

// The key is made from the getter's own name, so the text in a step list and the method it runs
// cannot drift apart when a getter is renamed. The lambda captures nothing, which lets it convert
// to the plain function pointer of Step.
#define GAME_STATIC_STEP(name, label) {u"" #name, label, [](StaticData& s) { (void)s.name()->length(); }}
// The order here has no effect on the parse: the step list handed to initStaticData's timer chain
// sets the order, and this array is just searched by key. A key listed in kAppSteps needs a row
// here, or its step would pass without reading anything.
const Step kSteps[] = {
    {u"itemData", u"itemData物品数据", nullptr},
    GAME_STATIC_STEP(tasksStaticData, u"tasksStaticData任务"),
    GAME_STATIC_STEP(bargirlFavorsStaticData, u"bargirlFavorsStaticData酒馆女"),
    GAME_STATIC_STEP(movieStaticData, u"movieStaticData战斗对话数据"),
    GAME_STATIC_STEP(peeragesStaticData, u"peeragesStaticData官爵"),
    GAME_STATIC_STEP(storyFortStaticData, u"storyFortStaticData副本剧点"),
    GAME_STATIC_STEP(storyTargetStaticData, u"storyTargetStaticData攻击目标"),
    GAME_STATIC_STEP(storyStaticData, u"storyStaticData副本"),
    GAME_STATIC_STEP(spiritGroupsStaticData, u"spiritGroupsStaticData舰魂卡片静态数据"),
    GAME_STATIC_STEP(partnersStaticData, u"partnersStaticData名同伴"),
    GAME_STATIC_STEP(shipsStaticData, u"shipsStaticData船隻"),
    GAME_STATIC_STEP(commoditiesStaticData, u"commoditiesStaticData交易品"),
    GAME_STATIC_STEP(skillsStaticData, u"skillsStaticData技能"),
    GAME_STATIC_STEP(guildSkillsStaticData, u"guildSkillsStaticData商会技能"),
    GAME_STATIC_STEP(achievementStaticData, u"achievementStaticData任務基本信息"),
    GAME_STATIC_STEP(professionStaticData, u"professionStaticData職業詳細"),
    GAME_STATIC_STEP(chestsStaticData, u"chestsStaticData寶箱"),
    GAME_STATIC_STEP(propsStaticData, u"propsStaticData一般物品"),
    GAME_STATIC_STEP(fragmentsStaticData, u"fragmentsStaticData物品"),
    GAME_STATIC_STEP(equipmentsStaticData, u"equipmentsStaticData裝備"),
    GAME_STATIC_STEP(mapsStaticData, u"mapsStaticData藏寶圖數組"),
    GAME_STATIC_STEP(blessStaticData, u"blessStaticData祝福數組"),
    GAME_STATIC_STEP(stuffsStaticData, u"stuffsStaticData造船材料數組"),
    GAME_STATIC_STEP(designsStaticData, u"designsStaticData造船图纸數組"),
    GAME_STATIC_STEP(corpsPropsStaticData, u"corpsPropsStaticData商会战道具静态数据"),
    GAME_STATIC_STEP(spiritsStaticData, u"spiritsStaticData舰魂道具數組"),
    GAME_STATIC_STEP(miraclesStaticData, u"miraclesStaticData虚拟发现物數組"),
    GAME_STATIC_STEP(harborsStaticData, u"harborsStaticData港口數組"),
    GAME_STATIC_STEP(categoryStaticData, u"categoryStaticData"),
    GAME_STATIC_STEP(bossStaticData, u"boss"),
    GAME_STATIC_STEP(guildHornorStaticData, u"guildHornorStaticData商会荣誉等级"),
    GAME_STATIC_STEP(unchartedStaticData, u"unchartedStaticData秘境"),
    GAME_STATIC_STEP(corsairRouteStaticData, u"corsairRouteStaticData海盗航线"),
    GAME_STATIC_STEP(corsairsStaticData, u"corsairsStaticData海盗恶名数据"),
    GAME_STATIC_STEP(dictStaticData, u"dictStaticData"),
    GAME_STATIC_STEP(priestStaticData, u"priestStaticData牧师"),
    GAME_STATIC_STEP(cdStaticData, u"cdStaticData"),
    GAME_STATIC_STEP(gameTargets, u"gameTargets按顺序存储的游戏目标数组"),
    GAME_STATIC_STEP(vipLevels, u"vipLevels"),
    GAME_STATIC_STEP(formationsStaticData, u"formationsStaticData阵型"),
};
#undef GAME_STATIC_STEP

// A value taken as a list / an object: one of another type counts as null.
Ref<rt::Array> asList(const Value& v) {
    // A wrong type is raised as an error here rather than passed on as null, so that a malformed
    // source ends in the catch block of the builder that asked for it, which clears the half-made
    // table.
    auto a = v.as<rt::Array>();
    if (!a) rt::throwNullReference();
    return a;
}
Ref<rt::DynObject> asObject(const Value& v) {
    auto o = v.as<rt::DynObject>();
    if (!o) rt::throwNullReference();
    return o;
}

// Adapts the static getInstanceByObject of a record class to the RecordFactory that buildMap
// expects. The lambda has no captures, so it may outlive the call that made it.
template <class VO>
std::function<Value(const Value&)> factoryOf() {
    return [](const Value& row) { return Value(VO::getInstanceByObject(row)); };
}

// A map of the cached sequence with its key index made anew from it, so that the index names
// the very objects of the sequence; null when an element is not of voClass (a record that did
// not come back typed).
Ref<HashMap> reindexed(const Ref<HashMap>& cached, const rt::ClassInfo& voClass) {
    // One element of the wrong class rejects the whole map: with 200 records of which one came
    // back untyped, the result is null and the caller rebuilds all 200 from the source. isA is
    // used instead of an exact match, so a subclass of voClass passes. An empty sequence is valid
    // and gives an empty map.
    if (!cached || !cached->_arr) return Ref<HashMap>();
    auto fresh = rt::make<HashMap>();
    for (const Value& e : cached->_arr->items()) {
        auto o = e.as<rt::Object>();
        if (!o || !o->classInfo().isA(voClass)) return Ref<HashMap>();
        fresh->add(e);
    }
    return fresh;
}

LocalSharedStaticDate& cache() { return *LocalSharedStaticDate::getInstance(); }

// Marks tables as being made from their rows for the life of the scope, however it ends.
class BuildingScope {
public:
    // Holds a reference to the caller's list and the number of tables it added. The list stores
    // bare pointers, so the maps must outlive the scope; the builders ensure this by keeping their
    // own Ref to each map, declared before the scope.
    BuildingScope(std::vector<const HashMap*>& building, std::initializer_list<const HashMap*> tables)
        : _building(building), _count(tables.size()) {
        _building.insert(_building.end(), tables);
    }
    // Cuts off the last _count entries, which are this scope's own as long as scopes end in the
    // reverse order of their start. Example: a story build marks 3 tables and a factory in it
    // starts another build that marks 1, making 4; the inner end returns the list to 3, the outer
    // end to 0.
    ~BuildingScope() { _building.resize(_building.size() - _count); }
    BuildingScope(const BuildingScope&) = delete;
    BuildingScope& operator=(const BuildingScope&) = delete;

private:
    std::vector<const HashMap*>& _building;
    std::size_t _count;
};

}  // namespace

// Describes two tables that are filled from one source and live or fail together. first and second
// point at the fields of StaticData itself, so buildPair can set and reset them. The cache keys
// are separate from resourceName, which names the source in per-file mode, and from zipEntry,
// which names it inside the archive.
struct StaticData::TablePair {
    Ref<HashMap>* first;
    Ref<HashMap>* second;
    const char16_t* firstKey;
    const char16_t* secondKey;
    const rt::ClassInfo* firstClass;
    const rt::ClassInfo* secondClass;
    const char16_t* resourceName;
    const char16_t* zipEntry;
    // Fills both maps from the decoded source.
    std::function<void(const Value& src, HashMap& first, HashMap& second)> fill;
};

StaticData::StaticData(Token) {}

// ---- sources -----------------------------------------------------------------------------

bool StaticData::zipMode() {
    // The installed app takes the archive whatever the configured type says; elsewhere the
    // configuration decides.
    return CommonNew::configType() == String(Constants::RES_TYPE_ZIP) || AppConfig::isApp();
}

Value StaticData::getJson(const Ref<rt::ByteArray>& value) {
    // A null byte array is raised as an error before view() is called on it, so a builder sees a
    // missing entry as a failed build.
    if (!value) rt::throwNullReference();
    return rt::JSON::parse(value->view());
}

Value StaticData::source(const char16_t* resourceName, const char16_t* zipEntry) {
    // The choice depends on whether an archive has been taken, not on zipMode(): before
    // initStaticData has stored one, a read goes to the resource manager even in archive mode.
    // startinitDataWithArray therefore checks for the archive before it runs a step.
    if (_zipReader) return getJson(_zipReader->getFile(zipEntry));
    return CommonNew::res()->getJson(resourceName);
}

Value StaticData::sourceIfAny(const char16_t* resourceName, const char16_t* zipEntry) {
    // Absence is reported as an undefined value instead of an error, for tables the game can do
    // without. In the archive the entry is looked up with has() first; from the resource manager,
    // null and undefined both count as absent.
    if (_zipReader) return _zipReader->has(zipEntry) ? getJson(_zipReader->getFile(zipEntry)) : Value();
    Value rows = CommonNew::res()->getJson(resourceName);
    return rows.isNullish() ? Value() : rows;
}

Value StaticData::itemRows(const char16_t* itemKey) const {
    // Throws until the itemData step has stored an object in _itemData. buildMap calls this after
    // the cache lookup, so a cached item table can be read without the item source, and a build
    // that came too early succeeds when it is asked for again later.
    return asObject(_itemData)->get(itemKey);
}

// ---- the cache -------------------------------------------------------------------------

Ref<HashMap> StaticData::cachedMap(const char16_t* cacheKey, const rt::ClassInfo& voClass) {
    // A falsy value means that nothing is cached under the key and is no error. Anything else has
    // to be a map whose elements are of voClass.
    Value v = cache().getDate(cacheKey);
    if (!rt::toBoolean(v)) return Ref<HashMap>();
    Ref<HashMap> map = reindexed(v.as<HashMap>(), voClass);
    if (!map) {
        Log::print(this, u"cached table does not decode, rebuilt from its source:", String(cacheKey));
        // The unusable entry is removed before the rebuild, so that it is not tried again if the
        // rebuild fails too.
        dropCache(cacheKey);
        return Ref<HashMap>();
    }
    // Puts the reindexed map in the place of the decoded one, so that the cache's own data and the
    // table field refer to the same map from here on.
    cache().date->set(cacheKey, Value(map));
    return map;
}

void StaticData::writeCache(const char16_t* cacheKey, const Value& value) {
    // The cache only saves time: a store that refuses the value leaves the built table valid.
    try {
        // Runs after the table is complete, outside the builder's try block, so a refused write
        // does not clear the field. Just rt::Error is absorbed here; an exception of another kind
        // goes on to the getter's caller.
        cache().writeLocalStaticSharedData(cacheKey, value);
    } catch (const rt::Error& e) {
        Log::print(this, u"cache write failed:", String(cacheKey), e.toString());
    }
}

void StaticData::dropCache(const char16_t* cacheKey) { cache().removeLocalStaticSharedData(cacheKey); }

void StaticData::reportFailure(const char16_t* what, const std::exception& e) {
    Log::print(this, u"static table build failed:", String(what), e);
}

// ---- one map table ---------------------------------------------------------------------

Ref<HashMap> StaticData::tableIfAny(Ref<HashMap> (StaticData::*getter)()) {
    // For callers that can go on without the table: a failed build has already been logged by its
    // builder and becomes null here. Since the builder has emptied its field, a later call tries
    // the build again. The null may be passed straight to entryOf, which answers it with
    // undefined.
    try {
        return (this->*getter)();
    } catch (const std::exception&) {
        return nullptr;
    }
}

// Shared path of the single map tables, in the order field, cache, source. The rows function is
// called late, after the cache has missed, so a cached table costs no parse of its source. A field
// that is already set is returned as it is, even while its build is still running further up the
// call stack; this is what ends a cycle between factories.
Ref<HashMap> StaticData::buildMap(Ref<HashMap>& field, const char16_t* cacheKey, const rt::ClassInfo& voClass,
                                  const std::function<Value()>& rows, const RecordFactory& factory) {
    if (field) return field;
    // Set before any row is read: a factory reading this table gets the partly built map, in
    // which entryOf finds nothing until the last row is in.
    field = rt::make<HashMap>();
    // A second reference to the same map: the rows go in through it, and it keeps the map alive
    // while _building holds its bare address.
    Ref<HashMap> map = field;
    try {
        if (CommonNew::useShared()) {
            if (Ref<HashMap> cached = cachedMap(cacheKey, voClass)) {
                // The empty placeholder is replaced by the cached table, and the return skips the
                // write below, as the cache already holds this content.
                field = cached;
                return field;
            }
        }
        Ref<rt::Array> list = asList(rows());
        map->reserve(list->length());
        // The mark is set after the source has been read and parsed and covers just the loop. It
        // is taken off on an exception as well, before the catch block runs.
        BuildingScope scope(_building, {map.get()});
        for (const Value& row : list->items()) map->add(factory(row));
    } catch (const std::exception& e) {
        reportFailure(cacheKey, e);
        // Without the reset the next call would find a non-null field and return a table that
        // stops at the failing row. The error still goes on to the caller, so a start-up step that
        // reads this table fails as well.
        field.reset();
        throw;
    }
    // Reached after the last row is in, so a partly filled table is never written.
    if (CommonNew::useShared()) writeCache(cacheKey, Value(map));
    return map;
}

// A table of its own source file, cached under the file's resource name.
#define RT_FILE_TABLE(getter, resName, entry, VO)                                                \
    Ref<HashMap> StaticData::getter() {                                                          \
        return buildMap(_##getter, resName, VO::staticClassInfo(),                               \
                        [this] { return source(resName, entry); }, factoryOf<VO>());             \
    }
// A table of one kind of the item source, cached under the kind's key followed by "StaticData".
#define RT_ITEM_TABLE(getter, itemKey, VO)                                                       \
    Ref<HashMap> StaticData::getter() {                                                          \
        return buildMap(_##getter, itemKey u"StaticData", VO::staticClassInfo(),                 \
                        [this] { return itemRows(itemKey); }, factoryOf<VO>());                  \
    }

// The first name has a double use: it selects the resource queued from kFiles and is the cache
// key, so two tables must not share it. It need not match the getter; corsairsStaticData, for one,
// is read from and cached under "NotorietyStaticData". The macro pastes an underscore before the
// getter's name to find the field, so each getter here needs a field named that way.
RT_FILE_TABLE(cdStaticData, u"CDStaticData", u"cd.gz", vo::main::CoolDownStaticDataVO)
RT_FILE_TABLE(priestStaticData, u"PriestStaticData", u"priest.gz", vo::church::PriestsVO)
RT_FILE_TABLE(dictStaticData, u"DictStaticData", u"dicts.gz", vo::task::DictKeySimpleVO)
RT_FILE_TABLE(corpsStaticData, u"CorpsStaticData", u"corps.gz", vo::corps::CorpsFortVO)
RT_FILE_TABLE(corsairsStaticData, u"NotorietyStaticData", u"notoriety.gz", vo::corsair::CorsairSingleVO)
RT_FILE_TABLE(guildHornorStaticData, u"GuildHornorStaticData", u"guild_honors.gz", vo::guild::GuildHonorSimpleVO)
RT_FILE_TABLE(bossStaticData, u"BossStaticData", u"boss.gz", vo::boss::BossSimpleVO)
RT_FILE_TABLE(categoryStaticData, u"CategoryStaticData", u"category.gz", vo::exchange::CategorySimpleVO)
RT_FILE_TABLE(harborsStaticData, u"HarborsStaticData", u"harbors.gz", vo::harbor::HarborSimpleVO)
RT_FILE_TABLE(formationsStaticData, u"FormationsStaticData", u"formations.gz", vo::fleet::FormationSimpleVO)
RT_FILE_TABLE(professionStaticData, u"ProfessionStaticData", u"profession.gz", vo::task::TaskProfessionVO)
RT_FILE_TABLE(guildSkillsStaticData, u"GuildSkillsStaticData", u"guild_skills.gz", vo::guild::GuildSkillSimpleVO)
RT_FILE_TABLE(skillsStaticData, u"SkillsStaticData", u"skills.gz", vo::skills::SkillVO)
RT_FILE_TABLE(commoditiesStaticData, u"CommoditiesStaticData", u"commodities.gz", vo::exchange::SpecialItemVO)
RT_FILE_TABLE(shipsStaticData, u"ShipsStaticData", u"ships.gz", vo::shipyard::ShipSimpleVO)
RT_FILE_TABLE(partnersStaticData, u"PartnersStaticData", u"partners.gz", vo::inn::RecruitPartnerSimpleVO)
RT_FILE_TABLE(peeragesStaticData, u"PeeragesStaticData", u"peerages.gz", vo::main::PeerageSimpleVO)
RT_FILE_TABLE(movieStaticData, u"MovieStaticData", u"storyshows.gz", vo::story::StoryMovieVO)
RT_FILE_TABLE(bargirlFavorsStaticData, u"BargirlFavorsStaticData", u"bargirl_favors.gz", vo::inn::BargirlFavorsStaticVO)

Ref<HashMap> StaticData::miraclesStaticData() {
    using vo::information::finding::FindingSimpleVO;
    // Unlike the other file tables, this one treats a missing source as an empty list: the build
    // succeeds with no records, and start-up or a lookup goes on.
    return buildMap(
        _miraclesStaticData, u"MiraclesStaticData", FindingSimpleVO::staticClassInfo(),
        [this] {
            // Undefined stands for a missing source and nothing else. A source that is there but
            // is not a list is returned unchanged and fails in buildMap like that of any other
            // table.
            Value rows = sourceIfAny(u"MiraclesStaticData", u"miracles.gz");
            if (!rows.isUndefined()) return rows;
            Log::print(this, u"the miracle table \"MiraclesStaticData\" is missing: the miracle catalogue is empty");
            return Value(rt::make<rt::Array>());
        },
        factoryOf<FindingSimpleVO>());
}

Ref<HashMap> StaticData::corsairRouteStaticData() {
    // The source is an object that wraps the list, so the rows come from its "routes" field. If
    // that field is not a list, asList in buildMap turns it into a failed build.
    return buildMap(
        _corsairRouteStaticData, u"CorsairRouteStaticData", vo::corsair::RouteStaticVO::staticClassInfo(),
        [this] { return asObject(source(u"CorsairRouteStaticData", u"corsair.gz"))->get(u"routes"); },
        factoryOf<vo::corsair::RouteStaticVO>());
}

// The cache key is the kind plus "StaticData", so the kind "blessings" is cached as
// "blessingsStaticData" though its getter is blessStaticData. Two of these keys differ from others
// just by the case of the first letter: "corpsStaticData" from the file table's "CorpsStaticData",
// and "spiritsStaticData" from the spirit groups' "SpiritsStaticData". Cache keys must therefore
// stay case-sensitive, or one table would overwrite the other.
RT_ITEM_TABLE(chestsStaticData, u"chests", vo::item::ItemChestVO)
RT_ITEM_TABLE(propsStaticData, u"props", vo::item::ItemPropVO)
RT_ITEM_TABLE(fragmentsStaticData, u"fragments", vo::item::ItemFragmentVO)
RT_ITEM_TABLE(equipmentsStaticData, u"equipments", vo::fleet::EquipmentRoleSimpleVO)
RT_ITEM_TABLE(mapsStaticData, u"maps", vo::item::ItemMapVO)
RT_ITEM_TABLE(blessStaticData, u"blessings", vo::church::BlessBasicVO)
RT_ITEM_TABLE(stuffsStaticData, u"stuffs", vo::item::ItemStuffVO)
RT_ITEM_TABLE(designsStaticData, u"designs", vo::item::ItemDesignVO)
RT_ITEM_TABLE(spiritsStaticData, u"spirits", vo::item::ItemSpiritVO)
RT_ITEM_TABLE(booksStaticData, u"books", vo::item::ItemBookVO)
RT_ITEM_TABLE(potentialStaticData, u"potentials", vo::item::ItemPotentialVO)
RT_ITEM_TABLE(expsStaticData, u"exps", vo::item::ItemExpsVo)
RT_ITEM_TABLE(corpsPropsStaticData, u"corps", vo::corps::ItemCorpsVO)

#undef RT_FILE_TABLE
#undef RT_ITEM_TABLE

// ---- groups of tables from one source ----------------------------------------------------

void StaticData::buildPair(const TablePair& pair) {
    Ref<HashMap>& first = *pair.first;
    Ref<HashMap>& second = *pair.second;
    // Both fields are set together and reset together, so a pair is either present or absent as a
    // whole. While a build runs, both are already non-null, and a factory that asks for either
    // table gets the partly filled map instead of starting the build anew.
    if (first && second) return;
    first = rt::make<HashMap>();
    second = rt::make<HashMap>();
    // The rows and the cache writes go through these two references; the fields may be swapped for
    // cached maps meanwhile.
    Ref<HashMap> a = first, b = second;
    try {
        if (CommonNew::useShared()) {
            Value ca = cache().getDate(pair.firstKey);
            Value cb = cache().getDate(pair.secondKey);
            // One cached half is not enough. The single source has to be read anyway to get the
            // other half, so both tables are made again from it and both entries are overwritten.
            if (rt::toBoolean(ca) && rt::toBoolean(cb)) {
                Ref<HashMap> ra = reindexed(ca.as<HashMap>(), *pair.firstClass);
                Ref<HashMap> rb = reindexed(cb.as<HashMap>(), *pair.secondClass);
                // Nothing is assigned until both maps have been accepted, so a cached table is
                // never paired with a placeholder.
                if (ra && rb) {
                    first = ra;
                    second = rb;
                    cache().date->set(pair.firstKey, Value(ra));
                    cache().date->set(pair.secondKey, Value(rb));
                    return;
                }
                Log::print(this, u"cached tables do not decode, rebuilt from their source:", String(pair.firstKey),
                           String(pair.secondKey));
                // Both entries go, even if just one of them was unusable, since they are valid as
                // a pair.
                dropCache(pair.firstKey);
                dropCache(pair.secondKey);
            }
        }
        const Value src = source(pair.resourceName, pair.zipEntry);
        // Both maps are marked, because the fill function may add to either of them at any row;
        // entryOf then finds nothing in the one or the other until the whole source has been read.
        BuildingScope scope(_building, {a.get(), b.get()});
        pair.fill(src, *a, *b);
    } catch (const std::exception& e) {
        reportFailure(pair.resourceName, e);
        // Clears both, even when one of them had been filled completely, so that the check at the
        // top lets the next call rebuild the pair.
        first.reset();
        second.reset();
        throw;
    }
    if (CommonNew::useShared()) {
        writeCache(pair.firstKey, Value(a));
        writeCache(pair.secondKey, Value(b));
    }
}

void StaticData::initTask() {
    // The task source mixes two kinds of record, which are split into two tables here. The task
    // table's cache key is also the name of the source, while the achievements have a key of their
    // own and no resource of that name.
    buildPair({&_tasksStaticData, &_achievementStaticData, u"TaskStaticData", u"AchievementStaticData",
               &vo::task::TaskBasicVO::staticClassInfo(), &vo::achievement::AchievementVO::staticClassInfo(),
               u"TaskStaticData", u"tasks.gz", [](const Value& src, HashMap& tasks, HashMap& achievements) {
                   Ref<rt::Array> rows = asList(src);
                   for (const Value& row : rows->items()) {
                       auto o = row.as<rt::DynObject>();
                       // The presence of the field decides, not its value: a row with subclass_id
                       // 0 is an achievement, a row without the field is a task. A row that is not
                       // an object at all goes to the task factory. Each table keeps the order its
                       // rows have in the source.
                       if (o && o->hasOwn(u"subclass_id"))
                           achievements.add(Value(vo::achievement::AchievementVO::fromStaticRow(row)));
                       else
                           tasks.add(Value(vo::task::TaskBasicVO::getInstanceByObject(row)));
                   }
               }});
}

void StaticData::initSpiritData() {
    // The source's name serves as the cache key of the groups, the second table, while the cards
    // have a key of their own. Swapping the two keys would make entries already stored fail the
    // class check and be rebuilt.
    buildPair({&_spiritCardsStaticData, &_spiritGroupsStaticData, u"spiritCardsStaticData", u"SpiritsStaticData",
               &vo::shipyard::SpiritCardVO::staticClassInfo(), &vo::shipyard::SpiritGroupVO::staticClassInfo(),
               u"SpiritsStaticData", u"spirit.gz", [](const Value& src, HashMap& cards, HashMap& groups) {
                   auto o = asObject(src);
                   // Each list is checked just before its rows are read. If "groups" is not a
                   // list, the cards added by then are thrown away too, as buildPair resets both
                   // tables.
                   Ref<rt::Array> cardsRows = asList(o->get(u"cards"));
                   for (const Value& row : cardsRows->items())
                       cards.add(Value(vo::shipyard::SpiritCardVO::getInstanceByObject(row)));
                   Ref<rt::Array> groupsRows = asList(o->get(u"groups"));
                   for (const Value& row : groupsRows->items())
                       groups.add(Value(vo::shipyard::SpiritGroupVO::getInstanceByObject(row)));
               }});
}

void StaticData::initUncharted() {
    // The areas come from the source's "uncharted" list and the events from its "events" list. The
    // record classes are made through fromRow here, not through getInstanceByObject, so factoryOf
    // does not fit them.
    buildPair({&_unchartedStaticData, &_unchartedEventStaticData, u"UnchartedStaticData",
               u"UnchartedEventStaticData", &vo::uncharted::UnchartedVO::staticClassInfo(),
               &vo::uncharted::UnchartedEventVO::staticClassInfo(), u"UnchartedStaticData", u"uncharted.gz",
               [](const Value& src, HashMap& areas, HashMap& events) {
                   auto o = asObject(src);
                   Ref<rt::Array> areasRows = asList(o->get(u"uncharted"));
                   for (const Value& row : areasRows->items())
                       areas.add(Value(vo::uncharted::UnchartedVO::fromRow(row)));
                   Ref<rt::Array> eventsRows = asList(o->get(u"events"));
                   for (const Value& row : eventsRows->items())
                       events.add(Value(vo::uncharted::UnchartedEventVO::fromRow(row)));
               }});
}

// Either getter of a pair runs the shared build, and the other then finds its table ready. The
// field is read after the init call, since a cache hit replaces the map the field held before.
Ref<HashMap> StaticData::tasksStaticData() { initTask(); return _tasksStaticData; }
Ref<HashMap> StaticData::achievementStaticData() { initTask(); return _achievementStaticData; }
Ref<HashMap> StaticData::spiritCardsStaticData() { initSpiritData(); return _spiritCardsStaticData; }
Ref<HashMap> StaticData::spiritGroupsStaticData() { initSpiritData(); return _spiritGroupsStaticData; }
Ref<HashMap> StaticData::unchartedStaticData() { initUncharted(); return _unchartedStaticData; }
Ref<HashMap> StaticData::unchartedEventStaticData() { initUncharted(); return _unchartedEventStaticData; }

// ---- stories, forts and targets ------------------------------------------------------------

namespace {

// Adds each fort of the story and, after each fort, its targets to the two tables.
void addFortsAndTargets(const vo::story::StorySimpleVO& story, HashMap& forts, HashMap& targets) {
    // Flattens the nested records in reading order. A story with fort A (targets 1 and 2) and fort
    // B (target 3) adds A and B to the forts, and 1, 2, 3 to the targets. The two flat tables take
    // the nested values themselves, not records made anew from the rows.
    for (const Value& f : story.forts->arr()->items()) {
        auto fort = rt::TypeTraits<Ref<vo::story::FortsVO>>::from(f);
        forts.add(f);
        for (const Value& t : fort->targets->arr()->items()) {
            (void)rt::TypeTraits<Ref<vo::story::TargetVO>>::from(t);
            targets.add(t);
        }
    }
}

}  // namespace

bool StaticData::storiesFromCache() {
    // Cached forts and targets are just tested for presence; their content is not used. All three
    // entries are written together, so a missing one means that the set is incomplete and the
    // source is read instead.
    Value cs = cache().getDate(u"StoryStaticData");
    Value cf = cache().getDate(u"StoryFortStaticData");
    Value ct = cache().getDate(u"StoryTargetStaticData");
    if (!rt::toBoolean(cs) || !rt::toBoolean(cf) || !rt::toBoolean(ct)) return false;
    // The forts and targets tables are made again from the cached stories, so that they hold
    // the very objects the stories hold, as a fresh build does.
    auto stories = reindexed(cs.as<HashMap>(), vo::story::StorySimpleVO::staticClassInfo());
    auto forts = rt::make<HashMap>();
    auto targets = rt::make<HashMap>();
    // Once this turns false, the loops end and nothing is published. It also guards the loop
    // conditions: with no usable stories, i < length is not evaluated, so the null map is not
    // touched.
    bool ok = static_cast<bool>(stories);
    for (std::size_t i = 0; ok && i < stories->_arr->length(); ++i) {
        auto story = stories->_arr->get(i).as<vo::story::StorySimpleVO>();
        // The fort map inside the story is replaced in place by a reindexed one, and below it the
        // target map inside each fort, because the nested maps need a key index that names their
        // own elements just as the outer table does. A story without a fort map counts as
        // undecodable.
        story->forts = reindexed(story->forts, vo::story::FortsVO::staticClassInfo());
        if (!story->forts) ok = false;
        // ok is tested before the length, which keeps the loop from reading story->forts when the
        // line above has found it null.
        for (std::size_t j = 0; ok && j < story->forts->_arr->length(); ++j) {
            auto fort = story->forts->_arr->get(j).as<vo::story::FortsVO>();
            fort->targets = reindexed(fort->targets, vo::story::TargetVO::staticClassInfo());
            if (!fort->targets) ok = false;
        }
        // Runs after the nested maps of this story have been replaced and checked, so the flat
        // tables are filled from the final maps.
        if (ok) addFortsAndTargets(*story, *forts, *targets);
    }
    if (!ok) {
        Log::print(this, u"cached stories do not decode, rebuilt from their source");
        // The three entries are removed together, as the story source will fill them together
        // again.
        dropCache(u"StoryStaticData");
        dropCache(u"StoryFortStaticData");
        dropCache(u"StoryTargetStaticData");
        return false;
    }
    // The fields are assigned at the very end. On a false return they still hold the empty maps
    // made by initStroyStaticData, and its rebuild fills those same maps through its local
    // references; an earlier assignment would leave the fields and the rebuilt tables apart.
    _storyStaticData = stories;
    _storyFortStaticData = forts;
    _storyTargetStaticData = targets;
    cache().date->set(u"StoryStaticData", Value(stories));
    cache().date->set(u"StoryFortStaticData", Value(forts));
    cache().date->set(u"StoryTargetStaticData", Value(targets));
    return true;
}

void StaticData::initStroyStaticData() {
    // The three tables are built, cached and reset as one set, so any of the three getters may
    // start the build. The fields get empty maps first, which lets a record factory read them
    // during the build without starting it again.
    if (_storyStaticData && _storyTargetStaticData && _storyFortStaticData) return;
    _storyStaticData = rt::make<HashMap>();
    _storyFortStaticData = rt::make<HashMap>();
    _storyTargetStaticData = rt::make<HashMap>();
    Ref<HashMap> stories = _storyStaticData, forts = _storyFortStaticData, targets = _storyTargetStaticData;
    try {
        // On a cache hit the fields have already been changed to the cached tables, so the local
        // references are dropped and the write at the end is skipped.
        if (CommonNew::useShared() && storiesFromCache()) return;
        Ref<rt::Array> rows = asList(source(u"StoryStaticData", u"story.gz"));
        // With all three tables marked, entryOf answers undefined for stories, forts and targets
        // until the last story is in, so a factory cannot come to depend on the order of the rows.
        BuildingScope scope(_building, {stories.get(), forts.get(), targets.get()});
        for (const Value& row : rows->items()) {
            auto story = vo::story::StorySimpleVO::getInstanceByObject(row);
            stories->add(Value(story));
            addFortsAndTargets(*story, *forts, *targets);
        }
    } catch (const std::exception& e) {
        reportFailure(u"StoryStaticData", e);
        // All three are emptied, or the check at the top could take a set that stops at the
        // failing story for a finished one.
        _storyStaticData.reset();
        _storyFortStaticData.reset();
        _storyTargetStaticData.reset();
        throw;
    }
    if (CommonNew::useShared()) {
        writeCache(u"StoryStaticData", Value(stories));
        writeCache(u"StoryFortStaticData", Value(forts));
        writeCache(u"StoryTargetStaticData", Value(targets));
    }
}

Ref<HashMap> StaticData::storyStaticData() { initStroyStaticData(); return _storyStaticData; }
Ref<HashMap> StaticData::storyFortStaticData() { initStroyStaticData(); return _storyFortStaticData; }
Ref<HashMap> StaticData::storyTargetStaticData() { initStroyStaticData(); return _storyTargetStaticData; }

Ref<vo::story::FortsVO> StaticData::getFortsVo(std::uint32_t storyID, std::uint32_t fortsID) {
    // Goes through entryOf, so a call made while the stories are still being built gives null
    // rather than a story that happens to be in already. An unknown story gives null as well, but
    // a failed build of the story table throws from here.
    auto story = entryOf(storyStaticData(), Value(storyID)).as<vo::story::StorySimpleVO>();
    if (!story || !story->forts) return Ref<vo::story::FortsVO>();
    return story->forts->getValueByKey(fortsID).as<vo::story::FortsVO>();
}

// ---- role-creation names -------------------------------------------------------------------

void StaticData::initName() {
    // If any of the four lists is null, the whole source is read again. No placeholders are set,
    // unlike in the table builders: no record factory runs here that could call back into the
    // getters.
    if (_maleSurnames && _maleNames && _femaleSurnames && _femaleNames) return;
    // Used for the cached value and for the fresh source, which have the same shape: an object
    // with "male" and "female", each holding "surnames" and "names". Both halves are checked to be
    // objects before the first field is assigned.
    auto take = [this](const Value& names) {
        auto male = asObject(asObject(names)->get(u"male"));
        auto female = asObject(asObject(names)->get(u"female"));
        _maleSurnames = male->getAs<rt::Array>(u"surnames");
        _maleNames = male->getAs<rt::Array>(u"names");
        _femaleSurnames = female->getAs<rt::Array>(u"surnames");
        _femaleNames = female->getAs<rt::Array>(u"names");
    };
    try {
        if (CommonNew::useShared()) {
            Value cached = cache().getDate(u"RoleNameStaticData");
            if (rt::toBoolean(cached)) {
                // The inner try keeps a badly shaped cache entry from failing the build: the entry
                // is dropped and control falls through to the source below. The same error raised
                // by the source itself reaches the outer catch and is thrown on.
                try {
                    take(cached);
                    return;
                } catch (const rt::Error&) {
                    Log::print(this, u"cached names do not decode, rebuilt from their source");
                    dropCache(u"RoleNameStaticData");
                }
            }
        }
        Value names = source(u"RoleNameStaticData", u"nicknames.gz");
        // Called for its check alone. A source that is not an object throws here, before it can be
        // written to the cache.
        asObject(names);
        // The undivided source object is cached, not the four lists, because take() expects that
        // shape when it reads the entry back.
        if (CommonNew::useShared()) writeCache(u"RoleNameStaticData", names);
        take(names);
    } catch (const std::exception& e) {
        reportFailure(u"RoleNameStaticData", e);
        // take() assigns the lists one after another, so an error in the middle could leave some
        // of them set; all four are cleared to give the next call a clean start.
        _maleSurnames.reset();
        _maleNames.reset();
        _femaleSurnames.reset();
        _femaleNames.reset();
        throw;
    }
}

Ref<rt::Array> StaticData::maleSurnames() { initName(); return _maleSurnames; }
Ref<rt::Array> StaticData::maleNames() { initName(); return _maleNames; }
Ref<rt::Array> StaticData::femaleSurnames() { initName(); return _femaleSurnames; }
Ref<rt::Array> StaticData::femaleNames() { initName(); return _femaleNames; }

// ---- plain lists -----------------------------------------------------------------------------

Ref<rt::Array> StaticData::vipLevels() {
    // The levels stay the plain rows of the source and are not turned into records, which is why a
    // cached value just has to be an array and its elements are not checked.
    if (_vipLevels) return _vipLevels;
    _vipLevels = rt::make<rt::Array>();
    try {
        if (CommonNew::useShared()) {
            Value cached = cache().getDate(u"VipStaticData");
            if (rt::toBoolean(cached)) {
                if (auto list = cached.as<rt::Array>()) {
                    _vipLevels = list;
                    return _vipLevels;
                }
                Log::print(this, u"cached table does not decode, rebuilt from its source:", String(u"VipStaticData"));
                dropCache(u"VipStaticData");
            }
        }
        Ref<rt::Array> rows = asList(source(u"VipStaticData", u"vip.gz"));
        // Numeric order puts level 10 after level 9; compared as text, 10 would come before 2. The
        // sort is done before the list is cached, and the cached path above returns without
        // sorting, so the order in the cache is the order callers get.
        rows->sortOn(Value(u"vip"), Value(16));  // numeric
        _vipLevels = rows;
    } catch (const std::exception& e) {
        reportFailure(u"VipStaticData", e);
        // Removes the empty placeholder, which would otherwise be returned by the next call as a
        // list of no levels.
        _vipLevels.reset();
        throw;
    }
    if (CommonNew::useShared()) writeCache(u"VipStaticData", Value(_vipLevels));
    return _vipLevels;
}

Ref<rt::Array> StaticData::gameTargets() {
    if (_gameTargets) return _gameTargets;
    _gameTargets = rt::make<rt::Array>();
    // The rows are pushed through this reference, in source order, which is the order callers see;
    // a list is used here rather than a map keyed by id.
    Ref<rt::Array> list = _gameTargets;
    try {
        if (CommonNew::useShared()) {
            Value cached = cache().getDate(u"TargetsStaticData");
            if (rt::toBoolean(cached)) {
                auto c = cached.as<rt::Array>();
                // Starts false when the cached value is no array, and the loop condition then
                // stops before c is used. The elements are checked too, since this list holds
                // typed records: a single one of another type discards the cached list.
                bool ok = static_cast<bool>(c);
                for (std::size_t i = 0; ok && i < c->length(); ++i)
                    ok = c->get(i).is<vo::main::GameTargetSimpleVO>();
                if (ok) {
                    _gameTargets = c;
                    return _gameTargets;
                }
                Log::print(this, u"cached table does not decode, rebuilt from its source:",
                           String(u"TargetsStaticData"));
                dropCache(u"TargetsStaticData");
            }
        }
        Ref<rt::Array> rows = asList(source(u"TargetsStaticData", u"targets.gz"));
        for (const Value& row : rows->items())
            list->push(Value(vo::main::GameTargetSimpleVO::getInstanceByObject(row)));
    } catch (const std::exception& e) {
        reportFailure(u"TargetsStaticData", e);
        // Records pushed before the failing row are dropped with the list, so that the next call
        // does not return a shortened one.
        _gameTargets.reset();
        throw;
    }
    if (CommonNew::useShared()) writeCache(u"TargetsStaticData", Value(list));
    return list;
}

// ---- combined lookups --------------------------------------------------------------------------

bool StaticData::building(const Ref<HashMap>& table) const {
    // Compares addresses, so it tells whether this very map is being filled, not whether a map
    // with the same content is. The list has an entry just for each table in a running build,
    // which keeps the scan short.
    for (const HashMap* b : _building)
        if (b == table.get()) return true;
    return false;
}

Value StaticData::entryOf(const Ref<HashMap>& table, const Value& key) const {
    // While a table is being built the answer is undefined even for a row that is already in. A
    // task factory asking for task 7 thus gets the same answer whether row 7 comes before or after
    // its own, and the result does not depend on the order of the source.
    if (!table || building(table)) return Value();
    return table->getValueByKey(key);
}

Ref<rt::Object> StaticData::getItemData(const String& type, const Value& key) {
    using vo::item::ItemBasicVO;
    using vo::common::ResourceResultVO;
    // A record that is not of the expected class gives null, so callers can cast the result to
    // that class. The table is read directly and not through entryOf, so a call from a factory
    // sees the rows added so far.
    auto pick = [&](const Ref<HashMap>& table, const rt::ClassInfo& cls) -> Ref<rt::Object> {
        auto o = table->getValueByKey(key).as<rt::Object>();
        return o && o->classInfo().isA(cls) ? o : Ref<rt::Object>();
    };
    const rt::ClassInfo& basic = ItemBasicVO::staticClassInfo();
    // The tests run from top to bottom and the first match wins. Just the table of the matching
    // type is read, and so built if need be; an error in that build goes on to the caller.
    if (type == ItemBasicVO::CHESTS) return pick(chestsStaticData(), basic);
    if (type == ItemBasicVO::PROPS) return pick(propsStaticData(), basic);
    if (type == ItemBasicVO::FRAGMENTS) return pick(fragmentsStaticData(), basic);
    if (type == ItemBasicVO::EQUIPMENTS) return pick(equipmentsStaticData(), basic);
    if (type == ItemBasicVO::MAPS) return pick(mapsStaticData(), basic);
    if (type == ItemBasicVO::DESIGNS) return pick(designsStaticData(), basic);
    if (type == ItemBasicVO::STUFFS) return pick(stuffsStaticData(), basic);
    if (type == ItemBasicVO::BLESSING) return pick(blessStaticData(), basic);
    if (type == ItemBasicVO::MIRACLE)
        return pick(miraclesStaticData(), vo::information::finding::FindingSimpleVO::staticClassInfo());
    // Two type names, one from each set of constants, lead to the same ship table.
    if (type == ItemBasicVO::SHIP || type == ResourceResultVO::SHIP)
        return pick(shipsStaticData(), vo::shipyard::ShipSimpleVO::staticClassInfo());
    if (type == ResourceResultVO::SPIRIT)
        return pick(spiritsStaticData(), vo::item::ItemSpiritVO::staticClassInfo());
    if (type == ResourceResultVO::BOOK) return pick(booksStaticData(), vo::item::ItemBookVO::staticClassInfo());
    if (type == ResourceResultVO::PARTNER)
        return pick(partnersStaticData(), vo::inn::RecruitPartnerSimpleVO::staticClassInfo());
    if (type == ResourceResultVO::POTENTIAL)
        return pick(potentialStaticData(), vo::item::ItemPotentialVO::staticClassInfo());
    if (type == ItemBasicVO::EXPS) return pick(expsStaticData(), vo::item::ItemExpsVo::staticClassInfo());
    // A type without a table gives null, the same answer as a key without a record, and builds
    // nothing.
    return Ref<rt::Object>();
}

// ---- loading and the start-up parse ---------------------------------------------------------------

void StaticData::loadStaticData() {
    // Queues the sources and returns; parsing is left to initStaticData, which needs them loaded.
    auto& res = CommonNew::res();
    if (zipMode()) {
        // The archive is queued under the name ALL_STATIC_DATA, by which initStaticData asks for
        // it, and carries the static data version. The return keeps the single files out of the
        // queue.
        res->addRes(ALL_STATIC_DATA, CommonNew::service() + String(u"static/data.gz"), Constants::RES_TYPE_ZIP,
                    CommonNew::static_ver());
        return;
    }
    // Each file is registered under the resource name that source() asks for later, so a table's
    // name in kFiles and in its getter must agree.
    for (const auto& [name, path] : kFiles)
        res->addRes(name, CommonNew::service() + String(path), Constants::RES_TYPE_JSON);
}

void StaticData::setProgress(std::size_t done, std::size_t total) {
    // The text is also kept in _progressText, so it is up to date even when there is no loading
    // bar to show it.
    String t = CommonNew::config()->getLanguage(u"0101172");
    _progressText = game::utils::StringUtil::substitute(t, done, total);
    if (const auto& bar = CommonNew::loadBar()) bar->text(_progressText);
}

void StaticData::initStaticData() {
    // Read once and passed along the timer chain, so that all steps of one run work in the same
    // mode.
    bool isZip = zipMode();
    // The loader hands the archive out once; a later call keeps the archive already taken, so
    // tables first read afterwards still find their entries.
    if (isZip) {
        if (Ref<game::utils::zip::ZipReader> zip = CommonNew::res()->getZIP(ALL_STATIC_DATA)) _zipReader = zip;
    }
    std::vector<String> keys;
    if (AppConfig::isApp()) {
        // "itemData" has to stay first in this list, because the later step "chestsStaticData"
        // takes its rows from the object it stores. Tables that are not listed are built when
        // their getter is first called.
        for (const char16_t* k : kAppSteps) keys.emplace_back(k);
    } else {
        keys.emplace_back(u"itemData");
    }
    // The list is shared and constant: every deferred step holds a reference to it, which keeps it
    // alive after this method has returned.
    auto list = std::make_shared<const std::vector<String>>(std::move(keys));
    setProgress(0, list->size());
    // Each step's log line gives the milliseconds since the step before it; the first, since here.
    _oldTimeKey = u"initStaticData";
    game::utils::MyDebug::addTime(_oldTimeKey);
    schedule(list, isZip);
}

void StaticData::schedule(const StepList& list, bool isZip) {
    // A delay of 0 puts each step in a timer turn of its own, so other events can be handled
    // between two tables rather than after the whole parse. The lambda captures this as a bare
    // pointer, which does not keep the object alive; hence the wrapping in rt::weakly.
    rt::setTimeout(rt::weakly(this, [this, list, isZip] { startinitDataWithArray(list, isZip); }), 0);
}

void StaticData::startinitDataWithArray(const StepList& value, bool isZip) {
    // _now carries the position from one turn to the next. With the app's 14 steps this method
    // runs 15 times: the last call finds _now at 14, reads nothing and reports completion.
    if (_now >= value->size()) {
        rt::Event done(INIT_STATIC_DATA_COMPLETE);
        dispatchEvent(done);
        return;
    }
    String key = (*value)[_now];
    // Advanced before the work, so that after the first of 14 steps the progress below reads 1 of
    // 14, the number of steps done.
    ++_now;
    String label = String::empty();
    try {
        // Stops the step with a message that names the archive. Without this check source() would
        // turn to the resource manager, where archive mode has queued no single files.
        if (isZip && !_zipReader)
            throw rt::Error(String(u"the static data archive \"") + ALL_STATIC_DATA + String(u"\" is not loaded"));
        if (key == u"itemData") {
            label = u"itemData物品数据";
            // Just the raw object is kept here; the item tables are cut out of it by itemRows when
            // they are read.
            _itemData = isZip ? getJson(_zipReader->getFile(u"items.gz")) : CommonNew::res()->getJson(u"ItemStaticData");
            // Checked at once, so that a bad item source is reported by this step and not later by
            // whichever item table happens to be read first.
            if (!_itemData.is<rt::DynObject>())
                throw rt::Error(u"the item source \"ItemStaticData\" is missing or not an object");
        } else {
            for (const Step& s : kSteps) {
                // The test of s.read passes over the "itemData" row, which has no function to
                // call.
                if (s.read && key == String(s.key)) {
                    label = s.label;
                    s.read(*this);
                    break;
                }
            }
        }
        setProgress(_now, value->size());
    } catch (const std::exception& e) {
        String why = rt::String::fromUtf8(e.what());
        Log::print(this, u"static data step failed:", key, why);
        // The text joins the step's key and the reason, for example: itemData: the item source
        // "ItemStaticData" is missing or not an object.
        rt::ErrorEvent failed(INIT_STATIC_DATA_ERROR, false, false, key + String(u": ") + why);
        dispatchEvent(failed);
        // No further step is scheduled, so the first failure ends the run with the error event and
        // without the completion event.
        return;
    }
    // Sets a time mark under the step's label and logs the difference from the previous mark. The
    // label then becomes the previous mark, so the next figure starts from here and includes the
    // wait for its timer turn.
    game::utils::MyDebug::addTime(label);
    Log::print(this, label, game::utils::MyDebug::getDifference(_oldTimeKey, label));
    _oldTimeKey = label;
    schedule(value, isZip);
}

}  // namespace game::common
