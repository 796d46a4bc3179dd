// The server selection panel through real input on the launcher's library: paging, the store
// on pick and on back, the user name, the region lists of debug and release runs, the selected
// entry's format, the selection's fallbacks, the submit, and its lifetime.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/app/AppSelectSeviceBg.h"
#include "game/app/AppSelectSevicePanel.h"
#include "game/common/AppConfig.h"
#include "game/common/CommonNew.h"
#include "game/mvc/control/MvcEvent.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/utils/HashMap.h"
#include "game/vo/RecommendSimpleVO.h"
#include "game/vo/RegionalSimpleVO.h"
#include "game/vo/ServerSimpleVO.h"
#include "rt/Array.h"
#include "rt/DynObject.h"
#include "rt/InputDriver.h"
#include "rt/MovieClip.h"
#include "rt/Stage.h"
#include "rt/TextField.h"
#include "rt/TextFormat.h"
#include "support/Json.h"
#include "support/SourceDir.h"
#include "support/SymbolFixture.h"

namespace {

using game::app::AppSelectSevicePanel;
using game::common::AppConfig;
using game::common::CommonNew;

// Prefix of the dotted paths given to the input driver; click() appends the part inside the panel,
// such as loginSp.seviceinfo.
constexpr const char16_t* kPanel = u"appSelectSevicePanel.";

// One region of the list: id, language, test flag and its servers (ids from first, of a type).
struct RegionRow {
    std::uint32_t id;
    const char* language;
    // Marks a test region; "en" regions with this flag turn up in the language list of a debug
    // run.
    int isTest;
    int servers;
    std::uint32_t first;
    // The tests use 1 for an ordinary server and 2 for one without login, which shows the user
    // name field and isn't selected from the store in a release run.
    std::uint32_t type;
};

// Tests follow one order: fill the lists, optionally write a stored choice, then build the panel,
// whose starting selection comes from both. The lists and the store live outside the panel, so
// they carry over from one panel to the next within a test.
class AppSelectSevicePanelTest : public SymbolFixture {
protected:
    void SetUp() override {
        SymbolFixture::SetUp();
        defineFile(testsupport::bundledContent() / "AppMain.swf", "AppMain");
        CommonNew::setLanguage(u"en");
        // The configured stage size and the real one below are kept equal, so change them
        // together.
        AppConfig::APP_STAGE_WIDTH() = 1136;
        AppConfig::APP_STAGE_HEIGHT() = 640;
        rt::Stage::getInstance()->setStageSize(1136, 640);
    }
    void TearDown() override {
        // The panel leaves the stage and loses its last fixture reference before the base class
        // takes down what it was built on.
        if (panel_ && panel_->parent()) panel_->parent()->removeChild(panel_);
        panel_ = nullptr;
        SymbolFixture::TearDown();
    }

    static void lists(const std::vector<RegionRow>& regions, const std::string& recommends = "[]") {
        AppConfig::regionalList() = rt::make<game::utils::HashMap>();
        for (const RegionRow& r : regions) {
            std::string servers;
            for (int i = 0; i < r.servers; ++i)
                servers += (i ? "," : "") + std::string(R"({"serverID":)") + std::to_string(r.first + i) +
                           R"(,"serverName":"S)" + std::to_string(r.first + i) + R"(","type":)" + std::to_string(r.type) +
                           R"(,"serverURL":"http://game/)" + std::to_string(r.first + i) + R"(/"})";
            const std::string text = R"({"regionalID":)" + std::to_string(r.id) + R"(,"regionalName":"R)" +
                                     std::to_string(r.id) + R"(","language":")" + r.language + R"(","isTest":)" +
                                     std::to_string(r.isTest) + R"(,"serviceList":[)" + servers + "]}";
            AppConfig::regionalList()->add(rt::Value(game::vo::RegionalSimpleVO::getInstanceByObject(testsupport::json(text))));
        }
        AppConfig::recommendList() = rt::make<game::utils::HashMap>();
        // recommends has to be a JSON array, as the result is used without a check; the default
        // "[]" gives an empty list of recommendations.
        auto recs = testsupport::json(recommends).as<rt::Array>();
        for (const rt::Value& v : recs->items())
            AppConfig::recommendList()->add(rt::Value(game::vo::RecommendSimpleVO::getInstanceByObject(v)));
    }
    // Writes a choice in the nesting the panel stores itself: an id inside a region object, an id
    // inside a server object, and the user name beside them. Call it before panel(), so the new
    // panel finds it.
    static void store(std::uint32_t region, std::uint32_t server, const char16_t* user = u"") {
        auto record = rt::make<rt::DynObject>();
        auto r = rt::make<rt::DynObject>();
        r->set(u"regionalID", region);
        auto s = rt::make<rt::DynObject>();
        s->set(u"serverID", server);
        record->set(u"RegionalSimpleVO", rt::Value(r));
        record->set(u"ServerSimpleVO", rt::Value(s));
        record->set(u"UserName", user);
        AppSelectSevicePanel::sharedObjectWhrite(u"selectedBigArea", rt::Value(record));
    }
    static std::uint32_t storedServer() {
        return rt::toUint32(rt::getProperty(rt::getProperty(AppConfig::sharedObjectRead(u"selectedBigArea"), u"ServerSimpleVO"),
                                            u"serverID"));
    }
    // Builds a fresh panel on the stage and restarts the submit count. Assigning panel_ drops just
    // the fixture's reference, so a test that builds several panels takes the old one off the
    // stage first.
    const rt::Ref<AppSelectSevicePanel>& panel() {
        panel_ = rt::make<AppSelectSevicePanel>();
        rt::Stage::getInstance()->addChild(panel_);
        submits = 0;
        panel_->addEventListener(AppSelectSevicePanel::SUMIT_CLICK, [this](rt::Event&) { ++submits; });
        return panel_;
    }
    static void click(const char16_t* path) { rt::Stage::getInstance()->input().clickOn(rt::String(kPanel) + path); }
    // The index runs over the whole list, across pages, and at() throws for an entry that isn't
    // there.
    void clickEntry(std::size_t i) { rt::Stage::getInstance()->input().clickOn(*panel_->entries().at(i)); }
    // Order is left, then right, matching the pairs in the page table.
    std::vector<bool> pageButtons() const { return {panel_->leftBtn()->visible(), panel_->rightBtn()->visible()}; }

    rt::Ref<AppSelectSevicePanel> panel_;
    int submits = 0;
};

// With six entries to a page, 6 servers need one page, 7 need two and 18 need three. A button
// shows when there is a page on its side, so a single page shows neither.
TEST_F(AppSelectSevicePanelTest, PagesOfSixAndTheirButtons) {
    struct Row {
        int servers;
        std::vector<const char16_t*> turns;  // "r", "l"; "R" a right turn within the tween of the last
        int page;
        std::vector<bool> buttons;  // left, right
    } rows[] = {
        {6, {}, 1, {false, false}},
        {7, {}, 1, {false, true}},
        {18, {u"r", u"r", u"l"}, 2, {true, true}},
        {18, {u"r", u"r", u"l", u"l"}, 1, {false, true}},
        {18, {u"r", u"R"}, 2, {true, true}},
        {18, {u"r", u"r"}, 3, {true, false}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.servers << " servers, " << row.turns.size() << " turns");
        lists({{1, "en", 0, row.servers, 1, 1}}, R"([{"regionalID":1,"serverID":1,"language":"en"}])");
        if (panel_) rt::Stage::getInstance()->removeChild(panel_);
        panel();
        click(u"loginSp.seviceinfo");
        ASSERT_EQ(panel_->entries().size(), static_cast<std::size_t>(row.servers));
        // The expected position is worked out alongside the clicks: a right turn takes one
        // TURN_STEP off, a left turn adds it back. For r, r, l the list ends one step left of
        // LIST_X, on page 2.
        double x = AppSelectSevicePanel::LIST_X;
        for (const char16_t* t : row.turns) {
            const rt::String turn(t);
            // Lets the previous turn finish before the next click. "R" skips this wait, so its
            // click falls into the running tween and must be ignored: r, R ends on page 2, not 3,
            // and x moves by one step.
            if (turn != u"R") advance(600);
            click(turn == u"l" ? u"seviceAraSp.leftbtn" : u"seviceAraSp.rightbtn");
            if (turn == u"r") x -= AppSelectSevicePanel::TURN_STEP;
            if (turn == u"l") x += AppSelectSevicePanel::TURN_STEP;
        }
        // The last turn has to end before page, position and lock are read; the lock is released
        // by then.
        advance(600);
        EXPECT_EQ(panel_->pageNum(), row.page);
        EXPECT_EQ(pageButtons(), row.buttons);
        EXPECT_DOUBLE_EQ(panel_->listCentent()->x(), x);
        EXPECT_FALSE(panel_->locked());
    }
    // Entry 7 (page 2, first column, first row) lies one page to the right.
    EXPECT_EQ(panel_->entries()[6]->x(), 43 + AppSelectSevicePanel::PAGE_WIDTH);
    // Index 5 is the last entry of the first page: third row at 78 + 2 * 77 = 232, second column
    // at 43 + 300 = 343.
    EXPECT_EQ(panel_->entries()[5]->y(), 78 + 2 * 77);
    EXPECT_EQ(panel_->entries()[5]->x(), 43 + 300);
}

// Follows the stored record through a pick and through browsing that is abandoned. Region 1 holds
// servers 1 to 3, region 2 holds 10 and 11.
TEST_F(AppSelectSevicePanelTest, TheStoreIsWrittenOnPickAndOnBack) {
    lists({{1, "en", 0, 3, 1, 1}, {2, "en", 0, 2, 10, 1}}, R"([{"regionalID":1,"serverID":1,"language":"en"}])");
    panel();
    // The recommendation already selects server 1 here, but a selection the player didn't make is
    // not written to the store.
    EXPECT_TRUE(AppConfig::sharedObjectRead(u"selectedBigArea").isNull());
    click(u"loginSp.seviceinfo");
    clickEntry(2);  // server 3: stored before any submit
    EXPECT_EQ(storedServer(), 3u);
    EXPECT_EQ(panel_->seviceText(), u"S3");
    EXPECT_TRUE(panel_->loginSp()->visible());
    EXPECT_EQ(submits, 0);

    // Browsing another region and going back writes the stored choice back and keeps the
    // selection with it.
    click(u"loginSp.seviceinfo");
    click(u"seviceAraSp.showAll");
    clickEntry(1);  // region 2: its servers
    // Browsing changes the selected region at once, although the store still names region 1. That
    // is the gap the back button has to close.
    EXPECT_EQ(panel_->selectregionalID, 2u);
    click(u"seviceAraSp.closeBtn");
    EXPECT_EQ(storedServer(), 3u);
    EXPECT_EQ(panel_->selectregionalID, 1u);
    EXPECT_EQ(panel_->selectSevicID, 3u);
    EXPECT_TRUE(panel_->canSubmit());
    click(u"loginSp.loginbtn_en");
    EXPECT_EQ(submits, 1);
    EXPECT_EQ(AppConfig::appServerURL(), u"http://game/3/");
}

TEST_F(AppSelectSevicePanelTest, TheUserNameOfAServerWithoutLogin) {
    // Needed because server 50 is of type 2 in a test region; a release run would not select such
    // a server.
    CommonNew::debug() = true;
    lists({{5, "en", 1, 1, 50, 2}}, R"([{"regionalID":5,"serverID":50,"language":"en"}])");
    store(5, 50, u"stored");
    panel();
    auto field = rt::as<rt::TextField>(rt::Stage::getInstance()->input().find(rt::String(kPanel) + u"loginSp.userNameInput.username"));
    ASSERT_TRUE(field);
    EXPECT_TRUE(panel_->userNameInput()->visible());
    EXPECT_EQ(field->text(), u"stored");
    click(u"loginSp.userNameInput.username");
    field->setText(u"");
    // The click gives the field the focus, the empty text removes the stored name, and the closing
    // \r stands for the Enter key.
    rt::Stage::getInstance()->input().type(u"ann\r");
    EXPECT_EQ(rt::toString(panel_->whriteObj()->get(u"UserName")), u"ann");
    // Cleared before the submit: the stored name stays.
    field->setText(u"");
    // The text was set from code, so the change event is sent by hand to let the panel notice the
    // empty field.
    field->dispatchEvent(rt::make<rt::Event>(rt::Event::CHANGE));
    click(u"loginSp.loginbtn_en");
    EXPECT_EQ(submits, 1);
    // The name submitted is the one stored before the panel was built, not the "ann" typed in
    // between.
    EXPECT_EQ(AppConfig::appUserName(), u"stored");
    EXPECT_TRUE(AppConfig::isTestServer());
}

// Builds one panel for a release run and one for a debug run over the same three regions. Showing
// all lists three in both; the language button appears in the debug run alone and lists the two
// "en" regions, leaving out region 3.
TEST_F(AppSelectSevicePanelTest, RegionListsOfDebugAndReleaseRuns) {
    struct Row {
        bool debug;
        std::size_t ofLanguage;
        bool regionButton;
    } rows[] = {{false, 1, false}, {true, 2, true}};
    std::vector<std::string> posted;
    auto channel = game::mvc::control::MvcEventDispatcher::getInstance(u"AppMain");
    channel->addEventListener(AppSelectSevicePanel::SHOW_FB_BTN, [&](rt::Event& e) { posted.push_back(e.type().toUtf8()); });
    for (const Row& row : rows) {
        SCOPED_TRACE(row.debug);
        // The flag is set before the lists and the panel are built, so the new panel starts in the
        // right kind of run.
        CommonNew::debug() = row.debug;
        lists({{1, "en", 0, 1, 1, 1}, {2, "en", 1, 1, 20, 2}, {3, "zh_cn", 0, 1, 30, 1}},
              R"([{"regionalID":1,"serverID":1,"language":"en"}])");
        if (panel_) rt::Stage::getInstance()->removeChild(panel_);
        panel();
        EXPECT_EQ(panel_->selectAreaBtn()->visible(), row.regionButton);
        click(u"loginSp.seviceinfo");
        click(u"seviceAraSp.showAll");
        EXPECT_EQ(panel_->entries().size(), 3u);  // every region, test and other languages included
        if (!row.regionButton) continue;
        advance(600);
        click(u"seviceAraSp.selectAraeBtn");
        EXPECT_EQ(panel_->entries().size(), row.ofLanguage);
        clickEntry(1);  // the test region: its server without login is listed in a debug run
        ASSERT_EQ(panel_->entries().size(), 1u);
        // The test region's single server, 20, is of type 2, so picking it also brings up the user
        // name field.
        clickEntry(0);
        EXPECT_EQ(panel_->selectSevicID, 20u);
        EXPECT_TRUE(panel_->userNameInput()->visible());
    }
    // Counted over the whole loop: two panels were built and two events arrived.
    EXPECT_EQ(posted.size(), 2u);
}

// The recommendation makes server 2 the starting selection, which is index 1 in the list.
TEST_F(AppSelectSevicePanelTest, TheSelectedEntryIsInOrangeBold) {
    lists({{1, "en", 0, 3, 1, 1}}, R"([{"regionalID":1,"serverID":2,"language":"en"}])");
    panel();
    click(u"loginSp.seviceinfo");
    ASSERT_EQ(panel_->entries().size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        auto text = rt::as<rt::TextField>(panel_->entries()[i]->getChildByName(u"seviceTxt"));
        ASSERT_TRUE(text);
        auto format = text->getTextFormat();
        const bool selected = i == 1;
        // Both sides are truth values, so one line covers both cases: the selected entry must have
        // exactly this colour, and the others may have another colour or none set.
        EXPECT_EQ(format->color == std::optional<std::uint32_t>(0xFF3300), selected) << i;
        EXPECT_EQ(format->bold == std::optional<bool>(true), selected) << i;
    }
}

// The order under test is the stored choice, then the recommendation for the current language,
// then the first listed server. A candidate counts just when the lists still hold it and this kind
// of run may use it; otherwise the next one is tried.
TEST_F(AppSelectSevicePanelTest, TheSelectionFallsBackToAListedServer) {
    struct Row {
        const char* name;
        const char* fuid;
        bool stored;
        // Used when stored is true; rows without a stored choice leave both at 0.
        std::uint32_t storedRegion, storedServer;
        const char* recommends;
        std::uint32_t region, server;
        bool canSubmit;
    } rows[] = {
        {"the stored choice", "test", true, 2, 21, R"([{"regionalID":1,"serverID":1,"language":"en"}])", 2, 21, true},
        {"a stored server no longer listed: the recommendation", "test", true, 2, 99,
         R"([{"regionalID":1,"serverID":2,"language":"en"}])", 1, 2, true},
        {"a stored region no longer listed: the recommendation", "test", true, 9, 1,
         R"([{"regionalID":1,"serverID":2,"language":"en"}])", 1, 2, true},
        {"a stored server without login in a release run", "test", true, 4, 40,
         R"([{"regionalID":1,"serverID":1,"language":"en"}])", 1, 1, true},
        {"no recommendation for the language: the first listed server", "test", false, 0, 0,
         R"([{"regionalID":1,"serverID":1,"language":"zh_cn"}])", 1, 1, true},
        {"a recommendation no longer listed: the first listed server", "test", false, 0, 0,
         R"([{"regionalID":7,"serverID":7,"language":"en"}])", 1, 1, true},
        {"appleTw with region 17: no server until one is picked", "appleTw", false, 0, 0,
         R"([{"regionalID":1,"serverID":1,"language":"en"}])", 17, 0, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CommonNew::FUID() = rt::String::fromUtf8(row.fuid);
        // Region 1 has servers 1 and 2, region 2 has 20 and 21, region 4 is a test region with
        // server 40 of type 2, and region 17 has server 170. Thus 99, region 9 and region 7 in the
        // table are not listed.
        lists({{1, "en", 0, 2, 1, 1}, {2, "en", 0, 2, 20, 1}, {4, "en", 1, 1, 40, 2}, {17, "en", 0, 1, 170, 1}},
              row.recommends);
        // Without a stored choice the record is overwritten with null; otherwise the one from the
        // row before would still decide the selection.
        if (row.stored) store(row.storedRegion, row.storedServer);
        else AppSelectSevicePanel::sharedObjectWhrite(u"selectedBigArea", rt::null);
        if (panel_) rt::Stage::getInstance()->removeChild(panel_);
        panel();
        EXPECT_EQ(panel_->selectregionalID, row.region);
        // Zero stands for no server: the last row has region 17 selected but nothing chosen in it.
        EXPECT_EQ(panel_->selectSevicID, row.server);
        EXPECT_EQ(panel_->canSubmit(), row.canSubmit);
        EXPECT_EQ(panel_->loginBtn()->mouseEnabled(), row.canSubmit);
        // The login button: a submit only with a listed server.
        rt::Stage::getInstance()->input().click(panel_->loginBtn()->x() + 10, panel_->loginBtn()->y() + 10);
        if (!row.canSubmit) {
            EXPECT_EQ(submits, 0);
            EXPECT_EQ(panel_->seviceText(), u"");
            // Region 17 is already selected, so opening the list shows its one server, and picking
            // entry 0 is enough to allow the submit.
            click(u"loginSp.seviceinfo");  // picking region 17's server enables it
            clickEntry(0);
            EXPECT_TRUE(panel_->canSubmit());
            click(u"loginSp.loginbtn_en");
            EXPECT_EQ(submits, 1);
        }
    }
}

// Saving and submitting are separate: SAVE_SERVER makes the panel copy the selected server to
// AppConfig, write the store and answer with an event, while no submit is raised until the button
// is clicked.
TEST_F(AppSelectSevicePanelTest, TheSubmitCopiesTheServerAndSaveServerAnswers) {
    lists({{1, "en", 0, 1, 1, 1}}, R"([{"regionalID":1,"serverID":1,"language":"en"}])");
    std::vector<std::string> posted;
    auto channel = game::mvc::control::MvcEventDispatcher::getInstance(u"AppMain");
    channel->addEventListener(AppSelectSevicePanel::SAVE_SERVER_COMPLETE, [&](rt::Event& e) { posted.push_back(e.type().toUtf8()); });
    panel();
    // The results are read straight after this call, so the panel has to save and answer before
    // the dispatch returns.
    game::mvc::control::MvcEventDispatcher::dispatchEvent(
        u"AppMain", rt::make<game::mvc::control::MvcEvent>(AppSelectSevicePanel::SAVE_SERVER, rt::null));
    // The spelling is the event's real name; correcting it would part the panel from listeners
    // that use this text.
    EXPECT_EQ(posted, std::vector<std::string>{"save_Servre_complete"});
    EXPECT_EQ(submits, 0);
    EXPECT_EQ(AppConfig::appServerURL(), u"http://game/1/");
    EXPECT_EQ(storedServer(), 1u);
    EXPECT_FALSE(AppConfig::isTestServer());
    click(u"loginSp.loginbtn_en");
    EXPECT_EQ(submits, 1);

    // After the login the boxes hide and the logo stays where it was on screen.
    auto logo = panel_->loginSp()->getChildByName(u"logo");
    // The logo moves from loginSp to the panel, so its local position may change. Comparing points
    // on the stage is what shows that it hasn't moved for the player.
    const rt::Point before = logo->localToGlobal(rt::Point(0, 0));
    panel_->hideSelectPanel();
    EXPECT_FALSE(panel_->loginSp()->visible());
    // The cast brings both pointers to the same base type before they are compared.
    EXPECT_EQ(logo->parent().get(), static_cast<rt::DisplayObjectContainer*>(panel_.get()));
    const rt::Point after = logo->localToGlobal(rt::Point(0, 0));
    EXPECT_DOUBLE_EQ(after.x, before.x);
    EXPECT_DOUBLE_EQ(after.y, before.y);
}

// Two tiles of equal width follow each other to the left, and the one that leaves the screen is
// put behind the other.
TEST_F(AppSelectSevicePanelTest, TheBackgroundScrollsOnlyOnTheStage) {
    lists({{1, "en", 0, 1, 1, 1}}, R"([{"regionalID":1,"serverID":1,"language":"en"}])");
    panel();
    auto bg = panel_->bgmc();
    ASSERT_TRUE(bg->bg1());
    const double w = bg->bg1()->width();
    EXPECT_EQ(bg->bg2()->x(), w);
    // Ten pulses move the tiles by 20, so one pulse is 2 units.
    pulses(10);
    EXPECT_EQ(bg->bg1()->x(), -20);
    EXPECT_EQ(bg->bg2()->x(), w - 20);
    // Together with the ten before, this makes w / 2 + 1 pulses. With a width of 1136 that is 569
    // pulses and 1138 units, just past the full width at which the first tile is out of sight.
    pulses(static_cast<int>(w / 2) - 10 + 1);  // the first tile has left the screen: behind the second
    EXPECT_EQ(bg->bg1()->x(), bg->bg2()->x() + w);
    rt::Stage::getInstance()->removeChild(panel_);
    const double x = bg->bg2()->x();
    // Five pulses would have moved the tile by 10; off the stage it must stay where it was. bg
    // keeps the background alive for this check.
    pulses(5);
    EXPECT_EQ(bg->bg2()->x(), x);
}

// Twelve servers make two pages, so the right button is there to start a turn that the panel
// doesn't live to finish.
TEST_F(AppSelectSevicePanelTest, GoneDuringAPageTurnLeavesNothingBehind) {
    lists({{1, "en", 0, 12, 1, 1}}, R"([{"regionalID":1,"serverID":1,"language":"en"}])");
    panel();
    click(u"loginSp.seviceinfo");
    click(u"seviceAraSp.rightbtn");
    EXPECT_TRUE(panel_->locked());
    std::weak_ptr<AppSelectSevicePanel> weak = panel_.shared();
    rt::Stage::getInstance()->removeChild(panel_);
    panel_ = nullptr;
    // Checked before any time passes: neither the running tween nor a listener may hold a strong
    // reference to the panel.
    EXPECT_TRUE(weak.expired());
    // Runs past the point where the turn would have ended, in case something still tries to move
    // the list.
    advance(600);
    // The same event that a live panel answers with a save; here it must find no listener, which
    // the last check confirms.
    game::mvc::control::MvcEventDispatcher::dispatchEvent(
        u"AppMain", rt::make<game::mvc::control::MvcEvent>(AppSelectSevicePanel::SAVE_SERVER, rt::null));
    EXPECT_FALSE(game::mvc::control::MvcEventDispatcher::getInstance(u"AppMain")->hasEventListener(
        AppSelectSevicePanel::SAVE_SERVER));
}

}  // namespace
