// The drawn-blessing cell and the blessing picture it shares, on the bundled Church.xml and
// church library: the links by kind, the sale with its question above rarity 3, the glow by
// rarity (replaced, never stacked, on new data), its restart in the web build and its stop in
// the application build, the enlarge button, and the hover reports with eventFlag.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../BuyPanelFixture.h"
#include "game/common/AppConfig.h"
#include "game/common/Constants.h"
#include "game/common/StaticData.h"
#include "game/components/Alert.h"
#include "game/components/TextLink.h"
#include "game/components/velmarComponents/events/ItemRendererEvent.h"
#include "game/events/church/PickUpBlessEvent.h"
#include "game/events/church/SellBlessEvent.h"
#include "game/events/core/CloseEvent.h"
#include "game/module/church/BlessListItem.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/vo/church/BlessItemVO.h"
#include "rt/InputDriver.h"
#include "rt/MouseEvent.h"
#include "rt/MovieClip.h"
#include "rt/XML.h"
#include "support/Json.h"
#include "support/JsonResource.h"
#include "support/SourceDir.h"
#include "support/TempDir.h"

namespace {

using game::common::Constants;
using game::components::velmarComponents::events::ItemRendererEvent;
using game::module::church::BlessListItem;
using game::vo::church::BlessItemVO;

// Feeds drawn-blessing cells with an item_id that is looked up in a small static table built in
// SetUp, then checks their links, sale question, glow and hover reports. Presses on the links
// travel as SellBlessEvent or PickUpBlessEvent over the church dispatcher, where two listeners
// write them into sent as short tagged strings. For rarer kinds an Alert stands between the press
// and the event. The glow tests move the test clock with advance and switch between web and
// application build before making a cell.
class BlessListItemTest : public BuyPanelFixture {
protected:
    void SetUp() override {
        BuyPanelFixture::SetUp();
        defineContentLibrary("assets/swf/ChurchView.swf", "ChurchView");
        const std::string xml =
            testsupport::readFileBytes(testsupport::bundledContent() / "assets/xml/UIConfigs/Church.xml");
        Constants::UIC_CHURCH() = rt::XML::parse(rt::String::fromUtf8(xml));
        setText("200384", "Sell {0}?");
        setText("200385", "Price: ");
        setStyle("alert3", R"({"text": {"x": 20, "y": 40, "width": 300, "height": 100}, "okBtnStyle": "button1",
            "defaultBtnStyle": "button1", "btnSpacing": 10, "flagY": 180})");
        std::string kinds;
        // Each kind's id, title and price follow from its rarity: rarity 4 becomes item 104, "Kind
        // 4", price 40. The expected values in the tests are worked out the same way, so a change
        // here must be made there too.
        for (int rare : {1, 2, 3, 4, 5, 6, 7, 10})
            kinds += (kinds.empty() ? "" : ",") + std::string(R"({"item_id":)") + std::to_string(100 + rare) +
                     R"(,"type":1,"rare":)" + std::to_string(rare) + R"(,"name":"b)" + std::to_string(rare) +
                     R"(","title":"Kind )" + std::to_string(rare) + R"(","sell_price":)" + std::to_string(rare * 10) + "}";
        // Kind 200 has type 0 and no sell_price, and is the one entry that cannot be picked up.
        // Its leading comma relies on the loop having added at least one entry. Id 999 is left out
        // on purpose by the tests that need an unknown kind.
        kinds += R"(,{"item_id":200,"type":0,"rare":2,"name":"b0","title":"Sold only"})";
        auto res = testsupport::JsonResource::install();
        // The table has to be in the installed resource before initStaticData runs, since the
        // cells find their kinds through the static data.
        res->json[u"ItemStaticData"] = testsupport::json(R"({"blessings":[)" + kinds + "]}");
        game::common::StaticData::getInstance()->initStaticData();
        advance(10);
        auto channel = game::mvc::control::MvcEventDispatcher::getInstance(Constants::MN_CHURCH);
        // Both listeners share one key but differ in event id, so each is removed separately in
        // TearDown. Writing to one list with a "sell " or "pick " prefix lets a test catch the
        // wrong event as well as a missing one.
        channel->addEventListener(game::events::church::SellBlessEvent::EVENT_ID, this, u"sent", [this](rt::Event& e) {
            sent.push_back("sell " + std::to_string(static_cast<game::events::church::SellBlessEvent&>(e).blessing_id));
        });
        channel->addEventListener(game::events::church::PickUpBlessEvent::EVENT_ID, this, u"sent", [this](rt::Event& e) {
            sent.push_back("pick " + std::to_string(static_cast<game::events::church::PickUpBlessEvent&>(e).blessing_id));
        });
    }
    void TearDown() override {
        auto channel = game::mvc::control::MvcEventDispatcher::getInstance(Constants::MN_CHURCH);
        channel->removeEventListener(game::events::church::SellBlessEvent::EVENT_ID, this, u"sent");
        channel->removeEventListener(game::events::church::PickUpBlessEvent::EVENT_ID, this, u"sent");
        for (auto& c : cells)
            if (c->parent()) c->parent()->removeChild(c);
        BuyPanelFixture::TearDown();
    }
    // The kind selects the static entry, while blessingId names the drawn piece and is what the
    // sell and pick events carry. Tests that don't look at the events can leave it at 7.
    rt::Ref<BlessListItem> cell(std::uint32_t kind, std::uint32_t blessingId = 7) {
        auto c = rt::make<BlessListItem>();
        stage()->addChild(c);
        c->setData(rt::Value(BlessItemVO::getInstanceByObject(testsupport::json(
            R"({"item_id":)" + std::to_string(kind) + R"(,"blessing_id":)" + std::to_string(blessingId) + "}"))));
        cells.push_back(c);
        return c;
    }
    rt::Ref<game::components::Alert> alert() const {
        for (int i = ui->topLayer->numChildren() - 1; i >= 0; --i)
            if (auto a = rt::as<game::components::Alert>(ui->topLayer->getChildAt(i))) return a;
        return nullptr;
    }
    static int count(const rt::Ref<rt::DisplayObjectContainer>& c, const std::string& name) {
        int n = 0;
        for (int i = 0; i < c->numChildren(); ++i) n += c->getChildAt(i)->name().toUtf8() == name ? 1 : 0;
        return n;
    }
    // Returns -1 when there is no glow or it has no movie clip called mc1. Frames count from 1, so
    // the caller cannot mistake a missing clip for a real frame.
    static int mc1Frame(const BlessListItem& c) {
        auto glow = rt::as<rt::DisplayObjectContainer>(c.picture().glow());
        auto mc = glow ? rt::as<rt::MovieClip>(glow->getChildByName(u"mc1")) : nullptr;
        return mc ? mc->currentFrame() : -1;
    }
    std::vector<rt::Ref<BlessListItem>> cells;
    std::vector<std::string> sent;
};

TEST_F(BlessListItemTest, RareColoursByTheTable) {
    // Rarity 6 falls back to white here, although the fragment cell writes it in ffa500. Zero and
    // negative values also end in white, so the lookup must accept numbers outside its table.
    struct Case {
        std::int32_t rare;
        const char* colour;
    } cases[] = {{1, "#FFFFFF"}, {2, "#36c411"}, {3, "#00a2ff"}, {4, "#cd91ff"}, {5, "#f01f73"},
                 {6, "#FFFFFF"}, {10, "#d2ba6b"}, {0, "#FFFFFF"}, {-1, "#FFFFFF"}};
    for (const Case& c : cases) EXPECT_EQ(BlessListItem::rareColor(c.rare).toUtf8(), c.colour) << c.rare;
}

TEST_F(BlessListItemTest, SellingAboveRarityThreeAsksFirst) {
    // 103 and 104 sit on either side of the limit: rarity 3 sells at once, rarity 4 asks. 106 asks
    // too, with its title in the fallback white. 999 has no static entry, so no rarity can call
    // for a question, and the sale goes out directly.
    struct Case {
        std::uint32_t kind;
        bool asks;
        const char* colour;
    } cases[] = {{103, false, ""}, {101, false, ""}, {104, true, "#cd91ff"}, {105, true, "#f01f73"},
                 {106, true, "#FFFFFF"}, {110, true, "#d2ba6b"}, {999, false, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        for (const char* press : {"ok", "cancel"}) {
            sent.clear();
            // The kind doubles as the blessing id, so the expected entry for kind 104 is simply
            // "sell 104".
            auto item = cell(c.kind, c.kind);
            const auto before = alert();
            input().clickOn(*item->sellTxt);
            auto a = alert();
            if (!c.asks) {
                EXPECT_EQ(a, before) << "no question";
                EXPECT_EQ(sent, std::vector<std::string>{"sell " + std::to_string(c.kind)});
                // Without a question there is nothing to answer, so the cancel round would only
                // repeat the same sale.
                break;
            }
            ASSERT_TRUE(a && a != before);
            // Nothing may be sent while the question is still open; the event must wait for the
            // answer.
            EXPECT_TRUE(sent.empty());
            // For kind 104 this gives 4, so the message must read "Kind 4" in #cd91ff with price
            // 40 on the second line.
            const std::string rare = std::to_string(c.kind - 100);
            EXPECT_EQ(a->message().toUtf8(), "Sell <font color='" + std::string(c.colour) + "'>Kind " + rare + "</font>?\nPrice: " +
                                              std::to_string((c.kind - 100) * 10));
            EXPECT_EQ(a->styleName().toUtf8(), "alert3");
            game::events::core::CloseEvent answer(
                u"close", rt::Value(std::string(press) == "ok" ? game::components::Alert::OK() : game::components::Alert::CANCEL()));
            a->closeHandler(answer);
            // The handler was called directly, which leaves the alert itself to be cleared. The
            // clock then runs on before sent is compared, so a late sale after a cancel would show
            // up.
            a->clear();
            advance(1000);
            EXPECT_EQ(sent, std::string(press) == "ok" ? std::vector<std::string>{"sell " + std::to_string(c.kind)}
                                                       : std::vector<std::string>{});
        }
    }
}

TEST_F(BlessListItemTest, ATypeZeroKindOnlySellsFromFurtherLeft) {
    auto pickable = cell(102, 5);
    auto sellOnly = cell(200, 6);
    // Both cells start at the same place and this one was added later, so without the move it
    // would lie over the first and could take the click meant for pickTxt.
    sellOnly->setX(60);  // the next column of the tab's list (cells 50 wide, 10 apart)
    EXPECT_TRUE(pickable->pickTxt->visible());
    EXPECT_FALSE(sellOnly->pickTxt->visible());
    // Each x is measured inside its own cell, so the 60 pixel move does not affect the comparison;
    // only the 13 pixel shift of the link does.
    EXPECT_EQ(sellOnly->sellTxt->x(), pickable->sellTxt->x() - 13);
    input().clickOn(*pickable->pickTxt);
    EXPECT_EQ(sent, std::vector<std::string>{"pick 5"});
    // A pooled cell given a kind that can be picked up again starts from its layout.
    sellOnly->setData(rt::Value(BlessItemVO::getInstanceByObject(testsupport::json(R"({"item_id":102})"))));
    EXPECT_TRUE(sellOnly->pickTxt->visible());
    // The shift has to be undone from the layout's position. If it were taken from the current x
    // on every setData, a reused cell's link would drift 13 pixels further left each time.
    EXPECT_EQ(sellOnly->sellTxt->x(), pickable->sellTxt->x());
}

TEST_F(BlessListItemTest, TheGlowFollowsTheRarityAndIsReplacedOnNewData) {
    // The glow has its own table, apart from the text colours: 106 glows orange though its text is
    // white, and 107 and 110 share the white glow of 101.
    struct Case {
        std::uint32_t kind;
        const char* glow;
    } cases[] = {{101, "church.WhiteView"}, {102, "church.GreenView"}, {103, "church.BlueView"}, {104, "church.PurpleView"},
                 {105, "church.YellowView"}, {106, "church.OrangeView"}, {107, "church.WhiteView"}, {110, "church.WhiteView"}};
    for (const Case& c : cases) EXPECT_EQ(rt::String(game::module::church::BlessPicture::glowSymbol(static_cast<std::int32_t>(c.kind - 100))).toUtf8(), c.glow);
    auto item = cell(104);
    ASSERT_TRUE(item->picture().glow());
    EXPECT_EQ(item->picture().glow()->x(), 25);
    // Counted with kind 104 in place, so after the change to 105 an old glow left behind would
    // make the number one too high.
    const int children = item->blessImage->numChildren();
    item->setData(rt::Value(BlessItemVO::getInstanceByObject(testsupport::json(R"({"item_id":105})"))));
    EXPECT_EQ(item->blessImage->numChildren(), children) << "one back, one glow, one icon";
    EXPECT_EQ(item->blessImage->getChildIndex(item->iconImg), item->blessImage->numChildren() - 1) << "the icon on top";
    item->setData(rt::Value(BlessItemVO::getInstanceByObject(testsupport::json(R"({"item_id":999})"))));
    EXPECT_FALSE(item->picture().glow()) << "an unknown kind shows no glow";
}

TEST_F(BlessListItemTest, TheGlowRestartsOnceInTheWebAndStandsStillInTheApp) {
    web();
    auto item = cell(103);
    EXPECT_FALSE(item->increaseBtn) << "no enlarge button in the web build";
    EXPECT_TRUE(item->picture().restartPending());
    // The restart is still waiting at 99 ms and must be done by 99 + 501 = 600 ms. The two checks
    // frame a delay that may vary, without fixing one exact moment.
    advance(99);
    EXPECT_TRUE(item->picture().restartPending());
    advance(501);
    EXPECT_FALSE(item->picture().restartPending()) << "restarted between 100 and 600 ms";

    auto leaving = cell(103);
    EXPECT_TRUE(leaving->picture().restartPending());
    stage()->removeChild(leaving);
    EXPECT_FALSE(leaving->picture().restartPending()) << "leaving the stage cancels the restart";
    // The removed cell is still held in cells, so running the clock on gives a restart that was
    // not really cancelled the chance to fire.
    advance(1000);

    // The switch comes before the cell is made, because the choice between restarting and standing
    // still is already visible right after setData.
    app();
    auto still = cell(103);
    EXPECT_FALSE(still->picture().restartPending());
    // Getting 1 rather than -1 also proves that the glow and its mc1 clip exist, so the check
    // after a second compares a real frame.
    EXPECT_EQ(mc1Frame(*still), 1);
    advance(1000);
    EXPECT_EQ(mc1Frame(*still), 1) << "stands on its first frame";
}

TEST_F(BlessListItemTest, HoveringSetsTheFlagAndReportsTheCell) {
    auto item = cell(102);
    EXPECT_EQ(item->eventFlag.toUtf8(), "");
    std::vector<std::string> seen;
    // The flag is read inside the listener, so the cell must set it before it reports; set
    // afterwards, the first entry would be "over " with nothing behind it.
    item->addEventListener(ItemRendererEvent::ITEMRENDERER_ROLL_OVER, this, u"seen",
                           [&](rt::Event&) { seen.push_back("over " + item->eventFlag.toUtf8()); });
    // The picture reacts to MOUSE_OVER and the sell link to ROLL_OVER. Both end in the same
    // report, and only eventFlag, "img" or "txt", tells a listener which part was hovered.
    item->blessImage->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::MOUSE_OVER, false));
    item->sellTxt->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::ROLL_OVER, false));
    EXPECT_EQ(seen, (std::vector<std::string>{"over img", "over txt"}));
    EXPECT_EQ(item->eventFlag.toUtf8(), "txt");
    // The callback refers to the locals seen and item, while the cell itself stays alive in cells
    // until TearDown.
    item->removeEventListener(ItemRendererEvent::ITEMRENDERER_ROLL_OVER, this, u"seen");
}

}  // namespace
