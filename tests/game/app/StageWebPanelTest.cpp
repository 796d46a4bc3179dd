// The web panel against a loopback page: its size from the stage's content, the delayed slide-in
// and the attached view, the picture and slide-out of a hide, and a panel dropped mid-slide.
#include <gtest/gtest.h>

#include "game/app/StageWebPanel.h"
#include "rt/Bitmap.h"
#include "rt/Graphics.h"
#include "rt/Rectangle.h"
#include "rt/Stage.h"
#include "rt/StageWebView.h"
#include "rt/TextField.h"
#include "support/HttpTestServer.h"
#include "support/SourceDir.h"
#include "support/SymbolFixture.h"

namespace {

using game::app::StageWebPanel;
using testsupport::HttpReply;

// Puts a drawn sprite on the stage, builds a panel over it and follows the panel through load,
// slide-in and slide-out. Content has to be on the stage before make(), since the panel takes its
// size from it. The page load is waited for with runUntil(), and the slides are then stepped with
// advance(), so positions can be checked at chosen milliseconds. The two counters record how often
// the panel's callbacks ran.
class StageWebPanelTest : public SymbolFixture {
protected:
    void SetUp() override {
        SymbolFixture::SetUp();
        defineFile(testsupport::bundledContent() / "AppMain.swf", "AppMain");
        server.setDefault("/page", HttpReply::text("<html><title>Page</title></html>"));
    }
    // A hidden panel has already left the stage and some tests drop theirs, so both are checked
    // before removal. The panel goes before the fixture does because its callbacks capture this.
    void TearDown() override {
        if (content_ && content_->parent()) content_->parent()->removeChild(content_);
        if (panel && panel->parent()) panel->parent()->removeChild(panel);
        panel = nullptr;
        SymbolFixture::TearDown();
    }
    // The stage holds content of w x h (its pixel size as well).
    void content(double w, double h) {
        auto stage = rt::Stage::getInstance();
        stage->setStageSize(w, h);
        // Replacing the reference does not take an earlier sprite off the stage. A test that uses
        // several sizes removes the old one itself.
        content_ = rt::make<rt::Sprite>();
        content_->graphics()->beginFill(0);
        content_->graphics()->drawRect(0, 0, w, h);
        stage->addChild(content_);
    }
    void make() {
        panel = rt::make<StageWebPanel>(
            rt::Stage::getInstance(), nullptr, nullptr, nullptr, [this](rt::Event&) { ++completes; },
            [this] { ++hidden; });
    }
    rt::String url() const { return rt::String::fromUtf8(server.url("/page")); }

    testsupport::HttpTestServer server;
    rt::Ref<rt::Sprite> content_;
    rt::Ref<StageWebPanel> panel;
    int completes = 0, hidden = 0;
};

TEST_F(StageWebPanelTest, SizeFromTheStageContent) {
    struct Row {
        double w, h, pw, ph;
    } rows[] = {{1280, 960, 1024, 768}, {1136, 640, 1136, 640}, {1300, 700, 1300, 700}, {1921, 1081, 1536, 864}};
    for (const Row& r : rows) {
        content(r.w, r.h);
        make();
        EXPECT_EQ(panel->panelWidth(), r.pw) << r.w << "x" << r.h;
        EXPECT_EQ(panel->panelHeight(), r.ph) << r.w << "x" << r.h;
        EXPECT_EQ(panel->stageX(), (r.w - r.pw) / 2);
        EXPECT_EQ(panel->inX(), r.w);
        EXPECT_EQ(panel->closeButton()->x(), r.pw - panel->closeButton()->width() - 4);
        content_->parent()->removeChild(content_);
    }
}

TEST_F(StageWebPanelTest, DelayedSlideInThenTheViewIsAttachedBelowTheTitleBar) {
    content(1280, 960);
    make();
    panel->showPanel(url(), 400);
    EXPECT_FALSE(panel->visible());
    EXPECT_EQ(panel->parent().get(), rt::Stage::getInstance().get());
    ASSERT_TRUE(runUntil([&] { return completes == 1; }));
    EXPECT_TRUE(panel->visible());
    // The delay counts from the completed load: at 399 ms the panel is still at the right edge, at
    // 499 ms it is moving, and by 999 ms it rests at (1280 - 1024) / 2 = 128.
    advance(399);
    EXPECT_EQ(panel->x(), 1280) << "the slide waits for the delay";
    advance(100);
    EXPECT_LT(panel->x(), 1280);
    advance(500);
    EXPECT_EQ(panel->x(), 128);
    EXPECT_EQ(panel->y(), 96);
    auto port = panel->webView()->viewPort();
    EXPECT_EQ(port->y, 96 + StageWebPanel::TITLE_BAR_HEIGHT);
    EXPECT_EQ(port->height, 768 - StageWebPanel::TITLE_BAR_HEIGHT);
    EXPECT_EQ(panel->webView()->stage(), rt::Stage::getInstance());

    // Held here so that its disposed state can still be read after the panel has let it go.
    auto view = panel->webView();
    panel->hidePanel();
    EXPECT_TRUE(view->disposed());
    ASSERT_TRUE(panel->snapshot()->visible()) << "the picture stands in for the view";
    EXPECT_EQ(panel->snapshot()->y(), StageWebPanel::TITLE_BAR_HEIGHT);
    // The hidden callback belongs to the end of the slide-out, not to the call of hidePanel().
    EXPECT_EQ(hidden, 0);
    advance(600);
    EXPECT_EQ(panel->parent(), nullptr);
    EXPECT_FALSE(panel->snapshot()->visible());
    EXPECT_EQ(hidden, 1);
}

TEST_F(StageWebPanelTest, APanelDroppedMidSlideIsHarmless) {
    content(1136, 640);
    make();
    panel->showPanel(url());
    ASSERT_TRUE(runUntil([&] { return completes == 1; }));
    advance(200);
    panel->parent()->removeChild(panel);
    panel = nullptr;
    // Runs well past the slide's length, so a step still pending would get its turn and leave its
    // error in loopErrors().
    advance(1000);
    EXPECT_TRUE(loopErrors().empty());
}

}  // namespace
