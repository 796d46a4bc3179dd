// The miracle catalogue tab on the bundled Achievement.xml and the AchievementView library, with
// pictures from a loopback server: the category radios and their switching, paging and the
// completion text, report and reward buttons, the guide's point, opening on a miracle; the class
// picture's regions (coloured, marked, hovered through the shape's mask, a completion after
// clear); the miracle tip's stars and size. The tab's requests are recorded on the channel and go
// no further: the tests set the model as the replies would.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "rt/Stage.h"
#include "../WindowFixture.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/StaticData.h"
#include "game/common/WindowName.h"
#include "game/components/Button.h"
#include "game/components/GameLoader.h"
#include "game/components/RadioButton.h"
#include "game/components/velmarComponents/List.h"
#include "game/display/GameTextField.h"
#include "game/events/core/PageEvent.h"
#include "game/events/information/finding/GetFindingDataEvent.h"
#include "game/events/information/finding/GetFindingRewardEvent.h"
#include "game/events/information/finding/ReportFindingEvent.h"
#include "game/model/InformationModelLocator.h"
#include "game/module/TipBg.h"
#include "game/module/achievement/Achievement.h"
#include "game/module/achievement/finding/FindingItem.h"
#include "game/module/achievement/finding/FindingMakeup.h"
#include "game/module/achievement/finding/FindingRaido.h"
#include "game/module/achievement/finding/FindingTab.h"
#include "game/module/achievement/finding/FindingToolTip.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/ui/Page1.h"
#include "game/utils/HashMap.h"
#include "game/utils/ImgCache.h"
#include "game/vo/information/finding/FindingCatalogVO.h"
#include "game/vo/information/finding/FindingClassVO.h"
#include "game/vo/information/finding/FindingLoginVO.h"
#include "game/vo/information/finding/FindingSimpleVO.h"
#include "game/vo/information/finding/FindingVO.h"
#include "rt/AlphaMask.h"
#include "rt/Array.h"
#include "rt/InputDriver.h"
#include "rt/MouseEvent.h"
#include "rt/Point.h"
#include "rt/XML.h"
#include "support/HttpTestServer.h"
#include "support/Json.h"
#include "support/JsonResource.h"
#include "support/PngFile.h"
#include "support/SingletonChecks.h"
#include "support/SourceDir.h"

namespace {

using game::common::Constants;
using game::common::WindowName;
using game::module::achievement::Achievement;
using namespace game::module::achievement::finding;
using namespace game::vo::information::finding;
namespace ev = game::events::information::finding;

// Checked while compiling: if FindingToolTip stops meeting the ClosedSingleton concept, this file
// no longer builds, so no test has to cover it.
static_assert(ClosedSingleton<FindingToolTip>);

// A class row of the reply: its title (also its picture's name), category, size and found
// miracles ("id:reported" pairs, reported as 1/0).
std::string cls(const std::string& title, const std::string& category, int total,
                const std::vector<std::pair<int, int>>& found, bool rewarded = false) {
    // Joins the pairs with commas, so {{3, 1}, {4, 0}} gives
    // {"id":3,"is_reported":true},{"id":4,"is_reported":false}. An empty list leaves the findings
    // array empty, which is a class with nothing found yet.
    std::string f;
    for (const auto& [id, rep] : found)
        f += (f.empty() ? "" : ",") + std::string("{\"id\":") + std::to_string(id) +
             ",\"is_reported\":" + (rep ? "true" : "false") + "}";
    // Nothing is escaped here, so titles and categories must be free of quotes and backslashes.
    // Each class carries exactly one reward change; the reward test counts its icon and text on
    // that.
    return "{\"title\":\"" + title + "\",\"name\":\"" + title + "\",\"category\":\"" + category +
           "\",\"total\":" + std::to_string(total) + ",\"is_rewarded\":" + (rewarded ? "true" : "false") +
           ",\"findings\":[" + f + "],\"rewards\":{\"changes\":[{\"type\":\"COINS\",\"amount\":5,\"title\":\"Coins\"}]}}";
}

// Each test opens the tab first and then calls reply(), which writes the catalogue into the shared
// FindingVO; the tab is expected to follow the model by itself. What the tab asks for in return
// ends up in sent. Pictures come from the loopback server and need loaded() before anything built
// from them is checked.
class FindingViewsTest : public WindowFixture {
protected:
    // Layouts, texts, symbols and the picture address are all in place before a test first asks
    // for the Achievement window, because the window and its tab are built from them.
    void SetUp() override {
        WindowFixture::SetUp();
        using game::module::feature::FeatureName;
        open({FeatureName::EQUIP_ACHIEVE, FeatureName::ACHIEVE_TITLE, FeatureName::MAIL_MIRACLES}, {});
        defineContentLibrary("assets/swf/AchievementView.swf", "AchievementView");
        // The first miracle of a class of three has an L-shaped mask: a bar (0..40 x 0..10) and
        // a post (0..10 x 0..40), placed at (300, 150), away from the others.
        defineSymbols(R"([{"name": "findingTest.LMask", "kind": "MovieClip", "bounds": [0, 0, 0, 0], "children": [
            {"name": "bar", "type": "Shape", "art": true, "bounds": [0, 0, 40, 10]},
            {"name": "post", "type": "Shape", "art": true, "bounds": [0, 0, 10, 40]}]}])");
        // The bundled layout is used as it is except for one mask, so the tests also notice when
        // the real file no longer fits the tab.
        std::string layout =
            testsupport::readFileBytes(testsupport::bundledContent() / "assets/xml/UIConfigs/Achievement.xml");
        const std::string from = "<mask3_1 view=\"achievement.finding.Makeup3_1Mask\" property='{\"x\":10,\"y\":20}'";
        // The replaced piece must match character for character. If the bundled layout changes it,
        // the assertion ends SetUp at once and the test body is not run, instead of later checks
        // failing on a mask that was never swapped. TearDown still runs, so it must cope with a
        // half-done SetUp.
        const auto at = layout.find(from);
        ASSERT_NE(at, std::string::npos);
        // Only the start of the tag is exchanged, up to the end of its property value; whatever
        // follows in the tag stays. The new position is what the hover test's points (335, 155)
        // and (330, 180) are counted from.
        layout.replace(at, from.size(), "<mask3_1 view=\"findingTest.LMask\" property='{\"x\":300,\"y\":150}'");
        Constants::UIC_ACHIEVEMENT() = rt::XML::parse(rt::String::fromUtf8(layout));
        // A small layout for the tip alone, with text fields 240 wide and the stars' container at
        // (10, 30). The tip's size checks rest on these numbers.
        Constants::UIC_GAME_UI() = rt::XML::parse(
            uR"(<GameUI><findingTipPanel><text style="gameTextField" name="titleText" property='{"width":240,"height":20}'/>)"
            uR"(<text style="gameTextField" name="introductionText" property='{"y":56,"width":240,"height":20}'/>)"
            uR"(<text style="gameTextField" name="tipText" property='{"width":240,"height":20}'/>)"
            uR"(<starContainer property='{"x":10,"y":30}' starView="achievement.view.star"/></findingTipPanel></GameUI>)");
        // The two progress texts differ on purpose: "{0} of {1}" is expected under All and
        // "{0}/{1}" under a single category, so a test can tell which one the tab picked.
        for (const auto& [id, text] : std::vector<std::pair<std::string, std::string>>{
                 {"190101", "All"}, {"190505", "Reported"}, {"190506", "{0} of {1}"}, {"190507", "{0}/{1}"},
                 {"1300014", "Taken"}})
            setText(id, text);
        game::common::CommonNew::resServer() = rt::String::fromUtf8(server.baseUrl());
        auto& channel = *game::mvc::control::MvcEventDispatcher::getInstance(Constants::MN_INFORMATION);
        // One listener serves the three request types, all registered under the same owner and key
        // so that TearDown can take them off again by the same pair.
        for (const char16_t* type : {ev::GetFindingDataEvent::EVENT_ID, ev::ReportFindingEvent::EVENT_ID,
                                     ev::GetFindingRewardEvent::EVENT_ID})
            channel.addEventListener(type, this, u"sent", [this](rt::Event& e) {
                // A line is the event's type, followed by the miracle's id for a report or the
                // category field for a reward, as in "reportFindingEvent 4". The data request has
                // no detail, so its type stands alone.
                std::string line = e.type().toUtf8();
                if (auto* r = dynamic_cast<ev::ReportFindingEvent*>(&e)) line += " " + std::to_string(r->finding_id);
                if (auto* r = dynamic_cast<ev::GetFindingRewardEvent*>(&e)) line += " " + r->category.toUtf8();
                sent.push_back(line);
                // Ends the dispatch here, so listeners further down the channel do not get the
                // request and no command acts on it.
                e.stopImmediatePropagation();
            });
        // The static table has to be filled before initStaticData() runs below. It knows miracles
        // 1 and 2 only; tests that use other ids, such as 3 to 5 or 101 to 109, work without a
        // static entry.
        auto res = testsupport::JsonResource::install();
        res->json[u"MiraclesStaticData"] = testsupport::json(R"([
            {"id": 1, "name": "one", "title": "One", "index": 1, "rare": 2},
            {"id": 2, "name": "two", "title": "Two", "index": 2, "rare": 1}])");
        game::common::StaticData::getInstance()->initStaticData();
        advance(10);
        // This is the model's own object and not a copy, so it outlives the test. The categories
        // are therefore replaced by a fresh array instead of being added to.
        vo = game::model::InformationModelLocator::getInstance()->findingVO;
        vo->categories = rt::make<rt::Array>();
        for (const char* row : {R"({"title": "Ruins", "total": 5})", R"({"title": "Beasts", "total": 2})"})
            vo->categories->push(rt::Value(FindingLoginVO::getInstanceByObject(testsupport::json(row))));
        // A static field that would carry the last test's category into this one. With it null,
        // the first reply() falls back to the "All" catalogue.
        FindingTab::selectRadio = nullptr;
    }
    // The recording lambda holds this fixture's address and writes to sent, so it must leave the
    // channel before the fixture is destroyed. The static radio is cleared as well, and the server
    // stops before the base class takes the window environment down.
    void TearDown() override {
        auto& channel = *game::mvc::control::MvcEventDispatcher::getInstance(Constants::MN_INFORMATION);
        for (const char16_t* type : {ev::GetFindingDataEvent::EVENT_ID, ev::ReportFindingEvent::EVENT_ID,
                                     ev::GetFindingRewardEvent::EVENT_ID})
            channel.removeEventListener(type, this, u"sent");
        FindingTab::selectRadio = nullptr;
        server.stop();
        WindowFixture::TearDown();
    }
    // Every class picture this test shows, once each (the cache keeps them).
    void pictures(const std::vector<std::string>& names) {
        // The path is built from the class name, which cls() makes equal to the title. A name
        // missing here has no reply waiting for it when the tab asks for its picture.
        for (const auto& n : names)
            server.enqueue("/assets/img/miracles/" + n + ".jpg",
                           testsupport::HttpReply::bytes(testsupport::solidPng(450, 225, 0xFF2040C0), "image/png"));
    }
    bool loaded() {
        // Both counts have to reach zero: a picture still waiting for its turn is not yet counted
        // as loading. The result says whether that happened, so callers assert on it rather than
        // going on with a half-loaded picture.
        return runUntil([] { return game::utils::ImgCache::getInstance()->nowLoadingNum() == 0 &&
                                    game::utils::ImgCache::getInstance()->waitingCount() == 0; });
    }
    // The catalogue reply as the command applies it.
    void reply(const std::vector<std::string>& classes, int total) {
        // The same joining as in cls(): a comma goes before every class but the first, and no
        // classes give an empty array.
        std::string list;
        for (const auto& c : classes) list += (list.empty() ? "" : ",") + c;
        // The dictionary is filled first because the last step looks up "All" in it. The selection
        // comes last, and a radio already chosen keeps its category, so a second reply does not
        // throw the player back to the whole catalogue.
        vo->setFindingDict(testsupport::json(("[" + list + "]").c_str()), static_cast<std::uint32_t>(total));
        vo->total(total);
        vo->selectFindingCatalog(FindingTab::selectRadio ? FindingTab::selectRadio : vo->getFindingDict(u"All"));
    }
    // A test that wants the window to open on a certain miracle sets that on
    // Achievement::instance() before calling this, since opening hands the wish to the tab. The
    // second on the clock gives the opening time to finish.
    rt::Ref<FindingTab> openTab() {
        window = Achievement::instance();
        ui->openWindow(window, WindowName::ACHIEVEMENT_FINDING_TAB);
        advance(1000);
        return window->findingTab();
    }
    // Lists the titles in display order and skips children that carry no class, so unused rows on
    // a short last page do not count.
    static std::vector<std::string> rows(const FindingTab& tab) {
        std::vector<std::string> out;
        for (int i = 0; i < tab.list()->numChildren(); ++i)
            if (auto row = rt::as<FindingItem>(tab.list()->getChildAt(i)); row && row->findingClass())
                out.push_back(row->findingClass()->title.toUtf8());
        return out;
    }
    // Null, hidden and off the stage all count as not visible. An EXPECT_FALSE with this therefore
    // also passes for a part that was never built; where that matters, the test asserts the part
    // itself too.
    static bool visible(const rt::Ref<rt::DisplayObject>& d) { return d && d->visible() && d->stage(); }
    // The input driver works in stage coordinates, so a point inside the picture is translated
    // before the pointer is moved there.
    rt::Point global(const rt::DisplayObject& d, double x, double y) { return d.localToGlobal(rt::Point(x, y)); }

    testsupport::HttpTestServer server;
    // The same object the tab listens to; setting it is how a test plays the server's reply.
    rt::Ref<FindingVO> vo;
    rt::Ref<Achievement> window;
    // Requests in the order they were sent. Tests clear it before a step to see only what that
    // step causes.
    std::vector<std::string> sent;
};

// Fourteen classes in Ruins and one in Beasts, at seven a page: 15 classes need three pages with
// one row on the last, Ruins alone needs exactly two, and Beasts one.
TEST_F(FindingViewsTest, TheRadiosSwitchCategoriesAndTheClassesPageBySeven) {
    auto tab = openTab();
    ASSERT_TRUE(tab);
    EXPECT_EQ(sent, std::vector<std::string>{"getFindingDataEvent"});
    std::vector<std::string> classes;
    for (int i = 1; i <= 15; ++i) classes.push_back(cls("c" + std::to_string(i), i <= 14 ? "Ruins" : "Beasts", 3, {}));
    // Only c1 has found miracles, two of them, so every progress number below comes from this
    // class.
    classes[0] = cls("c1", "Ruins", 3, {{1, 1}, {2, 1}});
    reply(classes, 3);
    std::vector<std::string> labels;
    for (int i = 0; i < tab->radioList()->numChildren(); ++i)
        if (auto r = rt::as<FindingRaido>(tab->radioList()->getChildAt(i)); r && r->radio())
            labels.push_back(r->radio()->label().toUtf8() + (r->radio()->selected() ? "*" : ""));
    EXPECT_EQ(labels, (std::vector<std::string>{"All*", "Ruins", "Beasts"}));
    EXPECT_EQ(tab->page()->pageNum(), 3) << "15 classes";
    EXPECT_EQ(rows(*tab).size(), 7u);
    EXPECT_EQ(tab->categoryText->text(), u"2 of 3");
    // Two of three is 66.66 percent; rounding to one decimal would give 66.7.
    EXPECT_EQ(tab->completeText->text(), u"66.6%") << "cut, not rounded";
    ASSERT_TRUE(vo->selectFindingClass());
    EXPECT_EQ(vo->selectFindingClass()->title, u"c1") << "the first row chosen";
    // The flip is announced by hand after the page number is set, and the tab refills its rows
    // from it. Page 3 starts after 2 x 7 = 14 classes, which leaves c15 alone, and its first row
    // becomes the chosen class.
    tab->page()->setCurrentPage(3);
    tab->page()->dispatchEvent(rt::make<game::events::core::PageEvent>(game::events::core::PageEvent::FLIP, 3));
    EXPECT_EQ(rows(*tab), std::vector<std::string>{"c15"});
    EXPECT_EQ(vo->selectFindingClass()->title, u"c15");
    // Ruins: 14 classes, two pages; the page in force is cut to the new count.
    input().clickOn(*tab->radioList()->getChildAt(1));
    EXPECT_EQ(FindingTab::selectRadio->category, u"Ruins");
    EXPECT_EQ(tab->page()->pageNum(), 2);
    EXPECT_EQ(tab->page()->currentPage(), 2);
    // The 2 is c1's found miracles and the 5 is the total given for Ruins in SetUp, not a sum over
    // the classes, which would be 42.
    EXPECT_EQ(tab->categoryText->text(), u"2/5");
    // Tapping the chosen radio again changes nothing.
    const auto shown = vo->selectFindingCatalog();
    input().clickOn(*tab->radioList()->getChildAt(1));
    EXPECT_EQ(vo->selectFindingCatalog(), shown);
    input().clickOn(*tab->radioList()->getChildAt(2));
    // The page in force was 2, but Beasts has a single page, so its only class must show without a
    // flip.
    EXPECT_EQ(rows(*tab), std::vector<std::string>{"c15"});
}

// The three classes stand for three states: everything found but not yet rewarded, one miracle
// still missing and one unreported, and already rewarded.
TEST_F(FindingViewsTest, ReportAndRewardFollowTheClassAndTheMiracle) {
    pictures({"done", "open", "taken"});
    auto tab = openTab();
    reply({cls("done", "Ruins", 2, {{1, 1}, {2, 1}}), cls("open", "Ruins", 3, {{3, 1}, {4, 0}}),
           cls("taken", "Ruins", 1, {{5, 1}}, true)},
          6);
    ASSERT_TRUE(loaded());
    // Drops the data request that opening the tab sent, so only the clicks below are recorded.
    sent.clear();
    // A complete, unrewarded, all-reported class: the reward button only.
    EXPECT_TRUE(visible(tab->receiveBtn));
    EXPECT_FALSE(visible(tab->reportBtn));
    input().clickOn(*tab->receiveBtn);
    EXPECT_EQ(sent, std::vector<std::string>{"GetFindingRewardEvent done"});
    EXPECT_EQ(tab->rewardIcon()->numChildren(), 2) << "one icon and one text a change";
    // An incomplete class: no reward button; no miracle chosen, the report sends nothing.
    sent.clear();
    // Rows follow the order of the reply, so child 1 is "open". Its picture must be loaded too,
    // because the marker used further down is built with the picture.
    input().clickOn(*tab->list()->getChildAt(1));
    ASSERT_TRUE(loaded());
    EXPECT_EQ(vo->selectFindingClass()->title, u"open");
    EXPECT_FALSE(visible(tab->receiveBtn));
    ASSERT_TRUE(tab->reportBtn);
    // The event is dispatched straight at the button, since a hidden button cannot be hit with the
    // pointer. The handler has to hold back by itself when no miracle is chosen.
    tab->reportBtn->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
    EXPECT_TRUE(sent.empty());
    auto row = rt::as<FindingItem>(tab->list()->getChildAt(1));
    EXPECT_TRUE(visible(row->tipIcon)) << "an unreported miracle marks its row";
    // The guide points at the marker while the report button is hidden.
    ASSERT_TRUE(tab->makeup()->getFindingMap());
    const auto point = tab->getReportBtn();
    ASSERT_TRUE(point);
    const auto marker = tab->makeup()->getFindingMap();
    // The expected point is the marker's horizontal middle less 4, moved from the picture's
    // coordinates to the tab's and then to the stage's. Only x is compared below.
    const rt::Point expected =
        tab->localToGlobal(rt::Point(tab->makeup()->x() + marker->x() + marker->width() / 2 - 4, tab->makeup()->y() + marker->y()));
    EXPECT_DOUBLE_EQ(point->x, expected.x);
    // Choosing the unreported miracle shows the report button; its report reply ends the marker.
    vo->selectFindingSimple(vo->selectFindingClass()->findingsHashMap->getValueByKey(rt::Value(4u)).as<FindingSimpleVO>());
    EXPECT_TRUE(visible(tab->reportBtn));
    input().clickOn(*tab->reportBtn);
    EXPECT_EQ(sent, std::vector<std::string>{"reportFindingEvent 4"});
    // The reply is a new object with the same id, not the one in the class. updataFinding() has to
    // carry the reported flag over to the class's entry, otherwise the row would keep its marker.
    auto reported = FindingSimpleVO::getInstanceByObject(testsupport::json(R"({"id": 4, "is_reported": true})"));
    vo->updataFinding(reported);
    vo->selectFindingSimple(FindingSimpleVO::getInstanceByObject(testsupport::json(R"({"id": 4, "is_reported": true})")));
    EXPECT_FALSE(visible(tab->reportBtn));
    EXPECT_TRUE(visible(tab->reportedText));
    EXPECT_FALSE(visible(row->tipIcon));
    // A rewarded class: "taken" and never the reward button.
    input().clickOn(*tab->list()->getChildAt(2));
    EXPECT_TRUE(visible(tab->receiveText));
    EXPECT_FALSE(visible(tab->receiveBtn));
}

// Class k1 holds miracle 101 and so on up to k9 with 109. Miracle 109 is thus in the ninth class,
// and with seven rows a page that is page 2.
TEST_F(FindingViewsTest, OpeningOnAMiracleShowsItsClassPage) {
    std::vector<std::string> classes;
    for (int i = 1; i <= 9; ++i) classes.push_back(cls("k" + std::to_string(i), "Ruins", 3, {{100 + i, 1}}));
    window = Achievement::instance();
    // Set before the tab opens and before any catalogue is there; the wish has to wait until the
    // reply arrives.
    window->miracle_id(109);
    auto tab = openTab();
    reply(classes, 27);
    EXPECT_EQ(tab->page()->currentPage(), 2);
    ASSERT_TRUE(vo->selectFindingClass());
    EXPECT_EQ(vo->selectFindingClass()->title, u"k9");
    ASSERT_TRUE(vo->selectFindingSimple());
    EXPECT_EQ(vo->selectFindingSimple()->id, 109u);
    // The wish is used up by the first catalogue. If it stayed, each later reply would pull the
    // player back to this miracle.
    EXPECT_EQ(tab->miracle_id(), 0u);
    reply(classes, 27);
    EXPECT_EQ(tab->page()->currentPage(), 2) << "a later catalogue keeps the page";
    // Hiding forgets the radio and the selections.
    window->panelName(WindowName::ACHIEVEMENT_EQUIPMENT_TAB);
    advance(1000);
    EXPECT_FALSE(FindingTab::selectRadio);
    EXPECT_FALSE(vo->selectFindingClass());
    EXPECT_TRUE(rows(*tab).empty());
    // The model is filled and a catalogue selected again, yet a hidden tab must not react to it.
    reply(classes, 27);
    EXPECT_TRUE(rows(*tab).empty()) << "unbound while hidden";
}

// The class has three miracles of which two are found, so two regions are expected and the third
// miracle gets none. Miracle 1 is unreported and lies under the L-shaped mask, miracle 2 is
// reported.
TEST_F(FindingViewsTest, ThePictureColoursFoundRegionsAndHitsThroughTheShape) {
    pictures({"trio"});
    auto tab = openTab();
    reply({cls("trio", "Ruins", 3, {{1, 0}, {2, 1}})}, 3);
    ASSERT_TRUE(loaded());
    advance(1000);
    const auto& makeup = *tab->makeup();
    ASSERT_EQ(makeup.maskArr.size(), 2u);
    ASSERT_TRUE(makeup.lineSprit);
    EXPECT_EQ(makeup.getChildIndex(makeup.lineSprit), makeup.numChildren() - 1) << "the outline on top";
    EXPECT_EQ(makeup.getChildIndex(rt::Ref<rt::DisplayObject>(makeup.bgimgLoad)), 0);
    ASSERT_TRUE(makeup.bgimgLoad->filters());
    EXPECT_EQ(makeup.bgimgLoad->filters()->length(), 1u) << "washed out";
    std::vector<std::string> marks;
    // Each region becomes one string: its name, "!" when its marker shows, "+" when its light1Mc
    // shows. They are sorted because the order of maskArr is no part of what is tested.
    for (const auto& r : makeup.maskArr)
        marks.push_back(r->name().toUtf8() + (r->tip && r->tip->visible() ? "!" : "") +
                        (r->light1Mc && r->light1Mc->visible() ? "+" : ""));
    std::sort(marks.begin(), marks.end());
    EXPECT_EQ(marks, (std::vector<std::string>{"makeupMask|one!+", "makeupMask|two+"}));
    const auto first = makeup.maskArr[0]->data->id == 1 ? makeup.maskArr[0] : makeup.maskArr[1];
    EXPECT_TRUE(first->tip && first->tip->visible()) << "unreported: marked";
    EXPECT_EQ(makeup.getFindingMap(), first->tip);
    EXPECT_EQ(first->hitArea(), first->hit);
    // The bar gives 40 x 10 = 400 pixels. The post adds 10 x 30 = 300, as its top ten rows lie
    // under the bar and count once. The full bounds would be 1600.
    EXPECT_EQ(first->hit->mask().count(), 40u * 10 + 10 * 30) << "the L, not its bounds";
    // Inside the L: the tip and the glow. Inside the bounds but off the L: nothing.
    const rt::Point off = global(makeup, 330, 180), on = global(makeup, 335, 155);
    input().move(off.x, off.y);
    advance(1000);
    EXPECT_FALSE(first->lightMc->visible());
    // exists() is asked first so that the check does not itself bring the tip into being.
    EXPECT_FALSE(FindingToolTip::exists() && FindingToolTip::getInstance()->isShow());
    input().move(on.x, on.y);
    advance(1000);
    EXPECT_TRUE(first->lightMc->visible());
    ASSERT_TRUE(FindingToolTip::exists());
    EXPECT_TRUE(FindingToolTip::getInstance()->isShow());
    EXPECT_EQ(makeup.getChildIndex(rt::Ref<rt::DisplayObject>(first)), makeup.numChildren() - 1) << "lifted above the outline";
    // Leaving must undo the lifting as well as the glow; otherwise the region would go on covering
    // the outline.
    input().move(off.x, off.y);
    advance(1000);
    EXPECT_FALSE(first->lightMc->visible());
    EXPECT_EQ(makeup.getChildIndex(makeup.lineSprit), makeup.numChildren() - 1);
    // A click chooses the miracle in the tab.
    input().click(on.x, on.y);
    ASSERT_TRUE(vo->selectFindingSimple());
    EXPECT_EQ(vo->selectFindingSimple()->id, 1u);
    EXPECT_TRUE(visible(tab->reportBtn));
}

// The 404 must still let loaded() finish, so a failed picture may not stay in the loading queue.
TEST_F(FindingViewsTest, ACompletionAfterClearOrAFailedPictureBuildsNothing) {
    auto tab = openTab();
    server.enqueue("/assets/img/miracles/gone.jpg", testsupport::HttpReply::error(404));
    reply({cls("gone", "Ruins", 3, {{1, 0}})}, 3);
    ASSERT_TRUE(loaded());
    EXPECT_TRUE(tab->makeup()->maskArr.empty()) << "a failed picture: washed out and inert";
    EXPECT_FALSE(tab->makeup()->getFindingMap());
    pictures({"late"});
    // Built directly and handed to the picture, past the model and the tab, so that clear() can be
    // called while the load is still running.
    auto late = FindingClassVO::getInstanceByObject(testsupport::json(cls("late", "Ruins", 3, {{1, 0}}).c_str()));
    tab->makeup()->setData(late);
    // Proves that the load is unfinished at this point. Without it the test could pass simply
    // because nothing was left to complete after clear().
    EXPECT_GT(tab->makeup()->pending(), 0u);
    tab->makeup()->clear();
    ASSERT_TRUE(loaded());
    EXPECT_TRUE(tab->makeup()->maskArr.empty());
    EXPECT_EQ(tab->makeup()->numChildren(), 0);
    // Built again, then taken off the stage: its regions and their listeners go with it.
    tab->makeup()->setData(late);
    ASSERT_TRUE(loaded());
    ASSERT_EQ(tab->makeup()->maskArr.size(), 1u);
    // Keeps the region alive after the picture drops it, so its listeners can still be asked
    // about.
    const auto region = tab->makeup()->maskArr[0];
    tab->removeChild(tab->makeup());
    EXPECT_TRUE(tab->makeup()->maskArr.empty());
    EXPECT_FALSE(region->hasEventListener(rt::MouseEvent::MOUSE_OVER));
    // Puts the picture back, so the tab has all its children again when the window is taken down.
    tab->addChild(tab->makeup());
}

TEST_F(FindingViewsTest, TheTipShowsAStarARarityAndGrowsWithItsText) {
    defineSymbols(R"([{"name": "Skin", "kind": "BitmapData", "size": [16, 16]}])");
    setStyle("tipPanel", R"({"background": {"data": "Skin", "x": 4, "y": 4, "w": 8, "h": 8}})");
    auto tip = FindingToolTip::getInstance();
    struct Case {
        unsigned rare;
        std::vector<double> xs;
    };
    // One tip is used for every case, and the order matters: going from three stars to one shows
    // that the earlier stars are removed rather than added to. Stars stand 25 apart, so rarity 3
    // gives 0, 25 and 50.
    for (const Case& c : {Case{0, {}}, Case{3, {0, 25, 50}}, Case{1, {0}}}) {
        auto f = rt::make<FindingSimpleVO>();
        f->rare = c.rare;
        f->title = u"T";
        tip->setData(f);
        std::vector<double> xs;
        for (int i = 0; i < tip->starContainer()->numChildren(); ++i) xs.push_back(tip->starContainer()->getChildAt(i)->x());
        EXPECT_EQ(xs, c.xs) << c.rare;
    }
    const double before = tip->bg()->height();
    // Making the field taller by hand imitates a longer text. The background is only measured
    // again in onResize(), hence the call before the check.
    tip->introductionText->setHeight(tip->introductionText->height() + 30);
    tip->onResize();
    EXPECT_DOUBLE_EQ(tip->bg()->height(), before + 30);
    EXPECT_DOUBLE_EQ(tip->bg()->width(), 260);
    const auto kept = tip->current();
    // A null miracle through either entry has to leave the tip with no current one.
    tip->selectChange(nullptr);
    tip->selectChangeApp(nullptr);
    EXPECT_FALSE(tip->current());
    (void)kept;
}

}  // namespace

namespace {

// app() comes before the tip is first asked for, so the tip is built for the application and has
// its close button. The button stays hidden until selectChange() pins a miracle.
TEST_F(FindingViewsTest, TheApplicationsPinnedTipClosesWithItsOwnButton) {
    app();
    defineSymbols(R"([{"name": "Skin", "kind": "BitmapData", "size": [16, 16]}])");
    setStyle("tipPanel", R"({"background": {"data": "Skin", "x": 4, "y": 4, "w": 8, "h": 8}})");
    auto tip = FindingToolTip::getInstance();
    ASSERT_TRUE(tip->closeBtn());
    EXPECT_FALSE(tip->closeBtn()->visible());
    auto f = rt::make<FindingSimpleVO>();
    f->title = u"T";
    f->rare = 2;
    tip->selectChange(f);
    EXPECT_TRUE(tip->closeBtn()->visible());
    // The button starts at the background's right edge, rounded down to a whole pixel.
    EXPECT_DOUBLE_EQ(tip->closeBtn()->x(), std::floor(tip->bg()->width()));
    EXPECT_EQ(tip->starContainer()->numChildren(), 2);
    // Closing has to undo everything pinning did: the button and the tip are hidden, and the scale
    // is back at 1 for the next use.
    tip->closeBtn()->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
    EXPECT_FALSE(tip->closeBtn()->visible());
    EXPECT_FALSE(tip->visible());
    EXPECT_DOUBLE_EQ(tip->scaleX(), 1);
}

}  // namespace
