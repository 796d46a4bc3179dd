// The request-wait overlay on a manual clock, driven as the request layer drives it (show and
// hide): the blocker at once, the waiting look after netIngTime from the oldest pending
// request, the time-out with its notice and button, the excluded actions, the pointer on the
// cancel clip, and an overlay gone with its frame check and stage listener live.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/common/AppConfig.h"
#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/components/Button.h"
#include "game/components/ModalTransparency.h"
#include "game/ui/main/RequestModalMovie.h"
#include "game/utils/HashMap.h"
#include "rt/Array.h"
#include "rt/Event.h"
#include "rt/ExternalInterface.h"
#include "rt/InputDriver.h"
#include "rt/MovieClip.h"
#include "rt/Stage.h"
#include "rt/XML.h"
#include "support/UiFixture.h"
#include "support/PageRecorder.h"

using game::common::CommonNew;
using game::ui::main::RequestModalMovie;

namespace {

class RequestModalMovieTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        defineSymbols(R"([{"name": "req.View", "kind": "MovieClip", "bounds": [0, 0, 300, 120], "children": [
            {"name": "cancelBtn", "type": "MovieClip", "bounds": [270, 0, 30, 30]},
            {"name": "ing", "type": "MovieClip"}, {"name": "failed", "type": "MovieClip"}, {"name": "bg", "type": "MovieClip"}]},
            {"name": "req.Btn${up,over}", "kind": "MovieClip", "bounds": [0, 0, 80, 28]}])");
        game::common::Constants::UIC_MAIN_UI() = rt::XML::parse(
            u"<MainUI><requestMovie><view>req.View</view><closeBtnStyle>button</closeBtnStyle></requestMovie></MainUI>");
        setStyle("button", R"({"upSkin": "req.Btn$up", "overSkin": "req.Btn$over"})");
        setText("010506", "Try again later");
        setText("010507", "Reload the game");
        setStageSize(1000, 600);
        web();
        overlay = rt::make<RequestModalMovie>();
        game::common::Common::request() = overlay;
    }

    bool attached() const { return overlay->parent().get() == ui->topLayer.get(); }
    bool shown(const char16_t* part) const { return overlay->view()->getChildByName(part)->visible(); }
    // "blocking", "waiting" or "failed" while attached, else "detached".
    std::string look() const {
        if (!attached()) return "detached";
        if (shown(u"failed")) return "failed";
        if (shown(u"bg") && shown(u"ing")) return "waiting";
        if (shown(u"bg")) return "dim";
        return "blocking";
    }
    double blockerAlpha() const { return overlay->transparency()->alpha(); }
    bool frameCheck() const { return stage()->hasEventListener(rt::Event::ENTER_FRAME); }

    rt::Ref<RequestModalMovie> overlay;
};

TEST_F(RequestModalMovieTest, ARequestAnsweredInTimeOnlyBlocks) {
    EXPECT_EQ(overlay->name(), u"RequestModalMovie");
    EXPECT_EQ(overlay->view()->name(), u"requestView");
    EXPECT_EQ(look(), "detached");
    overlay->show(u"guilds/get_info");
    EXPECT_EQ(look(), "blocking");
    EXPECT_EQ(blockerAlpha(), 0.01);
    EXPECT_TRUE(frameCheck());
    for (int t = 0; t < 59; ++t) {
        advance(100);
        ASSERT_EQ(look(), "blocking") << t;
        ASSERT_EQ(blockerAlpha(), 0.01);
    }
    overlay->hide(u"guilds/get_info");
    EXPECT_EQ(look(), "detached");
    EXPECT_FALSE(frameCheck());
    EXPECT_EQ(overlay->serviceList()->length(), 0);
}

TEST_F(RequestModalMovieTest, TheOldestPendingRequestSetsTheLook) {
    // The first request at 0 s, the second at 5 s, the first answered at 7 s.
    overlay->show(u"guilds/get_info");
    advance(5000);
    overlay->show(u"role/get");
    advance(1100);
    EXPECT_EQ(look(), "waiting");
    EXPECT_EQ(blockerAlpha(), 0.2);
    advance(900);
    overlay->hide(u"guilds/get_info");
    advance(100);
    EXPECT_EQ(look(), "blocking") << "the oldest is now 2 s old";
    EXPECT_EQ(blockerAlpha(), 0.01);
    overlay->hide(u"role/get");
    EXPECT_EQ(look(), "detached");
}

TEST_F(RequestModalMovieTest, TheSameActionTwiceHiddenOnceStaysPending) {
    overlay->show(u"role/get");
    overlay->show(u"role/get");
    overlay->hide(u"role/get");
    EXPECT_EQ(overlay->serviceList()->length(), 1);
    EXPECT_EQ(look(), "blocking");
    overlay->hide(u"role/get");
    EXPECT_EQ(look(), "detached");
    overlay->hide(u"role/get");  // nothing pending: nothing happens
    EXPECT_EQ(look(), "detached");
}

TEST_F(RequestModalMovieTest, TheFourExcludedActionsNeverAttach) {
    for (const char16_t* action : {u"login/keep_alive", u"login/time", u"harbor/get_nearby", u"role/cd"}) {
        SCOPED_TRACE(rt::String(action).toUtf8());
        overlay->show(action);
        EXPECT_EQ(look(), "detached");
        EXPECT_FALSE(frameCheck());
        EXPECT_EQ(overlay->serviceList()->length(), 0);
    }
    overlay->show(u"role/get");
    overlay->hide(u"role/cd");  // an excluded request's end runs the same rule
    EXPECT_EQ(look(), "blocking");
}

TEST_F(RequestModalMovieTest, TheTimeOutShowsTheNoticeAndItsButton) {
    struct Case {
        const char16_t* action;
        const char16_t* label;
        std::size_t reloads;
    };
    for (const Case& c : {Case{u"login/getlogininfo", u"Reload the game", 1}, Case{u"guilds/get_info", u"Try again later", 0}}) {
        SCOPED_TRACE(rt::String(c.action).toUtf8());
        testsupport::pageCalls().clear();
        overlay->show(u"role/get");
        overlay->show(c.action);
        advance(14900);
        EXPECT_EQ(look(), "waiting");
        advance(200);
        EXPECT_EQ(look(), "failed");
        EXPECT_FALSE(shown(u"ing"));
        EXPECT_TRUE(overlay->closeBtn()->visible());
        EXPECT_TRUE(shown(u"cancelBtn"));
        EXPECT_EQ(overlay->closeBtn()->label(), c.label);
        EXPECT_EQ(overlay->serviceList()->length(), 0);
        EXPECT_FALSE(frameCheck());
        overlay->hide(c.action);  // a late answer leaves the notice standing
        EXPECT_EQ(look(), "failed");
        input().clickOn(u"topLayer.RequestModalMovie.requestView.closeBtn");
        EXPECT_EQ(look(), "detached");
        EXPECT_EQ(testsupport::pageCalls().size(), c.reloads);
        if (c.reloads) { EXPECT_EQ(testsupport::pageCalls()[0].functionName, u"reload_game"); }
        overlay->show(u"role/get");  // the next request hides the notice, its next frame the dimming
        advance(50);
        EXPECT_EQ(look(), "blocking");
        EXPECT_FALSE(overlay->closeBtn()->visible());
        overlay->hide(u"role/get");
    }
}

TEST_F(RequestModalMovieTest, TheCancelClipGlowsUnderThePointerAndResets) {
    overlay->show(u"role/get");
    advance(15100);
    ASSERT_EQ(look(), "failed");
    auto cancel = overlay->view()->getChildByName(u"cancelBtn");
    input().moveOn(u"topLayer.RequestModalMovie.requestView.cancelBtn");
    EXPECT_EQ(cancel->filters()->length(), 1u);
    input().move(5, 5);
    EXPECT_EQ(cancel->filters()->length(), 0u);
    input().clickOn(u"topLayer.RequestModalMovie.requestView.cancelBtn");
    EXPECT_EQ(look(), "detached");
}

TEST_F(RequestModalMovieTest, TheTimesComeFromTheConfiguration) {
    CommonNew::netIngTime() = 1000;
    CommonNew::netFailTime() = 3000;
    overlay->show(u"role/get");
    advance(900);
    EXPECT_EQ(look(), "blocking");
    advance(200);
    EXPECT_EQ(look(), "waiting");
    advance(2000);
    EXPECT_EQ(look(), "failed");
}

TEST_F(RequestModalMovieTest, TheSkinFollowsTheGameAreaAndTheAppScale) {
    overlay->show(u"role/get");
    EXPECT_EQ(overlay->view()->x(), (CommonNew::gameStageWidth() - 300) / 2);
    setStageSize(1200, 700);
    EXPECT_EQ(overlay->view()->x(), (CommonNew::gameStageWidth() - 300) / 2);
    overlay->hide(u"role/get");

    app();
    game::common::AppConfig::tipScale() = 1.5;
    auto scaled = rt::make<RequestModalMovie>();
    EXPECT_EQ(scaled->view()->scaleX(), 1.5);

    game::common::Constants::UIC_MAIN_UI() = rt::XML::parse(u"<MainUI/>");
    auto bare = rt::make<RequestModalMovie>();  // no skin: show and hide do nothing
    EXPECT_FALSE(bare->view());
    bare->show(u"role/get");
    EXPECT_FALSE(bare->parent());
    bare->hide(u"role/get");
}

TEST_F(RequestModalMovieTest, AnOverlayGoneWhileWaitingIsHarmless) {
    overlay->show(u"role/get");
    advance(6100);
    ASSERT_EQ(look(), "waiting");
    ui->topLayer->removeChild(overlay);
    game::common::Common::request() = nullptr;
    overlay = nullptr;
    EXPECT_FALSE(frameCheck());
    advance(20000);
    setStageSize(800, 500);
}

}  // namespace
