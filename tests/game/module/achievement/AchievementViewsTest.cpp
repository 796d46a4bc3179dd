// The achievements window on the bundled Achievement.xml: the tabs' sort and sub-class choice, an
// empty sub-class, a choice before the first reply, the completion notice's sub-class, page and
// highlight, rows without a tip; the rows' pictures, colours, stars, progress and title choice;
// the ranks kept per achievement while a tab is shown; the rank rows' texts; the window's tabs and
// its back button. The tabs' requests are recorded on the channel and go no further: the tests set
// the model.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../WindowFixture.h"
#include "game/common/Constants.h"
#include "game/common/WindowName.h"
#include "game/common/UIManager.h"
#include "game/components/RadioButton.h"
#include "game/components/TextLink.h"
#include "game/components/GameLoader.h"
#include "game/components/velmarComponents/List.h"
#include "game/display/GameTextField.h"
#include "game/events/achievement/GetAchievementEvent.h"
#include "game/events/achievement/GetAchievementRankEvent.h"
#include "game/events/achievement/SetAchievementTitleEvent.h"
#include "game/model/MainModelLocator.h"
#include "game/model/TaskModelLocator.h"
#include "game/module/achievement/Achievement.h"
#include "game/module/achievement/AchievementRadio.h"
#include "game/module/achievement/AchievementRank.h"
#include "game/module/achievement/AchievementRankItem.h"
#include "game/module/achievement/EquipAchievementItem.h"
#include "game/module/achievement/EquipAchievementTab.h"
#include "game/module/achievement/finding/FindingTab.h"
#include "game/module/gameUI/ItemTipPanel.h"
#include "game/module/gameUI/StartNumberScript.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/ui/Page1.h"
#include "game/utils/GameFormat.h"
#include "game/utils/HashMap.h"
#include "game/utils/ImgUrlUtil.h"
#include "game/utils/SystemManager.h"
#include "game/vo/achievement/AchievementManageVO.h"
#include "game/vo/achievement/AchievementRankVO.h"
#include "game/vo/achievement/AchievementVO.h"
#include "game/vo/item/ItemBasicVO.h"
#include "game/vo/item/ItemRadioSimpleVO.h"
#include "game/components/Button.h"
#include "rt/MouseEvent.h"
#include "rt/SimpleButton.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "rt/Date.h"
#include "rt/DynObject.h"
#include "rt/InputDriver.h"
#include "rt/Stage.h"
#include "rt/XML.h"
#include "support/Json.h"
#include "support/SourceDir.h"
#include "support/TempDir.h"
#include "support/SymbolFixture.h"
#include "game/vo/achievement/AchievementTables.h"

namespace {

using game::common::Constants;
using game::common::WindowName;
using game::module::achievement::Achievement;
using game::module::achievement::AchievementRadio;
using game::module::achievement::AchievementRankItem;
using game::module::achievement::EquipAchievementItem;
using game::module::achievement::EquipAchievementTab;
using game::utils::HashMap;
using game::vo::achievement::AchievementManageVO;
using game::vo::achievement::AchievementVO;
namespace ev = game::events::achievement;

// Drives the achievements window and its parts through the model and simulated clicks. A typical
// test opens a tab with openOn, hands the model a reply built by list and entry, and then reads
// the rows as an id string from shown and the requests as strings from sent. Opening comes first,
// because the tabs react to lists set on the model while they are open. Other tests place a single
// row or the rank view on the screen without the window. The listeners, the window and the
// recorded requests belong to one test and are set up afresh for the next.
class AchievementViewsTest : public WindowFixture {
protected:
    // The base set-up runs first because it provides the skins, styles and screen the window is
    // built on. The layout document, texts and tables follow, all before a test first asks for the
    // window.
    void SetUp() override {
        WindowFixture::SetUp();
        using game::module::feature::FeatureName;
        open({FeatureName::EQUIP_ACHIEVE, FeatureName::ACHIEVE_TITLE, FeatureName::MAIL_MIRACLES}, {});
        defineContentLibrary("assets/swf/AchievementView.swf", "AchievementView");
        Constants::UIC_ACHIEVEMENT() = testsupport::bundledUiConfig("Achievement.xml");
        // The first place takes the achievement's name and the second its progress, which is how a
        // row comes to read "Storm rider (3/10)".
        setText("201330", "{0} ({1})");
        setText("201305", "First");
        setText("201306", "Fastest");
        achievementtest::Tables::installTables();
        testsupport::defineSymbols(R"([{"name": "church.itemBackView", "kind": "Sprite"},
            {"name": "church.{GreenView,WhiteView}", "kind": "MovieClip", "children": [{"name": "mc1", "type": "MovieClip"}]}])",
                                   "achievementTest");
        // The three listeners share the key "sent" and this fixture as owner, which is what
        // TearDown uses to find them again. Stopping immediate propagation keeps the event from
        // listeners that come after these on the channel.
        auto& channel = *game::mvc::control::MvcEventDispatcher::getInstance(Constants::MN_ACHIEVEMENT);
        channel.addEventListener(ev::GetAchievementEvent::EVENT_ID, this, u"sent", [this](rt::Event& e) {
            sent.push_back("list " + static_cast<ev::GetAchievementEvent&>(e).category.toUtf8());
            e.stopImmediatePropagation();
        });
        channel.addEventListener(ev::GetAchievementRankEvent::EVENT_ID, this, u"sent", [this](rt::Event& e) {
            sent.push_back("rank " + std::to_string(static_cast<ev::GetAchievementRankEvent&>(e).task_id));
            e.stopImmediatePropagation();
        });
        // A title request carries the role's own task id, a string, while a rank request carries
        // the numeric task id. Achievement 1 therefore gives "title r1" but "rank 1".
        channel.addEventListener(ev::SetAchievementTitleEvent::EVENT_ID, this, u"sent", [this](rt::Event& e) {
            sent.push_back("title " + static_cast<ev::SetAchievementTitleEvent&>(e).role_task_id.toUtf8());
            e.stopImmediatePropagation();
        });
        // Some tests write tag_id straight into this role before opening a tab, so a role has to
        // be present from the start.
        auto role = rt::make<game::vo::main::RoleVO>();
        role->level = 30;
        main()->role(role);
    }
    // The channel is shared and outlives the fixture, while the listeners capture this. They are
    // removed before the base tears down, or a later request would call into a destroyed test.
    void TearDown() override {
        auto& channel = *game::mvc::control::MvcEventDispatcher::getInstance(Constants::MN_ACHIEVEMENT);
        for (const char16_t* id : {ev::GetAchievementEvent::EVENT_ID, ev::GetAchievementRankEvent::EVENT_ID,
                                   ev::SetAchievementTitleEvent::EVENT_ID})
            channel.removeEventListener(id, this, u"sent");
        WindowFixture::TearDown();
    }
    static const rt::Ref<game::vo::main::MainVO>& main() { return game::model::MainModelLocator::getInstance()->main; }
    static AchievementManageVO& model() { return *game::model::TaskModelLocator::getInstance()->achievementManageVO; }
    // A map of reply entries.
    static rt::Ref<HashMap> list(const std::string& entries) {
        // Entries go in one by one in the order of the JSON array, so a test decides the order in
        // which the tab receives them and can tell sorting from mere arrival order.
        auto map = rt::make<HashMap>();
        auto rows = testsupport::json(entries.c_str()).as<rt::Array>();
        for (const rt::Value& row : rows->items()) map->add(rt::Value(AchievementVO::getInstanceByObject(row)));
        return map;
    }
    // Builds one reply entry as JSON text. The extra part is raw members without a leading comma:
    // entry(2, "ACCEPT", "\"current\":3") gives
    // {"task_id":2,"role_task_id":"r2","status":"ACCEPT","current":3}.
    static std::string entry(int id, const char* status = "ACCEPT", const std::string& extra = "") {
        return "{\"task_id\":" + std::to_string(id) + ",\"role_task_id\":\"r" + std::to_string(id) + "\",\"status\":\"" +
               status + "\"" + (extra.empty() ? "" : "," + extra) + "}";
    }
    // Keeps the window in the fixture so a test can switch tabs afterwards, and returns the panel
    // in front as an achievement tab. The opening is given time to finish before the panel is
    // read.
    rt::Ref<EquipAchievementTab> openOn(const rt::String& tab) {
        window = Achievement::instance();
        ui->openWindow(window, tab);
        advance(1000);
        return rt::as<EquipAchievementTab>(window->panel());
    }
    // Joins the task ids of the rows in display order, such as "6,7", or gives "" when there are
    // none. It covers the current page, not the whole sub-class: with nine titles, page 2 reads
    // "308".
    static std::string shown(const EquipAchievementTab& tab) {
        std::string out;
        for (const auto& row : tab.rows())
            out += (out.empty() ? "" : ",") + std::to_string(row->achievement()->task_id);
        return out;
    }
    // The index is the radio's position in the list, counted from 0. A failed assertion here
    // leaves this helper but not the calling test, which goes on without the click.
    void chooseRadio(const EquipAchievementTab& tab, int index) {
        const auto radio = rt::as<AchievementRadio>(tab.radioList()->getChildAt(index));
        ASSERT_TRUE(radio);
        input().clickOn(*radio);
    }
    rt::Ref<Achievement> window;
    // Requests in the order they were sent. Tests clear it before a step to check exactly what
    // that step asks for, or look at the last entry when earlier requests do not matter.
    std::vector<std::string> sent;
};

TEST_F(AchievementViewsTest, TheWindowOpensItsTabsAndEachAsksForItsCategory) {
    const auto title = openOn(WindowName::ACHIEVEMENT_TITLE_TAB);
    ASSERT_TRUE(title);
    EXPECT_EQ(title, window->titleAchievementTab());
    EXPECT_EQ(title->name(), u"titleAchievementTab");
    // Comparing the whole vector also proves that opening sends a single request, with no second
    // one for another tab.
    EXPECT_EQ(sent, std::vector<std::string>{"list TITLE"});
    struct Case {
        const char16_t* tab;
        const char* request;
    };
    for (const Case& c : {Case{WindowName::ACHIEVEMENT_EQUIPMENT_TAB, "list EQUIP"}, Case{WindowName::ACHIEVEMENT_SHIP_TAB, "list SHIP"},
                          Case{WindowName::ACHIEVEMENT_OTHER_TAB, "list OTHER"}}) {
        // Cleared on each pass, so a switch must produce its own category and nothing else, not
        // even a repeat for the tab being left.
        sent.clear();
        window->panelName(c.tab);
        advance(1000);
        EXPECT_EQ(sent, std::vector<std::string>{c.request}) << rt::String(c.tab).toUtf8();
    }
    // The id is given to the window while another tab is in front, and the finding tab must
    // already hold it before it is shown.
    window->miracle_id(12);
    EXPECT_EQ(window->findingTab()->miracle_id(), 12u);
    EXPECT_FALSE(window->getReportBtn());
    sent.clear();
    window->panelName(WindowName::ACHIEVEMENT_FINDING_TAB);
    advance(1000);
    EXPECT_TRUE(sent.empty()) << "the catalogue asks for no achievements";

    // Returns to a tab visited earlier in the test, so the back button is tried on a panel that
    // has been hidden and shown again.
    window->panelName(WindowName::ACHIEVEMENT_SHIP_TAB);
    advance(1000);
    ASSERT_TRUE(window->shipAchievementTab()->backBtn);
    input().clickOn(*window->shipAchievementTab()->backBtn);
    advance(1000);
    EXPECT_FALSE(window->stage()) << "the back button closes the window";
}

TEST_F(AchievementViewsTest, ATabSortsItsSubClassAndFollowsTheChoice) {
    const auto ship = openOn(WindowName::ACHIEVEMENT_SHIP_TAB);
    ASSERT_TRUE(ship);
    EXPECT_EQ(shown(*ship), "") << "no list before the first reply";
    // Index 1 is chosen while there is no list. The choice has to survive until the reply, which
    // is then filtered by it.
    chooseRadio(*ship, 1);
    EXPECT_EQ(rt::toString(ship->selectRadio()->data), u"1") << "a choice before the reply changes the choice only";
    EXPECT_EQ(shown(*ship), "");
    // The reply arrives as 7, 5, 6. With choice 1 the tab keeps 6 and 7 and sorts them by name;
    // achievement 5 belongs to choice 0 and appears when that is clicked, without another reply.
    model().achievementListShip(list("[" + entry(7) + "," + entry(5) + "," + entry(6) + "]"));
    EXPECT_EQ(shown(*ship), "6,7") << "QA_SM with QA_X, by name";
    EXPECT_EQ(sent.back(), "rank 6") << "the first row is chosen and its ranks asked for";
    chooseRadio(*ship, 0);
    EXPECT_EQ(shown(*ship), "5");

    window->panelName(WindowName::ACHIEVEMENT_EQUIPMENT_TAB);
    advance(1000);
    const auto equip = window->itemAchievementTab();
    // Four entries go in and three come out: achievement 1 is a title and belongs to no row here.
    // Achievement 10 has no target in the tables, yet it is kept and sorts ahead of the others.
    model().achievementList(list("[" + entry(3) + "," + entry(10) + "," + entry(4) + "," + entry(1) + "]"));
    EXPECT_EQ(shown(*equip), "10,4,3") << "by the equipment's ship level, a missing target first";
    EXPECT_EQ(equip->page()->pageNum(), 1);
    // Holds the rank list from before the click, so the last check can tell that an empty
    // sub-class leaves that same object in the model. The page count also stays at 1 rather than
    // dropping to 0.
    const auto ranks = model().achievementFastRankList();
    sent.clear();
    chooseRadio(*equip, 2);
    EXPECT_EQ(shown(*equip), "") << "an empty sub-class";
    EXPECT_EQ(equip->page()->pageNum(), 1);
    EXPECT_TRUE(sent.empty()) << "selects nothing";
    EXPECT_EQ(model().achievementFastRankList(), ranks);
}

TEST_F(AchievementViewsTest, ACompletionNoticeLeadsToItsSubClassPageAndRow) {
    const auto ship = openOn(WindowName::ACHIEVEMENT_SHIP_TAB);
    // The pending id has to be set before the list, because it is the arriving list that looks it
    // up and moves the tab to it.
    game::utils::SystemManager::getInstance()->task_achieve_id = 7;
    model().achievementListShip(list("[" + entry(5) + "," + entry(6) + "," + entry(7) + "]"));
    EXPECT_EQ(rt::toString(ship->selectRadio()->data), u"1") << "the notice's sub-class";
    EXPECT_EQ(shown(*ship), "6,7");
    EXPECT_EQ(sent.back(), "rank 7");
    // Back at 0, the id cannot pull the tab to the same row again when another list arrives.
    EXPECT_EQ(game::utils::SystemManager::getInstance()->task_achieve_id, 0u) << "consumed";
    // Achievement 7 comes second in "6,7", so its row is at index 1. The size is asserted first
    // because the next line indexes the vector directly.
    ASSERT_EQ(ship->rows().size(), 2u);
    EXPECT_EQ(ship->rows()[1]->achievementItem->filters()->length(), 1u) << "the notice's row glows";

    // 17 achievements of one sub-class (their own code, all of rarity 0: the reply's order stays).
    struct Case {
        int pendingAt;
        int page;
    };
    window->panelName(WindowName::ACHIEVEMENT_EQUIPMENT_TAB);
    advance(1000);
    const auto equip = window->itemAchievementTab();
    std::string entries;
    // Makes ids 100 to 116. The extra members give all of them the same target type and name, so
    // the sort has nothing to tell them apart by.
    for (int i = 0; i < 17; ++i)
        entries += (i ? "," : "") + entry(100 + i, "ACCEPT", R"("target_type":"QA_WC","name":"QA_WC_x")");
    // A page holds eight rows, so 17 entries need three pages of 8, 8 and 1. A position counted
    // from 0 lands on page position / 8 + 1: 7 is the last row of page 1, 8 the first of page 2,
    // and 16 stands alone on page 3.
    for (const Case& c : {Case{8, 2}, Case{7, 1}, Case{16, 3}}) {
        // Set again on each pass, since the previous list has used up the id.
        game::utils::SystemManager::getInstance()->task_achieve_id = 100 + c.pendingAt;
        model().achievementList(list("[" + entries + "]"));
        EXPECT_EQ(equip->page()->pageNum(), 3);
        EXPECT_EQ(equip->page()->currentPage(), c.page) << c.pendingAt;
        EXPECT_EQ(sent.back(), "rank " + std::to_string(100 + c.pendingAt));
    }
}

TEST_F(AchievementViewsTest, RanksAreKeptPerAchievementWhileTheTabIsShown) {
    const auto equip = openOn(WindowName::ACHIEVEMENT_EQUIPMENT_TAB);
    // The rows come out as "4,3", so index 1 is achievement 3 and index 0 is achievement 4 in all
    // the clicks below.
    model().achievementList(list("[" + entry(3) + "," + entry(4) + "]"));
    ASSERT_EQ(shown(*equip), "4,3");
    auto reply = rt::make<rt::DynObject>();
    reply->set(u"fast_ranks", testsupport::json(R"([{"rank":1,"seconds":90,"role":{"uid":"b","nickname":"Bo"}}])"));
    // Puts the reply under achievement 3's id by hand, as if its ranks had been received earlier.
    // It holds just the fastest list, with one entry.
    model().achievementRankDict[3] = reply;
    sent.clear();
    // Choosing the row must fill the model's fastest list from the kept reply, and so the rank
    // view, without a request. The highlight moves too: the clicked row gains its filter and the
    // other has none.
    input().clickOn(*equip->rows()[1]);
    EXPECT_TRUE(sent.empty()) << "the kept reply answers";
    ASSERT_EQ(model().achievementFastRankList()->length(), 1);
    EXPECT_EQ(equip->rank()->list()->numChildren(), 1) << "the fastest list shows";
    EXPECT_EQ(equip->rows()[1]->achievementItem->filters()->length(), 1u);
    EXPECT_EQ(equip->rows()[0]->achievementItem->filters()->length(), 0u);
    // No reply was stored for achievement 4, so this click has to send a request.
    input().clickOn(*equip->rows()[0]);
    EXPECT_EQ(sent, std::vector<std::string>{"rank 4"});

    window->panelName(WindowName::ACHIEVEMENT_SHIP_TAB);
    advance(1000);
    EXPECT_TRUE(model().achievementRankDict.empty()) << "hiding the tab empties the cache";
    // Emptying the cache on hiding is not enough by itself: this entry comes after that and would
    // be stale on return. The tab must therefore drop it when it is shown again.
    model().achievementRankDict[3] = reply;  // a reply landing while the tab is hidden
    window->panelName(WindowName::ACHIEVEMENT_EQUIPMENT_TAB);
    advance(1000);
    // Clears away what the return to the tab itself asked for, so the check below sees the click
    // alone. No new list is set, and the row at index 1 is still achievement 3.
    sent.clear();
    input().clickOn(*equip->rows()[1]);
    EXPECT_EQ(sent, std::vector<std::string>{"rank 3"}) << "shown again, the tab asks again";
}

TEST_F(AchievementViewsTest, RowsDrawTheirTargetByKindAndTheirState) {
    using game::utils::ImgUrlUtil;
    // The url is the expected end of the picture's address, empty when no picture may be made. The
    // rarity counts towards the name's colour for completed entries alone.
    struct Case {
        std::string entry;
        rt::String url;
        const char16_t* name;
        std::int32_t rare;
        bool completed;
    };
    // The entries cover different kinds of target, and the state varies with them: completed ones
    // test the rarity colour and uncompleted ones the grey. Entry 2 also carries progress, 3 of
    // 10, which is added to its name.
    const std::vector<Case> cases = {
        {entry(3, "COMPLETED"), ImgUrlUtil::getGoodPic(u"cannon_long"), u"Long cannon", 4, true},
        {entry(4), ImgUrlUtil::getGoodPic(u"cannon_bronze"), u"Bronze cannon", 2, false},
        {entry(5, "COMPLETED"), ImgUrlUtil::getShipImg(u"S_0001"), u"Caravel", 4, true},
        {entry(6, "COMPLETED"), ImgUrlUtil::getGoodPic(u"bronze"), u"Bronze", 2, true},
        {entry(8, "COMPLETED"), ImgUrlUtil::getGoodPic(u"bless_harvest"), u"Harvest", 2, true},
        {entry(9), ImgUrlUtil::getImage(u"portraits/55/partner_elena", u"png"), u"Elena", 3, false},
        {entry(1, "COMPLETED"), ImgUrlUtil::getGoodPic(u"title"), u"Sea captain", 3, true},
        {entry(2, "ACCEPT", R"("current":3,"amount":10)"), ImgUrlUtil::getGoodPic(u"title"), u"Storm rider (3/10)", 2, false},
        {entry(10, "COMPLETED"), u"", u"", 0, true},  // a target missing from its table
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        auto row = rt::make<EquipAchievementItem>();
        screen->addChild(row);
        // Wraps the single entry in an array so it passes through the same conversion as a full
        // reply, then takes the one value back out.
        row->setData(list("[" + c.entry + "]")->getValueByIndex(0));
        if (c.url.isEmpty()) {
            EXPECT_FALSE(row->picture());
        } else {
            ASSERT_TRUE(row->picture());
            // Only the end is compared, so a prefix in front of the picture's path does not
            // matter.
            EXPECT_TRUE(row->picture()->url().endsWith(c.url)) << row->picture()->url().toUtf8();
        }
        EXPECT_EQ(row->nameText->text(), rt::String(c.name));
        // A completed name takes its rarity's colour and any other is grey, whatever its rarity:
        // Elena has rarity 3 but is drawn in 0xA7A7A7.
        EXPECT_EQ(row->nameText->textColor(), c.completed ? game::vo::item::ItemBasicVO::rareColor(c.rare) : 0xA7A7A7u);
        EXPECT_EQ(row->itemIcon()->filters()->length(), c.completed ? 0u : 1u) << "grey when not completed";
        // Both title entries share one picture, which is how the test recognises them. Of the two,
        // just the completed one may offer the title choice.
        const bool title = c.url == ImgUrlUtil::getGoodPic(u"title");
        EXPECT_EQ(row->selectTitleRadio->visible(), title && c.completed);
        EXPECT_EQ(row->blessPicture().glow() != nullptr, c.name == rt::String(u"Harvest"));
        screen->removeChild(row);
    }
}

TEST_F(AchievementViewsTest, TheTitleTabMarksTheRolesTitleAndItsRadioSetsIt) {
    // Set before the tab opens, so the mark has to be right on the first drawing of the rows. The
    // role's tag_id is matched against the achievement's task id.
    main()->role()->tag_id = 1;
    const auto title = openOn(WindowName::ACHIEVEMENT_TITLE_TAB);
    model().achievementListTitle(list("[" + entry(2) + "," + entry(1, "COMPLETED") + "]"));
    ASSERT_EQ(shown(*title), "1,2") << "by name";
    // Keeps the row objects themselves. The checks after the role change look at these same rows,
    // so they must be re-marked in place and not merely replaced by new ones.
    const auto rows = title->rows();
    EXPECT_TRUE(rows[0]->selectTitleRadio->radio()->selected()) << "the role's title";
    EXPECT_FALSE(rows[1]->selectTitleRadio->radio()->selected());
    EXPECT_FALSE(rows[1]->selectTitleRadio->visible()) << "not completed: no title choice";
    sent.clear();
    // The player taps the title choice where it stands, in the gap before the right column's row.
    input().clickOn(*rows[0]->selectTitleRadio);
    // Searches instead of comparing the whole list, since the same tap may also choose the row and
    // ask for its ranks.
    EXPECT_NE(std::find(sent.begin(), sent.end(), "title r1"), sent.end());

    // Replaces the role object rather than editing the old one, so the rows have to follow the
    // change of role. Achievement 2 is marked although it is not completed: the mark follows
    // tag_id, while visibility follows the state.
    auto role = rt::make<game::vo::main::RoleVO>();
    role->tag_id = 2;
    main()->role(role);
    EXPECT_FALSE(rows[0]->selectTitleRadio->radio()->selected()) << "a new role re-marks the rows";
    EXPECT_TRUE(rows[1]->selectTitleRadio->radio()->selected());
}

TEST_F(AchievementViewsTest, RankRowsWriteThePlaceTheEscapedNameAndTheTime) {
    auto row = rt::make<AchievementRankItem>();
    screen->addChild(row);
    // The nickname is itself a link in markup. It must reach the text field escaped, or a player's
    // name could act as a link in the rank list.
    auto entry = game::vo::achievement::AchievementRankVO::getInstanceByObject(
        testsupport::json(R"({"rank":2,"seconds":90,"role":{"nickname":"<a href='event:agree'>x</a>"}})"), 1);
    row->setData(rt::Value(entry));
    EXPECT_EQ(row->rankText->text(), u"No.2:");
    EXPECT_TRUE(row->nameText->htmlText().contains(u"&lt;a href=&apos;event:agree")) << row->nameText->htmlText().toUtf8();
    EXPECT_EQ(row->datetimeText->text(), game::utils::GameFormat::getTimeStringBySecond(90));
    // A row is given null when it has no entry to show, and nothing of the previous one may
    // remain.
    row->setData(rt::null);
    EXPECT_EQ(row->rankText->text(), u"");
    EXPECT_EQ(row->datetimeText->text(), u"");
    screen->removeChild(row);

    // The value has two readings, split at 500000000: one below it is still written as a duration,
    // and from it on the value counts as a moment in seconds.
    EXPECT_EQ(AchievementRankItem::timeText(499999999), game::utils::GameFormat::getTimeStringBySecond(499999999));
    // Date takes milliseconds, hence the factor of 1000. The product does not fit in 32 bits, so
    // it is worked out as a double.
    const rt::Date d(500000000.0 * 1000);
    char expected[32];
    // getMonth counts from 0, so 1 is added. The expected text comes from Date's own local
    // getters, which makes the check hold in any time zone.
    std::snprintf(expected, sizeof expected, "%d/%02d/%02d %02d:%02d:%02d", d.getFullYear(), d.getMonth() + 1, d.getDate(),
                  d.getHours(), d.getMinutes(), d.getSeconds());
    EXPECT_EQ(AchievementRankItem::timeText(500000000).toUtf8(), expected);
}

TEST_F(AchievementViewsTest, TheRankViewSwitchesListsAndFollowsTheFastestList) {
    auto view = rt::make<game::module::achievement::AchievementRank>();
    view->show();
    screen->addChild(view);
    advance(1000);
    using game::module::achievement::AchievementRank;
    // Switches to the front list by hand before there is any data, which must give an empty list
    // and swap the two captions' colours.
    view->RankFrontHandle();
    EXPECT_EQ(view->list()->numChildren(), 0) << "before any reply: an empty list";
    EXPECT_EQ(view->frontText()->textColor(), AchievementRank::SHOWN);
    EXPECT_EQ(view->fastText()->textColor(), AchievementRank::OTHER);
    auto fast = rt::make<HashMap>();
    fast->add(rt::Value(game::vo::achievement::AchievementRankVO::getInstanceByObject(testsupport::json(R"({"rank":1})"), 1)));
    // Setting the fastest list in the model is enough to bring the view back to it: the test calls
    // no handler, yet the row appears and the fast caption takes the shown colour.
    model().achievementFastRankList(fast);
    EXPECT_EQ(view->list()->numChildren(), 1);
    EXPECT_EQ(view->fastText()->textColor(), AchievementRank::SHOWN);
    // The progress text follows the model in the same way, taking the string as it is.
    model().equipComplate(u"50%");
    EXPECT_EQ(view->processText->text(), u"50%");
    screen->removeChild(view);
}

TEST_F(AchievementViewsTest, ARowWithoutATargetShowsNoTip) {
    const auto equip = openOn(WindowName::ACHIEVEMENT_EQUIPMENT_TAB);
    // Entry 200 names a target type but no target id, so its id stays 0. It still gets a row
    // beside the ordinary achievement 3.
    model().achievementList(list("[" + entry(200, "ACCEPT", R"("target_type":"QA_WC")") + "," + entry(3) + "]"));
    ASSERT_EQ(equip->rows().size(), 2u);
    using game::module::gameUI::ItemTipPanel;
    // Sends the roll-over straight to the part that listens for it, so the check does not depend
    // on where the row lies under the mouse.
    const auto over = [](const rt::Ref<EquipAchievementItem>& row) {
        row->achievementItem->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::ROLL_OVER));
    };
    // Finds the rows by their target id rather than by position, so the test does not rely on how
    // the sort places an entry without a target.
    const auto noTarget = equip->rows()[0]->achievement()->target_id == 0 ? equip->rows()[0] : equip->rows()[1];
    const auto withTarget = noTarget == equip->rows()[0] ? equip->rows()[1] : equip->rows()[0];
    // The row without a target goes first on purpose. Once the other row has made the tip panel it
    // exists, and a check after that could no longer tell which row had caused it.
    over(noTarget);
    EXPECT_FALSE(ItemTipPanel::exists());
    over(withTarget);
    EXPECT_TRUE(ItemTipPanel::exists());
}

}  // namespace

namespace {

// The window gone while the model still changes: its tabs' bindings and their rows' glow restarts
// went with it.
TEST_F(AchievementViewsTest, TheWindowGoneLeavesNothingBoundToTheModel) {
    const auto title = openOn(WindowName::ACHIEVEMENT_TITLE_TAB);
    // Both tabs are given rows before the window goes, so each has had something following the
    // model. The completed blessing, achievement 8, is the kind of row that glows.
    model().achievementListTitle(list("[" + entry(1, "COMPLETED") + "]"));
    window->panelName(WindowName::ACHIEVEMENT_OTHER_TAB);
    advance(1000);
    model().achievementListOther(list("[" + entry(8, "COMPLETED") + "]"));
    ui->manager->closeAllWindow();
    advance(1000);
    // The fixture's own reference has to be let go as well as the singleton's, or the window would
    // stay alive and the changes below would prove nothing.
    window = nullptr;
    rt::Singletons::drop<Achievement>();
    // Goes through the model values the window's tabs, rows and rank view follow. A binding left
    // behind would run here on objects that are gone.
    model().achievementListTitle(list("[" + entry(2) + "]"));
    model().achievementListOther(list("[" + entry(8) + "]"));
    model().achievementFastRankList(rt::make<HashMap>());
    model().equipComplate(u"1%");
    main()->role(rt::make<game::vo::main::RoleVO>());
    advance(1000);
    // Besides surviving the changes, nothing may have asked for the window's instance and so made
    // it anew.
    EXPECT_FALSE(Achievement::exists());
}

}  // namespace

namespace {

// The application build's increase button: shown on title rows only, also when a row is drawn
// again with another achievement.
TEST_F(AchievementViewsTest, TheIncreaseButtonIsATitleRowsOnly) {
    // The build is switched and the symbol defined before the row is made, because the row creates
    // its button while it is being constructed.
    app();
    testsupport::defineSymbols(R"([{"name": "gameUI.button.increaseBtn", "kind": "Sprite"}])", "increaseTest");
    auto row = rt::make<EquipAchievementItem>();
    screen->addChild(row);
    ASSERT_TRUE(row->increaseBtn);
    struct Case {
        std::string entry;
        bool shown;
    };
    // One row object is redrawn with a title, a cannon, a title and a blessing, so the button must
    // go on, off, on and off again. Achievement 2 is not completed and still shows it: unlike the
    // title choice, the button does not depend on the state.
    for (const Case& c : {Case{entry(2), true}, Case{entry(3), false}, Case{entry(1, "COMPLETED"), true}, Case{entry(8), false}}) {
        row->setData(list("[" + c.entry + "]")->getValueByIndex(0));
        EXPECT_EQ(row->increaseBtn->visible(), c.shown) << c.entry;
    }
    screen->removeChild(row);
}

}  // namespace

namespace {

// The rows of a page flipped to are marked too: the role's title on page 2 is marked there.
TEST_F(AchievementViewsTest, ThePageFlippedToMarksTheRolesTitle) {
    // 308 is the last of the nine ids made below, which puts the role's title alone on the second
    // page.
    main()->role()->tag_id = 308;
    const auto title = openOn(WindowName::ACHIEVEMENT_TITLE_TAB);
    std::string entries;
    // The names end in a to i, so sorting by name keeps the order of the ids 300 to 308. With
    // eight rows to a page, 300 to 307 fill page 1.
    for (int i = 0; i < 9; ++i)
        entries += (i ? "," : "") + entry(300 + i, "COMPLETED", "\"target_type\":\"QA_T1\",\"name\":\"QA_T1_" +
                                                                    std::string(1, static_cast<char>('a' + i)) + "\"");
    model().achievementListTitle(list("[" + entries + "]"));
    ASSERT_EQ(title->page()->pageNum(), 2);
    EXPECT_EQ(title->page()->currentPage(), 1);
    // Page 1 must show no mark at all: the role's title exists in the list but is not among these
    // rows.
    for (const auto& row : title->rows()) EXPECT_FALSE(row->selectTitleRadio->radio()->selected());
    ASSERT_TRUE(title->page()->nextBtn());
    input().clickOn(*title->page()->nextBtn());
    // Flipping the page brings in a different achievement without a new list or role, so the mark
    // has to be worked out again by the page change itself.
    ASSERT_EQ(shown(*title), "308");
    EXPECT_TRUE(title->rows()[0]->selectTitleRadio->radio()->selected());
}

}  // namespace
