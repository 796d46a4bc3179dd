// The headless web view against the loopback HTTP server: the order of its notices, redirects
// (and vetoing them), failures, page-driven navigations, string pages, history and disposal.
#include <gtest/gtest.h>

#include "rt/BitmapData.h"
#include "rt/ErrorEvent.h"
#include "rt/LocationChangeEvent.h"
#include "rt/Rectangle.h"
#include "rt/StageWebView.h"
#include "support/HttpTestServer.h"
#include "support/ManualClockFixture.h"

using namespace rt;
using testsupport::HttpReply;

namespace {

class StageWebViewTest : public ManualClockFixture {
protected:
    void SetUp() override {
        ManualClockFixture::SetUp();
        view = make<StageWebView>();
        for (const char16_t* type : {LocationChangeEvent::LOCATION_CHANGING, LocationChangeEvent::LOCATION_CHANGE}) {
            view->addEventListener(type, [this](Event& e) {
                auto& l = static_cast<LocationChangeEvent&>(e);
                log.push_back(l.type().toUtf8() + " " + l.location.toUtf8());
                if (l.type() == String(LocationChangeEvent::LOCATION_CHANGING) && veto) e.preventDefault();
            });
        }
        view->addEventListener(Event::COMPLETE, [this](Event&) { log.push_back("complete"); });
        view->addEventListener(ErrorEvent::ERROR, [this](Event& e) {
            log.push_back("error");
            errorText = static_cast<ErrorEvent&>(e).text.toUtf8();
        });
    }
    // Runs the loop until the view has sent `n` notices (or a few seconds have passed).
    bool waitFor(std::size_t n) { return runUntil([&] { return log.size() >= n; }); }
    String url(const std::string& path) const { return String::fromUtf8(server.url(path)); }

    testsupport::HttpTestServer server;
    Ref<StageWebView> view;
    std::vector<std::string> log;
    std::string errorText;
    bool veto = false;
};

TEST_F(StageWebViewTest, LoadURLChangesLocationThenCompletes) {
    server.setDefault("/page", HttpReply::text("<html><head><TITLE> Log &amp; in </TITLE></head></html>"));
    view->loadURL(url("page"));
    EXPECT_TRUE(log.empty()) << "nothing inside the call";
    ASSERT_TRUE(waitFor(2));
    EXPECT_EQ(log, (std::vector<std::string>{"locationChange " + server.url("page"), "complete"}));
    EXPECT_EQ(view->location(), url("page"));
    EXPECT_EQ(view->title(), String(u"Log & in"));
}

TEST_F(StageWebViewTest, RedirectIsAnnouncedAndCanBeVetoed) {
    const std::string final = server.url("W_Y_B?sid=test-sid");
    server.setDefault("/login", HttpReply::redirect(final));
    server.setDefault("/W_Y_B", HttpReply::text("<title>done</title>"));
    view->loadURL(url("login"));
    ASSERT_TRUE(waitFor(3));
    EXPECT_EQ(log, (std::vector<std::string>{"locationChanging " + final, "locationChange " + final, "complete"}));
    EXPECT_EQ(view->location(), String::fromUtf8(final));

    log.clear();
    veto = true;
    server.setDefault("/other", HttpReply::redirect(server.url("elsewhere")));
    server.setDefault("/elsewhere", HttpReply::text("<title>no</title>"));
    view->loadURL(url("other"));
    ASSERT_TRUE(waitFor(1));
    advance(0);
    EXPECT_EQ(log, (std::vector<std::string>{"locationChanging " + server.url("elsewhere")}));
    EXPECT_EQ(view->location(), String::fromUtf8(final)) << "a vetoed navigation keeps the page";
    EXPECT_EQ(view->title(), String(u"done"));
}

TEST_F(StageWebViewTest, FailuresGiveErrorAndKeepTheLocation) {
    struct Case {
        const char* what;
        std::string url;
        bool reachesServer;
    };
    server.setDefault("/boom", HttpReply::error(500, "<title>oops</title>"));
    const Case cases[] = {
        {"server error", server.url("boom"), true},
        {"refused", "http://127.0.0.1:" + std::to_string(testsupport::HttpTestServer::refusedPort()) + "/", false},
        {"not http", "ftp://127.0.0.1/file", false},
        {"javascript", "javascript:alert(1)", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        log.clear();
        std::size_t before = server.requestCount();
        view->loadURL(String::fromUtf8(c.url));
        EXPECT_TRUE(log.empty());
        ASSERT_TRUE(waitFor(1));
        EXPECT_EQ(log, std::vector<std::string>{"error"});
        EXPECT_FALSE(errorText.empty());
        EXPECT_TRUE(view->location().isNull());
        EXPECT_EQ(server.requestCount(), before + (c.reachesServer ? 1 : 0));
    }
}

TEST_F(StageWebViewTest, PageNavigationAsksFirstAndAVetoFetchesNothing) {
    server.setDefault("/next", HttpReply::text("<title>next</title>"));
    veto = true;
    view->simulateNavigation(url("next"));
    EXPECT_TRUE(log.empty());
    advance(0);
    EXPECT_EQ(log, std::vector<std::string>{"locationChanging " + server.url("next")});
    EXPECT_EQ(server.requestCount(), 0u);

    log.clear();
    veto = false;
    view->simulateNavigation(url("next"));
    ASSERT_TRUE(waitFor(3));
    EXPECT_EQ(log, (std::vector<std::string>{"locationChanging " + server.url("next"),
                                             "locationChange " + server.url("next"), "complete"}));
}

TEST_F(StageWebViewTest, StringPagesAndHistory) {
    server.setDefault("/a", HttpReply::text("<title>A</title>"));
    view->loadString(u"<html><title>Local</title></html>");
    advance(0);
    EXPECT_EQ(log, (std::vector<std::string>{"locationChange about:blank", "complete"}));
    EXPECT_EQ(view->title(), String(u"Local"));
    view->loadURL(url("a"));
    ASSERT_TRUE(waitFor(4));
    EXPECT_TRUE(view->isHistoryBackEnabled());
    EXPECT_FALSE(view->isHistoryForwardEnabled());
    view->historyBack();
    ASSERT_TRUE(waitFor(6));
    EXPECT_EQ(view->title(), String(u"Local"));
    EXPECT_TRUE(view->isHistoryForwardEnabled());
    view->historyForward();
    ASSERT_TRUE(waitFor(8));
    EXPECT_EQ(view->title(), String(u"A"));
    EXPECT_EQ(server.requestCount(), 2u);
}

TEST_F(StageWebViewTest, DisposeDuringALoadSilencesIt) {
    server.setDefault("/slow", HttpReply::text("<title>late</title>").gated("g"));
    view->loadURL(url("slow"));
    ASSERT_TRUE(runUntil([&] { return server.waitingAt("g") == 1; }));
    view->dispose();
    server.releaseGate("g");
    runUntil([] { return false; }, 300);
    EXPECT_TRUE(log.empty());
    EXPECT_THROW(view->loadURL(url("slow")), IllegalOperationError);
}

// The owner may dispose of the view and drop it from any of its notices (a login page that
// reaches its final address); the view finishes its step untouched (asan preset).
TEST_F(StageWebViewTest, AListenerThatDropsTheViewIsHarmless) {
    server.setDefault("/from", HttpReply::redirect(server.url("/to")));
    server.setDefault("/to", HttpReply::text("<title>to</title>"));
    server.setDefault("/missing", HttpReply::error(404));
    struct Row {
        const char16_t* type;
        const char* path;
    } rows[] = {{LocationChangeEvent::LOCATION_CHANGING, "from"},
                {LocationChangeEvent::LOCATION_CHANGE, "to"},
                {Event::COMPLETE, "to"},
                {ErrorEvent::ERROR, "missing"}};
    for (const Row& r : rows) {
        auto owned = make<StageWebView>();
        bool dropped = false;
        owned->addEventListener(r.type, [&](Event&) {
            owned->dispose();
            owned = nullptr;
            dropped = true;
        });
        owned->loadURL(url(r.path));
        EXPECT_TRUE(runUntil([&] { return dropped; })) << String(r.type).toUtf8();
        runUntil([] { return false; }, 100);
    }
    EXPECT_TRUE(loopErrors().empty());
}

TEST_F(StageWebViewTest, ViewPortAndSnapshot) {
    EXPECT_TRUE(view->viewPort()->isEmpty());
    view->setViewPort(make<Rectangle>(10, 20, 4, 3));
    auto vp = view->viewPort();
    vp->width = 100;  // a copy
    EXPECT_EQ(view->viewPort()->width, 4);
    auto wrong = make<BitmapData>(5, 3, true, 0);
    EXPECT_THROW(view->drawViewPortToBitmapData(wrong), ArgumentError);
    auto right = make<BitmapData>(4, 3, true, 0);
    view->drawViewPortToBitmapData(right);
    EXPECT_EQ(right->getPixel32(3, 2), 0xFFFFFFFFu);
}

}  // namespace
