// The configuration object read into the global switches, the asset URL and page URL rules, and
// the game area derived from the stage.
#include <gtest/gtest.h>

#include "game/common/AppConfig.h"
#include "game/common/CommonNew.h"
#include "game/common/Version.h"
#include "game/common/interfaces/IResource.h"
#include "rt/DynObject.h"
#include "rt/Event.h"
#include "rt/EventDispatcher.h"
#include "rt/JSON.h"
#include "rt/Singletons.h"
#include "rt/Stage.h"

namespace {

using game::common::AppConfig;
using game::common::CommonNew;
using game::common::Version;

// A resource queue that holds one decoded JSON document under the name "config".
class FakeResource : public game::common::interfaces::IResource {
public:
    // Null stands for a document that isn't there; a test puts parsed JSON here before
    // initConfig() runs.
    rt::Value config = rt::null;
    rt::String askedName;
    bool askedDelete = false;

    // Notes both arguments before answering, so a test can check how the resource was asked for.
    // Any name but "config" gives null.
    rt::Value getJson(const rt::String& name, bool isDelete) override {
        askedName = name;
        askedDelete = isDelete;
        return name == u"config" ? config : rt::Value(rt::null);
    }
    rt::Ref<rt::XML> getXML(const rt::String&, bool) override { return nullptr; }
    void clearRes(const rt::String&) override {}
    rt::Ref<rt::Bitmap> getImage(const rt::String&, bool) override { return nullptr; }
    bool load(std::function<void()>, bool) override { return false; }
    rt::Ref<game::utils::zip::ZipReader> getZIP(const rt::String&, bool) override { return nullptr; }
    rt::String getText(const rt::String&, bool) override { return u"undefined"; }
    rt::Ref<rt::DisplayObject> getSWF(const rt::String&, bool) override { return nullptr; }
    bool addRes(const rt::String&, const rt::String&, const rt::String&, const rt::String&, const rt::String&) override {
        return false;
    }
    bool hasRes(const rt::String&) override { return false; }
};

class CommonNewTest : public ::testing::Test {
protected:
    void SetUp() override {
        res = rt::make<FakeResource>();
        // The global slot and the fixture share one queue object, so a change to res->config is
        // what initConfig() reads next.
        CommonNew::res() = res;
        // initConfig() needs launch parameters to exist, even empty ones; with null here it throws
        // part way through.
        Version::initData() = rt::make<rt::DynObject>();
    }

    // Reads {"config": <configJson>} through initConfig.
    void init(const char* configJson) {
        // "config" is both the name of the resource and the member inside it, so {"debug":0} goes
        // in as {"config":{"debug":0}}.
        res->config = rt::JSON::parse(std::string("{\"config\":") + configJson + "}");
        CommonNew::initConfig();
    }

    rt::Ref<FakeResource> res;
};

// A bare u"..." literal passed to show() would land in this overload, because pointer to bool is a
// built-in conversion and wins over making an rt::String. Wrap literals first.
rt::String show(bool b) { return b ? u"true" : u"false"; }
rt::String show(std::uint32_t n) { return rt::numberToString(n); }
// Null and empty must look different: without service_url the service is null, while without
// js_domain that member is an empty string.
rt::String show(const rt::String& s) { return s.isNull() ? rt::String(u"<null>") : s; }

// Turns a member of any of the three types into text, so one table can hold them all. A new
// configuration member needs a line here before a row can name it.
rt::String member(std::u16string_view name) {
    if (name == u"service") return show(CommonNew::service());
    if (name == u"configType") return show(CommonNew::configType());
    if (name == u"language") return show(CommonNew::language());
    if (name == u"islogin") return show(CommonNew::islogin());
    if (name == u"useShared") return show(CommonNew::useShared());
    if (name == u"debug") return show(CommonNew::debug());
    if (name == u"is_pay") return show(CommonNew::is_pay());
    if (name == u"isTraceBattle") return show(CommonNew::isTraceBattle());
    if (name == u"isInvite") return show(CommonNew::isInvite());
    if (name == u"isTraceDebug") return show(CommonNew::isTraceDebug());
    if (name == u"isGoogle") return show(CommonNew::isGoogle());
    if (name == u"chatLevel") return show(CommonNew::chatLevel());
    if (name == u"canCreatRoleShowMovie") return show(CommonNew::canCreatRoleShowMovie());
    if (name == u"canCreatRoleShowTalk") return show(CommonNew::canCreatRoleShowTalk());
    if (name == u"js_domain") return show(CommonNew::js_domain());
    if (name == u"netIngTime") return show(CommonNew::netIngTime());
    if (name == u"netFailTime") return show(CommonNew::netFailTime());
    if (name == u"qqActivityText") return show(CommonNew::qqActivityText());
    if (name == u"qqActivityUrl") return show(CommonNew::qqActivityUrl());
    if (name == u"qqID") return show(CommonNew::qqID());
    if (name == u"qqFriendText") return show(CommonNew::qqFriendText());
    if (name == u"canChat") return show(CommonNew::canChat());
    if (name == u"canPrivateChat") return show(CommonNew::canPrivateChat());
    if (name == u"canWriteMail") return show(CommonNew::canWriteMail());
    if (name == u"showRechargeBtn") return show(CommonNew::showRechargeBtn());
    if (name == u"platform_name") return show(CommonNew::platform_name());
    if (name == u"compass_url") return show(CommonNew::compass_url());
    if (name == u"coreVer") return show(CommonNew::coreVer());
    // Without this failure a misspelt name would return an empty string and satisfy a row that
    // expects one.
    ADD_FAILURE() << "no member " << rt::String(name);
    return u"";
}

struct KeyRow {
    const char* config;
    const char16_t* member;
    const char16_t* expected;
};

TEST_F(CommonNewTest, ConfigurationKeysAndTheirDefaults) {
    // In the switches a non-empty string is true, even "false", and so is an object, while 0 and
    // "" are false. Numbers become unsigned 32-bit: the fraction goes and the rest wraps, so
    // 4294967297.8 gives 4294967297 - 4294967296 = 1, and -1 gives 4294967295; text that is no
    // number gives 0. For the keys read when present, null counts as present: net_fail_time null
    // gives 0 and not the default 15000.
    const KeyRow rows[] = {
        // keys read always: a missing key gives the conversion of nothing
        {R"({})", u"service", u"<null>"},
        {R"({"service_url":"http://g.example.com/api/"})", u"service", u"http://g.example.com/api/"},
        {R"({"service_url":12})", u"service", u"12"},
        {R"({"config_type":"zip"})", u"configType", u"zip"},
        {R"({})", u"configType", u"<null>"},
        {R"({"language":"kr"})", u"language", u"kr"},
        {R"({})", u"language", u"<null>"},
        {R"({"islogin":true})", u"islogin", u"true"},
        {R"({})", u"islogin", u"false"},
        {R"({"debug":"false"})", u"debug", u"true"},
        {R"({"debug":0})", u"debug", u"false"},
        {R"({"debug":""})", u"debug", u"false"},
        {R"({"debug":{}})", u"debug", u"true"},
        {R"({})", u"is_pay", u"false"},
        {R"({"is_pay":1})", u"is_pay", u"true"},
        {R"({"isTraceBattle":true})", u"isTraceBattle", u"true"},
        {R"({"is_invite":true})", u"isInvite", u"true"},
        {R"({"isInvite":true})", u"isInvite", u"false"},
        {R"({"isTraceDebug":true})", u"isTraceDebug", u"true"},
        {R"({"isGoogle":true})", u"isGoogle", u"true"},
        {R"({"chatLevel":"30"})", u"chatLevel", u"30"},
        {R"({"chatLevel":12.9})", u"chatLevel", u"12"},
        {R"({"chatLevel":"many"})", u"chatLevel", u"0"},
        {R"({})", u"canCreatRoleShowMovie", u"false"},
        {R"({"can_creat_role_show_movie":true})", u"canCreatRoleShowMovie", u"true"},
        {R"({})", u"canCreatRoleShowTalk", u"false"},
        {R"({"can_creat_role_show_talk":true})", u"canCreatRoleShowTalk", u"true"},
        // keys read when present
        {R"({})", u"useShared", u"false"},
        {R"({"useShared":null})", u"useShared", u"false"},
        {R"({"useShared":true})", u"useShared", u"true"},
        {R"({})", u"js_domain", u""},
        {R"({"js_domain":"www.example.com"})", u"js_domain", u"www.example.com"},
        {R"({})", u"netIngTime", u"6000"},
        {R"({"net_ing_time":8000})", u"netIngTime", u"8000"},
        {R"({"net_ing_time":4294967297.8})", u"netIngTime", u"1"},
        {R"({})", u"netFailTime", u"15000"},
        {R"({"net_fail_time":-1})", u"netFailTime", u"4294967295"},
        {R"({"net_fail_time":"20000"})", u"netFailTime", u"20000"},
        {R"({"net_fail_time":null})", u"netFailTime", u"0"},
        {R"({"net_fail_time":true})", u"netFailTime", u"1"},
        {R"({})", u"qqActivityText", u""},
        {R"({"qq_activity_text":"go"})", u"qqActivityText", u"go"},
        {R"({"qq_activity_text":null})", u"qqActivityText", u"<null>"},
        {R"({"qq_activity_url":"http://q/"})", u"qqActivityUrl", u"http://q/"},
        {R"({"qq_ID":77})", u"qqID", u"77"},
        {R"({"qq_friend_text":false})", u"qqFriendText", u"false"},
        {R"({})", u"canChat", u"true"},
        {R"({"canChat":false})", u"canChat", u"false"},
        {R"({})", u"canPrivateChat", u"true"},
        {R"({"canPrivateChat":0})", u"canPrivateChat", u"false"},
        {R"({})", u"canWriteMail", u"true"},
        {R"({"canWriteMail":false})", u"canWriteMail", u"false"},
        {R"({})", u"showRechargeBtn", u"true"},
        {R"({"showRechargeBtn":false})", u"showRechargeBtn", u"false"},
        {R"({})", u"platform_name", u""},
        {R"({"platform_name":"baidu"})", u"platform_name", u"baidu"},
        // the statistics host: https only, without its trailing slash
        {R"({})", u"compass_url", u""},
        {R"({"compass_url":"https://stats.example/"})", u"compass_url", u"https://stats.example"},
        {R"({"compass_url":"http://stats.example"})", u"compass_url", u""},
        {R"({"compass_url":"ftp://stats.example"})", u"compass_url", u""},
        // misspelt keys are ignored
        {R"({"Debug":true,"net_ing_times":1})", u"netIngTime", u"6000"},
    };
    for (const KeyRow& row : rows) {
        // Keys read when present leave the member alone when missing, so values would carry over:
        // one row sets netIngTime to 1 and the last expects the default 6000.
        rt::Singletons::reset();
        // Puts back the queue and the launch parameters after the reset, since init() relies on
        // both.
        SetUp();
        init(row.config);
        EXPECT_EQ(member(row.member), rt::String(row.expected)) << row.config;
    }
}

TEST_F(CommonNewTest, ReadsTheConfigResourceAndTakesItOut) {
    init(R"({})");
    EXPECT_EQ(res->askedName, rt::String(u"config"));
    EXPECT_TRUE(res->askedDelete);
}

TEST_F(CommonNewTest, LanguageKeyIsIgnoredInTheApp) {
    // Set before init(), which looks at it when it comes to the language key. Outside the app the
    // same key does take effect, as the table row with "kr" shows.
    AppConfig::isApp() = true;
    CommonNew::setLanguage(u"jp");
    init(R"({"language":"kr"})");
    EXPECT_EQ(CommonNew::language(), rt::String(u"jp"));
}

TEST_F(CommonNewTest, CoreVersionComesFromTheLaunchParameters) {
    EXPECT_EQ(CommonNew::coreVer(), rt::String(u"1"));
    Version::initData()->set(u"version", rt::String(u"2.3"));
    init(R"({})");
    EXPECT_EQ(CommonNew::coreVer(), rt::String(u"2.3"));

    // A new object for each step, because initConfig() writes "_" back into the launch parameters
    // and the next step would find it there.
    Version::initData() = rt::make<rt::DynObject>();
    Version::initData()->set(u"version", rt::null);
    init(R"({})");
    EXPECT_EQ(CommonNew::coreVer(), rt::String(u"_"));
    EXPECT_EQ(rt::toString(Version::initData()->get(u"version")), rt::String(u"_"));

    Version::initData() = rt::make<rt::DynObject>();
    // A missing version ends the same way as a null one: "_" both in coreVer() and in the launch
    // parameters.
    init(R"({})");
    EXPECT_EQ(CommonNew::coreVer(), rt::String(u"_"));
    EXPECT_EQ(rt::toString(Version::initData()->get(u"version")), rt::String(u"_"));
}

TEST_F(CommonNewTest, MissingPrerequisitesFailWithTheNullReferenceError) {
    // no "config" member in the document
    res->config = rt::JSON::parse(R"({"other":{}})");
    // The steps run from the inside out: a document without the member, no document, no queue. The
    // queue goes last because the steps before it need one.
    EXPECT_THROW(CommonNew::initConfig(), rt::TypeError);
    // no document at all
    res->config = rt::null;
    EXPECT_THROW(CommonNew::initConfig(), rt::TypeError);
    // no queue
    CommonNew::res() = nullptr;
    EXPECT_THROW(CommonNew::initConfig(), rt::TypeError);
}

TEST_F(CommonNewTest, MissingLaunchParametersFailAfterTheEarlierKeysWereRead) {
    Version::initData() = nullptr;
    res->config = rt::JSON::parse(R"({"config":{"service_url":"http://s/","canChat":false}})");
    // There is no undo: keys handled before the launch parameters are needed keep their new values
    // after the throw.
    EXPECT_THROW(CommonNew::initConfig(), rt::TypeError);
    EXPECT_EQ(CommonNew::service(), rt::String(u"http://s/"));
    // The document says false, but canChat is read after the point of failure, so its default
    // stands.
    EXPECT_TRUE(CommonNew::canChat());
    EXPECT_EQ(CommonNew::coreVer(), rt::String(u"1"));
}

TEST_F(CommonNewTest, HttpUrlPrefixesRelativePathsWithTheResourceServer) {
    struct Row {
        const char16_t* value;
        const char16_t* expected;
    } rows[] = {
        {u"assets/img/a.png", u"http://res.example.com/assets/img/a.png"},
        {u"https://cdn.example.com/a.png", u"https://cdn.example.com/a.png"},
        {u"http://cdn.example.com/a.png", u"http://cdn.example.com/a.png"},
        // an absolute address inside the query does not make the path absolute
        {u"assets/img/a.png?from=http://other.example.com/", u"http://res.example.com/assets/img/a.png?from=http://other.example.com/"},
        {u"img/x?u=https://e/", u"http://res.example.com/img/x?u=https://e/"},
        {u"", u"http://res.example.com/"},
    };
    // The server address ends in a slash and is joined as it stands, so an empty path gives the
    // address itself.
    CommonNew::resServer() = u"http://res.example.com/";
    for (const Row& row : rows) EXPECT_EQ(CommonNew::getHttpUrl(row.value), rt::String(row.expected)) << rt::String(row.value);
    // An empty string is a valid path, a null one is an error.
    EXPECT_THROW(CommonNew::getHttpUrl(rt::String()), rt::TypeError);
}

// The result is everything up to and including the last slash, so "index.html", which has none,
// gives an empty string, and an address already ending in a slash comes back whole.
TEST_F(CommonNewTest, RootUrlIsTheHostingPageDirectory) {
    struct Row {
        const char16_t* pageURL;  // nullptr: no member
        const char16_t* expected;
    } rows[] = {
        {u"http://h.example.com/game/index.html", u"http://h.example.com/game/"},
        {u"http://h.example.com/game/", u"http://h.example.com/game/"},
        {u"index.html", u""},
        {u"", u""},
        {nullptr, u""},
    };
    for (const Row& row : rows) {
        // The nullptr row depends on a fresh object: setting nothing on the old one would leave
        // the previous pageURL in place.
        Version::initData() = rt::make<rt::DynObject>();
        if (row.pageURL) Version::initData()->set(u"pageURL", rt::String(row.pageURL));
        EXPECT_EQ(CommonNew::getRootUrl(), rt::String(row.expected));
    }
    Version::initData() = nullptr;
    // Missing launch parameters are tolerated here, unlike in initConfig().
    EXPECT_EQ(CommonNew::getRootUrl(), rt::String(u""));
}

// On the web the rows fit these rules: the width is held between 800 and 1280; the game height is
// the stage height less 25, or less 42 with the QQ flag, held between 430 and 800; the total
// height is the stage height held between 430 and 800 plus that 25 or 42. A stage of 700 by 440
// gives a width of 800, a game height of 440 - 25 = 415 raised to 430, and a total of 440. In the
// app both areas equal the stage, with no limits and whatever the QQ flag says.
TEST_F(CommonNewTest, GameAreaFollowsTheStage) {
    struct Row {
        bool app, qq;
        double w, h;
        double gameW, gameH, totalW, totalH;
    } rows[] = {
        {false, false, 1000, 600, 1000, 575, 1000, 600},
        {false, false, 1500, 900, 1280, 800, 1280, 825},
        {false, false, 700, 440, 800, 430, 800, 440},
        {false, false, 900, 400, 900, 430, 900, 430},
        {false, false, 900, 430, 900, 430, 900, 430},
        {false, false, 1280, 455, 1280, 430, 1280, 455},
        {false, false, 900, 825, 900, 800, 900, 825},
        {false, true, 1000, 600, 1000, 558, 1000, 600},
        {false, true, 1000, 460, 1000, 430, 1000, 460},
        {false, true, 1000, 842, 1000, 800, 1000, 842},
        {true, false, 2048, 1536, 2048, 1536, 2048, 1536},
        {true, true, 480, 320, 480, 320, 480, 320},
    };
    for (const Row& r : rows) {
        AppConfig::isApp() = r.app;
        // Both flags are set in each row, since they are global and would keep the last row's
        // value.
        CommonNew::setIs_QQ(r.qq);
        rt::Stage::getInstance()->setStageSize(r.w, r.h);
        CommonNew::onStageResize(rt::Stage::getInstance());
        EXPECT_EQ(CommonNew::gameStageWidth(), r.gameW) << r.w << "x" << r.h;
        EXPECT_EQ(CommonNew::gameStageHeight(), r.gameH) << r.w << "x" << r.h;
        EXPECT_EQ(CommonNew::totalGameStageWidth(), r.totalW) << r.w << "x" << r.h;
        EXPECT_EQ(CommonNew::totalGameStageHeight(), r.totalH) << r.w << "x" << r.h;
    }
    EXPECT_THROW(CommonNew::onStageResize(nullptr), rt::TypeError);
}

TEST_F(CommonNewTest, ResizeEventGoesToTheCommonDispatcher) {
    // Counts the calls, since the checks inside the listener would not run, and so not fail, if
    // the event did not arrive.
    int seen = 0;
    CommonNew::commonEventDispatcher()->addEventListener(CommonNew::GAME_STAGE_RESIZE, [&](rt::Event& e) {
        ++seen;
        EXPECT_EQ(e.type(), rt::String(u"gameStageResize"));
        EXPECT_FALSE(e.bubbles());
        EXPECT_FALSE(e.cancelable());
    });
    CommonNew::onStageResizeDispatchEvent();
    EXPECT_EQ(seen, 1);
    CommonNew::commonEventDispatcher() = nullptr;
    EXPECT_THROW(CommonNew::onStageResizeDispatchEvent(), rt::TypeError);
}

}  // namespace
