// The account pages against a loopback site: the password page's address and its self-close on
// the marker, the e-mail binding's stored address, the service page's encoded description,
// and no page for an unknown address or without a chosen server.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/app/AppBindEmailManager.h"
#include "game/app/AppGMManager.h"
#include "game/app/AppRepasswordManager.h"
#include "game/app/StageWebPanel.h"
#include "game/common/AppConfig.h"
#include "game/common/CommonNew.h"
#include "game/model/MainModelLocator.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "rt/Graphics.h"
#include "rt/Stage.h"
#include "rt/StageWebView.h"
#include "support/HttpTestServer.h"
#include "support/LauncherChoice.h"
#include "support/SourceDir.h"
#include "support/SymbolFixture.h"

namespace {

using namespace game::app;
using game::common::AppConfig;
using game::common::CommonNew;
using testsupport::HttpReply;

// Opens the account pages in a web panel on the stage, with the test server as the site. A test
// chooses the site, starts a manager, waits for loaded(), and then uses goTo() to act out the page
// moving on, since the managers react to the addresses the page visits.
class AppWebPageManagerTest : public SymbolFixture {
protected:
    void SetUp() override {
        SymbolFixture::SetUp();
        defineFile(testsupport::bundledContent() / "AppMain.swf", "AppMain");
        rt::Stage::getInstance()->setStageSize(1136, 640);
        content_ = rt::make<rt::Sprite>();  // what the launcher shows: the panel takes its size
        // The sprite has no size until something is drawn, and the panel measures itself by it, so
        // a rectangle as large as the stage is filled.
        content_->graphics()->beginFill(0);
        content_->graphics()->drawRect(0, 0, 1136, 640);
        rt::Stage::getInstance()->addChild(content_);
        for (const char* path : {"/pw", "/mail", "/gm", "/done"})
            server.setDefault(path, HttpReply::text("<html><title>Page</title></html>"));
    }
    void TearDown() override {
        // The casts give the three managers one common pointer type, without which the list could
        // not be looped over. A manager that opened no page has no panel and is skipped.
        for (auto* m : {static_cast<AppWebPageManager*>(AppRepasswordManager::getInstance().get()),
                        static_cast<AppWebPageManager*>(AppBindEmailManager::getInstance().get()),
                        static_cast<AppWebPageManager*>(AppGMManager::getInstance().get())})
            if (auto p = m->panel(); p && p->parent()) p->parent()->removeChild(p);
        rt::Stage::getInstance()->removeChild(content_);
        SymbolFixture::TearDown();
    }
    void chooseSite() {
        // The password address has no query while the other two already have one, so both ways of
        // adding parameters are covered.
        testsupport::chooseServer(R"("repasswordURL":")" + server.url("/pw") + R"(","setEmailURL":")" + server.url("/mail") +
                                  R"(?u=1","debugURL":")" + server.url("/gm") + R"(?g=1")");
    }
    // Waits until the panel's page is in.
    bool loaded(const AppWebPageManager& m) {
        // A web view may exist before its page has arrived, so a non-empty location is what counts
        // as loaded.
        return runUntil([&] { return m.panel() && m.panel()->webView() && m.panel()->webView()->location().length(); });
    }
    void goTo(const AppWebPageManager& m, const std::string& url) {
        // Needs an open page, so loaded() must have succeeded first. The condition below never
        // holds, which makes the wait use its full 200 and lets the navigation be handled.
        m.panel()->webView()->simulateNavigation(rt::String::fromUtf8(url));
        runUntil([] { return false; }, 200);
    }

    testsupport::HttpTestServer server;
    rt::Ref<rt::Sprite> content_;
};

TEST_F(AppWebPageManagerTest, PasswordPageAddressAndItsSelfClose) {
    // The 31 characters are 11 for the address, 10 for "?&backurl=", 5 for the marker and 5 for
    // "&time". The rest is left out of the comparison.
    EXPECT_EQ(AppRepasswordManager::pageAddress(u"http://h/pw").substring(0, 31), u"http://h/pw?&backurl=W_Y_B&time");
    chooseSite();
    auto m = AppRepasswordManager::getInstance();
    m->startRepassword(rt::Stage::getInstance());
    ASSERT_TRUE(loaded(*m));
    EXPECT_EQ(server.requests().at(0).params.find("backurl")->second, "W_Y_B");
    goTo(*m, server.url("/done") + "?x=1");
    EXPECT_NE(m->panel()->parent(), nullptr) << "an address without the marker changes nothing";
    // The marker is found inside the address even with more text behind it, as "?fwq=1" here.
    goTo(*m, server.url("/done") + "?back=W_Y_B?fwq=1");
    advance(600);
    EXPECT_EQ(m->panel()->parent(), nullptr);
}

TEST_F(AppWebPageManagerTest, BoundEmailOfAddresses) {
    struct Row {
        const char16_t* address;
        const char16_t* email;
    } rows[] = {
        {u"http://h/x?emailapp=a%40b.com", u"a@b.com"},
        {u"http://h/x?emailapp=a@b.com&lang=en", u"a@b.com"},
        {u"http://h/x?emailapp=a%2Bz%40b.com#top", u"a+z@b.com"},
        {u"http://h/x?emailapp=", u""},
        {u"http://h/x?emailapp=nobody", u""},
        {u"http://h/x?emailapp=a@b@c", u""},
        {u"http://h/x?emailapp=@b.com", u""},
        {u"http://h/x?emailapp=a%20b@c", u""},
        {u"http://h/x?emailapp=%E0%A4%A", u""},
        {u"http://h/x?mail=a@b.com", u""},
    };
    for (const Row& r : rows)
        EXPECT_EQ(AppBindEmailManager::boundEmailOf(r.address), rt::String(r.email)) << rt::String(r.address).toUtf8();
}

TEST_F(AppWebPageManagerTest, EmailPageStoresTheAddressAndStays) {
    chooseSite();
    // An earlier address is set so that a refused one can be seen to leave it untouched, rather
    // than clear it.
    CommonNew::email() = u"old@x.org";
    auto m = AppBindEmailManager::getInstance();
    m->gotoBindEmail(rt::Stage::getInstance());
    ASSERT_TRUE(loaded(*m));
    EXPECT_EQ(server.requests().at(0).query, "u=1") << "the address as it stands";
    goTo(*m, server.url("/done") + "?emailapp=nobody");
    EXPECT_EQ(CommonNew::email(), u"old@x.org");
    goTo(*m, server.url("/done") + "?emailapp=me%40y.org&z=1");
    EXPECT_EQ(CommonNew::email(), u"me@y.org");
    // The same wait after which the password page has closed itself; this page must still be
    // there.
    advance(600);
    EXPECT_NE(m->panel()->parent(), nullptr);
}

TEST_F(AppWebPageManagerTest, ServicePageCarriesTheEncodedNicknameAndDescription) {
    chooseSite();
    AppConfig::DEVICE_ID() = u"d1";
    AppConfig::APP_INSIDE_VERSION_NUMBER() = u"1.0.0";
    CommonNew::FUID() = u"test";
    auto role = rt::make<game::vo::main::RoleVO>();
    role->nickname = u"Anne & Bo";
    game::model::MainModelLocator::getInstance()->main->role(role);
    const rt::String desc = AppGMManager::deviceDescription();
    EXPECT_TRUE(desc.startsWith(u"system=")) << desc.toUtf8();
    EXPECT_TRUE(desc.contains(u"|deviceID=d1|fuid=test|os=")) << desc.toUtf8();
    EXPECT_TRUE(desc.endsWith(u"|ver=1.0.0")) << desc.toUtf8();
    auto m = AppGMManager::getInstance();
    m->gmClick(rt::Stage::getInstance());
    ASSERT_TRUE(loaded(*m));
    const auto req = server.requests().at(0);
    // The nickname's "&" has to be sent as "%26": left as it is, it would end the parameter and
    // the site would read only "Anne ". The next two checks confirm that the server decodes both
    // values back to the originals.
    EXPECT_EQ(req.query.rfind("g=1&nickname=Anne%20%26%20Bo&ios=system%3D", 0), 0u) << req.target;
    EXPECT_EQ(req.params.find("ios")->second, desc.toUtf8());
    EXPECT_EQ(req.params.find("nickname")->second, "Anne & Bo");
}

TEST_F(AppWebPageManagerTest, NoPageWithoutAServerOrForAnUnknownAddress) {
    AppRepasswordManager::getInstance()->startRepassword(rt::Stage::getInstance());
    EXPECT_EQ(AppRepasswordManager::getInstance()->panel(), nullptr);
    // One kind of unusable address for each manager: a script, a local file and an empty text.
    // None may even create a panel.
    testsupport::chooseServer(R"j("repasswordURL":"javascript:alert(1)","setEmailURL":"file:///etc/passwd","debugURL":"")j");
    AppRepasswordManager::getInstance()->startRepassword(rt::Stage::getInstance());
    AppBindEmailManager::getInstance()->gotoBindEmail(rt::Stage::getInstance());
    AppGMManager::getInstance()->gmClick(rt::Stage::getInstance());
    EXPECT_EQ(AppRepasswordManager::getInstance()->panel(), nullptr);
    EXPECT_EQ(AppBindEmailManager::getInstance()->panel(), nullptr);
    EXPECT_EQ(AppGMManager::getInstance()->panel(), nullptr);
    // Leaves time for a late request, so that the zero below means none was sent at all.
    advance(100);
    EXPECT_EQ(server.requestCount(), 0u);
}

}  // namespace
