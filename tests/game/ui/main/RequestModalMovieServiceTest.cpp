// The request-wait overlay end to end: real requests through Service to the loopback game
// server, held at a gate while the manual clock runs, the overlay on the stand-in UI manager's
// top layer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/SymbolRegistry.h"
#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/ServiceList.h"
#include "game/components/Button.h"
#include "game/net/Service.h"
#include "game/ui/main/RequestModalMovie.h"
#include "game/utils/HashMap.h"
#include "rt/InputDriver.h"
#include "rt/JSON.h"
#include "rt/MovieClip.h"
#include "rt/Stage.h"
#include "rt/XML.h"
#include "support/GameServerFixture.h"
#include "support/UiFixture.h"

using game::common::ServiceList;
using testsupport::GameReply;
using game::net::Service;
using game::ui::main::RequestModalMovie;

namespace {

// Requests go through Service to the fixture's server, whose gates hold the replies back while
// advance() moves the clock, so long waits cost no real time. The overlay is registered as
// Common::request() and goes from a bare blocker to a waiting picture and then to the failure
// notice. Replies arrive asynchronously, so the tests wait for the server or for recorded calls
// before checking. recordAs turns each delivered result into a line of the call log.
class RequestModalMovieServiceTest : public testsupport::GameServerFixture {
protected:
    void SetUp() override {
        GameServerFixture::SetUp();
        // The base fixture here is the server one, not UiFixture, so the symbols, config and stage
        // size are set up by hand.
        assets::SymbolRegistry::install();
        assets::SymbolRegistry::getInstance()->defineLibrary(u"test", u"test.swf", R"({"format": "symbol-catalogue/1",
            "library": "test", "root": null, "symbols": [
            {"name": "req.View", "kind": "MovieClip", "bounds": [0, 0, 300, 120], "children": [
              {"name": "cancelBtn", "type": "MovieClip"}, {"name": "ing", "type": "MovieClip"},
              {"name": "failed", "type": "MovieClip"}, {"name": "bg", "type": "MovieClip"}]},
            {"name": "req.Btn${up,over}", "kind": "MovieClip", "bounds": [0, 0, 80, 28]}]})");
        auto config = rt::make<testsupport::FixtureConfig>();  // the fixture's stand-in UI manager takes the overlay
        config->styles[u"button"] = rt::JSON::parse(u"{\"upSkin\": \"req.Btn$up\", \"overSkin\": \"req.Btn$over\"}");
        // Each text contains its own id, so a label such as "text 010506" shows which entry was
        // used.
        for (const char16_t* id : {u"010505", u"010506", u"010507"}) config->texts[id] = rt::String(u"text ") + id;
        game::common::CommonNew::config() = config;
        game::common::Constants::UIC_MAIN_UI() = rt::XML::parse(
            u"<MainUI><requestMovie><view>req.View</view><closeBtnStyle>button</closeBtnStyle></requestMovie></MainUI>");
        rt::Stage::getInstance()->setStageSize(1000, 600);
        game::common::CommonNew::onStageResize(rt::Stage::getInstance());
        // The overlay comes after the symbols, config and view description that it is built from.
        overlay = rt::make<RequestModalMovie>();
        game::common::Common::request() = overlay;
    }

    bool attached() const { return overlay->parent().get() == ui->topLayer.get(); }
    // Looks only at the part's own visible flag, which says nothing about whether the overlay is
    // attached.
    bool shown(const char16_t* part) const { return overlay->view()->getChildByName(part)->visible(); }
    game::net::ResultFun recordAs(const std::string& name) {
        // The name is captured by value because the callback runs after recordAs has returned.
        return [this, name](bool ok, const rt::Ref<rt::DynObject>&, const rt::String&) {
            record("result:" + name + (ok ? ":ok" : ":failed"));
        };
    }

    rt::Ref<RequestModalMovie> overlay;
};

TEST_F(RequestModalMovieServiceTest, ARequestThatNeverAnswersEndsInTheFailureNotice) {
    replyTo("role/get_other", GameReply().result().http().gated("other"));
    replyTo("role/cd", GameReply().result().http().gated("cd"));
    Service::request(ServiceList::ROLE_OTHER, rt::null, recordAs("other"));
    Service::request(ServiceList::GET_CD_LIST, rt::null, recordAs("cd"));
    // Both requests must have reached their gates before the clock moves; otherwise the time limit
    // could pass before the server holds anything to abort.
    ASSERT_TRUE(runUntil([&] { return server.waitingAt("other") == 1 && server.waitingAt("cd") == 1; }));
    EXPECT_TRUE(attached()) << "the blocker is there at once";
    EXPECT_FALSE(shown(u"bg"));

    advance(6000);
    EXPECT_TRUE(shown(u"bg"));
    EXPECT_TRUE(shown(u"ing"));

    // Together with the first 6 s this makes 15.1 s, by which time the wait has turned into the
    // failure notice.
    advance(9100);
    EXPECT_TRUE(shown(u"failed"));
    EXPECT_TRUE(overlay->closeBtn()->visible());
    EXPECT_EQ(overlay->closeBtn()->label(), u"text 010506");
    // One abort is expected for two requests: role/get_other is cut off, while role/cd stays open.
    ASSERT_TRUE(server.waitForAborts(1)) << "the pending request's channel was closed";

    server.releaseGate("other");
    server.releaseGate("cd");
    ASSERT_TRUE(waitForCalls("result"));
    // waitForCalls can return at the first result, so settle leaves time for an unwanted second
    // one to show up before the log is compared.
    settle();
    EXPECT_EQ(callsNamed("result"), std::vector<std::string>{"result:cd:ok"})
        << "the cool-down channel keeps its request; the closed one delivers nothing";
    EXPECT_TRUE(shown(u"failed")) << "the late ends leave the notice standing";

    // The notice stays until the user closes it, and that click is what detaches the overlay.
    rt::Stage::getInstance()->input().clickOn(u"topLayer.RequestModalMovie.requestView.closeBtn");
    EXPECT_FALSE(attached());
}

TEST_F(RequestModalMovieServiceTest, AnAnsweredRequestDetachesTheOverlay) {
    replyTo("role/get_other", GameReply().result());
    Service::request(ServiceList::ROLE_OTHER, rt::null, recordAs("other"));
    // This holds right after the call, before the reply has been handled, so the overlay must
    // attach within request() itself.
    EXPECT_TRUE(attached());
    ASSERT_TRUE(waitForCalls("result"));
    EXPECT_FALSE(attached());
    // An entry left in the list would mean the overlay still counts the answered request as
    // pending.
    EXPECT_EQ(overlay->serviceList()->length(), 0);
}

}  // namespace
