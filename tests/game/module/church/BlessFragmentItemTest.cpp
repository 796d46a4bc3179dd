// The fragment cell on the bundled Church.xml and church library: the title colour by rarity
// (black for 0 and 1), the fragments text, the glow, the build question with its colours and
// the one event it sends, and the hover reports of the web build only.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../BuyPanelFixture.h"
#include "game/ui/Layout.h"
#include "game/common/Constants.h"
#include "game/components/Alert.h"
#include "game/components/Button.h"
#include "game/components/velmarComponents/events/ItemRendererEvent.h"
#include "game/display/GameTextField.h"
#include "game/events/church/FragmentComposeEvent.h"
#include "game/events/core/CloseEvent.h"
#include "game/module/church/BlessFragmentItem.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/vo/church/BlessBasicVO.h"
#include "rt/InputDriver.h"
#include "rt/MouseEvent.h"
#include "rt/XML.h"
#include "support/Json.h"
#include "support/SourceDir.h"
#include "support/TempDir.h"

namespace {

using game::common::Constants;
using game::components::velmarComponents::events::ItemRendererEvent;
using game::module::church::BlessFragmentItem;
using game::vo::church::BlessBasicVO;

// Builds fragment cells from JSON values, puts them on the test stage and checks what they draw
// and send. Each cell goes through setData, then a press on its exChangeBtn opens an Alert in the
// top layer, and the answer given to that alert decides whether a FragmentComposeEvent reaches the
// church dispatcher. A listener added in SetUp collects those events in sent, so the tests compare
// a plain list of ids. Layout, texts and the alert style are put in place before a test builds its
// first cell.
class BlessFragmentItemTest : public BuyPanelFixture {
protected:
    void SetUp() override {
        BuyPanelFixture::SetUp();
        defineContentLibrary("assets/swf/ChurchView.swf", "ChurchView");
        const std::string xml =
            testsupport::readFileBytes(testsupport::bundledContent() / "assets/xml/UIConfigs/Church.xml");
        Constants::UIC_CHURCH() = rt::XML::parse(rt::String::fromUtf8(xml));
        // These texts are parts of the strings expected below: "Needs" gets its colon and space
        // from the cell, while the trailing spaces of "Use " and "to build " belong to the texts
        // themselves.
        setText("200361", "Needs");
        setText("200388", "Use ");
        setText("3000005", "to build ");
        setStyle("alert3", R"({"text": {"x": 20, "y": 40, "width": 300, "height": 100}, "okBtnStyle": "button1",
            "defaultBtnStyle": "button1", "btnSpacing": 10, "flagY": 180})");
        // The callback holds this fixture's address, so TearDown must remove it with the same
        // event id, owner and key. A listener left behind would write into a fixture that no
        // longer exists.
        game::mvc::control::MvcEventDispatcher::getInstance(Constants::MN_CHURCH)
            ->addEventListener(game::events::church::FragmentComposeEvent::EVENT_ID, this, u"sent", [this](rt::Event& e) {
                sent.push_back(static_cast<game::events::church::FragmentComposeEvent&>(e).role_item_id_1);
            });
    }
    void TearDown() override {
        game::mvc::control::MvcEventDispatcher::getInstance(Constants::MN_CHURCH)
            ->removeEventListener(game::events::church::FragmentComposeEvent::EVENT_ID, this, u"sent");
        // Cells come off the stage before the base fixture is torn down. The parent check skips
        // one that has already been detached.
        for (auto& c : cells)
            if (c->parent()) c->parent()->removeChild(c);
        BuyPanelFixture::TearDown();
    }
    // The rarity is appended to the digits 12 to form the item id, so rarity 3 gives 123 and
    // rarity 10 gives 1210. Different rarities therefore never share an id.
    rt::Ref<BlessFragmentItem> cell(std::int32_t rare, std::uint32_t fragments = 30) {
        auto c = rt::make<BlessFragmentItem>();
        stage()->addChild(c);
        c->setData(rt::Value(BlessBasicVO::getInstanceByObject(testsupport::json(
            R"({"item_id":12)" + std::to_string(rare) + R"(,"rare":)" + std::to_string(rare) + R"(,"title":"Kind","name":"k","fragments":)" +
            std::to_string(fragments) + "}"))));
        cells.push_back(c);
        return c;
    }
    // Searches from the topmost child downwards, so with several alerts open the front one is
    // returned, and null when there is none.
    rt::Ref<game::components::Alert> alert() const {
        for (int i = ui->topLayer->numChildren() - 1; i >= 0; --i)
            if (auto a = rt::as<game::components::Alert>(ui->topLayer->getChildAt(i))) return a;
        return nullptr;
    }
    std::vector<rt::Ref<BlessFragmentItem>> cells;
    std::vector<std::uint32_t> sent;
};

TEST_F(BlessFragmentItemTest, TitleGlowAndFragmentsByRarity) {
    // Rarities 0 and 1 are the only rows whose two colours differ: black in the cell, white in the
    // question. From 2 upwards both use one colour. Rarity 10 has its own text colour but still
    // the white glow.
    struct Case {
        std::int32_t rare;
        const char* cellColour;
        const char* askColour;
        const char* glow;
    } cases[] = {
        {0, "000000", "FFFFFF", "church.WhiteView"}, {1, "000000", "FFFFFF", "church.WhiteView"},
        {2, "36c411", "36c411", "church.GreenView"}, {6, "ffa500", "ffa500", "church.OrangeView"},
        {10, "d2ba6b", "d2ba6b", "church.WhiteView"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rare);
        auto item = cell(c.rare);
        EXPECT_EQ(item->itemWidth(), 105);
        EXPECT_EQ(item->itemHeight(), 130);
        EXPECT_EQ(item->nameText->htmlText().toUtf8(), std::string("<font color='#") + c.cellColour + "'>Kind</font>");
        EXPECT_EQ(item->needFragmentText->htmlText().toUtf8(), "Needs: <font color='#ff1e00'>30</font>");
        ASSERT_TRUE(item->picture().glow());
        // Remembering the front alert lets the check below prove that this click opened a new one,
        // rather than finding one left from an earlier case.
        const auto before = alert();
        input().clickOn(*item->exChangeBtn);
        auto a = alert();
        ASSERT_TRUE(a && a != before);
        EXPECT_EQ(a->message().toUtf8(), std::string("Use <font color='#ff1e00'>30</font>\nto build <font color='#") +
                                             c.askColour + "'><b>Kind</b></font>");
        a->clear();
        advance(1000);
        // Asks the static mapping for the symbol name; the glow actually shown was only checked
        // for being there.
        EXPECT_EQ(rt::String(game::module::church::BlessPicture::glowSymbol(c.rare)).toUtf8(), c.glow);
    }
    EXPECT_TRUE(sent.empty()) << "closing unanswered sends nothing";
}

TEST_F(BlessFragmentItemTest, OnlyOkSendsOneBuildRequest) {
    for (bool ok : {false, true}) {
        SCOPED_TRACE(ok);
        sent.clear();
        auto item = cell(3);
        input().clickOn(*item->exChangeBtn);
        auto a = alert();
        ASSERT_TRUE(a);
        // The answer goes straight to closeHandler as the event's value, so the test depends on
        // how the cell reads OK and CANCEL and not on where the alert's buttons lie.
        game::events::core::CloseEvent answer(
            u"close", rt::Value(ok ? game::components::Alert::OK() : game::components::Alert::CANCEL()));
        a->closeHandler(answer);
        a->clear();
        advance(1000);
        // Rarity 3 gives item id 123, and exactly one entry is expected, so a request sent twice
        // would fail as well.
        EXPECT_EQ(sent, ok ? std::vector<std::uint32_t>{123} : std::vector<std::uint32_t>{});
    }
}

TEST_F(BlessFragmentItemTest, HoverReportsInTheWebBuildOnly) {
    for (bool isApp : {false, true}) {
        SCOPED_TRACE(isApp);
        // The build kind is switched before the cell is made, so construction and setData both run
        // under it. The web case comes first.
        if (isApp) app();
        else web();
        auto item = cell(2);
        int seen = 0;
        item->addEventListener(ItemRendererEvent::ITEMRENDERER_ROLL_OVER, this, u"seen", [&](rt::Event&) { ++seen; });
        // Both events are sent but only roll-overs are counted, so a total of 1 also shows that
        // moving out does not report a second roll-over.
        item->blessImage->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::MOUSE_OVER, false));
        item->blessImage->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::MOUSE_OUT, false));
        EXPECT_EQ(seen, isApp ? 0 : 1);
        if (!isApp) { EXPECT_TRUE(!item->increaseBtn || game::ui::Layout::isStandIn(item->increaseBtn)); }
        // The callback refers to the local counter, while the cell lives on in cells until
        // TearDown, so it has to go before the counter does.
        item->removeEventListener(ItemRendererEvent::ITEMRENDERER_ROLL_OVER, this, u"seen");
    }
}

}  // namespace
