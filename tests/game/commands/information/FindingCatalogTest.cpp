// The miracle catalogue model and its three requests against the scripted game server: filing
// by category and under "All", the counts and pages, the static miracle texts, a report that
// replaces both entries of every class holding the miracle, and a reward that marks the class.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/GameWiring.h"
#include "game/common/Constants.h"
#include "game/common/StaticData.h"
#include "game/events/information/finding/GetFindingDataEvent.h"
#include "game/events/information/finding/GetFindingRewardEvent.h"
#include "game/events/information/finding/ReportFindingEvent.h"
#include "game/model/InformationModelLocator.h"
#include "game/module/achievement/finding/FindingTab.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/utils/HashMap.h"
#include "game/utils/Log.h"
#include "game/utils/bind/BindUtils.h"
#include "game/vo/common/ResultVO.h"
#include "game/vo/information/finding/FindingCatalogVO.h"
#include "game/vo/information/finding/FindingClassVO.h"
#include "game/vo/information/finding/FindingLoginVO.h"
#include "game/vo/information/finding/FindingSimpleVO.h"
#include "game/vo/information/finding/FindingVO.h"
#include "rt/Array.h"
#include "support/GameServerFixture.h"
#include "support/Json.h"
#include "support/JsonResource.h"

namespace {

using game::common::Constants;
using game::mvc::control::MvcEventDispatcher;
using testsupport::GameReply;
namespace ev = game::events::information::finding;
using namespace game::vo::information::finding;

// Two login categories; the classes of the reply below, one of them of an unlisted category.
constexpr const char* kClasses = R"([
    {"title": "City", "category": "Ruins", "name": "city", "total": 3, "is_rewarded": false,
     "findings": [{"id": 1, "is_reported": true}, {"id": 2, "is_reported": true}, {"id": 3, "is_reported": true}],
     "rewards": {"changes": [{"type": "COINS", "amount": 5, "title": "Coins"}]}},
    {"title": "Forts", "category": "Ruins", "name": "forts", "total": 4,
     "findings": [{"id": 3, "is_reported": false}, {"id": 99, "is_reported": false, "title": "Reply text"}]},
    {"title": "Beasts", "category": "Creatures", "name": "beasts", "total": 2, "findings": []},
    {"title": "Wrecks", "category": "Nowhere", "name": "wrecks", "total": 5}])";

// Each test gets a fresh fixture, but the model it reads comes from the shared locator and the
// static data from a singleton, so SetUp has to put both into a known state before the first
// request. Tests then go through exchange() or load() and read the outcome back from vo.
class FindingCatalogTest : public testsupport::GameServerFixture {
protected:
    // The order matters: the base fixture and the client wiring come first, and the miracle rows
    // must be in the JSON resource before initStaticData() is called, because the tests expect
    // titles such as "Wall" that come from these rows alone.
    void SetUp() override {
        GameServerFixture::SetUp();
        game::wireClient();
        auto res = testsupport::JsonResource::install();
        res->json[u"MiraclesStaticData"] = testsupport::json(R"([
            {"id": 1, "title": "Lighthouse", "name": "light", "rare": 2, "index": 1, "is_reported": true},
            {"id": 2, "title": "Temple", "name": "temple", "rare": 3, "index": 2},
            {"id": 3, "title": "Wall", "name": "wall", "rare": 1, "index": 3, "introduction": "Old"}])");
        game::common::StaticData::getInstance()->initStaticData();
        advance(10);
        vo = game::model::InformationModelLocator::getInstance()->findingVO;
        // Replacing the array drops whatever categories the shared model held. Only Ruins and
        // Creatures are listed, which leaves the Wrecks class, filed under "Nowhere", without a
        // listed category on purpose. The totals agree with the classes of the reply: 3 + 4 = 7
        // for Ruins and 2 for Creatures.
        vo->categories = rt::make<rt::Array>();
        for (const char* row : {R"({"title": "Ruins", "total": 7})", R"({"title": "Creatures", "total": 2})"})
            vo->categories->push(rt::Value(FindingLoginVO::getInstanceByObject(testsupport::json(row))));
        // This reference is static and outlives the fixture, so it is cleared here and again in
        // TearDown to keep one test's value from reaching the next.
        game::module::achievement::finding::FindingTab::selectRadio = nullptr;
    }
    void TearDown() override {
        game::module::achievement::finding::FindingTab::selectRadio = nullptr;
        GameServerFixture::TearDown();
    }
    // Runs one full request: the reply is scripted first, then the event is dispatched, then the
    // call waits until the reply has been handled. The ASSERT leaves only this helper, so a test
    // carries on after a failed wait and its later checks may fail as a consequence.
    void exchange(const std::string& action, const GameReply& r, const rt::Ref<game::mvc::control::MvcEvent>& e) {
        replyTo(action, r);
        MvcEventDispatcher::dispatchEvent(Constants::MN_INFORMATION, e);
        ASSERT_TRUE(waitForCalls("reply", ++handled)) << action;
    }
    // Fills the model with the four classes. The reply's total of 14 equals the sum of the class
    // totals, 3 + 4 + 2 + 5.
    void load() { exchange("mailbox/findings", GameReply().raw("classes", kClasses).raw("total", "14"),
                           rt::make<ev::GetFindingDataEvent>()); }
    // Picks a class by its position in the catalogue, which follows the order of the reply: under
    // "All" 0 is City, 1 Forts, 2 Beasts and 3 Wrecks, while "Ruins" has only 0 and 1. The
    // catalogue is not checked for null, so it must exist before this is called.
    rt::Ref<FindingClassVO> cls(const char16_t* catalog, int i) {
        return vo->getFindingDict(catalog)->dataList()->getValueByIndex(i).as<FindingClassVO>();
    }
    rt::Ref<FindingVO> vo;
    // Running count of the replies awaited so far. waitForCalls() is given the cumulative number,
    // so every request of a test has to go through exchange(); one sent around it would leave this
    // count behind.
    std::size_t handled = 0;
};

// Parameters are compared as exact JSON text and event types letter by letter, including the
// capital that only "GetFindingRewardEvent" starts with. The reward's "category" parameter carries
// "city", which is the class's name in the reply data, whereas that class's category there is
// "Ruins".
TEST_F(FindingCatalogTest, TheRequestsSendTheirActionsAndParameters) {
    struct Case {
        const char* action;
        rt::Ref<game::mvc::control::MvcEvent> event;
        const char* type;
        const char* params;
    };
    const std::vector<Case> cases = {
        {"mailbox/findings", rt::make<ev::GetFindingDataEvent>(), "getFindingDataEvent", "{}"},
        {"mailbox/report_finding", rt::make<ev::ReportFindingEvent>(7u), "reportFindingEvent", R"({"finding_id":7})"},
        {"mailbox/finding_reward", rt::make<ev::GetFindingRewardEvent>(u"city"), "GetFindingRewardEvent",
         R"({"category":"city"})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        EXPECT_EQ(c.event->type(), rt::String::fromUtf8(c.type));
        exchange(c.action, GameReply(), c.event);
        EXPECT_EQ(sentParameters(c.action), c.params);
    }
}

TEST_F(FindingCatalogTest, TheReplyFilesEachClassUnderItsCategoryAndAll) {
    std::vector<rt::Value> seen;
    auto bind = game::utils::bind::BindUtils::bindSetter([&](const rt::Value& v) { seen.push_back(v); }, vo,
                                                         u"selectFindingCatalog");
    // Drops anything delivered while binding, so that the single entry expected in seen further
    // down is the selection made by the load itself.
    seen.clear();
    load();
    struct Case {
        const char16_t* catalog;
        std::vector<const char16_t*> titles;
        std::uint32_t current, totalFindding;
        int pages;
    };
    // The current figure counts the miracles listed, reported or not: City lists 3 and Forts 2,
    // which gives 5 although both entries of Forts are unreported. Beasts has an empty list and
    // Wrecks none, so they add nothing. Four classes or fewer fit on one page.
    const std::vector<Case> cases = {
        {u"All", {u"City", u"Forts", u"Beasts", u"Wrecks"}, 5, 14, 1},
        {u"Ruins", {u"City", u"Forts"}, 5, 7, 1},
        {u"Creatures", {u"Beasts"}, 0, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(rt::String(c.catalog).toUtf8());
        auto catalog = vo->getFindingDict(c.catalog);
        ASSERT_TRUE(catalog);
        // Fatal rather than EXPECT, because the loop below fetches classes by index and
        // dereferences them; a short catalogue must stop the test here.
        ASSERT_EQ(catalog->total(), static_cast<int>(c.titles.size()));
        for (std::size_t i = 0; i < c.titles.size(); ++i) EXPECT_EQ(cls(c.catalog, int(i))->title, c.titles[i]);
        EXPECT_EQ(catalog->currentFindding(), c.current);
        EXPECT_EQ(catalog->totalFindding(), c.totalFindding);
        EXPECT_EQ(catalog->pageNum(), c.pages);
    }
    EXPECT_EQ(vo->getFindingDict(u"All")->category, u"All");
    EXPECT_EQ(vo->getFindingDict(u"Ruins")->category, u"");
    EXPECT_FALSE(vo->getFindingDict(u"Nowhere")) << "an unlisted category gets no catalogue";
    // The skipped category has to leave a trace: some log line must contain its name.
    bool logged = false;
    for (const rt::Value& l : game::utils::Log::logs()->items())
        logged = logged || rt::toString(l).toUtf8().find("Nowhere") != std::string::npos;
    EXPECT_TRUE(logged);
    EXPECT_EQ(vo->total(), 14);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].as<FindingCatalogVO>(), vo->getFindingDict(u"All"));
    // Missing "findings" and "rewards"; the found count of an empty list; the reward block.
    EXPECT_FALSE(cls(u"All", 3)->findingsHashMap);
    // Wrecks has no miracle map at all, so the count has to cope with a null map and give 0, the
    // same as the empty list of Beasts.
    EXPECT_EQ(cls(u"All", 3)->current(), 0);
    EXPECT_FALSE(cls(u"All", 3)->rewards);
    EXPECT_EQ(cls(u"All", 2)->current(), 0);
    ASSERT_TRUE(cls(u"All", 0)->rewards);
    EXPECT_EQ(cls(u"All", 0)->rewards->changes->length(), 1u);
    EXPECT_EQ(cls(u"All", 0).get(), cls(u"Ruins", 0).get()) << "the catalogues share their classes";
}

// Forts is used because it holds both cases: id 3 has a static row and comes without a title in
// the reply, while id 99 has no row and must keep the reply's own title, with rare left at 0.
TEST_F(FindingCatalogTest, MiraclesTakeTheStaticTextsAndKeepTheReplysIdAndReport) {
    load();
    auto forts = cls(u"All", 1);
    auto wall = forts->findingsHashMap->getValueByKey(rt::Value(3u)).as<FindingSimpleVO>();
    ASSERT_TRUE(wall);
    EXPECT_EQ(wall->title, u"Wall");
    EXPECT_EQ(wall->introduction, u"Old");
    EXPECT_EQ(wall->index, 3u);
    EXPECT_FALSE(wall->is_reported) << "the reply's report state, not the static row's";
    auto unknown = forts->findingsHashMap->getValueByKey(rt::Value(99u)).as<FindingSimpleVO>();
    ASSERT_TRUE(unknown);
    EXPECT_EQ(unknown->title, u"Reply text");
    EXPECT_EQ(unknown->rare, 0u);
    auto light = cls(u"All", 0)->findingsHashMap->getValueByKey(rt::Value(1u)).as<FindingSimpleVO>();
    EXPECT_EQ(light->rare, 2u);
    EXPECT_EQ(light->name, u"light");
}

// Miracle 3 is listed by both City and Forts, so a single report has to reach two classes.
TEST_F(FindingCatalogTest, AReportReplacesBothEntriesOfEveryClassAndSelectsTheMiracle) {
    load();
    exchange("mailbox/report_finding", GameReply().raw("finding", R"({"id": 3, "is_reported": true})"),
             rt::make<ev::ReportFindingEvent>(3u));
    for (int i : {0, 1}) {
        SCOPED_TRACE(i);
        const auto& map = cls(u"Ruins", i)->findingsHashMap;
        auto keyed = map->getValueByKey(rt::Value(3u)).as<FindingSimpleVO>();
        ASSERT_TRUE(keyed);
        EXPECT_TRUE(keyed->is_reported);
        // The map exposes a miracle by key, by index and through its array. Replacing the keyed
        // entry alone would leave the old object in the ordered views, so all three must lead to
        // the same new object.
        EXPECT_EQ(keyed.get(), map->getValueByIndex(map->getIndexByValue(rt::Value(keyed))).as<FindingSimpleVO>().get());
        bool ordered = false;
        for (const rt::Value& v : map->arr()->items()) ordered = ordered || v.as<FindingSimpleVO>() == keyed;
        EXPECT_TRUE(ordered);
        // The report reply carries only the id and the report state, so this title shows that the
        // replacement was filled from the static row again.
        EXPECT_EQ(keyed->title, u"Wall");
    }
    ASSERT_TRUE(vo->selectFindingSimple());
    EXPECT_EQ(vo->selectFindingSimple()->id, 3u);
    // The selected miracle is an object of its own, equal in id but distinct from the entry in the
    // class's map.
    EXPECT_NE(vo->selectFindingSimple().get(),
              cls(u"All", 0)->findingsHashMap->getValueByKey(rt::Value(3u)).as<FindingSimpleVO>().get());
    EXPECT_TRUE(cls(u"All", 1)->allReported() == false) << "99 stays unreported";
    // A reply without "finding" and a failed one change nothing.
    auto before = vo->selectFindingSimple();
    // Both replies are handled to the end, and the comparison with the earlier selection then
    // shows that neither one set a new object.
    exchange("mailbox/report_finding", GameReply(), rt::make<ev::ReportFindingEvent>(3u));
    exchange("mailbox/report_finding", GameReply().error("X", "mailbox/report_finding"),
             rt::make<ev::ReportFindingEvent>(3u));
    EXPECT_EQ(vo->selectFindingSimple(), before);
}

TEST_F(FindingCatalogTest, ARewardMarksTheSelectedClassAndSelectsACopy) {
    load();
    auto city = cls(u"All", 0);
    exchange("mailbox/finding_reward", GameReply(), rt::make<ev::GetFindingRewardEvent>(u"city"));
    EXPECT_FALSE(vo->selectFindingClass()) << "no class chosen: nothing changes";
    EXPECT_FALSE(city->is_rewarded);
    // The reward acts on the class selected in the model, so the selection has to be in place
    // before the request is sent.
    vo->selectFindingClass(city);
    // Holding the earlier copies keeps them alive, so a later copy cannot be allocated at a freed
    // address and make the pointer comparison misleading.
    std::vector<rt::Ref<FindingClassVO>> copies;
    // The second round starts from the copy selected by the first, which is already rewarded, and
    // still has to produce another new object.
    for (int round = 0; round < 2; ++round) {
        exchange("mailbox/finding_reward", GameReply().result(), rt::make<ev::GetFindingRewardEvent>(u"city"));
        auto copy = vo->selectFindingClass();
        ASSERT_TRUE(copy);
        EXPECT_TRUE(copy->is_rewarded);
        EXPECT_EQ(copy->title, u"City");
        // The copy is shallow: it shares the miracle map with the filed class, so a change to that
        // map shows in both.
        EXPECT_EQ(copy->findingsHashMap.get(), city->findingsHashMap.get());
        for (const auto& earlier : copies) EXPECT_NE(copy.get(), earlier.get());
        EXPECT_NE(copy.get(), city.get());
        copies.push_back(copy);
    }
    EXPECT_TRUE(city->is_rewarded) << "the filed class too";
    auto held = vo->selectFindingClass();
    exchange("mailbox/finding_reward", GameReply().error("X", "mailbox/finding_reward"),
             rt::make<ev::GetFindingRewardEvent>(u"city"));
    EXPECT_EQ(vo->selectFindingClass(), held);
}

// With neither login categories nor "classes" in the reply, "All" must still be created and
// selected, holding zero classes and zero pages.
TEST_F(FindingCatalogTest, MissingClassesOrCategoriesGiveAnEmptyCatalogue) {
    vo->categories = rt::make<rt::Array>();
    exchange("mailbox/findings", GameReply().raw("total", "6"), rt::make<ev::GetFindingDataEvent>());
    auto all = vo->getFindingDict(u"All");
    ASSERT_TRUE(all);
    EXPECT_EQ(all->total(), 0);
    EXPECT_EQ(all->pageNum(), 0);
    EXPECT_EQ(all->totalFindding(), 6u) << "with no class the reply's total stays";
    EXPECT_EQ(vo->selectFindingCatalog(), all);
}

// Needs no server or wiring, since it builds the value objects directly.
TEST(FindingCatalogVOTest, EightClassesAPageAndTheSelectionsAnnounceOnlyNewObjects) {
    auto catalog = rt::make<FindingCatalogVO>();
    for (int i = 1; i <= 9; ++i) {
        auto c = rt::make<FindingClassVO>();
        c->title = rt::String::fromUtf8("c" + std::to_string(i));
        c->total = 2;
        catalog->addFindClass(c);
        // Pages are rounded up: classes 1 to 8 fill the first page and the ninth opens a second.
        EXPECT_EQ(catalog->pageNum(), i <= 8 ? 1 : 2) << i;
    }
    // Each class added raises the total by its own: 9 classes of 2 give 18.
    EXPECT_EQ(catalog->totalFindding(), 18u);
    auto vo = rt::make<FindingVO>();
    int notices = 0;
    auto bind = game::utils::bind::BindUtils::bindSetter([&](const rt::Value&) { ++notices; }, vo,
                                                         u"selectFindingCatalog");
    // Restarts the count after binding, so only the three selections below are measured. The first
    // and third bring a new object and notify; the second repeats the same one and stays silent,
    // hence 2.
    notices = 0;
    vo->selectFindingCatalog(catalog);
    vo->selectFindingCatalog(catalog);
    vo->selectFindingCatalog(rt::make<FindingCatalogVO>());
    EXPECT_EQ(notices, 2);
}

}  // namespace
