// The partner cell: its status line, its portrait, and what its pointer events report in the two
// builds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/common/Constants.h"
#include "game/components/GameLoader.h"
#include "game/components/velmarComponents/events/ItemRendererEvent.h"
#include "game/display/GameTextField.h"
#include "game/module/fleet/captain/CaptainItem.h"
#include "game/vo/partners/PartnerSimpleVO.h"
#include "rt/MouseEvent.h"
#include "rt/XML.h"
#include "support/Json.h"
#include "support/SourceDir.h"
#include "support/UiFixture.h"

namespace {

using game::components::velmarComponents::events::ItemRendererEvent;
using game::module::fleet::captain::CaptainItem;
using game::vo::partners::PartnerSimpleVO;

// The cell is driven without a stage: its data is set directly and pointer events are dispatched
// to it, and what it reports collects in heard.
class CaptainItemTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        setText("710068", "On a route");
        setText("7100681", "On a post");  // any post: its own text would not fit the cell
        game::common::Constants::UIC_FLEET() = testsupport::bundledUiConfig("Fleet.xml");
    }
    // The row goes through the same parsing as any partner object, so a test leaves out a key to
    // mean no post or no route.
    static rt::Ref<PartnerSimpleVO> partner(const char* row) {
        return PartnerSimpleVO::getInstanceByObject(testsupport::json(row));
    }
    // The listeners hold the cell by reference, so it must outlive them. Reports arrive in heard
    // later, when pointer() runs.
    std::vector<std::string> listen(CaptainItem& cell) {
        heard.clear();
        for (const char16_t* type : {ItemRendererEvent::ITEMRENDERER_ROLL_OVER, ItemRendererEvent::ITEMRENDERER_ROLL_OUT,
                                     ItemRendererEvent::ITEMRENDER_SELECTED})
            cell.addEventListener(type, [this, &cell](rt::Event& e) {
                auto& r = static_cast<ItemRendererEvent&>(e);
                // A report must carry the cell that sent it. Any other data adds a suffix, which
                // makes the comparison of the lists fail.
                heard.push_back(e.type().toUtf8() + (r.data.as<CaptainItem>().get() == &cell ? "" : " (another)"));
            });
        return heard;
    }
    // One full visit in the order a mouse makes it: over, click, out.
    static void pointer(CaptainItem& cell) {
        for (const char16_t* type : {rt::MouseEvent::MOUSE_OVER, rt::MouseEvent::CLICK, rt::MouseEvent::MOUSE_OUT})
            cell.dispatchEvent(rt::make<rt::MouseEvent>(type));
    }
    std::vector<std::string> heard;
};

// With both job_id 2 and route_id 4 the post wins; with neither the line is empty.
TEST_F(CaptainItemTest, TheStatusLineShowsThePostOverTheRoute) {
    web();
    struct Case {
        const char* row;
        const char* status;
    } cases[] = {
        {R"({"role_partner_id": "p1", "header": "h", "route_id": 4})", "On a route"},
        {R"({"role_partner_id": "p1", "header": "h", "job_id": 2})", "On a post"},
        {R"({"role_partner_id": "p1", "header": "h", "job_id": 2, "route_id": 4})", "On a post"},
        {R"({"role_partner_id": "p1", "header": "h"})", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        // A new cell for each row, so no status can remain from the row before.
        auto cell = rt::make<CaptainItem>();
        ASSERT_TRUE(cell->statusText);
        EXPECT_EQ(cell->itemWidth(), 52);
        cell->setData(rt::Value(partner(c.row)));
        EXPECT_EQ(cell->statusText->text().toUtf8(), c.status);
        ASSERT_TRUE(cell->_gameLoader);
        EXPECT_EQ(cell->_gameLoader->parent().get(), static_cast<rt::DisplayObjectContainer*>(cell.get()));
        // The last child is drawn on top; a portrait added after the text would cover it.
        EXPECT_EQ(cell->getChildIndex(cell->statusText), cell->numChildren() - 1) << "the status over the portrait";
    }
}

// An empty header and a null partner have the same effect: the loader is kept but taken off the
// cell.
TEST_F(CaptainItemTest, APartnerWithoutPortraitOrNoneTakesThePortraitAway) {
    web();
    auto cell = rt::make<CaptainItem>();
    cell->setData(rt::Value(partner(R"({"role_partner_id": "p1", "header": "h"})")));
    const auto loader = cell->_gameLoader;
    ASSERT_TRUE(loader);
    for (const rt::Value& v : std::vector<rt::Value>{rt::Value(partner(R"({"role_partner_id": "p2", "header": ""})")), rt::Value(rt::null)}) {
        // Puts the portrait back first, so that its absence below is the work of the value under
        // test and not of the previous round.
        cell->setData(rt::Value(partner(R"({"role_partner_id": "p1", "header": "h"})")));
        cell->setData(v);
        EXPECT_FALSE(cell->_gameLoader->parent());
    }
}

// The web build reports hover and click, the app build the click alone. clear() ends the click
// reports in both.
TEST_F(CaptainItemTest, PointerEventsByBuildAndClicksUntilCleared) {
    struct Case {
        bool app;
        std::vector<std::string> heard;
    } cases[] = {
        {false, {"ITEMRENDERER_ROLL_OVER", "ITEMRENDER_SELECTED", "ITEMRENDERER_ROLL_OUT"}},
        {true, {"ITEMRENDER_SELECTED"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.app ? "app" : "web");
        // The build is chosen before the cell is made, so that the cell is set up for it.
        c.app ? app() : web();
        auto cell = rt::make<CaptainItem>();
        cell->setData(rt::Value(partner(R"({"role_partner_id": "p1", "header": "h"})")));
        listen(*cell);
        pointer(*cell);
        EXPECT_EQ(heard, c.heard);
        cell->clear();
        heard.clear();
        pointer(*cell);
        // What should remain after clear() is the case's list without the selection: the two hover
        // events on the web, nothing in the app.
        std::vector<std::string> hover;
        for (const std::string& h : c.heard)
            if (h != "ITEMRENDER_SELECTED") hover.push_back(h);
        EXPECT_EQ(heard, hover) << "a cleared cell's click is silent; its hover stays";
    }
}

}  // namespace
