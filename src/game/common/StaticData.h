#pragma once
// The static game data: the read-only tables the game server defines (ships, partners, items,
// harbours, skills, stories, tasks, …), each an ordered map (HashMap) of feature value objects
// or a plain list, built on its first read and kept for the run.
//
// Start-up (held as Common::staticData()):
//   LocalSharedStaticDate::getInstance()->syncVersion(CommonNew::static_ver());
//   data->loadStaticData();          // queues the archive (ZIP mode) or the 29 files on CommonNew::res()
//   CommonNew::res()->load(...);     // then, on completion:
//   data->addEventListener(StaticData::INIT_STATIC_DATA_COMPLETE, ...);
//   data->addEventListener(StaticData::INIT_STATIC_DATA_ERROR, ...);   // shows retry-or-quit
//   data->initStaticData();          // pre-parses the start-up tables, one per event-loop turn
//                                    // (each logged with its label and milliseconds)
//
// Sources. ZIP mode (CommonNew::configType() "zip", or the installed app): one archive
// "AllStaticData" = service + "static/data.gz", one JSON entry per source ("ships.gz", …).
// Per-file mode: one "json" resource per source, service + "/static/ships.gz", …. The ".gz" is
// part of the names only. A per-file source is taken from the loader once.
//
// Cache. With CommonNew::useShared() set, a table is first looked for in the local store
// (LocalSharedStaticDate) under its cache key and, when built from its source, written there.
// A cached table comes back typed (the same value-object classes and field values as a fresh
// build); a cached entry that does not decode into the expected classes is dropped from the
// store and the table is built from its source instead.
//
// Failures. A source that is missing (the miracle table apart, which is then empty) or not of the
// expected shape fails with the null-reference error, a JSON syntax error with rt::JSONError, a
// missing archive entry with rt::ArgumentError; a failed build leaves its table (or group of
// tables) unset, so a later read tries again, and passes the error to the reader. A parse step that
// fails dispatches INIT_STATIC_DATA_ERROR (an rt::ErrorEvent whose text names the step and the
// error) and stops the parse, so the start-up never waits for a completion that cannot come.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "game/Forward.h"
#include "game/common/interfaces/IStaticData.h"
#include "game/vo/Forward.h"
#include "rt/Forward.h"
#include "rt/Singleton.h"

namespace game::common {

class StaticData : public interfaces::IStaticData, public rt::Singleton<StaticData> {
    RT_CLASS(StaticData, interfaces::IStaticData)
public:
    static constexpr const char16_t* INIT_STATIC_DATA_COMPLETE = u"initStaticDataComplete";
    // Dispatched (rt::ErrorEvent) instead of INIT_STATIC_DATA_COMPLETE when a parse step fails.
    static constexpr const char16_t* INIT_STATIC_DATA_ERROR = u"initStaticDataError";
    static constexpr const char16_t* ALL_STATIC_DATA = u"AllStaticData";

    explicit StaticData(Token);

    // ---- the tables (each built on its first read) ----
    rt::Ref<game::utils::HashMap> bargirlFavorsStaticData();
    rt::Ref<game::utils::HashMap> movieStaticData();
    rt::Ref<game::utils::HashMap> peeragesStaticData();
    rt::Ref<game::utils::HashMap> storyFortStaticData();
    rt::Ref<game::utils::HashMap> storyTargetStaticData();
    rt::Ref<game::utils::HashMap> storyStaticData();
    // The fort fortsID of the story storyID; null when either is not there.
    rt::Ref<game::vo::story::FortsVO> getFortsVo(std::uint32_t storyID, std::uint32_t fortsID);
    rt::Ref<game::utils::HashMap> spiritCardsStaticData();
    rt::Ref<game::utils::HashMap> spiritGroupsStaticData();
    rt::Ref<game::utils::HashMap> partnersStaticData();
    rt::Ref<game::utils::HashMap> shipsStaticData();
    rt::Ref<game::utils::HashMap> commoditiesStaticData();
    rt::Ref<game::utils::HashMap> skillsStaticData();
    rt::Ref<game::utils::HashMap> guildSkillsStaticData();
    rt::Ref<game::utils::HashMap> achievementStaticData();
    rt::Ref<game::utils::HashMap> tasksStaticData();
    rt::Ref<game::utils::HashMap> professionStaticData();
    // The item tables, cut from the item source (set by the parse step "itemData"; reading
    // one before fails with the null-reference error).
    rt::Ref<game::utils::HashMap> chestsStaticData();
    rt::Ref<game::utils::HashMap> propsStaticData();
    rt::Ref<game::utils::HashMap> fragmentsStaticData();
    rt::Ref<game::utils::HashMap> equipmentsStaticData();
    rt::Ref<game::utils::HashMap> mapsStaticData();
    rt::Ref<game::utils::HashMap> blessStaticData();
    rt::Ref<game::utils::HashMap> stuffsStaticData();
    rt::Ref<game::utils::HashMap> designsStaticData();
    rt::Ref<game::utils::HashMap> spiritsStaticData();
    rt::Ref<game::utils::HashMap> booksStaticData();
    rt::Ref<game::utils::HashMap> potentialStaticData();
    rt::Ref<game::utils::HashMap> expsStaticData();
    rt::Ref<game::utils::HashMap> corpsPropsStaticData();
    // The entry of key in table, for a value object overlaying its static entry: undefined
    // while that table is still being built from its rows (a row is made from its own fields,
    // never from an earlier row of the same key), and for a key the table does not hold. Every
    // row factory that reads its own table reads it through this.
    rt::Value entryOf(const rt::Ref<game::utils::HashMap>& table, const rt::Value& key) const;
    // Whether table's rows are being made now.
    bool building(const rt::Ref<game::utils::HashMap>& table) const;
    // The item of a kind (ItemBasicVO::CHESTS … ResourceResultVO::POTENTIAL) under key, as the
    // kind's class; null for another kind, a missing key or a value of another class. Only the
    // matching kind's table is read.
    rt::Ref<rt::Object> getItemData(const rt::String& type, const rt::Value& key);
    // Empty without its source (logged once: the empty table is kept for the run).
    rt::Ref<game::utils::HashMap> miraclesStaticData();
    rt::Ref<game::utils::HashMap> formationsStaticData();
    rt::Ref<game::utils::HashMap> harborsStaticData();
    rt::Ref<game::utils::HashMap> categoryStaticData();
    rt::Ref<game::utils::HashMap> bossStaticData();
    rt::Ref<game::utils::HashMap> guildHornorStaticData();
    rt::Ref<game::utils::HashMap> unchartedStaticData();
    rt::Ref<game::utils::HashMap> unchartedEventStaticData();
    rt::Ref<game::utils::HashMap> corsairRouteStaticData();
    rt::Ref<game::utils::HashMap> corsairsStaticData();
    rt::Ref<game::utils::HashMap> corpsStaticData();
    rt::Ref<game::utils::HashMap> dictStaticData();
    rt::Ref<game::utils::HashMap> priestStaticData();
    rt::Ref<game::utils::HashMap> cdStaticData();
    // A table by its getter, or null when it cannot be built (the failure is reported as for
    // every table): for a view that shows what it can without it.
    rt::Ref<game::utils::HashMap> tableIfAny(rt::Ref<game::utils::HashMap> (StaticData::*getter)());
    // The game targets (GameTargetSimpleVO) in source order.
    rt::Ref<rt::Array> gameTargets();
    // The VIP level rows themselves, sorted by "vip" as numbers.
    rt::Ref<rt::Array> vipLevels();
    // The role-creation names (lists of texts).
    rt::Ref<rt::Array> maleSurnames();
    rt::Ref<rt::Array> maleNames();
    rt::Ref<rt::Array> femaleSurnames();
    rt::Ref<rt::Array> femaleNames();

    // ---- loading and the start-up parse ----
    void loadStaticData() override;
    void initStaticData() override;

    // The decoded item source (null until the parse step "itemData").
    const rt::Value& itemData() const { return _itemData; }
    // The progress line of the parse: language text "0101172" with "{0}" the steps done and
    // "{1}" the steps in the list; the loading view (CommonNew::loadBar) shows it as it changes.
    const rt::String& progressText() const { return _progressText; }

private:
    using RecordFactory = std::function<rt::Value(const rt::Value&)>;
    using StepList = std::shared_ptr<const std::vector<rt::String>>;

    static bool zipMode();
    // A whole-file source: the archive entry in ZIP mode, else the loader's resource (taken).
    rt::Value source(const char16_t* resourceName, const char16_t* zipEntry);
    // The same, undefined when the archive holds no such entry or the loader no such resource.
    rt::Value sourceIfAny(const char16_t* resourceName, const char16_t* zipEntry);
    rt::Value getJson(const rt::Ref<rt::ByteArray>& value);
    rt::Value itemRows(const char16_t* itemKey) const;

    // The tables whose rows are being made now (innermost last).
    std::vector<const game::utils::HashMap*> _building;
    rt::Ref<game::utils::HashMap> buildMap(rt::Ref<game::utils::HashMap>& field, const char16_t* cacheKey,
                                           const rt::ClassInfo& voClass, const std::function<rt::Value()>& rows,
                                           const RecordFactory& factory);
    rt::Ref<game::utils::HashMap> cachedMap(const char16_t* cacheKey, const rt::ClassInfo& voClass);
    void writeCache(const char16_t* cacheKey, const rt::Value& value);
    void dropCache(const char16_t* cacheKey);
    void reportFailure(const char16_t* what, const std::exception& e);

    void initStroyStaticData();
    bool storiesFromCache();
    void initSpiritData();
    void initTask();
    void initUncharted();
    void initName();
    // Two tables from one source (tasks/achievements, spirit cards/groups, uncharted areas/events).
    struct TablePair;
    void buildPair(const TablePair& pair);

    void schedule(const StepList& list, bool isZip);
    void startinitDataWithArray(const StepList& value, bool isZip);
    void setProgress(std::size_t done, std::size_t total);

    rt::Value _itemData = rt::null;
    rt::Ref<game::utils::zip::ZipReader> _zipReader;
    rt::String _oldTimeKey = rt::String::empty();
    std::uint32_t _now = 0;
    rt::String _progressText = rt::String::empty();

    rt::Ref<game::utils::HashMap> _bargirlFavorsStaticData, _movieStaticData, _peeragesStaticData,
        _storyFortStaticData, _storyTargetStaticData, _storyStaticData, _spiritCardsStaticData,
        _spiritGroupsStaticData, _partnersStaticData, _shipsStaticData, _commoditiesStaticData,
        _skillsStaticData, _guildSkillsStaticData, _achievementStaticData, _tasksStaticData,
        _professionStaticData, _chestsStaticData, _propsStaticData, _fragmentsStaticData,
        _equipmentsStaticData, _mapsStaticData, _blessStaticData, _stuffsStaticData, _designsStaticData,
        _spiritsStaticData, _booksStaticData, _potentialStaticData, _expsStaticData, _corpsPropsStaticData,
        _miraclesStaticData, _formationsStaticData, _harborsStaticData, _categoryStaticData, _bossStaticData,
        _guildHornorStaticData, _unchartedStaticData, _unchartedEventStaticData, _corsairRouteStaticData,
        _corsairsStaticData, _corpsStaticData, _dictStaticData, _priestStaticData, _cdStaticData;
    rt::Ref<rt::Array> _gameTargets, _vipLevels, _maleSurnames, _maleNames, _femaleSurnames, _femaleNames;
};

}  // namespace game::common
