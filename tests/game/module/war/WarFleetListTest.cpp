// The war scene's fleet grid on the manual clock: pages of ten members (an empty reply keeping
// the page count), the harbour box of a cell (none without a harbour, the defence entry for a
// harbour in both lists, labels of harbour 0 and of a harbour not in the table), the nickname
// (escaped; the player's own in "0b7200"), the three requests a choice sends, the flagship
// libraries queued and the pictures placed once the queue has loaded (standing still in the
// app; a member without a static ship queues nothing; a missing picture class ends the run).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../common/OpenerFakes.h"
#include "../WindowFixture.h"
#include "game/common/AppConfig.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/StaticData.h"
#include "game/components/MyComboBox.h"
#include "game/components/velmarComponents/List.h"
#include "game/display/GameTextField.h"
#include "game/events/war/WarSceneEvents.h"
#include "game/model/MainModelLocator.h"
#include "game/model/WarModelLocator.h"
#include "game/module/mainHarbor/ShipSprite.h"
#include "game/module/war/WarFleetItem.h"
#include "game/module/war/WarFleetListSprite.h"
#include "game/mvc/control/MvcEvent.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/ui/Page1.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "game/vo/war/WarMemberSimpleVO.h"
#include "rt/Event.h"
#include "rt/XML.h"
#include "support/Json.h"
#include "support/UiFixture.h"

namespace {

using game::common::CommonNew;
using game::common::Constants;
using game::module::war::WarFleetItem;
using game::module::war::WarFleetListSprite;
using namespace game::events::war;

// Drives the fleet grid through the same steps as the game: a member reply goes into the war
// model, initListHandler redraws the grid from it, and choices in a cell's box come back as events
// on the war channel. The fixture writes those events down as text lines in sent, so a test can
// compare kind, harbour and player in order. Ship pictures wait on a recording queue that loads
// nothing until finish() is called, which lets a test look at the grid before and after loading.
// The list here names the three requests that are listened for and later released.
constexpr const char16_t* kRequests[] = {WarParticipateEvent::EVENT_ID, WarDispatchEvent::EVENT_ID,
                                         WarQuitEvent::EVENT_ID};

// Keeps the grid, the queue and the recorded requests together; the static helpers need none of
// them and work on the shared models or on a given cell.
class WarFleetListTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        setText("3300018", "Withdraw");
        setText("3300022", " attack");
        setText("3300024", " defence");
        // Ship 1's picture is the only one defined. Ship 2 is in the static table below under a
        // name without a picture class, which gives the missing picture case.
        defineSymbols(R"([{"name": "battle.ships.S_0001_R", "kind": "MovieClip", "bounds": [0, 0, 220, 200]}])");
        // The smallest layout the grid can be built from: list, pager and one cell with title,
        // ship and box.
        Constants::UIC_WAR() = rt::XML::parseUtf8(R"(<War><war><WarParticipateSprite><warFleet>
            <list property='{"x": 0, "y": 0}'/><page property='{"x": 300, "y": 370}'/>
            <warFleetItem><text name="titleText"/><roleShipSprite property='{"x": 0}'/><combobox property='{"x": 20}'/></warFleetItem>
            </warFleet></WarParticipateSprite></war></War>)");
        queue = rt::make<testsupport::QueueRecorder>();
        queue->json[u"ShipsStaticData"] =
            testsupport::json(R"([{"ship_id": 1, "name": "S_0001"}, {"ship_id": 2, "name": "S_0404"}])");
        // Harbours 0 and 99 are left out on purpose, and one title holds angle brackets so that
        // the labels show whether they are escaped.
        queue->json[u"HarborsStaticData"] =
            testsupport::json(R"([{"harbor_id": 21, "title": "Havana"}, {"harbor_id": 15, "title": "<Nassau>"}])");
        // The queue carries the two tables, so it has to be in place before the static data is
        // read from it.
        CommonNew::res() = queue;
        game::common::StaticData::getInstance()->initStaticData();
        advance(10);
        auto me = rt::make<game::vo::main::RoleVO>();
        me->uid = u"me";
        game::model::MainModelLocator::getInstance()->main->role(me);
        auto channel = game::mvc::control::MvcEventDispatcher::getInstance(Constants::MN_WAR);
        // The listeners are registered under this fixture's address and the event type, which lets
        // TearDown remove exactly these from the shared channel. They capture this, so they must
        // not outlive the test.
        for (const char16_t* type : kRequests)
            channel->addEventListener(type, static_cast<const void*>(this), rt::String(type), [this](rt::Event& e) {
                std::string line = e.type().toUtf8();
                // What follows the colon depends on the request: the harbour for taking part,
                // harbour and player for a dispatch, the player alone for a withdrawal. A dispatch
                // of u1 to harbour 15 reads "warDispatchEvent:15|u1".
                if (auto p = dynamic_cast<WarParticipateEvent*>(&e)) line += ":" + std::to_string(p->harbor_id);
                if (auto d = dynamic_cast<WarDispatchEvent*>(&e))
                    line += ":" + std::to_string(d->harbor_id) + "|" + d->user_id.toUtf8();
                if (auto q = dynamic_cast<WarQuitEvent*>(&e)) line += ":" + q->role_id.toUtf8();
                sent.push_back(line);
            });
        // The grid comes last, once layout, tables, queue and role exist.
        grid = rt::make<WarFleetListSprite>();
        ui->sceneLayer->addChild(grid);
    }
    void TearDown() override {
        auto channel = game::mvc::control::MvcEventDispatcher::getInstance(Constants::MN_WAR);
        for (const char16_t* type : kRequests)
            channel->removeEventListener(type, static_cast<const void*>(this), rt::String(type));
        // The grid is released before the base fixture takes down the stage it was placed on.
        grid = nullptr;
        WindowFixture::TearDown();
    }
    // n members u0.. (u0 is the player's when own), the first at harbour 15, the others without one.
    static void members(const std::string& json) {
        // Passes the text to the war model as if it were the server's reply; the grid does not
        // change until a handler is called on it.
        game::model::WarModelLocator::getInstance()->initPrepareInfoHandler(u"war/participate_data", testsupport::json(json));
    }
    static std::string memberList(int n, std::uint32_t ship = 1) {
        std::string out = "[";
        // Every member made here stands at harbour 15 and has the same ship: memberList(2) gives
        // u0 "N0" and u1 "N1".
        for (int i = 0; i < n; ++i)
            out += std::string(i ? "," : "") + R"({"harbor_id":15,"role":{"uid":"u)" + std::to_string(i) +
                   R"(","nickname":"N)" + std::to_string(i) + R"(","flagship_id":)" + std::to_string(ship) + "}}";
        return out + "]";
    }
    std::vector<rt::Ref<WarFleetItem>> cells() const {
        std::vector<rt::Ref<WarFleetItem>> out;
        // Children of the list that are not cells are left out; the order is that of the list's
        // children.
        for (std::int32_t i = 0; i < grid->list()->numChildren(); ++i)
            if (auto c = rt::as<WarFleetItem>(grid->list()->getChildAt(i))) out.push_back(c);
        return out;
    }
    static std::vector<std::string> labels(const WarFleetItem& cell) {
        std::vector<std::string> out;
        for (std::int32_t i = 0; i < cell.combobox->length(); ++i) out.push_back(cell.combobox->getItemLabelAt(i).toUtf8());
        return out;
    }
    static void choose(const WarFleetItem& cell, std::int32_t index) {
        // Setting the index only moves the selection; the change event sent after it stands for
        // the player's choice and is what leads to a request.
        cell.combobox->setSelectedIndex(index);
        cell.combobox->dispatchEvent(rt::make<rt::Event>(rt::Event::CHANGE));
    }
    rt::Ref<testsupport::QueueRecorder> queue;
    rt::Ref<WarFleetListSprite> grid;
    std::vector<std::string> sent;
};

TEST_F(WarFleetListTest, MembersArePagedTenToAPageAndAnEmptyListKeepsThePageCount) {
    struct Case {
        const char* name;
        int members;
        int pages, cells;
    };
    // The order matters: the last case expects two pages because the one before it left two.
    const Case cases[] = {{"ten: one page", 10, 1, 10}, {"eleven: two pages", 11, 2, 10}, {"none: empty, pages kept", 0, 2, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        members(R"({"members":)" + memberList(c.members) + "}");
        grid->initListHandler();
        EXPECT_EQ(grid->page()->pageNum(), c.pages);
        EXPECT_EQ(static_cast<int>(cells().size()), c.cells);
    }
    members(R"({"members":)" + memberList(11) + "}");
    grid->initListHandler();
    // Moving the pager does not fill the cells here, so initDataHandler is called to draw the
    // second page: eleven members less the first ten leave u10.
    grid->page()->setCurrentPage(2);
    grid->initDataHandler();
    ASSERT_EQ(cells().size(), 1u) << "the second page holds the eleventh";
    EXPECT_EQ(cells()[0]->vo()->role->uid.toUtf8(), "u10");
    // The same reply again, now with the second page showing; falling back to page 1 would give
    // ten cells.
    members(R"({"members":)" + memberList(11) + "}");
    grid->initListHandler();
    EXPECT_EQ(cells().size(), 1u) << "a redraw keeps the page";
    EXPECT_TRUE(sent.empty()) << "filling sends nothing";
}

TEST_F(WarFleetListTest, TheHarbourBoxChoosesTheMembersHarbourAndEachChoiceSendsItsRequest) {
    // Harbour 15 is in both war lists and harbour 21 in one; 0 and 99 have no table row; the third
    // member has no harbour at all. The first member carries the player's own uid.
    members(R"({"wars":{"attack_wars":[{"harbor_id":21},{"harbor_id":15},{"harbor_id":0},{"harbor_id":99}],
                        "defence_wars":[{"harbor_id":15}]},
               "members":[{"harbor_id":15,"role":{"uid":"me","nickname":"<b>Me</b>","flagship_id":1}},
                          {"harbor_id":21,"role":{"uid":"u1","nickname":"Ann","flagship_id":1}},
                          {"role":{"uid":"u2","nickname":"Bob","flagship_id":1}}]})");
    grid->initListHandler();
    const auto all = cells();
    ASSERT_EQ(all.size(), 3u);
    const auto& own = *all[0];
    // Attack wars fill entries 0 to 3, the defence war is entry 4 and the withdrawal entry 5; the
    // indexes used further down rest on this order.
    EXPECT_EQ(labels(own), (std::vector<std::string>{"Havana attack", "&lt;Nassau&gt; attack", " attack", "",
                                                     "&lt;Nassau&gt; defence", "Withdraw"}))
        << "harbour 0: the text alone; not in the table: empty";
    EXPECT_EQ(own.combobox->selectedIndex(), 4) << "a harbour in both lists: its defence entry";
    // The colour marks the player's own name; the other member's title further down is the bare
    // "Ann" without markup.
    EXPECT_EQ(own.titleText->htmlText().toUtf8().find("0b7200") != std::string::npos, true);
    EXPECT_NE(own.titleText->htmlText().toUtf8().find("&lt;b&gt;Me"), std::string::npos) << "escaped";
    EXPECT_EQ(all[1]->combobox->selectedIndex(), 0);
    EXPECT_EQ(all[1]->titleText->htmlText().toUtf8(), "Ann");
    EXPECT_TRUE(own.combobox->visible());
    EXPECT_FALSE(all[2]->combobox->visible()) << "no harbour: no box";
    // Preselecting a harbour while the boxes are filled must not count as a choice.
    EXPECT_TRUE(sent.empty());

    // A choice in the player's own box takes part, and the same kind of entry in another member's
    // box sends that member. Entry 5 withdraws whoever the box belongs to.
    choose(own, 0);
    choose(*all[1], 1);
    choose(*all[1], 5);
    choose(own, 5);
    EXPECT_EQ(sent, (std::vector<std::string>{"warParticipateEvent:21", "warDispatchEvent:15|u1", "warQuitEvent:u1",
                                              "warQuitEvent:me"}));
}

TEST_F(WarFleetListTest, FlagshipPicturesArePlacedOnceTheQueueHasLoaded) {
    // Ship 7 has no row in the static table, so the second member offers nothing to load.
    members(R"({"members":[{"harbor_id":15,"role":{"uid":"u1","flagship_id":1}},
                           {"harbor_id":15,"role":{"uid":"u2","flagship_id":7}}]})");
    grid->initListHandler();
    EXPECT_EQ(queue->queued.size(), 1u) << "a flagship without a static ship queues nothing";
    // The test for an empty list turns a missing entry into a plain failure instead of reading
    // past the end.
    ASSERT_EQ(queue->queued.empty() ? "" : queue->queued[0].substr(0, 6), "S_0001");
    const auto first = cells()[0];
    EXPECT_EQ(first->roleShipSprite()->shipLayer->numChildren(), 0) << "not before the queue has loaded";
    queue->finish();
    EXPECT_EQ(first->roleShipSprite()->shipLayer->numChildren(), 1);
    EXPECT_TRUE(first->roleShipSprite()->tweenMax) << "the ship bobs";

    // In the app the picture stands still; a flip before the load completes harmlessly.
    game::common::AppConfig::isApp() = true;
    // Drawn twice before the queue finishes, so the first round of cells is replaced while its
    // load is still open. One picture in the end shows that the older run added none.
    grid->initListHandler();
    grid->initListHandler();
    queue->finish();
    EXPECT_EQ(cells()[0]->roleShipSprite()->shipLayer->numChildren(), 1);
    EXPECT_FALSE(cells()[0]->roleShipSprite()->tweenMax);
    // The flag is shared by the whole program, so it is put back before the next part of the test.
    game::common::AppConfig::isApp() = false;

    // A missing picture class ends the run with its log line.
    members(R"({"members":[{"harbor_id":15,"role":{"uid":"u3","flagship_id":2}},
                           {"harbor_id":15,"role":{"uid":"u1","flagship_id":1}}]})");
    grid->initListHandler();
    queue->finish();
    EXPECT_EQ(cells()[1]->roleShipSprite()->shipLayer->numChildren(), 0) << "the run ended at the first cell";
    // Exactly one log line: the run reports the missing picture once and then stops.
    EXPECT_EQ(logsContaining("没有自己的船"), 1u);
    grid = nullptr;
    queue->finish();  // nothing waits on a grid that has gone
}

}  // namespace
