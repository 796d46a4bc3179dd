// The UI manager's scene, module and feature window openers as rows of its opener table: the
// table against the bundled resource and language tables, each window opener's libraries,
// module and tab, the hooks of the openers that hand their module more, the scene openers'
// guards, the battle's report request and first battle, the story's background, the guide and
// the new-ship notice, and the module accessors.
#include <gtest/gtest.h>

#include "game/events/core/CloseEvent.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/MovieManager.h"
#include "game/common/SceneName.h"
#include "game/common/UIManager.h"
#include "game/module/shipyard/ShowNewShipNotifyPanel.h"
#include "game/common/WindowName.h"
#include "game/events/fight/GetFightReportEvent.h"
#include "game/events/kuafu/KuafuGetReportEvent.h"
#include "game/model/MainModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "game/module/IWindow.h"
#include "game/module/guild/GuildSkins.h"
#include "game/module/achievement/Achievement.h"
#include "game/module/arena/Arena.h"
#include "game/module/assistent/Assistent.h"
#include "game/module/autotrade/AutoTrade.h"
#include "game/module/autotrade/AutoTradeWindow.h"
#include "game/module/church/Church.h"
#include "game/module/corps/Corps.h"
#include "game/module/corsair/Corsair.h"
#include "game/module/discover/Discover.h"
#include "game/module/exchange/Exchange.h"
#include "game/module/feature/FeatureManager.h"
#include "game/module/fight/Fight.h"
#include "game/module/fleet/Fleet.h"
#include "game/module/gameUI/PeeragesUpdatePanel.h"
#include "game/module/gameUI/result/ResultItemNotifyTipPanel.h"
#include "rt/Array.h"
#include "game/vo/item/ItemFragmentVO.h"
#include "game/model/FeatureModelLocator.h"
#include "game/module/governor/Governor.h"
#include "game/module/guide/Guide.h"
#include "game/module/guide/IGuideArrow.h"
#include "game/module/guild/Guild.h"
#include "game/module/information/Information.h"
#include "game/module/information/mail/ReplyMail.h"
#include "game/vo/information/mail/MailSimpleVO.h"
#include "game/module/inn/Inn.h"
#include "game/module/item/Item.h"
#include "game/module/kuafushop/KuafuShop.h"
#include "game/module/navigate/Navigate.h"
#include "game/module/partners/Partners.h"
#include "game/module/shipyard/Shipyard.h"
#include "game/module/skills/Skills.h"
#include "game/module/skills/SkillsTab.h"
#include "game/module/story/Story.h"
#include "game/module/storyWindow/StoryWindow.h"
#include "game/module/task/Task.h"
#include "game/module/uncharted/Uncharted.h"
#include "game/module/war/War.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/ui/main/LoadBar.h"
#include "game/vo/battle/BattleReportVO.h"
#include "game/vo/guide/GuidePositionVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "game/vo/skills/SkillVO.h"
#include "rt/Dictionary.h"
#include "rt/DynObject.h"
#include "rt/MovieClip.h"
#include "rt/Stage.h"
#include "rt/XML.h"
#include "support/FakeGameUI.h"
#include "support/Json.h"
#include "support/SourceDir.h"
#include "support/UiFixture.h"
#include "game/common/OpenerFakes.h"
#include "game/module/achievement/AchievementOpener.h"
#include "game/module/arena/ArenaOpener.h"
#include "game/module/assistent/AssistentOpener.h"
#include "game/module/autotrade/AutoTradeOpener.h"
#include "game/module/church/ChurchOpener.h"
#include "game/module/corps/CorpsOpener.h"
#include "game/module/corsair/CorsairOpener.h"
#include "game/module/discover/DiscoverOpener.h"
#include "game/module/exchange/ExchangeOpener.h"
#include "game/module/fight/FightOpener.h"
#include "game/module/fleet/FleetOpener.h"
#include "game/module/gameUI/PeeragesUpdateOpener.h"
#include "game/module/governor/GovernorOpener.h"
#include "game/module/guide/GuideOpener.h"
#include "game/module/guild/GuildOpener.h"
#include "game/module/information/InformationOpener.h"
#include "game/module/inn/InnOpener.h"
#include "game/module/item/ItemOpener.h"
#include "game/module/kuafushop/KuafuShopOpener.h"
#include "game/module/mainHarbor/MainHarborOpener.h"
#include "game/module/navigate/NavigateOpener.h"
#include "game/module/partners/PartnersOpener.h"
#include "game/module/shipyard/ShipyardOpener.h"
#include "game/module/skills/SkillsOpener.h"
#include "game/module/story/StoryOpener.h"
#include "game/module/storyWindow/StoryWindowOpener.h"
#include "game/module/task/TaskOpener.h"
#include "game/module/uncharted/UnchartedOpener.h"
#include "game/module/war/WarOpener.h"

namespace tests::featureOpeners {

using game::common::CommonNew;
using game::common::SceneName;
using game::common::UIManager;
using game::common::WindowName;
using testsupport::QueueRecorder;
using testsupport::TableConfig;
namespace m = game::module;

// Drives the window, scene and feature openers without loading a real library. A table test first
// resolves the opener rows against the bundled content. The fixture's tests then call the show
// functions on a recording queue, read which rows were queued and call finish() to let the waiting
// completion run. Between the call and finish() the bar is up and a module opened for the first
// time is not yet in its accessor; afterwards the tests look at the front window or the scene and
// compare it with the module's one instance. Once its libraries are held, a module mostly opens
// within the call.
const rt::Ref<game::vo::main::MainVO>& mainVO() { return game::model::MainModelLocator::getInstance()->main; }

// Reads in binary, so line ends arrive as they are stored. A file that cannot be opened gives an
// empty string and no error, so a wrong path shows up later, as a table without rows.
std::string readFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// ---- the table against the bundled content ---------------------------------------------------

// Every row's libraries are rows of the bundled resource table (each library's catalogue is in
// the content, the module code's too), their captions texts of both languages, the keys are distinct resource ids,
// and every module class is registered with its one instance.
TEST(OpenerTableTest, EveryRowResolvesInTheBundledTables) {
    // Collects keys over the whole table, whereas resIds below starts empty for each row. Two rows
    // may therefore share a library, as the map scenes do with the harbour's view, but one row may
    // not name the same library twice.
    std::set<std::string> keys;
    for (const UIManager::OpenerRow& row : UIManager::openerRows()) {
        const std::string key = rt::String(row.key).toUtf8();
        SCOPED_TRACE(key);
        EXPECT_TRUE(keys.insert(key).second) << "a second row of the key";
        std::set<std::string> resIds;
        for (const auto& lib : row.libraries) {
            const std::string id = rt::String(lib.resId).toUtf8();
            SCOPED_TRACE(id);
            EXPECT_TRUE(resIds.insert(id).second) << "queued twice by its row";
            const auto res = testsupport::bundledRow(id);
            EXPECT_FALSE(res.url.empty()) << "no resource row";
            EXPECT_FALSE(res.version.empty());
            // The module libraries (the client's own code, skipped by the app build's queue) are
            // empty libraries the web build loads.
            if (!res.url.empty()) {
                // Reached only with a url: an empty one would leave the path of the content folder
                // itself, which exists, and the check would pass for nothing.
                std::string url = res.url;
                // The placeholder is 10 characters long with its braces, so a url such as
                // a/{language}/b.swf becomes a/en/b.swf. The file is thus looked up for English,
                // while the captions below are checked in both languages.
                if (auto at = url.find("{language}"); at != std::string::npos) url.replace(at, 10, "en");
                EXPECT_TRUE(std::filesystem::exists(testsupport::bundledContent() / url)) << url;
            }
            // A null captionId means the library has no caption text of its own, so there is
            // nothing to look up.
            if (lib.captionId) {
                const std::string caption = rt::String(lib.captionId).toUtf8();
                EXPECT_FALSE(testsupport::bundledText("en", caption).empty()) << caption;
                EXPECT_FALSE(testsupport::bundledText("zh_cn", caption).empty()) << caption;
            }
        }
        const rt::String className = row.className;
        if (className.isEmpty()) continue;  // the new-ship notice: a symbol, made by its show hook
        const rt::ClassInfo* info = rt::ClassRegistry::find(className);
        // Asserted, because the next line reads through info. A failure here ends the whole test,
        // so the rows after this one are not looked at in that run.
        ASSERT_TRUE(info) << className.toUtf8();
        EXPECT_TRUE(info->hasStaticInstance()) << className.toUtf8();
    }
    // The loop above accepts whatever rows it finds, even none at all. This list is what makes the
    // test fail when a row is dropped or its key renamed; a new opener has to be added here by
    // hand.
    for (const char* key : {"church", "kuafu", "arena", "item", "governor", "war", "corps", "guild", "assistent",
                            "achievement", "inn", "partners", "skills", "information", "fleet", "exchange", "shipyard",
                            "peeragesUpdate", "task", "corsair", "uncharted", "autoTradeScene", "navigate", "discover",
                            "story", "storyWindow", "autoTrade", "guide", "newShip", "fight"})
        EXPECT_TRUE(UIManager::openerRow(rt::String::fromUtf8(key))) << key;
}

// ---- the openers on the recording queue --------------------------------------------------------

class UIManagerFeatureOpenersTest : public UiFixture {
protected:
    // The base set-up has to come first, since it provides the ui that installOpenerStage needs.
    // The config takes its resource rows from the bundled table, so the queued urls are real ones,
    // while its texts and styles are written by hand and the windows depend on nothing but the
    // parts defined here.
    void SetUp() override {
        UiFixture::SetUp();
        testsupport::defineGuildScrollBar();  // the guild window places the information tab's bar
        config = rt::make<TableConfig>(readFile(testsupport::bundledContent() / "assets/xml/ResConfig.xml"));
        // With {0} filled by the story id this gives storyBg7 and storyBg8, the background ids the
        // story test expects.
        config->texts = {{"0270002", "storyBg{0}"}};
        // The window base's parts and the pager's buttons.
        defineSymbols(R"([{"name": "win.Close", "kind": "SimpleButton", "bounds": [0, 0, 24, 24]},
            {"name": "font.panel.TopTitle", "kind": "MovieClip", "bounds": [0, 0, 300, 40],
             "children": [{"name": "titleTxt", "type": "TextField", "bounds": [30, 10, 240, 20]}]},
            {"name": "mainUI.LoadBar", "kind": "MovieClip"},
            {"name": "pager.{Prev,Next}", "kind": "SimpleButton", "bounds": [0, 0, 20, 20]}])",
                      "parts");
        // The styles name symbols from the block above, such as win.Close, so a symbol renamed
        // there must be renamed here too. Both window kinds get this one value.
        const rt::Value window = testsupport::json(R"({"closeBtn": {"view": "win.Close", "property": {"x": 720, "y": 8}}})");
        config->styles = {{"singleWindow", window}, {"appSingleWindow", window},
                          // the fleet window's formation tab pages its ships
                          {"page1", testsupport::json(R"({"prevBtn": {"view": "pager.Prev"}, "nextBtn": {"view": "pager.Next"}})")},
                          // the battle screen's finish panel
                          {"singlePanel2", testsupport::json(R"({"topTitle": {"view": "font.panel.TopTitle"},
                              "closeBtn": {"view": "win.Close", "property": {}}})")}};
        CommonNew::config() = config;
        // Every tab counts as open.
        auto opener = testsupport::installOpenerStage(
            *ui, {u"reliefTab", u"kuafuChampionShopTab", u"arenaTab", u"strengthenTab", u"peeragesTab", u"guildListTab",
                  u"assistentTab", u"activityWeekTab", u"titleAchievementTab", u"partnerTab", u"postTab",
                  u"navigationTab", u"reportTab", u"formationTab", u"exchangeTab", u"shipBuildingTab", u"mainTaskTab",
                  u"storyTab", u"autoTradeTab", u"otherTab"});
        queue = opener.queue;
        hud = opener.hud;
        mgr = ui->manager;
    }
    // The resource ids queued since the last call.
    std::vector<std::string> takeQueued() {
        // Starts at the first row not handed out yet and keeps the text before the first bar:
        // newShip|newShip|assets/swf/NewShip.swf|class|1 gives newShip. A row without a bar would
        // be kept whole, since substr then runs to the end.
        std::vector<std::string> out;
        for (std::size_t i = taken; i < queue->queued.size(); ++i)
            out.push_back(queue->queued[i].substr(0, queue->queued[i].find('|')));
        // Moves the mark instead of clearing the queue's list, so queue->queued keeps the full
        // history and a second call without new rows returns an empty vector.
        taken = queue->queued.size();
        return out;
    }
    // The whole rows queued since the last takeQueued or takeRows.
    std::vector<std::string> takeRows() {
        // Relies on the queue's list only growing. If a test cleared queue->queued, taken would
        // lie beyond its end and this start iterator would be out of range.
        std::vector<std::string> out(queue->queued.begin() + static_cast<std::ptrdiff_t>(taken), queue->queued.end());
        taken = queue->queued.size();
        return out;
    }
    // Index of the first row not handed out yet. takeQueued and takeRows both move it, so a row
    // returned by one does not come back from the other.
    std::size_t taken = 0;
    // Null when no window is open, which is how the tests tell that a window was closed or never
    // shown.
    rt::Ref<m::IWindow> front() const { return mgr->nowWindow(); }
    // Compares identity, not content. Both sides are cast to rt::Object first, because w is an
    // interface reference and o one to a concrete class, whose raw pointers are not directly
    // comparable. A null w gives false, so a true result also proves that a window is open.
    template <class T>
    static bool is(const rt::Ref<m::IWindow>& w, const rt::Ref<T>& o) {
        return w && rt::as<rt::Object>(w).get() == rt::as<rt::Object>(o).get();
    }
    // Lets a second of clock time pass, so that one opener's scene change is over before the next
    // call or check.
    void settle() { advance(1000); }

    rt::Ref<TableConfig> config;
    // Records the rows the openers queue and holds back their completions until finish(), so a
    // test can look at the state in the middle of a load.
    rt::Ref<QueueRecorder> queue;
    rt::Ref<UIManager> mgr;
    rt::Ref<testsupport::FakeGameUI> hud;
};

// Each window opener: its two libraries behind the bar, its module's one instance kept in its
// accessor, the window in front on the tab; again on that tab: closed, nothing queued.
TEST_F(UIManagerFeatureOpenersTest, EachWindowOpenerLoadsItsLibrariesAndOpensItsWindowOnTheTab) {
    // The queued ids are in the order the opener adds them. The tab is the one each show function
    // picks by default, since the cases call them without arguments.
    struct Case {
        const char* name;
        std::function<void(UIManager&)> open;
        std::vector<std::string> queued;
        std::function<rt::Ref<rt::Object>(UIManager&)> accessor;  // null: none in the interface
        std::function<rt::Ref<rt::Object>()> instance;
        const char16_t* tab;
    };
    // Brings references of many module types to rt::Object, so that one function type can serve
    // all the accessors and instances in the table.
    auto obj = [](const auto& r) { return rt::as<rt::Object>(r); };
    const std::vector<Case> cases{
        {"church", [](UIManager&) { game::module::church::showChurch(); }, {"churchView", "church"},
         [&](UIManager& u) { return obj(u.iChurch()); }, [&] { return obj(m::church::Church::instance()); }, u"reliefTab"},
        {"kuafu shop", [](UIManager&) { game::module::kuafushop::showKuafuShop(); }, {"kuafushopView", "kuafushop"},
         [&](UIManager& u) { return obj(u.iKuafuShop()); }, [&] { return obj(m::kuafushop::KuafuShop::instance()); },
         u"kuafuChampionShopTab"},
        {"arena", [](UIManager&) { game::module::arena::showArena(); }, {"arenaView", "arena"}, nullptr,
         [&] { return obj(m::arena::Arena::instance()); }, u"arenaTab"},
        {"item", [](UIManager&) { game::module::item::showItem(); }, {"itemView", "item"}, [&](UIManager& u) { return obj(u.iItem()); },
         [&] { return obj(m::item::Item::instance()); }, u"strengthenTab"},
        {"governor", [](UIManager&) { game::module::governor::showGovernor(); }, {"governorView", "governor"},
         [&](UIManager& u) { return obj(u.iGovernor()); }, [&] { return obj(m::governor::Governor::instance()); },
         u"peeragesTab"},
        {"guild", [](UIManager&) { game::module::guild::showGuild(); }, {"guildView", "guild"},
         [&](UIManager& u) { return obj(u.getGuild()); }, [&] { return obj(m::guild::Guild::instance()); },
         u"guildListTab"},
        {"assistent", [](UIManager&) { game::module::assistent::showAssistent(); }, {"assistentView", "assistent"},
         [&](UIManager& u) { return obj(u.iAssistent()); }, [&] { return obj(m::assistent::Assistent::instance()); },
         u"assistentTab"},
        {"achievement", [](UIManager&) { game::module::achievement::showAchievement(); }, {"achievementView", "achievement"}, nullptr,
         [&] { return obj(m::achievement::Achievement::instance()); }, u"titleAchievementTab"},
        {"inn", [](UIManager&) { game::module::inn::showInn(); }, {"innView", "inn"}, nullptr, [&] { return obj(m::inn::Inn::instance()); },
         u"partnerTab"},
        {"partners", [](UIManager&) { game::module::partners::showPartners(); }, {"partnersView", "partners"},
         [&](UIManager& u) { return obj(u.iPartner()); }, [&] { return obj(m::partners::Partners::instance()); }, u"postTab"},
        {"skills", [](UIManager&) { game::module::skills::showSkills(); }, {"skillsView", "skills"},
         [&](UIManager& u) { return obj(u.iSkills()); }, [&] { return obj(m::skills::Skills::instance()); },
         u"navigationTab"},
        {"information", [](UIManager&) { game::module::information::showInformation(); }, {"informationView", "information"},
         [&](UIManager& u) { return obj(u.iInformation()); },
         [&] { return obj(m::information::Information::instance()); }, u"reportTab"},
        {"fleet", [](UIManager&) { game::module::fleet::showFleet(); }, {"fleetView", "fleet"}, [&](UIManager& u) { return obj(u.iFleet()); },
         [&] { return obj(m::fleet::Fleet::instance()); }, u"formationTab"},
        {"exchange", [](UIManager&) { game::module::exchange::showExchange(); }, {"exchangeView", "exchange"}, nullptr,
         [&] { return obj(m::exchange::Exchange::instance()); }, u"exchangeTab"},
        {"shipyard", [](UIManager&) { game::module::shipyard::showShipyard(); }, {"shipyardView", "shipyard"},
         [&](UIManager& u) { return obj(u.iShipYard()); }, [&] { return obj(m::shipyard::Shipyard::instance()); },
         u"shipBuildingTab"},
        {"task", [](UIManager&) { game::module::task::showTask(); }, {"taskView", "task"}, [&](UIManager& u) { return obj(u.getTask()); },
         [&] { return obj(m::task::Task::instance()); }, u"mainTaskTab"},
        {"story window", [](UIManager&) { game::module::storyWindow::showStoryWindow(); }, {"storyView", "story", "storyWindow"}, nullptr,
         [&] { return obj(m::storyWindow::StoryWindow::instance()); }, u"storyTab"},
    };
    // The cases share one manager. An accessor is null at the start of its case because no earlier
    // case opened that module, so a module must not appear twice in the table. Each case ends with
    // its window open, and the next opener is called with that window still in front.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.open(*mgr);
        // Vectors are compared element by element, so a change in the order of the libraries fails
        // here as well as a missing or an extra one.
        EXPECT_EQ(takeQueued(), c.queued);
        EXPECT_TRUE(ui->loading);
        if (c.accessor) {
            EXPECT_FALSE(c.accessor(*mgr)) << "null until the first completion";
        }
        queue->finish();
        EXPECT_FALSE(ui->loading);
        const auto instance = c.instance();
        if (c.accessor) {
            // Compared by pointer: the manager has to hand out the module's one instance, not a
            // second object of the same class.
            EXPECT_EQ(c.accessor(*mgr).get(), instance.get());
        }
        EXPECT_TRUE(is(front(), instance));
        EXPECT_EQ(mgr->nowWindowPanel(), rt::String(c.tab));
        // On the tab shown: closed; then on another tab: opened again, the same object.
        c.open(*mgr);
        queue->finish();  // (the story window goes through the queue even when loaded)
        EXPECT_FALSE(front());
        c.open(*mgr);
        queue->finish();
        // Covers both repeats at once: neither the call that closed the window nor the one that
        // reopened it may have queued a row.
        EXPECT_TRUE(takeQueued().empty());
        EXPECT_TRUE(is(front(), instance));
        if (c.accessor) {
            EXPECT_EQ(c.accessor(*mgr).get(), instance.get()) << "the same object after reopening";
        }
    }
}

TEST_F(UIManagerFeatureOpenersTest, AShipyardCloseOnItsOwnChannelClosesIt) {
    game::module::shipyard::showShipyard();
    queue->finish();
    const auto shipyard = m::shipyard::Shipyard::instance();
    ASSERT_TRUE(is(front(), shipyard));
    struct Row {
        const char16_t* channel;
        bool closes;
    } rows[] = {{game::common::Constants::MAIN, false}, {game::common::Constants::MN_SHIPYARD, true}};
    // The rows run in order on one open window: the close on MAIN must leave it, then the one on
    // the shipyard's channel closes it. In the reverse order the MAIN row would find the window
    // gone already and fail.
    for (const Row& r : rows) {
        SCOPED_TRACE(rt::String(r.channel).toUtf8());
        // Both rows send the same event type, so the channel is the one thing that differs between
        // them.
        game::mvc::control::MvcEventDispatcher::getInstance(r.channel)->dispatchEvent(
            rt::make<game::events::core::CloseEvent>(game::events::core::CloseEvent::CLOSE));
        EXPECT_EQ(is(front(), shipyard), !r.closes);
    }
}

// In each block the first show of a module goes through the queue and needs a finish(). The calls
// after it find the libraries held and reach the module within the call, so their results are
// checked at once. State left by one block, such as the window in front, carries over into the
// next.
TEST_F(UIManagerFeatureOpenersTest, TheOpenersThatHandTheirModuleMore) {
    // The item and the fleet keep a window open with isOpenOrCloseWindow false.
    game::module::item::showItem(u"strengthenTab", u"77", false);
    queue->finish();
    auto item = m::item::Item::instance();
    EXPECT_EQ(item->itemId(), u"77");
    // The same tab again would close the window if the last argument were left at its default.
    // With false the window stays and the id alone moves from 77 to 78.
    game::module::item::showItem(u"strengthenTab", u"78", false);
    EXPECT_TRUE(is(front(), item));
    EXPECT_EQ(item->itemId(), u"78");
    game::module::fleet::showFleet(u"formationTab", false);
    queue->finish();
    game::module::fleet::showFleet(u"formationTab", false);
    EXPECT_TRUE(is(front(), m::fleet::Fleet::instance()));

    // The guild list's id: "" leaves it, the default "0" is passed on.
    auto guild = m::guild::Guild::instance();
    // Planted before the opener runs, so that an empty id that was passed on after all would show
    // up as an empty string in place of old.
    guild->initGuildId(u"old");
    game::module::guild::showGuild(u"guildListTab", u"");
    queue->finish();
    EXPECT_EQ(guild->initGuildId(), u"old");
    game::module::guild::showGuild(u"otherTab");
    EXPECT_EQ(guild->initGuildId(), u"0");

    // The assistant's category: none leaves it; the weekly tab through initCategory.
    auto assistent = m::assistent::Assistent::instance();
    game::module::assistent::showAssistent(u"assistentTab", u"");
    queue->finish();
    EXPECT_EQ(assistent->category(), u"");
    // On the weekly tab the category goes to weekCategory and the plain one must stay empty. On
    // another tab it is the other way round: category becomes land while the week keeps sea. Both
    // fields are read after each call to catch a value that lands in the wrong one.
    game::module::assistent::showAssistent(WindowName::ASSISTENT_ACTIVITY_WEEK_TAB, u"sea");
    EXPECT_EQ(assistent->weekCategory(), u"sea");
    EXPECT_EQ(assistent->category(), u"");
    game::module::assistent::showAssistent(u"otherTab", u"land");
    EXPECT_EQ(assistent->category(), u"land");
    EXPECT_EQ(assistent->weekCategory(), u"sea");

    // The achievements' miracle, before the window opens.
    game::module::achievement::showAchievement(u"titleAchievementTab", 12);
    queue->finish();
    EXPECT_EQ(m::achievement::Achievement::instance()->miracle_id(), 12u);

    // The skills: initSkillVO gives the skill to the tab of that name; without a skill, or for
    // another name, nothing changes.
    game::module::skills::showSkills(u"navigationTab");
    queue->finish();
    auto skills = m::skills::Skills::instance();
    // The baseline for the two calls below: opening the window without a skill must not have put
    // one on the tab.
    EXPECT_FALSE(skills->tab(u"navigationTab")->skillVo());
    auto skill = rt::make<game::vo::skills::SkillVO>();
    game::module::skills::showSkills(u"otherTab", skill);
    EXPECT_FALSE(skills->tab(u"navigationTab")->skillVo());
    game::module::skills::showSkills(u"battleTab", skill);
    EXPECT_EQ(skills->tab(u"battleTab")->skillVo().get(), skill.get());

    // The mailbox with a name: only the write-mail panel; without: the window.
    mgr->closeAllWindow();
    game::module::information::showInformation(u"reportTab", u"Anna");
    queue->finish();
    auto mailbox = m::information::Information::instance();
    auto writing = m::information::mail::ReplyMail::existing();
    // The next line reads through both the panel and its mail, so the test stops here if either is
    // not there.
    ASSERT_TRUE(writing && writing->mailVo());
    EXPECT_EQ(writing->mailVo()->from_nickname, u"Anna");
    EXPECT_FALSE(front());
    // The libraries came in with the call that had a name, so this one opens the window without
    // another finish().
    game::module::information::showInformation();
    EXPECT_TRUE(is(front(), mailbox));

    // closeExchange: nothing before the exchange was loaded, then it closes its window.
    game::module::exchange::closeExchange();
    EXPECT_TRUE(is(front(), mailbox));
    game::module::exchange::showExchange();
    queue->finish();
    EXPECT_TRUE(is(front(), m::exchange::Exchange::instance()));
    game::module::exchange::closeExchange();
    // The exchange took the mailbox's place when it opened, so closing it does not bring the
    // mailbox back.
    EXPECT_FALSE(front());
}

// A second call before the libraries are in: the window opens once, on the second call's tab.
TEST_F(UIManagerFeatureOpenersTest, ASecondCallBeforeCompletionReplacesTheArguments) {
    game::module::fleet::showFleet(u"formationTab");
    game::module::fleet::showFleet(u"otherTab");
    // The manager keeps one set of arguments for each opener key. The second call has already
    // overwritten formationTab with otherTab here, before any library is in, and the completion
    // works with what is stored when it runs.
    EXPECT_EQ(rt::toString(rt::getProperty(mgr->openerArgs(u"fleet"), u"panelName")), u"otherTab");
    queue->finish();
    EXPECT_TRUE(is(front(), m::fleet::Fleet::instance()));
    EXPECT_EQ(mgr->nowWindowPanel(), u"otherTab");
    // A count of 1 shows that the first call left no window of its own behind the one on top.
    EXPECT_EQ(mgr->windows().size(), 1u);
}

// The peerage panel is kept from its first showing on; the second showing loads nothing.
TEST_F(UIManagerFeatureOpenersTest, ThePeeragePanelIsKeptFromItsFirstShowing) {
    // The panel takes the main role as its value, so a role has to be set before the opener runs.
    // The check further down compares the two by pointer.
    mainVO()->role(rt::make<game::vo::main::RoleVO>());
    // instance() reports the panel without making it, so null here means that nothing has shown it
    // yet.
    EXPECT_FALSE(m::gameUI::PeeragesUpdatePanel::instance());
    game::module::gameUI::showPeeragesUpdate();
    EXPECT_EQ(takeQueued(), (std::vector<std::string>{"PeerageView", "PeerageLanguage"}));
    queue->finish();
    auto panel = m::gameUI::PeeragesUpdatePanel::instance();
    ASSERT_TRUE(panel);
    EXPECT_EQ(mgr->getPeeragesUpdatePanel().get(), panel.get());
    EXPECT_EQ(panel->parent().get(), ui->view3Layer.get());
    EXPECT_EQ(panel->value().as<game::vo::main::RoleVO>().get(), mainVO()->role().get());
    EXPECT_FALSE(ui->loading);
    // The list of queued rows alone is not enough: a load started with no new rows would leave it
    // empty and still put off the panel. An unchanged load count rules that out.
    const int loads = queue->loads;
    game::module::gameUI::showPeeragesUpdate();
    EXPECT_TRUE(takeQueued().empty());
    EXPECT_EQ(queue->loads, loads) << "shown within the call";
    EXPECT_EQ(mgr->getPeeragesUpdatePanel().get(), panel.get());
}

// The scene openers: their libraries, their module, the scene; when already shown nothing at
// all (the discovery refreshes its panel), the arguments untouched.
TEST_F(UIManagerFeatureOpenersTest, TheSceneOpeners) {
    struct Case {
        const char* name;
        std::function<void(UIManager&)> open;
        std::vector<std::string> queued;
        std::uint32_t scene;
        std::function<rt::Ref<rt::Object>(UIManager&)> accessor;
        std::function<rt::Ref<rt::Object>()> instance;
    };
    auto obj = [](const auto& r) { return rt::as<rt::Object>(r); };
    const std::vector<Case> cases{
        {"war", [](UIManager&) { game::module::war::showWar(); }, {"warView", "war"}, SceneName::WAR,
         [&](UIManager& u) { return obj(u.iWar()); }, [&] { return obj(m::war::War::instance()); }},
        {"corps", [](UIManager&) { game::module::corps::showCorps(true); }, {"corpsView", "corps", "Ball", "Battlebombard", "Battleisbombard"}, SceneName::CORPS,
         [&](UIManager& u) { return obj(u.iCorps()); }, [&] { return obj(m::corps::Corps::instance()); }},
        {"corsair", [](UIManager&) { game::module::corsair::showCorsair(); }, {"corsairView", "corsair", "Skill1"}, SceneName::CORSAIR,
         [&](UIManager& u) { return obj(u.getCorsair()); }, [&] { return obj(m::corsair::Corsair::instance()); }},
        {"uncharted", [](UIManager&) { game::module::uncharted::showUncharted(); }, {"unchartedView", "uncharted"}, SceneName::UNCHARTED,
         [&](UIManager& u) { return obj(u.getUncharted()); }, [&] { return obj(m::uncharted::Uncharted::instance()); }},
        {"discover", [](UIManager&) { game::module::discover::showDiscover(true); },
         {"mainHarborView", "mainHarbor", "discoverView", "discover", "worldMapView"}, SceneName::DISCOVER,
         [&](UIManager& u) { return obj(u.getDiscover()); }, [&] { return obj(m::discover::Discover::instance()); }},
        {"auto trade", [](UIManager&) { game::module::autotrade::showAutoTrade(); },
         {"mainHarborView", "exchangeView", "autoTradeView", "autoTrade", "worldMapView"}, SceneName::AUTO_TRADE, nullptr,
         [&] { return obj(m::autotrade::AutoTrade::instance()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        advance(400);
        // Each opener on a queue holding none of its libraries, so its row shows them all (the
        // map scenes share the home harbour's view and the world map land).
        queue->held.clear();
        c.open(*mgr);
        EXPECT_EQ(takeQueued(), c.queued);
        EXPECT_TRUE(ui->loading);
        queue->finish();
        settle();
        EXPECT_FALSE(ui->loading);
        // The table holds scene ids as unsigned numbers while nowScene() is signed, so the cast
        // keeps the comparison between equal types.
        EXPECT_EQ(mainVO()->nowScene(), static_cast<std::int32_t>(c.scene));
        EXPECT_EQ(rt::as<rt::Object>(mgr->scene()).get(), c.instance().get());
        if (c.accessor) {
            EXPECT_EQ(c.accessor(*mgr).get(), c.instance().get());
        }
        // Again while shown: nothing.
        const int loads = queue->loads;
        // With the scene already shown the opener has to return before it reaches the queue, hence
        // no new row, no further load and no bar.
        c.open(*mgr);
        EXPECT_TRUE(takeQueued().empty());
        EXPECT_EQ(queue->loads, loads);
        EXPECT_FALSE(ui->loading);
    }
    // The corps scene was left several cases ago, so this reads what its one instance kept from
    // showCorps(true) in the loop.
    EXPECT_TRUE(m::corps::Corps::instance()->getInner());
    EXPECT_TRUE(m::discover::Discover::instance()->initShowMapWindow());
    // In the discovery: its panel refreshed, showMap not stored.
    EXPECT_EQ(m::discover::Discover::instance()->panelShows(), 1u);
    EXPECT_TRUE(rt::toBoolean(rt::getProperty(mgr->openerArgs(u"discover"), u"showMap")));
    // The corps' arguments are not replaced while it is shown.
    advance(400);
    game::module::corps::showCorps(false);  // a loaded module switches at once
    settle();
    EXPECT_FALSE(m::corps::Corps::instance()->getInner());
    // The call above found the auto trade scene up, so its false was taken. This one finds the
    // corps on screen and must return without storing anything, which leaves isInner at false
    // although true was passed.
    game::module::corps::showCorps(true);
    EXPECT_FALSE(rt::toBoolean(rt::getProperty(mgr->openerArgs(u"corps"), u"isInner")));
    // iWar and iCorps still after another scene replaced them.
    EXPECT_EQ(rt::as<rt::Object>(mgr->iWar()).get(), rt::as<rt::Object>(m::war::War::instance()).get());
}

TEST_F(UIManagerFeatureOpenersTest, TheSeaChartGetsItsArgumentsAndTheFlagshipImage) {
    // Ship 9 is made the role's flagship below. Its name in this row leads to the last library of
    // the expected list, Caravel, with the url assets/img/ships/Caravel.swf.
    queue->json[u"ShipsStaticData"] = testsupport::json(R"([{"ship_id": 9, "name": "Caravel"}])");
    auto role = rt::make<game::vo::main::RoleVO>();
    role->flagship_id = 9;
    mainVO()->role(role);
    game::module::navigate::showNavigate(0, true);
    // Takes whole rows because the flagship's url matters here, not just its id. The captions in
    // brackets are text ids for which the fixture's config holds no text.
    EXPECT_EQ(takeRows(), (std::vector<std::string>{
                                 "mainHarborView|[0020118]|assets/swf/MainHarborView.swf|class|1",
                                 "mainHarbor|[0020117]|game/module/MainHarbor.swf|class|1",
                                 "navigateView|[0020122]|assets/swf/NavigateView.swf|class|1",
                                 "worldMapView|worldMapView|assets/swf/WorldMapView.swf|class|1",
                                 "navigateShip|navigateShip|assets/swf/NavigateShip.swf|swf|1",
                                 "navigate|[0020121]|game/module/Navigate.swf|class|1",
                                 "Caravel|Caravel|assets/img/ships/Caravel.swf|class|1"}));
    queue->finish();
    auto chart = m::navigate::Navigate::instance();
    EXPECT_EQ(mainVO()->nowScene(), static_cast<std::int32_t>(SceneName::NAVIGATE));
    EXPECT_TRUE(mgr->isBig());
    EXPECT_TRUE(chart->isBig());
    EXPECT_EQ(chart->showTime(), 1);
    EXPECT_EQ(chart->sailBossHarborId, 0) << "no boss harbour for 0";
    settle();
    // A scene opener does nothing while its own scene is shown, so the harbour goes in between to
    // have the next call's arguments taken.
    game::module::mainHarbor::showMainHarbor();
    queue->finish();
    settle();
    // 5, false and 2 differ from the first call's 0, true and 1, so a value left over from that
    // call would show in the checks below. The libraries and the flagship picture are held by now,
    // so no finish() is needed before them.
    game::module::navigate::showNavigate(5, false, true, 2, true);
    EXPECT_TRUE(takeQueued().empty());
    EXPECT_EQ(chart->sailBossHarborId, 5);
    EXPECT_FALSE(mgr->isBig());
    EXPECT_EQ(chart->showTime(), 2);
    EXPECT_TRUE(chart->showDiscover());
    EXPECT_TRUE(chart->showExchangeInfo);
}

// The story loads its background every time: without the bar when asked so.
TEST_F(UIManagerFeatureOpenersTest, TheStoryLoadsItsBackgroundEveryTime) {
    // Two stories, so that the second call has a background that is not in yet. The picture's file
    // follows the story's name: Gale turns into galeb.jpg, in lower case with a b added, as the
    // row checked below shows.
    queue->json[u"StoryStaticData"] = testsupport::json(R"([{"story_id": 7, "name": "Rescue", "forts": []},
                                                                      {"story_id": 8, "name": "Gale", "forts": []}])");
    game::module::story::showStory(7);
    EXPECT_EQ(takeQueued(), (std::vector<std::string>{"navigateView", "navigateShip", "storyView", "story", "storyWindow",
                                                      "storyBg7"}));
    EXPECT_TRUE(ui->loading);
    queue->finish();
    auto story = m::story::Story::instance();
    EXPECT_EQ(story->storyID(), 7u);
    EXPECT_EQ(mainVO()->nowScene(), static_cast<std::int32_t>(SceneName::STORY));
    EXPECT_EQ(rt::as<rt::Object>(mgr->iStory()).get(), rt::as<rt::Object>(story).get());
    settle();

    game::module::story::showStory(8, false);
    // The story's libraries are held after the first call, so the new background is the one row
    // left to queue.
    EXPECT_EQ(takeRows(), (std::vector<std::string>{"storyBg8|storyBg8|assets/img/story/galeb.jpg|image|"}));
    EXPECT_FALSE(ui->loading) << "no bar";
    EXPECT_EQ(story->storyID(), 7u) << "after the background";
    queue->finish();
    // The story changes in the completion. While storyBg8 was loading the module still had 7, so
    // the old story is not paired with the new picture in the meantime.
    EXPECT_EQ(story->storyID(), 8u);
    // Its background in: through the queue all the same.
    settle();
    game::module::story::showStory(8, false);
    EXPECT_TRUE(takeQueued().empty());
    // No row was queued, yet the completion waits for finish() like that of a real load. Code that
    // calls showStory therefore cannot count on the story being switched when the call returns.
    EXPECT_EQ(queue->waiting.size(), 1u);
    queue->finish();
}

// This is the window, not the auto trade scene opened by showAutoTrade, which queues five
// libraries. Here the load count stays at 0 and the window is in front without any finish().
TEST_F(UIManagerFeatureOpenersTest, TheAutoTradeWindowOpensWithinTheCall) {
    game::module::autotrade::showAutoTradeWindow();
    EXPECT_TRUE(takeQueued().empty());
    EXPECT_EQ(queue->loads, 0);
    EXPECT_FALSE(ui->loading);
    EXPECT_TRUE(is(front(), m::autotrade::AutoTradeWindow::instance()));
    EXPECT_EQ(mgr->nowWindowPanel(), u"autoTradeTab");
}

// A fight id asks for the report and nothing else: a cross-server one by its battle id.
TEST_F(UIManagerFeatureOpenersTest, AFightIdAsksForTheReport) {
    struct Case {
        const char16_t* fid;
        std::string sent;
    };
    std::vector<std::string> sent;
    auto channel = game::mvc::control::MvcEventDispatcher::getInstance(game::common::Constants::MAIN);
    channel->addEventListener(game::events::fight::GetFightReportEvent::EVENT_ID, [&](rt::Event& e) {
        // The cast relies on events with this id being of this class; the listener is registered
        // for no other id.
        auto& ev = static_cast<game::events::fight::GetFightReportEvent&>(e);
        // Packs the fields into one string, so that a single comparison covers them all.
        // fight:123|r.xml||protected|fn reads as report 123, url r.xml, no tips, chest protected,
        // callback present; a flag that is off leaves its slot empty.
        sent.push_back("fight:" + ev.reportID.toUtf8() + "|" + ev.reportURL.toUtf8() + "|" + (ev.isTipResult ? "tips" : "") + "|" +
                       (ev.is_chest_protected ? "protected" : "") + "|" + (ev.callFun ? "fn" : ""));
    });
    channel->addEventListener(game::events::kuafu::KuafuGetReportEvent::EVENT_ID, [&](rt::Event& e) {
        sent.push_back("kuafu:" + static_cast<game::events::kuafu::KuafuGetReportEvent&>(e).battle_id.toUtf8());
    });
    // The text in front of _kuafu is the battle id: 123_kuafu_7 asks for 123 and 9_kuafu for 9, so
    // whatever follows the mark is optional and is not sent. A plain 123 goes out as an ordinary
    // report request.
    for (const Case& c : {Case{u"123_kuafu_7", "kuafu:123"}, Case{u"123", "fight:123|r.xml||protected|fn"},
                          Case{u"9_kuafu", "kuafu:9"}}) {
        SCOPED_TRACE(rt::String(c.fid).toUtf8());
        sent.clear();
        game::module::fight::showFight(rt::null, c.fid, [] {}, true, true, u"r.xml", u"", true);
        // Compares the whole list, so a request sent twice, or sent both as an ordinary and as a
        // cross-server one, fails just like a missing one.
        EXPECT_EQ(sent, std::vector<std::string>{c.sent});
        EXPECT_TRUE(queue->queued.empty());
        EXPECT_FALSE(ui->loading);
        // Undefined arguments show that the opener left before storing anything for a battle. The
        // battle itself comes with a later call that carries the report.
        EXPECT_TRUE(mgr->openerArgs(u"fight").isUndefined());
    }
}

// The first battle of a new role only preloads; the next report switches to the battle.
TEST_F(UIManagerFeatureOpenersTest, TheFirstBattleOfANewRoleOnlyPreloads) {
    // Has to be set before the first showFight, which it turns into a mere preload.
    game::common::MovieManager::isGameFirst() = true;
    auto role = rt::make<game::vo::main::RoleVO>();
    role->nickname = u"Ann";
    game::model::MainModelLocator::getInstance()->main->role(role);
    auto bg = rt::make<rt::Sprite>();
    // The sprite has to be on the stage under this name before the call. The check on background()
    // below shows that this very object was taken over.
    bg->setName(u"background");
    stage()->addChild(bg);
    auto report = rt::make<game::vo::battle::BattleReportVO>();
    game::module::fight::showFight(rt::Value(rt::as<rt::Object>(report)));
    // Narrows the queue to the battle's own three libraries, in the order they were queued. It
    // goes through takeQueued, so the rows it leaves out are used up as well and do not turn up in
    // a later call.
    auto fightLibs = [&] {
        std::vector<std::string> out;
        for (const auto& k : takeQueued())
            if (k == "fightLanguage" || k == "fightView" || k == "fight") out.push_back(k);
        return out;
    };
    EXPECT_EQ(fightLibs(), (std::vector<std::string>{"fightLanguage", "fightView", "fight"}));
    EXPECT_FALSE(ui->loading);
    EXPECT_EQ(mgr->background().get(), bg.get()) << "the stage's background moved to the background layer";
    EXPECT_TRUE(queue->waiting.empty()) << "loaded without a completion";
    EXPECT_FALSE(mgr->isNewRoleBattle());
    // No completion is waiting, so there is nothing for this to start: the libraries are in, but
    // the battle module stays out of its accessor and the scene does not switch.
    queue->finish();
    EXPECT_FALSE(mgr->iFight());
    EXPECT_NE(mainVO()->nowScene(), static_cast<std::int32_t>(SceneName::FIGHT));

    // A fragment notice on the screen when the battle starts.
    const auto& notice = m::gameUI::result::ResultItemNotifyTipPanel::getInstance();
    auto shows = rt::make<rt::Array>();
    shows->push(rt::Value(55));
    game::model::FeatureModelLocator::getInstance()->shows = shows;
    notice->setData(rt::Value(rt::make<game::vo::item::ItemFragmentVO>()));
    // Without this the last checks would prove little: a notice that was never up would count as
    // closed by the battle.
    ASSERT_TRUE(notice->isShow());
    bool ended = false;
    // The same report a second time now starts the battle. The false and the true arrive in the
    // module as update() and isTipResult(), and the lambda as callFun(), all checked after the
    // load.
    game::module::fight::showFight(rt::Value(rt::as<rt::Object>(report)), u"", [&] { ended = true; }, false, true);
    EXPECT_TRUE(ui->loading);
    // The three libraries came with the preload and are not queued again, yet the bar is up and
    // the switch still waits for finish().
    EXPECT_TRUE(fightLibs().empty()) << "preloaded";
    queue->finish();
    auto fight = m::fight::Fight::instance();
    EXPECT_EQ(rt::as<rt::Object>(mgr->iFight()).get(), rt::as<rt::Object>(fight).get());
    EXPECT_EQ(mainVO()->nowScene(), static_cast<std::int32_t>(SceneName::FIGHT));
    EXPECT_FALSE(mgr->background()) << "the background goes with the battle";
    EXPECT_FALSE(ui->loading);
    EXPECT_FALSE(fight->update());
    EXPECT_TRUE(fight->isTipResult());
    EXPECT_EQ(fight->report().as<game::vo::battle::BattleReportVO>().get(), report.get());
    ASSERT_TRUE(fight->callFun());
    // The first pair of parentheses fetches the stored callback, the second runs it. That ended
    // turns true shows it is the lambda passed to showFight.
    fight->callFun()();
    EXPECT_TRUE(ended);
    EXPECT_FALSE(notice->isShow()) << "the battle's start closes the fragment notice";
    // Closing the notice also lets go of the fragment it was given, so nothing is left to be shown
    // after the battle.
    EXPECT_TRUE(notice->held().isNull());
}

TEST_F(UIManagerFeatureOpenersTest, TheGuideAndItsCompanions) {
    // Has to be defined before the guide opens, because its arrow is built from this clip for the
    // step's arrowType 1. Without an arrow the visibility checks below would have nothing to work
    // on.
    defineSymbols(R"([{"name": "guide.Arrow1", "kind": "MovieClip"}])", "guideView");
    mgr->hideGuide();  // nothing to hide yet
    auto step = rt::make<game::vo::guide::GuidePositionVO>();
    step->arrowType = 1;
    step->arrow = 4;
    game::module::guide::showGuide(step, u"test");
    EXPECT_EQ(takeQueued(), (std::vector<std::string>{"guideView", "guide"}));
    EXPECT_TRUE(ui->loading);
    queue->finish();
    EXPECT_FALSE(ui->loading);
    auto guide = m::guide::Guide::instance();
    EXPECT_EQ(guide->parent().get(), ui->guideLayer.get());
    EXPECT_EQ(guide->guidePositionVO().get(), step.get());
    auto arrow = guide->guideArrow();
    ASSERT_TRUE(arrow);
    // Works on the arrow's visibility and leaves the guide itself on its layer, so the second call
    // can bring the arrow back without a new showGuide.
    game::module::guide::showOrHideGuideByVisible(false);
    EXPECT_FALSE(arrow->visible());
    EXPECT_EQ(guide->parent().get(), ui->guideLayer.get()) << "the guide stays in place";
    game::module::guide::showOrHideGuideByVisible(true);
    EXPECT_TRUE(arrow->visible());
    // Loaded: shown within the call.
    game::module::guide::showGuide(step, u"again");
    EXPECT_TRUE(takeQueued().empty());
    EXPECT_FALSE(ui->loading);
}

// The new-ship notice loads its library through its row on the first showing, then plays its
// card once on the top layer (the card stops itself) and rests there until hidden.
TEST_F(UIManagerFeatureOpenersTest, TheNewShipCardLoadsOnceAndPlaysOnTheTopLayer) {
    using game::module::shipyard::ShowNewShipNotifyPanel;
    // The card's layers and holders, which the notice looks up as it builds the card.
    defineSymbols(R"([{"name": "NewShipNotifyMovie", "kind": "MovieClip", "frames": 6, "scripts": {"6": "stop"},
                       "bounds": [0, 0, 520, 420], "children": [
        {"name": "panelLayer", "type": "MovieClip", "children": [{"name": "panelLittleImg", "type": "MovieClip",
                                                                  "children": [{"name": "panelImg", "type": "MovieClip"}]}]},
        {"name": "titleLayer", "type": "MovieClip", "children": [{"name": "titleMc", "type": "MovieClip"}]},
        {"name": "rareLayer", "type": "MovieClip", "children": [{"name": "rareTitleText", "type": "MovieClip"},
            {"name": "rare1", "type": "MovieClip"}, {"name": "rare2", "type": "MovieClip"}, {"name": "rare3", "type": "MovieClip"},
            {"name": "rare4", "type": "MovieClip"}, {"name": "rare5", "type": "MovieClip"}]},
        {"name": "introductionLayer", "type": "MovieClip", "children": [{"name": "introductionTextMc", "type": "MovieClip"}]},
        {"name": "skillLayer", "type": "MovieClip", "children": [{"name": "skillMc", "type": "MovieClip"}]},
        {"name": "spaceLayer", "type": "MovieClip", "children": [{"name": "sailorMc", "type": "MovieClip"},
            {"name": "supplyMc", "type": "MovieClip"}, {"name": "cargoMc", "type": "MovieClip"}, {"name": "paocangMc", "type": "MovieClip"}]},
        {"name": "shipLayer", "type": "MovieClip", "children": [{"name": "shipImg", "type": "MovieClip"}]},
        {"name": "btnLayer", "type": "MovieClip", "children": [{"name": "btnMc", "type": "MovieClip"}]}]}])",
                  "newShip");
    setStageSize(1000, 600);
    // (The HUD's gated buttons may have put the unlock movies' guide line there already.)
    const std::int32_t before = ui->topLayer->numChildren();
    auto notice = ShowNewShipNotifyPanel::getInstance();
    notice->showNewShipPanel(nullptr);
    EXPECT_EQ(takeRows(), (std::vector<std::string>{"newShip|newShip|assets/swf/NewShip.swf|class|1"}));
    queue->finish();
    EXPECT_FALSE(ui->loading);
    advance(40);  // the deferred start, on the next turn
    // Asserted before the layer is indexed: exactly one new child makes before a valid index, and
    // the child there the card.
    ASSERT_EQ(ui->topLayer->numChildren(), before + 1);
    auto clip = rt::as<rt::MovieClip>(ui->topLayer->getChildAt(before));
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip, notice->movie());
    // Centred on the game stage: if that were 1000 by 600, the 520 by 420 card would sit at 240,
    // 90. The size is asked for and not written out, so the check follows whatever the game makes
    // of the stage size set above.
    EXPECT_EQ(clip->x(), (CommonNew::gameStageWidth() - 520) / 2);
    EXPECT_EQ(clip->y(), (CommonNew::gameStageHeight() - 420) / 2);
    std::vector<int> frames;
    // Ten steps for six frames leave time to reach frame 6, whose script stops the clip, and to
    // start over if it did not stop. A restart would put a smaller number after a larger one and
    // break the sorted order checked below.
    for (int i = 0; i < 10; ++i) {
        advance(40);
        frames.push_back(clip->currentFrame());
    }
    EXPECT_EQ(frames.back(), 6);
    EXPECT_TRUE(std::is_sorted(frames.begin(), frames.end())) << "it does not loop";
    EXPECT_FALSE(clip->isPlaying());
    // Hiding turns off the card's visibility and leaves it on the layer, so the next showing can
    // use the same clip again instead of building a new one.
    notice->hideNewShipPanel();
    EXPECT_FALSE(clip->visible());
    EXPECT_EQ(clip->parent().get(), ui->topLayer.get());
    // Shown again: nothing loads, the same card from frame 1.
    notice->showNewShipPanel(nullptr);
    EXPECT_TRUE(takeQueued().empty());
    EXPECT_FALSE(clip->visible()) << "reset until the deferred start";
    advance(40);
    // The last child is drawn over the others, so this checks that the card lies on top of
    // whatever else the layer holds, and that it is still the same clip.
    EXPECT_EQ(ui->topLayer->getChildAt(ui->topLayer->numChildren() - 1).get(), clip.get());
    EXPECT_TRUE(clip->visible());
    // The card had been left on frame 6, so any smaller number proves that it was rewound, without
    // tying the test to the exact frame reached after 40 ms.
    EXPECT_LT(clip->currentFrame(), 6);
}

// Every accessor is null right after the manager was made.
TEST_F(UIManagerFeatureOpenersTest, EveryModuleAccessorStartsNull) {
    // Goes through the interface, as the manager's users do. The reference is const, so the
    // accessors must stay const for this to compile.
    const game::common::interfaces::IUIManager& i = *mgr;
    // The accessors return references of different types, so the double negation reduces each to
    // whether it is set, and one list can hold them all. A new accessor has to be added here by
    // hand.
    const std::vector<std::pair<const char*, bool>> accessors{
        {"iMainHarbor", !!i.iMainHarbor()}, {"iMainCity", !!i.iMainCity()},   {"iStory", !!i.iStory()},
        {"iNavigate", !!i.iNavigate()},     {"getDiscover", !!i.getDiscover()}, {"getGuild", !!i.getGuild()},
        {"getTask", !!i.getTask()},         {"getPeeragesUpdatePanel", !!i.getPeeragesUpdatePanel()},
        {"iSkills", !!i.iSkills()},         {"iFight", !!i.iFight()},         {"iAssistent", !!i.iAssistent()},
        {"getUncharted", !!i.getUncharted()}, {"getCorsair", !!i.getCorsair()}, {"iShipYard", !!i.iShipYard()},
        {"iItem", !!i.iItem()},             {"iInformation", !!i.iInformation()}, {"iChurch", !!i.iChurch()},
        {"iCorps", !!i.iCorps()},           {"iPartner", !!i.iPartner()},     {"iFleet", !!i.iFleet()},
        {"iGovernor", !!i.iGovernor()},     {"iWar", !!i.iWar()},             {"iKuafuShop", !!i.iKuafuShop()}};
    // All the checks share this line, so the name in the message is what tells which accessor was
    // set.
    for (const auto& [name, set] : accessors) EXPECT_FALSE(set) << name;
}

}  // namespace tests::featureOpeners
