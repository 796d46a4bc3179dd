// The static game data: queueing, the ZIP and per-file sources over the loopback content
// server, the start-up parse, the table getters on small fixture tables, and the cache.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "assets/SymbolRegistry.h"
#include "assets/Symbols.h"
#include "game/common/AppConfig.h"
#include "game/common/CommonNew.h"
#include "game/common/LocalSharedStaticDate.h"
#include "game/common/Resource.h"
#include "game/common/StaticData.h"
#include "game/common/interfaces/IConfig.h"
#include "game/events/core/LoadResEvent.h"
#include "game/ui/main/Loading.h"
#include "game/utils/HashMap.h"
#include "game/utils/Log.h"
#include "game/utils/zip/ZipReader.h"
#include "game/utils/zip/ZipTestWriter.h"
#include "game/vo/achievement/AchievementVO.h"
#include "game/vo/fleet/EquipmentRoleSimpleVO.h"
#include "game/vo/information/finding/FindingSimpleVO.h"
#include "game/vo/item/ItemPropVO.h"
#include "game/vo/shipyard/ShipSimpleVO.h"
#include "game/vo/story/FortsVO.h"
#include "game/vo/story/StorySimpleVO.h"
#include "game/vo/story/TargetVO.h"
#include "game/vo/story/ChestSimpleVO.h"
#include "game/vo/story/StoryChestSimpleVO.h"
#include "game/vo/task/TaskBasicVO.h"
#include "rt/Array.h"
#include "rt/ByteArray.h"
#include "rt/DynObject.h"
#include "rt/ErrorEvent.h"
#include "rt/EventLoop.h"
#include "rt/JSON.h"
#include "rt/MovieClip.h"
#include "rt/Reflection.h"
#include "rt/SharedObject.h"
#include "rt/Singletons.h"
#include "rt/TextField.h"
#include "support/ContentServer.h"
#include "support/SymbolFixture.h"
#include "support/TempDir.h"
#include "support/SourceDir.h"

namespace {

namespace fs = std::filesystem;
using game::common::AppConfig;
using game::common::CommonNew;
using game::common::LocalSharedStaticDate;
using game::common::StaticData;
using game::utils::HashMap;
using rt::Ref;
using rt::String;
using rt::Value;

// The per-file server test serves the parent of this directory, so the last part must stay
// "static" to match the paths the client asks for.
const fs::path kFixtures = testsupport::sourceDir() / "tests" / "fixtures" / "static";

using testsupport::readFileBytes;
using testsupport::writeFileBytes;

// The 29 fixture sources by entry name ("ships.gz" → its JSON text).
std::map<std::string, std::string> fixtureSources() {
    std::map<std::string, std::string> out;
    // The fixtures carry the .gz names of the real entries but hold plain JSON text, so they can
    // be parsed as they are or packed into an archive.
    for (const auto& e : fs::directory_iterator(kFixtures)) out[e.path().filename().string()] = readFileBytes(e.path());
    return out;
}

// The resource names of the per-file mode by entry name.
const std::map<std::string, std::u16string> kResourceOf = {
    {"story.gz", u"StoryStaticData"},         {"partners.gz", u"PartnersStaticData"},
    {"ships.gz", u"ShipsStaticData"},         {"commodities.gz", u"CommoditiesStaticData"},
    {"skills.gz", u"SkillsStaticData"},       {"tasks.gz", u"TaskStaticData"},
    {"profession.gz", u"ProfessionStaticData"}, {"items.gz", u"ItemStaticData"},
    {"miracles.gz", u"MiraclesStaticData"},   {"formations.gz", u"FormationsStaticData"},
    {"harbors.gz", u"HarborsStaticData"},     {"category.gz", u"CategoryStaticData"},
    {"nicknames.gz", u"RoleNameStaticData"},  {"peerages.gz", u"PeeragesStaticData"},
    {"guild_skills.gz", u"GuildSkillsStaticData"}, {"storyshows.gz", u"MovieStaticData"},
    {"boss.gz", u"BossStaticData"},           {"guild_honors.gz", u"GuildHornorStaticData"},
    {"dicts.gz", u"DictStaticData"},          {"vip.gz", u"VipStaticData"},
    {"priest.gz", u"PriestStaticData"},       {"bargirl_favors.gz", u"BargirlFavorsStaticData"},
    {"uncharted.gz", u"UnchartedStaticData"}, {"notoriety.gz", u"NotorietyStaticData"},
    {"corsair.gz", u"CorsairRouteStaticData"}, {"corps.gz", u"CorpsStaticData"},
    {"cd.gz", u"CDStaticData"},               {"targets.gz", u"TargetsStaticData"},
    {"spirit.gz", u"SpiritsStaticData"},
};

// This packs the sources into one archive in memory. Callers change or erase entries in the map
// first to get a damaged or incomplete archive.
std::string archiveOf(const std::map<std::string, std::string>& sources) {
    std::vector<ziptest::Entry> entries;
    for (const auto& [name, text] : sources) entries.push_back({name, text, 8, ""});
    return ziptest::zipBytes(entries);
}

// A resource queue that serves decoded sources by name and records what is asked of it.
class FakeResource : public game::common::interfaces::IResource {
public:
    // One queued request as loadStaticData made it, kept as UTF-8 so that failures print readably.
    // The fifth argument of addRes is not recorded.
    struct Added {
        std::string name, url, type, version;
    };
    std::vector<Added> added;
    std::map<std::u16string, Value> json;
    // Reads per resource name, counted even when nothing is found. An absent name therefore proves
    // that the source was never asked for, and a 1 that a table was built just once.
    std::map<std::u16string, int> taken;
    Ref<game::utils::zip::ZipReader> zip;

    // The lookup uses at(), so a fixture file without an entry in kResourceOf throws here instead
    // of being skipped without a word.
    void serveAll() {
        for (const auto& [entry, text] : fixtureSources())
            json[kResourceOf.at(entry)] = rt::JSON::parse(std::string_view(text));
    }

    // Runs at every read (a test moves the clock to stand for a slow parse).
    std::function<void()> onRead;

    Value getJson(const String& name, bool isDelete) override {
        if (onRead) onRead();
        std::u16string k(name.view());
        ++taken[k];
        auto it = json.find(k);
        if (it == json.end()) return rt::null;
        Value v = it->second;
        // A read with isDelete uses the source up, and the next read of that name gets null. A
        // getter that failed to keep its table would therefore show up on its second call.
        if (isDelete) json.erase(it);
        return v;
    }
    Ref<rt::XML> getXML(const String&, bool) override { return nullptr; }
    void clearRes(const String&) override {}
    Ref<rt::Bitmap> getImage(const String&, bool) override { return nullptr; }
    bool load(std::function<void()>, bool) override { return false; }
    Ref<game::utils::zip::ZipReader> getZIP(const String&, bool) override {
        auto z = zip;
        // The archive is handed out once. Whoever takes it has to keep it, since later calls get
        // null; the app parse test relies on this.
        zip.reset();
        return z;
    }
    String getText(const String&, bool) override { return String(); }
    Ref<rt::DisplayObject> getSWF(const String&, bool) override { return nullptr; }
    bool addRes(const String& name, const String& url, const String& type, const String& version, const String&) override {
        // The request is only recorded and nothing is loaded, so a test sees the queue exactly as
        // it was built, in order.
        added.push_back({name.toUtf8(), url.toUtf8(), type.toUtf8(), version.toUtf8()});
        return false;
    }
    bool hasRes(const String&) override { return false; }
};

class ProgressConfig : public game::common::interfaces::IConfig {
public:
    void initUIConfig() override {}
    void loadXmlUIConfig() override {}
    void initLanguage() override {}
    Ref<rt::XMLList> getResConfig(const String&) override { return nullptr; }
    // One id is known, the progress line: "{0}/{1}" with 0 and 14 filled in reads "0/14". Any
    // other id gives a visible error text, so a wrong id shows up in the checks on the loading
    // view.
    String getLanguage(const String& id) override {
        return id == u"0101172" ? String(u"{0}/{1}") : u"error id_" + id;
    }
    void initResConfig() override {}
    Value getStyle(const String&) override { return rt::null; }
};

// Each declared read-write variable of a value, nested maps by their sequence: two tables
// describe alike exactly when they hold the same classes with the same field values.
std::string describe(const Value& v) {
    // A map is described by its row sequence and not by its keys. Rows hidden behind a repeated
    // key are thus compared too, while a wrong index is not noticed here and needs its own checks.
    if (auto m = v.as<HashMap>()) return "HashMap" + describe(Value(m->_arr));
    if (auto a = v.as<rt::Array>()) {
        std::string s = "[";
        for (const Value& e : a->items()) s += describe(e) + ",";
        return s + "]";
    }
    // Maps, arrays and plain objects are dealt with before the general object branch, which goes
    // by the declared members of a class. The class name put in front there is what tells a typed
    // row from a plain one with the same values.
    if (auto d = v.as<rt::DynObject>()) return rt::JSON::stringify(v).toUtf8();
    if (auto o = v.as<rt::Object>()) {
        std::string s = o->classInfo().name().toUtf8() + "{";
        // Constants, methods and variables that cannot be both read and written are left out, so a
        // difference in those alone does not show.
        for (const rt::MemberInfo* m : o->classInfo().members())
            if (m->kind == rt::MemberInfo::Kind::Variable && m->readable && m->writable)
                s += m->name.toUtf8() + "=" + describe(m->get(*o)) + ";";
        return s + "}";
    }
    return rt::JSON::stringify(v).toUtf8();
}

// Strict equality compares objects by identity: two rows with equal fields are still different.
// This is how the tests prove that a table and its index, or two tables, share one object.
#define EXPECT_SAME(a, b) EXPECT_TRUE(rt::strictEquals(Value(a), Value(b)))

// Fixture for the static data with a fake loader, a captured log and counters for the parse
// outcomes. The log, the counters and the errors belong to the test and outlive a simulated
// restart, so tests that loop over cases clear what they check.
class StaticDataTest : public StorageFixture {
protected:
    void SetUp() override {
        StorageFixture::SetUp();
        game::utils::Log::setTraceSink([this](const String& l) { log.push_back(l.toUtf8()); });
        configure();
    }

    // The settings a start-up makes (again after a simulated restart).
    void configure(bool useShared = false) {
        // A new loader each time, so sources, queued requests and read counts of an earlier run
        // are gone. After a restart a test has to serve again whatever it wants read.
        fake = rt::make<FakeResource>();
        CommonNew::res() = fake;
        CommonNew::config() = rt::make<ProgressConfig>();
        CommonNew::service() = u"http://s1.example.com:8080/";
        CommonNew::static_ver() = u"7";
        CommonNew::useShared() = useShared;
    }
    // Ends this run as a quit would (the store's timed write done) and starts the next one.
    void restart(bool useShared) {
        // The order matters: time must pass first so that the store's delayed write reaches the
        // disk. Dropping the cached store before that would lose the tables the next run is meant
        // to find.
        loop().advance(11000);
        rt::SharedObject::dropCacheForRestart();
        freshRun(useShared);
    }
    // A fresh client without the store's pending writes (for the cases of one table).
    void freshRun(bool useShared = false) {
        // The singletons go first, then a new loop and the storage roots are put in place before
        // configure sets up the client again. Listeners added to the old StaticData are gone with
        // it, so listen() must be called again.
        rt::Singletons::reset();
        rt::EventLoop::installManual();
        pointRootsAtTempDir();
        game::utils::Log::setTraceSink([this](const String& l) { log.push_back(l.toUtf8()); });
        configure(useShared);
    }
    rt::EventLoop& loop() { return *rt::EventLoop::currentIfAny(); }
    Ref<StaticData> data() { return StaticData::getInstance(); }
    void useArchive() {
        auto bytes = rt::ByteArray::fromBytes(archiveOf(fixtureSources()));
        // The archive goes to the present fake, so this must come after any freshRun or configure,
        // which replace it.
        fake->zip = rt::make<game::utils::zip::ZipReader>(bytes);
    }
    // A loading view over a stub clip with its progress line, as CommonNew::loadBar.
    void installLoadBar() {
        assets::SymbolRegistry::install();
        // The stub declares just the one child that barText() looks up by name.
        testsupport::defineSymbols(R"([{"name": "loading.LoadingMC", "kind": "MovieClip",
                                         "children": [{"name": "progressText", "type": "TextField"}]}])");
        CommonNew::loadBar() = rt::make<game::ui::main::Loading>(assets::Symbols::create<rt::MovieClip>(u"loading.LoadingMC"));
    }
    std::string barText() const {
        return rt::as<rt::TextField>(CommonNew::loadBar()->view()->getChildByName(u"progressText"))->text().toUtf8();
    }
    // Counts the two outcomes of the parse.
    void listen() {
        // These are added to the StaticData instance of the moment. The counters tell a parse that
        // ended twice, or both completed and failed, from one that ended once.
        data()->addEventListener(StaticData::INIT_STATIC_DATA_COMPLETE, [this](rt::Event&) { ++completes; });
        data()->addEventListener(StaticData::INIT_STATIC_DATA_ERROR, [this](rt::Event& e) {
            errors.push_back(static_cast<rt::ErrorEvent&>(e).text.toUtf8());
        });
    }

    Ref<FakeResource> fake;
    std::vector<std::string> log;
    int completes = 0;
    std::vector<std::string> errors;
};

// ---- queueing --------------------------------------------------------------------------

TEST_F(StaticDataTest, QueuesTheArchiveOrTheTwentyNineFiles) {
    // The archive is chosen when the type is "zip" or the client is the app, whatever its type
    // says. The files are used for another type or none at all in the browser.
    struct Case {
        const char16_t* configType;
        bool isApp;
        bool zip;
    } cases[] = {{u"zip", false, true}, {u"xml", true, true}, {u"xml", false, false}, {nullptr, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.isApp);
        // This gives each case an empty queue, so the sizes checked below are those of one call.
        configure();
        CommonNew::configType() = c.configType ? String(c.configType) : String();
        AppConfig::isApp() = c.isApp;
        data()->loadStaticData();
        if (c.zip) {
            ASSERT_EQ(fake->added.size(), 1u);
            EXPECT_EQ(fake->added[0].name, "AllStaticData");
            // The archive's path is joined to the service address as it is, and the version is the
            // one set as static_ver. The single files below have paths that begin with "/" and go
            // out with no version.
            EXPECT_EQ(fake->added[0].url, "http://s1.example.com:8080/static/data.gz");
            EXPECT_EQ(fake->added[0].type, "zip");
            EXPECT_EQ(fake->added[0].version, "7");
        } else {
            ASSERT_EQ(fake->added.size(), 29u);
            EXPECT_EQ(fake->added[0].name, "StoryStaticData");
            EXPECT_EQ(fake->added[0].url, "http://s1.example.com:8080//static/story.gz");
            // With the first and the last name fixed and the count at 29, a file added at either
            // end or dropped from the list is noticed.
            EXPECT_EQ(fake->added[28].name, "SpiritsStaticData");
            for (const auto& a : fake->added) {
                EXPECT_EQ(a.type, "json");
                EXPECT_EQ(a.version, "");
            }
        }
    }
}

// ---- the start-up parse ------------------------------------------------------------------

TEST_F(StaticDataTest, BrowserParseDecodesTheItemSourceThenCompletes) {
    fake->serveAll();
    installLoadBar();
    listen();
    // In the browser the parse has a single step, decoding the item source, hence "0/1". The other
    // tables are built when they are first read.
    data()->initStaticData();
    EXPECT_EQ(data()->progressText().toUtf8(), "0/1");
    EXPECT_EQ(barText(), "0/1") << "the loading view shows the progress line";
    EXPECT_TRUE(data()->itemData().isNull());  // the steps run in later turns, not inside the call
    EXPECT_EQ(completes, 0);
    // Moving the clock by 0 runs the turns that are already due, without any time passing.
    advance(0);
    EXPECT_TRUE(data()->itemData().is<rt::DynObject>());
    EXPECT_EQ(data()->progressText().toUtf8(), "1/1");
    EXPECT_EQ(barText(), "1/1");
    EXPECT_EQ(completes, 1);
    EXPECT_TRUE(errors.empty());
    // A second parse runs from the old position: it completes at once.
    data()->initStaticData();
    advance(0);
    EXPECT_EQ(completes, 2);
}

// Each step's log line gives its milliseconds, the first one's counted from the start of the
// parse (not from the clock's origin).
TEST_F(StaticDataTest, TheLogGivesTheFirstStepsOwnTime) {
    fake->serveAll();
    // The read itself takes 120 ms of the manual clock, as a slow parse would.
    fake->onRead = [this] { clock().set(now() + 120); };
    // The clock stands at 5000 when the parse begins; a step timed from the clock's origin would
    // be logged as 5120 instead of 120.
    advance(5000);
    data()->initStaticData();
    advance(0);
    EXPECT_NE(std::find(log.begin(), log.end(), "[StaticData] itemData物品数据 120"), log.end())
        << ::testing::PrintToString(log);
}

TEST_F(StaticDataTest, AppParseBuildsTheStartUpTablesFromTheArchive) {
    AppConfig::isApp() = true;
    useArchive();
    installLoadBar();
    listen();
    data()->initStaticData();
    // The app has 14 steps: it builds a list of tables at start-up besides decoding the item
    // source.
    EXPECT_EQ(data()->progressText().toUtf8(), "0/14");
    EXPECT_EQ(barText(), "0/14");
    advance(0);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(data()->progressText().toUtf8(), "14/14");
    EXPECT_EQ(barText(), "14/14");
    EXPECT_EQ(data()->shipsStaticData()->length(), 3);
    EXPECT_EQ(data()->chestsStaticData()->length(), 1);
    // A table outside the list reads its entry from the kept archive, long after start-up.
    EXPECT_EQ(data()->corsairRouteStaticData()->length(), 2);
    EXPECT_TRUE(fake->taken.empty());  // nothing came from the loader
    // A second parse (the loader has no archive to hand out any more) completes at once and
    // keeps the archive for the tables still unread.
    data()->initStaticData();
    advance(0);
    EXPECT_EQ(completes, 2);
    // The priest table has not been read before this point, so its rows can only come from the
    // archive kept since the first parse.
    EXPECT_EQ(data()->priestStaticData()->length(), 1);
    EXPECT_TRUE(fake->taken.empty());
}

// A start-up that waits for one of the two outcomes would hang if a failing step raised neither.
// Each case breaks another step and expects one error, no completion, and a text that names the
// step.
TEST_F(StaticDataTest, AFailingStepReportsInsteadOfLeavingTheStartUpWaiting) {
    struct Case {
        const char* what;
        bool isApp;
        std::function<void(FakeResource&)> setUp;
        const char* step;
    } cases[] = {
        {"item source never loaded", false, [](FakeResource&) {}, "itemData"},
        {"archive missing", true, [](FakeResource&) {}, "itemData"},
        {"ships not a list", true,
         [](FakeResource& f) {
             auto s = fixtureSources();
             // The entry exists and is valid JSON, but holds an object where the table needs a
             // list.
             s["ships.gz"] = "{\"ships\":[]}";
             f.zip = rt::make<game::utils::zip::ZipReader>(rt::ByteArray::fromBytes(archiveOf(s)));
         },
         "shipsStaticData"},
        {"JSON syntax error", true,
         [](FakeResource& f) {
             auto s = fixtureSources();
             // The text breaks off in the middle of a row, so parsing fails and not the building
             // of the table.
             s["harbors.gz"] = "[{\"harbor_id\":";
             f.zip = rt::make<game::utils::zip::ZipReader>(rt::ByteArray::fromBytes(archiveOf(s)));
         },
         "harborsStaticData"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        freshRun();
        completes = 0;
        errors.clear();
        AppConfig::isApp() = c.isApp;
        c.setUp(*fake);
        listen();
        data()->initStaticData();
        // Twenty turns are more than the 14 steps of the app, so a parse that went on after its
        // error would have had time to complete or to report again.
        for (int i = 0; i < 20; ++i) loop().advance(0);
        EXPECT_EQ(completes, 0);
        ASSERT_EQ(errors.size(), 1u);
        // rfind from position 0 matches only at the start, so the message has to begin with the
        // name of the step.
        EXPECT_EQ(errors[0].rfind(c.step, 0), 0u) << errors[0];
    }
}

// ---- the table getters -------------------------------------------------------------------

TEST_F(StaticDataTest, MapTablesKeepSourceOrderAndIndexTheLastRowOfAKey) {
    fake->serveAll();
    auto ships = data()->shipsStaticData();
    // Two of the three rows have key 1. Both stay in the sequence, at 0 and 2, while the key leads
    // to the one at 2; the length counts rows and not keys.
    ASSERT_EQ(ships->length(), 3);
    EXPECT_SAME(ships->getValueByKey(Value(u"r2")), ships->getValueByIndex(1));
    auto later = ships->getValueByKey(1).as<game::vo::shipyard::ShipSimpleVO>();
    EXPECT_SAME(later, ships->getValueByIndex(2));
    // The later row is as written: it takes nothing from the earlier row of its key.
    EXPECT_EQ(later->name.toUtf8(), "");
    // Built once: the same object, and the source taken from the loader once.
    EXPECT_EQ(data()->shipsStaticData(), ships);
    EXPECT_EQ(fake->taken[u"ShipsStaticData"], 1);
}

// A table given two rows of one key, in each table whose rows are completed from the static
// entry of their key: both rows stay as written and the key answers the later one.
TEST_F(StaticDataTest, TwoRowsOfOneKeyStayAsWrittenAndTheKeyAnswersTheLater) {
    // One table with two rows of one key. The getter is held as a member pointer so that a single
    // loop can run them all.
    struct Case {
        const char* table;
        const char16_t* resource;
        std::string rows;  // the source, or for an item table its list
        Ref<HashMap> (StaticData::*getter)();
        Value key;
        const char16_t* field;
        std::string first, second;  // the field of each row, in source order
    };
    // Two rows of key 1 that differ in field; more goes into both.
    auto pair = [](const std::string& key, const std::string& field, const std::string& a, const std::string& b,
                   const std::string& more = "") {
        // For "id", "name", "a" and "b" this gives two rows with id 1, one named a and one named
        // b. The values are put in as JSON, so texts must bring their own quotes while numbers go
        // in bare.
        return "[{\"" + key + "\":1,\"" + field + "\":" + a + more + "},{\"" + key + "\":1,\"" + field + "\":" + b +
               more + "}]";
    };
    // The keys are those under which each table files a row: most use the plain number, whereas
    // the priest table puts "id" in front, so id 1 is found as "id1".
    const Case cases[] = {
        {"ships", u"ShipsStaticData", pair("ship_id", "name", "\"a\"", "\"b\"", ",\"role_ship_id\":\"\""),
         &StaticData::shipsStaticData, Value(1), u"name", "a", "b"},
        {"priests", u"PriestStaticData", pair("id", "name", "\"a\"", "\"b\""), &StaticData::priestStaticData,
         Value(u"id1"), u"name", "a", "b"},
        {"guild forts", u"CorpsStaticData", pair("fort_id", "name", "\"a\"", "\"b\""), &StaticData::corpsStaticData,
         Value(1), u"name", "a", "b"},
        {"notoriety", u"NotorietyStaticData", pair("rank", "title", "\"a\"", "\"b\""),
         &StaticData::corsairsStaticData, Value(1), u"title", "a", "b"},
        {"guild honours", u"GuildHornorStaticData", pair("honor", "title", "\"a\"", "\"b\""),
         &StaticData::guildHornorStaticData, Value(1), u"title", "a", "b"},
        // A boss row takes from its entry only what it does not hold itself.
        {"bosses", u"BossStaticData", R"([{"boss_id":1,"title":"a"},{"boss_id":1}])", &StaticData::bossStaticData,
         Value(1), u"title", "a", ""},
        {"harbours", u"HarborsStaticData", pair("harbor_id", "name", "\"a\"", "\"b\""),
         &StaticData::harborsStaticData, Value(1), u"name", "a", "b"},
        {"formations", u"FormationsStaticData", pair("formation_id", "skill_id", "5", "6"),
         &StaticData::formationsStaticData, Value(1), u"skill_id", "5", "6"},
        {"miracles", u"MiraclesStaticData", pair("id", "name", "\"a\"", "\"b\""), &StaticData::miraclesStaticData,
         Value(1), u"name", "a", "b"},
        {"guild skills", u"GuildSkillsStaticData", pair("guild_skill_id", "name", "\"a\"", "\"b\""),
         &StaticData::guildSkillsStaticData, Value(1), u"name", "a", "b"},
        {"skills", u"SkillsStaticData", pair("skill_id", "name", "\"a\"", "\"b\""), &StaticData::skillsStaticData,
         Value(1), u"name", "a", "b"},
        {"commodities", u"CommoditiesStaticData", pair("id", "name", "\"a\"", "\"b\""),
         &StaticData::commoditiesStaticData, Value(1), u"name", "a", "b"},
        {"corsair routes", u"CorsairRouteStaticData", "{\"routes\":" + pair("id", "start_x", "5", "6") + "}",
         &StaticData::corsairRouteStaticData, Value(1), u"start_x", "5", "6"},
        {"spirit cards", u"SpiritsStaticData",
         "{\"cards\":" + pair("card_id", "name", "\"a\"", "\"b\"", ",\"id\":\"\"") + ",\"groups\":[]}",
         &StaticData::spiritCardsStaticData, Value(1), u"name", "a", "b"},
        {"spirit groups", u"SpiritsStaticData", "{\"cards\":[],\"groups\":" + pair("id", "spirit", "5", "6") + "}",
         &StaticData::spiritGroupsStaticData, Value(1), u"spirit", "5", "6"},
        {"story forts", u"StoryStaticData",
         R"([{"story_id":1,"forts":[{"fort_id":1,"name":"a"}]},{"story_id":1,"forts":[{"fort_id":1,"name":"b"}]}])",
         &StaticData::storyFortStaticData, Value(1), u"name", "a", "b"},
        {"equipments", u"equipments", pair("item_id", "name", "\"a\"", "\"b\"", ",\"role_item_id\":\"\""),
         &StaticData::equipmentsStaticData, Value(1), u"name", "a", "b"},
        {"guild props", u"corps", pair("item_id", "name", "\"a\"", "\"b\"", ",\"role_item_id\":\"\""),
         &StaticData::corpsPropsStaticData, Value(1), u"name", "a", "b"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        freshRun();
        fake->serveAll();
        const Value rows = rt::JSON::parse(std::string_view(c.rows));
        // These two are lists inside the item source and not resources of their own. The rows are
        // put into that source before the parse, because the item tables are cut from what the
        // parse has decoded.
        if (c.getter == &StaticData::equipmentsStaticData || c.getter == &StaticData::corpsPropsStaticData) {
            fake->json[u"ItemStaticData"].as<rt::DynObject>()->set(c.resource, rows);
            data()->initStaticData();
            advance(0);
        } else {
            // The rows replace the fixture's source before the first read; a table already built
            // would not look at them.
            fake->json[c.resource] = rows;
        }
        const Ref<HashMap> table = (data().get()->*c.getter)();
        ASSERT_EQ(table->length(), 2);
        auto field = [&](const Value& row) {
            // A missing or null field reads as an empty text, which is what the second boss row,
            // written without a title, is expected to give. Numbers are turned into text, so 5 is
            // compared as "5".
            const Value v = rt::getProperty(row, c.field);
            return v.isNullish() ? std::string() : rt::toString(v).toUtf8();
        };
        EXPECT_EQ(field(table->getValueByIndex(0)), c.first);
        EXPECT_EQ(field(table->getValueByIndex(1)), c.second);
        // Together with the two field checks this shows that the later row took the key over
        // without being merged into the earlier one or filled up from it.
        EXPECT_SAME(table->getValueByKey(c.key), table->getValueByIndex(1));
    }
}

TEST_F(StaticDataTest, GroupsSplitOneSource) {
    fake->serveAll();
    // Tasks and achievements come from one source and are split by whether a row has a subclass_id
    // of its own. Either getter may come first, and the second must still find its rows.
    auto tasks = data()->tasksStaticData();
    auto achievements = data()->achievementStaticData();
    ASSERT_EQ(tasks->length(), 1);
    EXPECT_TRUE(tasks->getValueByKey(1).is<game::vo::task::TaskBasicVO>());
    // Any own subclass_id, also 0 or null, makes an achievement.
    ASSERT_EQ(achievements->length(), 2);
    EXPECT_TRUE(achievements->getValueByKey(2).is<game::vo::achievement::AchievementVO>());
    EXPECT_TRUE(achievements->getValueByKey(3).is<game::vo::achievement::AchievementVO>());

    EXPECT_EQ(data()->spiritCardsStaticData()->length(), 2);
    EXPECT_FALSE(data()->spiritCardsStaticData()->getValueByKey(7).isNull());     // empty id: card_id
    EXPECT_FALSE(data()->spiritCardsStaticData()->getValueByKey(u"c8").isNull());
    EXPECT_EQ(data()->spiritGroupsStaticData()->length(), 1);
    EXPECT_EQ(data()->unchartedStaticData()->length(), 1);
    // The events come from the same source as the uncharted table but are filed under a text key.
    EXPECT_FALSE(data()->unchartedEventStaticData()->getValueByKey(u"storm").isNull());

    EXPECT_EQ(data()->maleSurnames()->join().toUtf8(), "Drake");
    EXPECT_EQ(data()->maleNames()->join().toUtf8(), "Francis");
    EXPECT_EQ(data()->femaleSurnames()->join().toUtf8(), "Bonny");
    EXPECT_EQ(data()->femaleNames()->join().toUtf8(), "Anne,Mary");
    EXPECT_EQ(data()->corsairRouteStaticData()->length(), 2);
    // The key is "id" followed by the number of the priest, here 4.
    EXPECT_FALSE(data()->priestStaticData()->getValueByKey(u"id4").isNull());
}

TEST_F(StaticDataTest, StoriesShareTheirFortsAndTargetsWithTheirTables) {
    fake->serveAll();
    auto stories = data()->storyStaticData();
    ASSERT_EQ(stories->length(), 2);
    auto forts = data()->storyFortStaticData();
    auto targets = data()->storyTargetStaticData();
    ASSERT_EQ(forts->length(), 2);
    ASSERT_EQ(targets->length(), 2);
    // The arguments are story and fort. The fort is looked up within its story, as the two misses
    // at the end show: fort 99 is not in story 1, and fort 11 exists but there is no story 5.
    auto fort = data()->getFortsVo(1, 11);
    ASSERT_TRUE(fort);
    EXPECT_SAME(fort, forts->getValueByKey(11));
    // The target reached through the fort is the same object as the one in the target table, so a
    // change made through one path is seen through the other.
    EXPECT_SAME(fort->targets->getValueByKey(112), targets->getValueByKey(112));
    EXPECT_FALSE(data()->getFortsVo(1, 99));
    EXPECT_FALSE(data()->getFortsVo(5, 11));
}

TEST_F(StaticDataTest, AStoryWithoutFortsOrAFortWithoutTargetsHasEmptyLists) {
    // The second round runs twice, first building from the source and then reading what that run
    // stored. An empty list must come back from the cache as a list, not as null.
    for (bool useShared : {false, true}) {
        SCOPED_TRACE(useShared ? "built, then from the cache" : "built");
        freshRun(useShared);
        // The version is recorded before a table is built. With the same "7" after the restart the
        // stored tables stay valid; a different one would clear them.
        LocalSharedStaticDate::getInstance()->syncVersion(u"7");
        fake->json[u"StoryStaticData"] = rt::JSON::parse(std::string_view(
            R"([{"story_id":1},
                {"story_id":2,"forts":[{"fort_id":21},{"fort_id":22,"targets":[{"target_id":221}]}]},
                {"story_id":3,"forts":[]}])"));
        for (int run = 0; run < (useShared ? 2 : 1); ++run) {
            if (run == 1) {  // the next run reads the tables from the cache (no source served)
                // The restart also brings a new fake with no sources, so tables found after it can
                // only be cached ones.
                restart(true);
                LocalSharedStaticDate::getInstance()->syncVersion(u"7");
            }
            auto stories = data()->storyStaticData();
            ASSERT_EQ(stories->length(), 3);
            auto first = stories->getValueByKey(1).as<game::vo::story::StorySimpleVO>();
            ASSERT_TRUE(first && first->forts);
            // Code that walks the forts need not test for null: a story without the field has an
            // empty map, just as story 3 has with its empty list.
            EXPECT_EQ(first->forts->length(), 0);
            auto bare = data()->getFortsVo(2, 21);
            ASSERT_TRUE(bare && bare->targets);
            EXPECT_EQ(bare->targets->length(), 0);
            // The forts 21 and 22 of story 2 are the only ones, as stories 1 and 3 add none; fort
            // 21 in turn adds no target to the next table.
            EXPECT_EQ(data()->storyFortStaticData()->length(), 2);
            ASSERT_EQ(data()->storyTargetStaticData()->length(), 1);
            // This must hold in the cached run as well, where the sharing between a fort and the
            // target table has to be restored and not just the values.
            EXPECT_SAME(data()->getFortsVo(2, 22)->targets->getValueByKey(221), data()->storyTargetStaticData()->getValueByKey(221));
        }
    }
}

TEST_F(StaticDataTest, AStorysChestsAndTextsSurviveTheCache) {
    for (bool useShared : {false, true}) {
        SCOPED_TRACE(useShared ? "built, then from the cache" : "built");
        freshRun(useShared);
        LocalSharedStaticDate::getInstance()->syncVersion(u"7");
        fake->json[u"StoryStaticData"] = rt::JSON::parse(std::string_view(
            R"([{"story_id":1,"title":"First","introduction":"Calm",
                 "story_chest":{"reward_chest":{"chest_id":9,"reward":{"coins":100}},"buy_chest":{"chest_id":10,"buy_vip_limit":3}},
                 "forts":[{"fort_id":11,"name":"Bay","targets":[{"target_id":111,"is_check_point":true,"chest_id":9}]}]}])"));
        for (int run = 0; run < (useShared ? 2 : 1); ++run) {
            if (run == 1) {
                restart(true);
                LocalSharedStaticDate::getInstance()->syncVersion(u"7");
            }
            auto story = data()->storyStaticData()->getValueByKey(1).as<game::vo::story::StorySimpleVO>();
            ASSERT_TRUE(story);
            EXPECT_EQ(story->title, u"First");
            EXPECT_EQ(story->introduction, u"Calm");
            // The chests are nested two levels below the story, so each level has to come back
            // from the cache as its own class before the next can be reached.
            ASSERT_TRUE(story->story_chest && story->story_chest->reward_chest && story->story_chest->buy_chest);
            EXPECT_TRUE(story->story_chest->reward_chest->reward);
            EXPECT_EQ(story->story_chest->buy_chest->buy_vip_limit, 3u);
            auto target = data()->storyTargetStaticData()->getValueByKey(111).as<game::vo::story::TargetVO>();
            ASSERT_TRUE(target);
            EXPECT_TRUE(target->is_check_point);
            // The source of the target names neither story nor fort. Both numbers are filled in
            // from the story 1 and fort 11 that enclose it.
            EXPECT_EQ(target->story_id, 1u);
            EXPECT_EQ(target->fort_id, 11u);
            // Nothing in the source says this either; it follows from the target's place, as it is
            // the only one of its fort.
            EXPECT_TRUE(target->isLastTarget);
        }
    }
}

TEST_F(StaticDataTest, PlainLists) {
    fake->serveAll();
    auto vip = data()->vipLevels();
    ASSERT_EQ(vip->length(), 3u);
    // The levels stand in numeric order; sorted as texts, 10 would come before 2.
    EXPECT_EQ(rt::JSON::stringify(Value(vip)).toUtf8(), "[{\"vip\":1},{\"vip\":2},{\"vip\":10}]");
    auto targets = data()->gameTargets();
    ASSERT_EQ(targets->length(), 2u);
    // The target with id 2 comes before the one with id 1, so callers must not take the list to be
    // ordered by id.
    EXPECT_EQ(describe(Value(targets)),
              "[game.vo.main.GameTargetSimpleVO{id=2;task_id=0;role_level=0;title=\"\";},"
              "game.vo.main.GameTargetSimpleVO{id=1;task_id=0;role_level=0;title=\"\";},]");
}

TEST_F(StaticDataTest, ItemTablesAndGetItemData) {
    fake->serveAll();
    // Before the item source is there an item table is a null-reference error, and stays unbuilt.
    EXPECT_THROW(data()->chestsStaticData(), rt::TypeError);
    data()->initStaticData();
    advance(0);

    auto equipments = data()->equipmentsStaticData();
    // An equipment is filed under its role_item_id where it has one, such as "e31", and otherwise
    // under its item_id, such as 30. The guild props below follow the same rule.
    EXPECT_TRUE(equipments->getValueByKey(30).is<game::vo::fleet::EquipmentRoleSimpleVO>());
    EXPECT_FALSE(equipments->getValueByKey(u"e31").isNull());
    EXPECT_FALSE(data()->corpsPropsStaticData()->getValueByKey(90).isNull());  // null role_item_id
    EXPECT_FALSE(data()->corpsPropsStaticData()->getValueByKey(u"c91").isNull());
    auto prop = data()->propsStaticData()->getValueByKey(u"").as<game::vo::item::ItemPropVO>();
    ASSERT_TRUE(prop);
    EXPECT_EQ(prop->series, 3);
    EXPECT_TRUE(prop->direct_use);

    // Each kind sends the key to another table, and the class of the row that comes back shows
    // which one was asked. The keys are those of that table, so ships and partners use texts here.
    struct Case {
        const char16_t* kind;
        Value key;
        const char* cls;  // null: no result
    } cases[] = {
        {u"CHEST", Value(10), "game.vo.item.ItemChestVO"},
        {u"BLESSING", Value(40), "game.vo.church.BlessBasicVO"},
        {u"MIRACLE", Value(3), "game.vo.information.finding.FindingSimpleVO"},
        {u"SHIP", Value(u"r2"), "game.vo.shipyard.ShipSimpleVO"},
        {u"SPIRIT", Value(50), "game.vo.item.ItemSpiritVO"},
        {u"BOOK", Value(60), "game.vo.item.ItemBookVO"},
        {u"PARTNER", Value(u"p1"), "game.vo.inn.RecruitPartnerSimpleVO"},
        {u"POTENTIAL", Value(70), "game.vo.item.ItemPotentialVO"},
        {u"EXPS", Value(80), "game.vo.item.ItemExpsVo"},
        {u"CHEST", Value(11), nullptr},
        {u"GOLD", Value(10), nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(String(c.kind).toUtf8());
        auto item = data()->getItemData(c.kind, c.key);
        if (!c.cls) {
            // There are two ways to get nothing: a chest number that is not in the table, and a
            // kind for which there is no table.
            EXPECT_FALSE(item);
        } else {
            ASSERT_TRUE(item);
            EXPECT_EQ(item->classInfo().name().toUtf8(), c.cls);
        }
    }
    // "GOLD" read no table; the harbours have not been built by any of this.
    EXPECT_EQ(fake->taken.count(u"HarborsStaticData"), 0u);
}

// The miracle source is allowed to be absent, unlike those of ships or VIP levels, whose getters
// throw. Start-up goes through in archive mode, and the table is empty instead of null.
TEST_F(StaticDataTest, WithoutItsSourceTheMiracleTableIsEmptyAndSaidOnce) {
    struct Case {
        const char* what;
        bool archive;
    } cases[] = {{"per file", false}, {"archive", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        freshRun();
        // The log outlives freshRun, so lines of the first case would otherwise be counted in the
        // second.
        log.clear();
        fake->serveAll();
        fake->json.erase(u"MiraclesStaticData");
        if (c.archive) {
            AppConfig::isApp() = true;
            auto sources = fixtureSources();
            sources.erase("miracles.gz");
            fake->zip = rt::make<game::utils::zip::ZipReader>(rt::ByteArray::fromBytes(archiveOf(sources)));
            listen();
            data()->initStaticData();
            // As above, 20 turns leave room for all 14 steps; the missing entry must not make one
            // of them fail.
            for (int i = 0; i < 20; ++i) loop().advance(0);
            ASSERT_TRUE(errors.empty()) << errors[0];
        }
        // The variable is declared outside the macro so that the table assigned within it can be
        // used afterwards.
        Ref<HashMap> table;
        ASSERT_NO_THROW(table = data()->miraclesStaticData());
        ASSERT_TRUE(table);
        EXPECT_EQ(table->length(), 0);
        // The empty table counts as built: the second read returns the same object and does not
        // look for the source again.
        EXPECT_EQ(data()->miraclesStaticData(), table) << "kept for the run";
        // A reply's miracle keeps its own texts.
        const auto miracle = game::vo::information::finding::FindingSimpleVO::getInstanceByObject(
            rt::JSON::parse(std::string_view(R"({"id":3,"title":"Sunken bell"})")));
        EXPECT_EQ(miracle->title, u"Sunken bell");
        // The table has by now been read twice and a miracle built from a reply, yet exactly one
        // line may mention it.
        EXPECT_EQ(std::count_if(log.begin(), log.end(), [](const std::string& l) { return l.find("miracle") != std::string::npos; }),
                  1)
            << testing::PrintToString(log);
    }
}

TEST_F(StaticDataTest, AFailedBuildLeavesTheTableUnsetSoTheNextReadTriesAgain) {
    // An object instead of a list makes the build throw. The getter must store its table only
    // after the build has succeeded, or the second source below would never be read.
    fake->json[u"ShipsStaticData"] = rt::JSON::parse(std::string_view("{\"not\":\"a list\"}"));
    EXPECT_THROW(data()->shipsStaticData(), rt::TypeError);
    EXPECT_THROW(data()->vipLevels(), rt::TypeError);  // never loaded
    fake->json[u"ShipsStaticData"] = rt::JSON::parse(std::string_view("[{\"ship_id\":4}]"));
    fake->json[u"VipStaticData"] = rt::JSON::parse(std::string_view("[]"));
    EXPECT_EQ(data()->shipsStaticData()->length(), 1);
    // An empty list is a valid source and gives an empty result; it is the absent source above
    // that throws.
    EXPECT_EQ(data()->vipLevels()->length(), 0u);
}

// ---- the cache -------------------------------------------------------------------------------

// Every table, so that a class that does not come back typed shows (also the exps, battle
// dialogue and bar girl favour tables).
std::vector<std::string> describeTables(StaticData& d) {
    std::vector<std::string> out;
    // Reading through the getters builds what is not there yet, and the item tables among them
    // need a finished parse first. A braced list is evaluated from left to right, so the forts and
    // targets are asked for before the stories they belong to.
    for (const Ref<HashMap>& m :
         {d.bargirlFavorsStaticData(), d.movieStaticData(), d.peeragesStaticData(), d.storyFortStaticData(),
          d.storyTargetStaticData(), d.storyStaticData(), d.spiritCardsStaticData(), d.spiritGroupsStaticData(),
          d.partnersStaticData(), d.shipsStaticData(), d.commoditiesStaticData(), d.skillsStaticData(),
          d.guildSkillsStaticData(), d.achievementStaticData(), d.tasksStaticData(), d.professionStaticData(),
          d.chestsStaticData(), d.propsStaticData(), d.fragmentsStaticData(), d.equipmentsStaticData(),
          d.mapsStaticData(), d.blessStaticData(), d.stuffsStaticData(), d.designsStaticData(),
          d.spiritsStaticData(), d.booksStaticData(), d.potentialStaticData(), d.expsStaticData(),
          d.corpsPropsStaticData(), d.miraclesStaticData(), d.formationsStaticData(), d.harborsStaticData(),
          d.categoryStaticData(), d.bossStaticData(), d.guildHornorStaticData(), d.unchartedStaticData(),
          d.unchartedEventStaticData(), d.corsairRouteStaticData(), d.corsairsStaticData(), d.corpsStaticData(),
          d.dictStaticData(), d.priestStaticData(), d.cdStaticData()})
        out.push_back(describe(Value(m)));
    for (const Ref<rt::Array>& a : {d.vipLevels(), d.gameTargets(), d.maleSurnames(), d.maleNames(),
                                    d.femaleSurnames(), d.femaleNames()})
        out.push_back(describe(Value(a)));
    return out;
}

TEST_F(StaticDataTest, ANextRunWithTheSameVersionTakesTheTablesFromTheCache) {
    // The cache is switched on before the first table is read, since tables built with it off are
    // not stored.
    configure(true);
    LocalSharedStaticDate::getInstance()->syncVersion(u"7");
    fake->serveAll();
    data()->initStaticData();
    advance(0);
    // The descriptions are plain texts, so they outlast the restart that drops the tables
    // themselves.
    auto fresh = describeTables(*data());

    restart(true);
    LocalSharedStaticDate::getInstance()->syncVersion(u"7");
    // With an empty item source any item table built anew would have no rows to take, so a match
    // with the first run can only come from the cache.
    fake->json[u"ItemStaticData"] = rt::JSON::parse(std::string_view("{}"));  // the item step still runs
    data()->initStaticData();
    loop().advance(0);
    auto cached = describeTables(*data());
    // The texts hold class names as well as values, so a row that comes back as a plain object
    // fails here even if its fields agree.
    EXPECT_EQ(cached, fresh);
    EXPECT_EQ(fake->taken.count(u"ShipsStaticData"), 0u);  // no source was read
    // The cached tables are indexed over their own elements, and the forts table holds the
    // very forts of the stories.
    auto ships = data()->shipsStaticData();
    EXPECT_SAME(ships->getValueByKey(Value(u"r2")), ships->getValueByIndex(1));
    // Equal values would not be enough here: both sides must be one object after the cached tables
    // have been linked again.
    EXPECT_EQ(data()->getFortsVo(1, 11), data()->storyFortStaticData()->getValueByKey(11).as<game::vo::story::FortsVO>());
}

TEST_F(StaticDataTest, AVersionChangeClearsTheCache) {
    configure(true);
    LocalSharedStaticDate::getInstance()->syncVersion(u"7");
    fake->json[u"ShipsStaticData"] = rt::JSON::parse(std::string_view("[{\"ship_id\":1}]"));
    EXPECT_EQ(data()->shipsStaticData()->length(), 1);

    restart(true);
    LocalSharedStaticDate::getInstance()->syncVersion(u"8");
    EXPECT_EQ(rt::toString(LocalSharedStaticDate::getInstance()->getDate(u"static_ver")).toUtf8(), "8");
    // The new source has two rows and the cached table one, so the length alone tells which of
    // them was used.
    fake->json[u"ShipsStaticData"] = rt::JSON::parse(std::string_view("[{\"ship_id\":1},{\"ship_id\":2}]"));
    EXPECT_EQ(data()->shipsStaticData()->length(), 2);  // from the new source
}

TEST_F(StaticDataTest, WithoutUseSharedNothingIsTakenFromOrWrittenToTheCache) {
    configure(true);
    LocalSharedStaticDate::getInstance()->syncVersion(u"7");
    // The first run leaves a cached table with one row. The second, with the cache off, must pass
    // it by and take the two rows of its source.
    fake->json[u"ShipsStaticData"] = rt::JSON::parse(std::string_view("[{\"ship_id\":1}]"));
    data()->shipsStaticData();

    restart(false);
    fake->json[u"ShipsStaticData"] = rt::JSON::parse(std::string_view("[{\"ship_id\":1},{\"ship_id\":2}]"));
    fake->json[u"VipStaticData"] = rt::JSON::parse(std::string_view("[]"));
    EXPECT_EQ(data()->shipsStaticData()->length(), 2);
    data()->vipLevels();
    // The VIP list was built just above, so a null here means that it was not written; the ships
    // could not show this, as an older entry may still be stored under their name.
    EXPECT_TRUE(LocalSharedStaticDate::getInstance()->getDate(u"VipStaticData").isNull());
}

TEST_F(StaticDataTest, ACachedEntryThatDoesNotDecodeIsDroppedAndRebuilt) {
    // This is the hardest of the three: the container is right and the row has the proper field,
    // but it is a plain object and not a ship. Checking the type of the entry alone would let it
    // through.
    auto untyped = rt::make<HashMap>();
    untyped->add(Value(rt::make<rt::DynObject>(std::initializer_list<std::pair<String, Value>>{{u"ship_id", 1}})));
    struct Case {
        const char* what;
        Value cached;
    } cases[] = {{"plain objects", Value(untyped)}, {"a text", Value(u"garbage")}, {"a list", Value(rt::make<rt::Array>())}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        freshRun(true);
        // The bad entry has to be in place before the first read, because the getter looks into
        // the cache only while it has no table.
        LocalSharedStaticDate::getInstance()->writeLocalStaticSharedData(u"ShipsStaticData", c.cached);
        fake->json[u"ShipsStaticData"] = rt::JSON::parse(std::string_view("[{\"ship_id\":5}]"));
        auto ships = data()->shipsStaticData();
        ASSERT_EQ(ships->length(), 1);
        EXPECT_TRUE(ships->getValueByKey(5).is<game::vo::shipyard::ShipSimpleVO>());
        // The rebuilt table has taken the place of the bad entry, so the next run does not stumble
        // over it again.
        EXPECT_SAME(LocalSharedStaticDate::getInstance()->getDate(u"ShipsStaticData"), ships);
    }
}

TEST_F(StaticDataTest, CacheMapRemembersWritesOfThisRun) {
    auto cache = LocalSharedStaticDate::getInstance();
    // An unknown name gives null and no error. The value written next is found at once, without
    // waiting for the store's delayed write.
    EXPECT_TRUE(cache->getDate(u"never").isNull());
    cache->writeLocalStaticSharedData(u"k", Value(u"v"));
    EXPECT_EQ(rt::toString(cache->getDate(u"k")).toUtf8(), "v");
}

// ---- over the loopback content server ----------------------------------------------------------

class StaticDataServerTest : public StaticDataTest {
protected:
    // Loads what loadStaticData queued through the real resource queue; false on give-up.
    bool loadThroughQueue() {
        auto res = game::common::Resource::getInstance();
        // The real queue takes the place of the fake before loadStaticData runs, as the requests
        // go to whatever res() holds at that moment.
        CommonNew::res() = res;
        bool done = false, failed = false;
        res->addEventListener(game::events::core::LoadResEvent::ERROR, [&](rt::Event&) { failed = true; });
        data()->loadStaticData();
        res->load([&] { done = true; });
        // Retries wait 2000 ms on the manual clock; the fetches need real time.
        for (int i = 0; i < 20 && !done && !failed; ++i) {
            // Two kinds of time are at work: the wait lets real network traffic arrive, and when
            // it runs out the manual clock is moved so that a retry becomes due. Twenty rounds
            // bound the loop if neither outcome comes.
            runUntil([&] { return done || failed; }, 3000);
            if (!done && !failed) advance(2000);
        }
        return done && !failed;
    }
    void parse() {
        listen();
        data()->initStaticData();
        // The turns are run until one of the two outcomes is in, so this suits the single step of
        // the browser as well as longer parses. The caller checks which outcome it was.
        for (int i = 0; i < 20 && completes == 0 && errors.empty(); ++i) advance(0);
    }
};

TEST_F(StaticDataServerTest, ZipPath) {
    writeFileBytes(tempRoot() / "www" / "static" / "data.gz", archiveOf(fixtureSources()));
    testsupport::ContentServer server(tempRoot() / "www");
    // The base address ends in "/", which is what the archive's path needs in front of it.
    CommonNew::service() = String::fromUtf8(server.baseUrl());
    CommonNew::configType() = u"zip";
    ASSERT_TRUE(loadThroughQueue());
    parse();
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(data()->shipsStaticData()->length(), 3);
    EXPECT_EQ(data()->chestsStaticData()->length(), 1);
    // One request covers both tables: they are built from the archive already in memory.
    EXPECT_EQ(server.hits("static/data.gz"), 1);
}

TEST_F(StaticDataServerTest, PerFilePath) {
    // The parent of the fixtures is served, so "static/ships.gz" leads to the fixture of that
    // name.
    testsupport::ContentServer server(kFixtures.parent_path());
    std::string base = server.baseUrl();
    CommonNew::service() = String::fromUtf8(base.substr(0, base.size() - 1));  // paths begin with "/"
    ASSERT_TRUE(loadThroughQueue());
    parse();
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(data()->shipsStaticData()->length(), 3);
    EXPECT_EQ(data()->storyTargetStaticData()->length(), 2);
    EXPECT_EQ(data()->femaleNames()->length(), 2u);
    EXPECT_EQ(server.hits("static/ships.gz"), 1);
}

TEST_F(StaticDataServerTest, ATooSmallArchiveIsALoadErrorAndTheParseReportsIt) {
    // The bytes begin with the signature of a ZIP entry but nothing usable follows, so the server
    // answers normally and the failure comes from the content.
    writeFileBytes(tempRoot() / "www" / "static" / "data.gz", "PK\x03\x04 not an archive");
    testsupport::ContentServer server(tempRoot() / "www");
    CommonNew::service() = String::fromUtf8(server.baseUrl());
    CommonNew::configType() = u"zip";
    EXPECT_FALSE(loadThroughQueue());
    // Three requests were made: the first try and two repeats, after which the queue gave up and
    // raised its error event.
    EXPECT_EQ(server.hits("static/data.gz"), 3);
    parse();
    EXPECT_EQ(completes, 0);
    // The parse is started although the load has failed. It finds no archive and has to say so
    // once, rather than wait for one.
    ASSERT_EQ(errors.size(), 1u);
}

}  // namespace

namespace {

// This works on LocalSharedStaticDate and the store alone, with no loader or tables, so a plain
// text can stand in for a cached table.
class StaticVersionRuleTest : public StorageFixture {};

// The cache against the server's static-data version: whenever the cached version differs, the
// cached tables go (with useShared off too, so no table cached under another version is ever
// marked current); the server's version is written in every case.
TEST_F(StaticVersionRuleTest, TheCachedTablesGoWheneverTheCachedVersionDiffers) {
    using game::common::LocalSharedStaticDate;
    // The server's version is not marked as an outcome because it is expected in the store in
    // every case; cleared tells only what becomes of the table.
    struct Case {
        const char* cached;  // nullptr: a first start on the server
        const char* server;
        bool useShared;
        bool cleared;
    };
    const Case cases[] = {
        {nullptr, "7", true, false},
        {"7", "7", true, false},
        {"7", "8", false, true},
        {"7", "8", true, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.cached ? k.cached : "(none)") + " -> " + k.server + (k.useShared ? " shared" : ""));
        // A run of the client on the server's store.
        auto run = [&] {
            // The cached store is dropped first, so that the new run reads from disk what the
            // previous one wrote. The singletons and the loop follow, and the roots are set before
            // the cache object is created.
            rt::SharedObject::dropCacheForRestart();
            rt::Singletons::reset();
            rt::EventLoop::installManual();
            pointRootsAtTempDir();
            game::common::CommonNew::service() = u"http://s1.example.com:8080/";
            game::common::CommonNew::useShared() = k.useShared;
            return LocalSharedStaticDate::getInstance();
        };
        // Each call of run() ends with a new cache object, which is why the result is assigned
        // again after the restart below.
        auto cache = run();
        if (k.cached) {
            // The version and the table are seeded directly and not through syncVersion, so the
            // state before the call under test does not depend on it.
            cache->writeLocalStaticSharedData(LocalSharedStaticDate::STATIC_VER, rt::Value(rt::String::fromUtf8(k.cached)));
            cache->writeLocalStaticSharedData(u"ShipsStaticData", rt::Value(u"cached table"));
            advance(11000);  // the store's timed write
            cache = run();
        }
        cache->syncVersion(rt::String::fromUtf8(k.server));
        EXPECT_EQ(rt::toString(cache->readLocalStaticSharedData(LocalSharedStaticDate::STATIC_VER)).toUtf8(), k.server);
        // In the first case no table was ever written, so the empty result expected there is not
        // the work of a clearing.
        const rt::Value table = cache->readLocalStaticSharedData(u"ShipsStaticData");
        if (k.cached && !k.cleared)
            EXPECT_EQ(rt::toString(table), u"cached table");
        else
            EXPECT_TRUE(table.isNullish());
    }
}

}  // namespace
