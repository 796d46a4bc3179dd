// Device classes and UI scales, the device description, channel switches, the app language,
// the launcher's stored choice, the log-out flag and the other services of the configuration.
#include <gtest/gtest.h>

#include <filesystem>

#include "game/app/AppSelectSevicePanel.h"
#include "game/common/AppConfig.h"
#include "game/common/CommonNew.h"
#include "game/mvc/control/MvcEvent.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/utils/HashMap.h"
#include "game/utils/Log.h"
#include "game/vo/RegionalSimpleVO.h"
#include "game/vo/ServerSimpleVO.h"
#include "rt/Capabilities.h"
#include "rt/DynObject.h"
#include "rt/EventLoop.h"
#include "rt/SharedObject.h"
#include "rt/Singletons.h"
#include "rt/Stage.h"
#include "rt/XML.h"
#include "support/TempDir.h"

namespace {

using game::common::AppConfig;
using game::common::CommonNew;

// A manual clock and a storage folder of the test's own.
class AppConfigTest : public StorageFixture {
protected:
    // The sink collects log lines for the tests that check them. A test that resets the singletons
    // and goes on relying on the trace installs it again, as the log-out test does.
    void SetUp() override {
        StorageFixture::SetUp();
        game::utils::Log::setTraceSink([this](const rt::String& line) { trace.push_back(line); });
    }

    // What the launcher stores when the player confirms a server.
    static void storeChoice(const rt::Value& regionalID, const rt::Value& server) {
        // Builds the nested record that the configuration reads back under "selectedBigArea". The
        // region is reduced to its id, and the server is passed in whole so that a test can shape
        // its language member.
        auto regional = rt::make<rt::DynObject>();
        regional->set(u"regionalID", regionalID);
        auto choice = rt::make<rt::DynObject>();
        choice->set(u"RegionalSimpleVO", rt::Value(regional));
        choice->set(u"ServerSimpleVO", server);
        choice->set(u"UserName", rt::String(u"sailor"));
        game::app::AppSelectSevicePanel::sharedObjectWhrite(u"selectedBigArea", rt::Value(choice));
    }
    // With withMember false the member is missing altogether, which is not the same as empty: in
    // the language test an empty one falls back to the device language, a missing one leaves no
    // language.
    static rt::Value serverWithLanguage(const rt::Value& language, bool withMember = true) {
        auto server = rt::make<rt::DynObject>();
        server->set(u"serverID", 5);
        if (withMember) server->set(u"language", language);
        return rt::Value(server);
    }

    std::vector<rt::String> trace;
};

TEST_F(AppConfigTest, DeviceClassesAndTheirScales) {
    // The class depends on the system as well as the size: 1136x640 is "iphone4" on IOS but "pad"
    // on AND. The order of the sides doesn't matter in the portrait rows, as 640x960 still gives
    // "iphone4". Near the edge, 1920x1080 is "and_high" while 1920x1000 is "pad_high".
    struct Row {
        bool app;
        const char16_t* version;
        double w, h;
        const char16_t* hardType;
        double guss, gus1, gus2, panelMaxScale, tipScale;
    } rows[] = {
        {true, u"IOS 13,1,5,1", 2048, 1536, u"pad_high", 3, 3, 3, 3, 3},
        {true, u"AND 13,1,5,1", 1920, 1080, u"and_high", 2.2, 2.2, 2.2, 3, 3},
        {true, u"AND 13,1,5,1", 1200, 1920, u"and_high", 2.2, 2.2, 2.2, 3, 3},
        {true, u"AND 13,1,5,1", 1920, 1000, u"pad_high", 3, 3, 3, 3, 3},
        {true, u"AND 13,1,5,1", 2560, 1600, u"pad_high", 3, 3, 3, 3, 3},
        {true, u"AND 13,1,5,1", 1794, 1080, u"and_high", 2.2, 2.2, 2.2, 3, 3},
        {true, u"IOS 13,1,5,1", 1136, 640, u"iphone4", 1.4, 1.8, 1.4, 2, 2},
        {true, u"IOS 13,1,5,1", 640, 960, u"iphone4", 1.4, 1.8, 1.4, 2, 2},
        {true, u"AND 13,1,5,1", 1136, 640, u"pad", 1.5, 1.5, 1.5, 2, 2},
        {true, u"AND 13,1,5,1", 960, 640, u"other", 1.2, 1.3, 1.15, 2, 2},
        {true, u"IOS 13,1,5,1", 1024, 768, u"pad", 1.5, 1.5, 1.5, 2, 2},
        {true, u"IOS 13,1,5,1", 800, 480, u"other", 1.2, 1.3, 1.15, 2, 2},
        // the web build has no class and keeps its scales
        {false, u"IOS 13,1,5,1", 2048, 1536, u"", 1, 1, 1, 1, 1},
    };
    for (const Row& r : rows) {
        // Class and scales are shared state, so every row starts afresh. The web row, which
        // expects an empty class and scales of 1, would otherwise find what the row before it
        // left.
        rt::Singletons::reset();
        rt::EventLoop::installManual();
        rt::Capabilities::setVersion(r.version);
        AppConfig::isApp() = r.app;
        rt::Stage::getInstance()->setFullScreenSize(r.w, r.h);
        // The class is set before the scales, because the scales follow from it: the two "iphone4"
        // rows share 1.4, 1.8 and 1.4 although their sizes differ.
        AppConfig::setHardType(rt::Stage::getInstance());
        AppConfig::initSystemUIScaleHandler();
        SCOPED_TRACE(testing::Message() << rt::String(r.version) << " " << r.w << "x" << r.h);
        EXPECT_EQ(AppConfig::hardType(), rt::String(r.hardType));
        EXPECT_EQ(AppConfig::isOther(), rt::String(r.hardType) == u"other");
        EXPECT_DOUBLE_EQ(AppConfig::guss(), r.guss);
        EXPECT_DOUBLE_EQ(AppConfig::gus1(), r.gus1);
        EXPECT_DOUBLE_EQ(AppConfig::gus2(), r.gus2);
        EXPECT_DOUBLE_EQ(AppConfig::panelMaxScale(), r.panelMaxScale);
        EXPECT_DOUBLE_EQ(AppConfig::tipScale(), r.tipScale);
    }
}

TEST_F(AppConfigTest, DeviceClassComesFromTheScreenNotFromWhatIsOnStage) {
    AppConfig::isApp() = true;
    rt::Capabilities::setVersion(u"IOS 13,1,5,1");
    rt::Stage::getInstance()->setFullScreenSize(1136, 640);
    // On IOS this size would give "pad_high", as the first row of the table above shows, so the
    // expected "iphone4" can only come from the full-screen size.
    rt::Stage::getInstance()->setStageSize(2048, 1536);
    AppConfig::setHardType(rt::Stage::getInstance());
    EXPECT_EQ(AppConfig::hardType(), rt::String(u"iphone4"));
    // A null stage is refused with a TypeError, even though a class has already been set.
    EXPECT_THROW(AppConfig::setHardType(nullptr), rt::TypeError);
}

TEST_F(AppConfigTest, DeviceModelNames) {
    // The model number after the family decides: iPad2,5 is a mini but iPad2,1 an iPad 2. An IOS
    // model without a name, such as iPhone6,1, gives back the whole system text. AND ignores that
    // text and answers with ANDROID_MODEL, and another system such as LNX returns it unchanged.
    struct Row {
        const char16_t* version;
        const char16_t* os;
        const char16_t* expected;
    } rows[] = {
        {u"IOS 13,1", u"iPhone OS 7.0.4 iPad2,5", u"iPad mini"},
        {u"IOS 13,1", u"iPhone OS 7.0.4 iPad2,1", u"iPad 2"},
        {u"IOS 13,1", u"iPhone OS 7.0.4 iPad3,4", u"iPad 4"},
        {u"IOS 13,1", u"iPhone OS 7.0.4 iPad3,1", u"iPad 3"},
        {u"IOS 13,1", u"iPhone OS 7.0.4 iPad1,1", u"iPad 1"},
        {u"IOS 13,1", u"iPhone OS 6.1 iPod4,1", u"iPod Touch 4th"},
        {u"IOS 13,1", u"iPhone OS 6.1 iPod5,1", u"iPod Touch 5th"},
        {u"IOS 13,1", u"iPhone OS 6.1 iPhone2,1", u"iPhone 3GS"},
        {u"IOS 13,1", u"iPhone OS 6.1 iPhone3,1", u"iPhone 4"},
        {u"IOS 13,1", u"iPhone OS 6.1 iPhone4,1", u"iPhone 4s"},
        {u"IOS 13,1", u"iPhone OS 6.1 iPhone5,2", u"iPhone 5"},
        {u"IOS 13,1", u"iPhone OS 7.1 iPhone6,1", u"iPhone OS 7.1 iPhone6,1"},
        {u"AND 13,1", u"Linux", u"GT-I9300"},
        {u"LNX 32,0", u"Linux", u"Linux"},
    };
    for (const Row& r : rows) {
        // The device description is remembered once it has been read, so without the reset a row
        // could be answered with an earlier row's device.
        rt::Singletons::reset();
        rt::Capabilities::setVersion(r.version);
        rt::Capabilities::setOs(r.os);
        // Set for every row, so the IOS and LNX rows also show that the Android model doesn't leak
        // into their answers.
        AppConfig::ANDROID_MODEL() = u"GT-I9300";
        EXPECT_EQ(AppConfig::os(), rt::String(r.expected)) << rt::String(r.os);
    }
}

TEST_F(AppConfigTest, SystemScreenAndWindowsAreTheRuntimeReports) {
    rt::Capabilities::setVersion(u"IOS 13,1,5,1");
    rt::Capabilities::setScreenResolutionX(2048);
    rt::Capabilities::setScreenResolutionY(1536);
    rt::Capabilities::setScreenDPI(264);
    rt::Capabilities::setOs(u"Windows 7");
    // This first read fixes the system name; the change to AND further down must not alter it.
    EXPECT_EQ(AppConfig::system(), rt::String(u"IOS"));
    // Width, height and density are joined by underscores in that order, here 2048, 1536 and 264.
    EXPECT_EQ(AppConfig::fbl(), rt::String(u"2048_1536_264"));
    EXPECT_TRUE(AppConfig::isWindows());
    // the device description is taken once
    rt::Capabilities::setVersion(u"AND 13,1");
    EXPECT_EQ(AppConfig::system(), rt::String(u"IOS"));
    rt::Capabilities::setOs(u"Linux");
    // Unlike the system name, this answer follows the current system text: it was true for
    // "Windows 7" and turns false once the text is "Linux".
    EXPECT_FALSE(AppConfig::isWindows());

    AppConfig::requestedDisplayResolution() = u"high";
    EXPECT_TRUE(AppConfig::isAppleHD());
    AppConfig::requestedDisplayResolution() = u"standard";
    EXPECT_FALSE(AppConfig::isAppleHD());
}

TEST_F(AppConfigTest, ChannelSwitches) {
    // The switches are independent of one another: "GP_online_tw" sets the first two, "appleTw"
    // the first and the third, "GP_en" just the second. Similar ids don't imply similar answers,
    // as "GP_tw" uses the passport and "zanver_tw" does not. The empty id turns nothing on.
    struct Row {
        const char16_t* fuid;
        bool hideGotoWeb, passport, passportIOS;
    } rows[] = {
        {u"91new", true, false, false},       {u"360sj", true, false, false},
        {u"mobage", true, false, false},      {u"GP_online_tw", true, true, false},
        {u"appleTw", true, false, true},      {u"GP_en", false, true, false},
        {u"GP_tw", false, true, false},       {u"91_en", false, true, false},
        {u"zanver_en", false, true, false},   {u"wyb_en_fcv1", false, true, false},
        {u"zanver_tw", false, false, false},  {u"appleCn", false, false, false},
        {u"mm", false, false, false},         {u"", false, false, false},
    };
    for (const Row& r : rows) {
        // No reset is needed between rows, since the switches are worked out from the channel id
        // current at the time of the call.
        CommonNew::FUID() = r.fuid;
        EXPECT_EQ(AppConfig::isHideGotoWeb(), r.hideGotoWeb) << rt::String(r.fuid);
        EXPECT_EQ(AppConfig::isZanverPassport(), r.passport) << rt::String(r.fuid);
        EXPECT_EQ(AppConfig::isZanverPassportIOS(), r.passportIOS) << rt::String(r.fuid);
    }
}

TEST_F(AppConfigTest, GiftTabOutsideJapaneseAndOutsideTheApp) {
    // Either condition alone hides the tab: "jp" outside the app, and "zh_cn" inside it.
    struct Row {
        const char16_t* language;
        bool app, shown;
    } rows[] = {
        {u"zh_cn", false, true}, {u"en", false, true}, {u"jp", false, false}, {u"zh_cn", true, false},
    };
    for (const Row& r : rows) {
        CommonNew::setLanguage(r.language);
        AppConfig::isApp() = r.app;
        EXPECT_EQ(AppConfig::showGiftTab(), r.shown) << rt::String(r.language) << r.app;
    }
}

TEST_F(AppConfigTest, AppLanguageChoice) {
    // The four states of the launcher's record: none at all, one with "kr", one with an empty
    // language, and one whose server has no language member.
    enum Stored { Nothing, WithLanguage, EmptyLanguage, NoLanguageMember };
    // The rows fix an order of precedence. The argument "kr" beats "mobage", which alone would
    // give "jp". A channel with its own language beats the stored choice, so "GP_en" stays "en"
    // over a stored "kr". For "someShop" the stored "kr" beats the device's zh-CN, and with
    // nothing stored zh-CN gives "zh_cn" but "en" gives "zh_tw".
    struct Row {
        const char16_t* argument;
        const char16_t* fuid;
        Stored stored;
        const char16_t* deviceLanguage;
        const char16_t* expected;  // nullptr: no language
    } rows[] = {
        {u"kr", u"mobage", Nothing, u"zh-CN", u"kr"},
        {u"", u"mobage", Nothing, u"zh-CN", u"jp"},
        {u"", u"someShop", Nothing, u"en", u"zh_tw"},
        {u"", u"someShop", Nothing, u"zh-CN", u"zh_cn"},
        {u"", u"someShop", WithLanguage, u"zh-CN", u"kr"},
        {u"", u"someShop", EmptyLanguage, u"zh-CN", u"zh_cn"},
        {u"", u"someShop", NoLanguageMember, u"zh-CN", nullptr},
        {u"", u"GP_en", WithLanguage, u"zh-CN", u"en"},
        {u"", u"91_en", Nothing, u"zh-CN", u"en"},
        {u"", u"zanver_en", Nothing, u"zh-CN", u"en"},
        {u"", u"wyb_en_fcv1", Nothing, u"zh-CN", u"en"},
        {u"", u"zanver_tw", Nothing, u"zh-CN", u"zh_tw"},
        {u"", u"GP_tw", Nothing, u"zh-CN", u"zh_tw"},
        {u"", u"appleTw", WithLanguage, u"zh-CN", u"zh_tw"},
        {u"", u"GP_online_tw", Nothing, u"zh-CN", u"zh_tw"},
        {u"", u"360sj", Nothing, u"en", u"zh_cn"},
        {u"", u"zanver_cn", Nothing, u"en", u"zh_cn"},
        {u"", u"91new", Nothing, u"en", u"zh_cn"},
        {u"", u"mm", Nothing, u"en", u"zh_cn"},
        {u"", u"anzhi", Nothing, u"en", u"zh_cn"},
        {u"", u"mumayi", Nothing, u"en", u"zh_cn"},
        {u"", u"nduo", Nothing, u"en", u"zh_cn"},
        {u"", u"tongbutui", Nothing, u"en", u"zh_cn"},
        {u"", u"appleCn", WithLanguage, u"en", u"zh_cn"},
    };
    for (const Row& r : rows) {
        rt::Singletons::reset();
        rt::EventLoop::installManual();
        pointRootsAtTempDir();
        // A stored choice lives both in the cache and on disk. Both have to go, or the "kr" of one
        // "someShop" row would decide the next one, which expects the device language.
        rt::SharedObject::dropCacheForRestart();
        std::error_code ec;
        // This form reports a failure through ec instead of throwing, so a folder that isn't there
        // yet doesn't end the test.
        std::filesystem::remove_all(storageRoot(), ec);
        std::filesystem::create_directories(storageRoot());
        CommonNew::FUID() = r.fuid;
        rt::Capabilities::setLanguage(r.deviceLanguage);
        switch (r.stored) {
            case Nothing: break;
            // No region list is filled in this test, so the language has to come from the stored
            // server record itself and not from a lookup.
            case WithLanguage: storeChoice(1, serverWithLanguage(rt::String(u"kr"))); break;
            case EmptyLanguage: storeChoice(1, serverWithLanguage(rt::String(u""))); break;
            case NoLanguageMember: storeChoice(1, serverWithLanguage(rt::Value(), false)); break;
        }
        AppConfig::setAppLanguage(r.argument);
        SCOPED_TRACE(testing::Message() << rt::String(r.fuid) << " stored " << r.stored);
        if (r.expected) {
            EXPECT_EQ(CommonNew::language(), rt::String(r.expected));
        } else {
            // Checks for null, not for an empty string: a server without a language member leaves
            // the language unset.
            EXPECT_TRUE(CommonNew::language().isNull());
        }
    }
}

TEST_F(AppConfigTest, StoredChoiceIsLookedUpInTheLaunchersLists) {
    // With nothing stored, the read and both lookups answer null instead of failing.
    EXPECT_TRUE(AppConfig::sharedObjectRead(u"selectedBigArea").isNull());
    EXPECT_TRUE(AppConfig::regionalSimpleVO().isNull());
    EXPECT_TRUE(AppConfig::serverSimpleVO().isNull());

    auto server = rt::make<game::vo::ServerSimpleVO>();
    // The id matches the serverID that serverWithLanguage writes, which is what links the stored
    // choice to this object; region 3 below is matched in the same way.
    server->serverID = 5;
    auto region = rt::make<game::vo::RegionalSimpleVO>();
    region->regionalID = 3;
    region->serviceList = rt::make<game::utils::HashMap>();
    region->serviceList->add(rt::Value(server));
    storeChoice(3, serverWithLanguage(rt::String(u"en")));
    EXPECT_TRUE(AppConfig::regionalSimpleVO().isNull());  // no region list yet

    // The list arrives after the choice was stored, and the next read finds the region without
    // storing it again. The lookup is therefore made at the time of reading.
    AppConfig::regionalList() = rt::make<game::utils::HashMap>();
    AppConfig::regionalList()->add(rt::Value(region));
    // The results are the list's own objects, not the reduced records in the storage.
    EXPECT_EQ(AppConfig::regionalSimpleVO().as<game::vo::RegionalSimpleVO>(), region);
    EXPECT_EQ(AppConfig::serverSimpleVO().as<game::vo::ServerSimpleVO>(), server);

    storeChoice(4, serverWithLanguage(rt::String(u"en")));
    EXPECT_TRUE(AppConfig::regionalSimpleVO().isNull());
    // Server 5 is still listed under region 3, but the stored region is now 4, which no list entry
    // has. A server is looked for within its chosen region, so both answers are null.
    EXPECT_TRUE(AppConfig::serverSimpleVO().isNull());
}

TEST_F(AppConfigTest, LogOutFlagSurvivesAnImmediateQuit) {
    EXPECT_FALSE(AppConfig::getForcedSwitch());
    // The clock isn't moved between this call and the reset below, so the flag has to reach the
    // storage during the call itself.
    AppConfig::setForcedSwitch(true);
    EXPECT_TRUE(AppConfig::getForcedSwitch());

    // the application quits before any timed write: a new run still finds the flag
    rt::Singletons::reset();
    rt::EventLoop::installManual();
    // The new run is pointed at the same folder, and unlike in the language test its files are not
    // removed; the flag is read back from there.
    pointRootsAtTempDir();
    game::utils::Log::setTraceSink([this](const rt::String& line) { trace.push_back(line); });
    EXPECT_TRUE(AppConfig::getForcedSwitch());
    AppConfig::setForcedSwitch(false);
    // The manual clock moves on before the read, so the cleared flag must also hold after due
    // timers have run.
    advance(2001);
    EXPECT_FALSE(AppConfig::getForcedSwitch());
}

TEST_F(AppConfigTest, AppInstanceByClassName) {
    rt::Ref<rt::Object> made = AppConfig::getAppInstance(u"game.vo.ServerSimpleVO");
    EXPECT_TRUE(rt::is<game::vo::ServerSimpleVO>(made));

    std::vector<rt::Value> reports;
    auto channel = game::mvc::control::MvcEventDispatcher::getInstance(u"main");
    // The listener is in place before the failing lookups, so the empty list after the first of
    // them shows that no report was sent, not that none was heard.
    channel->addEventListener(u"AppDebug", [&](rt::Event& e) {
        reports.push_back(static_cast<game::mvc::control::MvcEvent&>(e).data);
    });
    // A class that can't be found gives a null reference and no exception. With debug still off,
    // neither an event nor a log line tells of it.
    EXPECT_FALSE(AppConfig::getAppInstance(u"com.wyb.language.StartText", u"kr"));
    EXPECT_TRUE(reports.empty());
    EXPECT_TRUE(trace.empty());

    CommonNew::debug() = true;
    // The same lookup with debug on: the result is still null, but it is now reported twice, as an
    // event on "main" and as a trace line.
    EXPECT_FALSE(AppConfig::getAppInstance(u"com.wyb.language.StartText", u"kr"));
    ASSERT_EQ(reports.size(), 1u);
    rt::String message = rt::toString(reports[0]);
    // The second argument is joined to the class name with an underscore, giving "StartText_kr".
    // What follows the line break is left unchecked.
    EXPECT_TRUE(message.startsWith(u"getAppInstance资源获取出错className:com.wyb.language.StartText_kr\n"));
    ASSERT_EQ(trace.size(), 1u);
    EXPECT_TRUE(trace[0].startsWith(u"[AppConfig] TraceDebug getAppInstance资源获取出错className:"));
}

TEST_F(AppConfigTest, LocalFilesAreThoseOfTheVersionList) {
    // Without a version list no file counts as local, and the question is answered with false
    // instead of failing.
    EXPECT_FALSE(AppConfig::canReadLoaclFile(u"assets/a.swf"));
    EXPECT_FALSE(AppConfig::isReadLocal());
    AppConfig::localDir() = u"/data/local/";
    // The folder alone turns local reading on; the version list is still unset at this point and
    // matters just for the single files.
    EXPECT_TRUE(AppConfig::isReadLocal());

    // The third entry has a url but is not an "item" element, so that the check on c.png below can
    // show that the element's name counts too.
    AppConfig::localVersion() = rt::XML::parse(
        u"<files><item url=\"assets/a.swf\"/><item url=\"assets/b.xml\"/><other url=\"assets/c.png\"/></files>");
    EXPECT_TRUE(AppConfig::canReadLoaclFile(u"assets/a.swf"));
    // Counted before the refused paths are tried, so the one line belongs to the file that was
    // found.
    ASSERT_EQ(trace.size(), 1u);
    EXPECT_EQ(trace[0], rt::String(u"[shareObject] canReadLoaclFile: assets/a.swf"));
    // The url is compared as a whole: a version query after the name makes it a different path.
    EXPECT_FALSE(AppConfig::canReadLoaclFile(u"assets/a.swf?v=2"));
    EXPECT_FALSE(AppConfig::canReadLoaclFile(u"assets/c.png"));
    EXPECT_FALSE(AppConfig::canReadLoaclFile(u""));
}

TEST_F(AppConfigTest, InitialLoadingScreenIsAskedForOnTheLauncherChannel) {
    std::vector<rt::Value> asked;
    // Registered before showInit is called, and the loop isn't run afterwards, so the requests
    // have to be delivered during the calls.
    game::mvc::control::MvcEventDispatcher::getInstance(u"AppMain")
        ->addEventListener(u"INIT_LOAD_SHOW_OR_HIDE", [&](rt::Event& e) {
            asked.push_back(static_cast<game::mvc::control::MvcEvent&>(e).data);
        });
    AppConfig::showInit(true);
    AppConfig::showInit(false);
    ASSERT_EQ(asked.size(), 2u);
    // Strict comparison requires real booleans in the event; a 1 or 0 in their place would not
    // pass.
    EXPECT_TRUE(rt::strictEquals(asked[0], true));
    EXPECT_TRUE(rt::strictEquals(asked[1], false));
}

}  // namespace
