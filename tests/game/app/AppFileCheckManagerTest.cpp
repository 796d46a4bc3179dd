// The resource file check: the list comparison and the download entries as tables, the kept
// kinds, hostile list rows, and the pass through the file bridges with the application's list
// in the application folder and the local copy in the storage folder.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ReadFileManager.h"
#include "app/WriteFileManager.h"
#include "game/app/AppFileCheckManager.h"
#include "game/app/AppLauncherAlert.h"
#include "game/app/AppLoaderPanelManager.h"
#include "game/common/AppConfig.h"
#include "game/common/AppFileManager.h"
#include "game/common/CommonNew.h"
#include "game/mvc/control/MvcEvent.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "rt/Array.h"
#include "rt/DynObject.h"
#include "rt/Stage.h"
#include "rt/XML.h"
#include "rt/InputDriver.h"
#include "support/ContentServer.h"
#include "support/SourceDir.h"
#include "support/SymbolFixture.h"

namespace {

using game::app::AppFileCheckManager;
using game::app::AppLoaderPanelManager;
using game::common::AppConfig;
using game::common::CommonNew;

rt::Ref<rt::XML> xml(const std::string& text) { return rt::XML::parse(rt::String::fromUtf8(text)); }

// Keeps the array's order, so a test can compare the result with a plain vector and check the
// download order as well.
std::vector<std::string> urls(const rt::Ref<rt::Array>& entries) {
    std::vector<std::string> out;
    for (const rt::Value& v : entries->items()) out.push_back(rt::toString(v.as<rt::DynObject>()->get(u"url")).toUtf8());
    return out;
}

// An entry is left out only when the local items with its url carry exactly its rev, taken
// together. Two local items with rev 2 do not equal a single 2, so the duplicate counts as a
// change and the file is fetched.
TEST(AppFileCheckComparison, FetchesWhatTheLocalListDoesNotHoldExactly) {
    struct Row {
        const char* name;
        const char* item;   // the application's entry (url "a.jpg")
        const char* local;  // the local list, nullptr: none
        bool fetched;
    };
    // An entry without a rev counts as unchanged when the local list has no item for it, since
    // nothing equals nothing. The same entry is fetched when there is no local list at all, so an
    // empty list and a null one must stay apart.
    const Row rows[] = {
        {"same rev", R"(<item url="a.jpg" rev="2"/>)", R"(<update><item url="a.jpg" rev="2"/></update>)", false},
        {"different rev", R"(<item url="a.jpg" rev="3"/>)", R"(<update><item url="a.jpg" rev="2"/></update>)", true},
        {"no local item", R"(<item url="a.jpg" rev="2"/>)", R"(<update><item url="b.jpg" rev="2"/></update>)", true},
        {"two local items with the new rev", R"(<item url="a.jpg" rev="2"/>)",
         R"(<update><item url="a.jpg" rev="2"/><item url="a.jpg" rev="2"/></update>)", true},
        {"no rev, local without rev", R"(<item url="a.jpg"/>)", R"(<update><item url="a.jpg"/></update>)", false},
        {"no rev, no local item", R"(<item url="a.jpg"/>)", R"(<update/>)", false},
        {"no rev, local with rev", R"(<item url="a.jpg"/>)", R"(<update><item url="a.jpg" rev="1"/></update>)", true},
        {"no rev, no local list", R"(<item url="a.jpg"/>)", nullptr, true},
        {"no local list", R"(<item url="a.jpg" rev="2"/>)", nullptr, true},
        {"local entry of another name", R"(<item url="a.jpg" rev="2"/>)", R"(<update><file url="a.jpg" rev="2"/></update>)",
         true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        auto list = xml(std::string("<update>") + r.item + "</update>");
        // The null is passed on as it is. Turning it into an empty list would make the row without
        // rev and without local list expect the wrong answer.
        auto got = AppFileCheckManager::changedEntries(list, r.local ? xml(r.local) : nullptr);
        EXPECT_EQ(got->length(), r.fetched ? 1u : 0u);
    }
}

TEST(AppFileCheckComparison, DownloadEntriesCarryUrlSizeAndType) {
    struct Row {
        const char* url;
        const char* type;  // nullptr: no type
    };
    // The type is the part after the first dot, not after the last one: bg.big.jpg gives "big" and
    // 12.jpg gives "jpg". A url without a dot has no such part.
    const Row rows[] = {{"assets/img/fight/bg.big.jpg", "big"}, {"assets/img/story/12.jpg", "jpg"}, {"assets/music/high", nullptr}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.url);
        auto e = AppFileCheckManager::downloadEntry(xml(std::string("<item url=\"") + r.url + "\" size=\"42\" rev=\"1\"/>"));
        EXPECT_EQ(rt::toString(e->get(u"url")).toUtf8(), r.url);
        EXPECT_EQ(rt::toString(e->get(u"size")).toUtf8(), "42");
        // hasOwn asks whether the property was set at all, so a type stored as an empty text would
        // fail here too.
        if (r.type) EXPECT_EQ(rt::toString(e->get(u"type")).toUtf8(), r.type);
        else EXPECT_FALSE(e->hasOwn(u"type"));
    }
}

// Filters the application's list down to the kinds the client keeps. Of the five entries the shop
// picture and the jp text file go; the story picture, the en text file and the sound stay, in
// their old order and whatever their element name is.
TEST(AppFileCheckComparison, KeepsTheKindsOfTheLanguage) {
    // The language decides which Language.xml stays, so it has to be set before the list is
    // filtered.
    CommonNew::setLanguage(u"en");
    auto kept = AppFileCheckManager::creatNewVersion(xml(
        R"(<v><item url="assets/img/story/1.jpg" rev="1" extra="x"/><item url="assets/img/shop/2.jpg"/>)"
        R"(<item url="assets/language/en/Language.xml"/><item url="assets/language/jp/Language.xml"/><file url="sound/high.mp3"/></v>)"));
    // The result gets its own root name, whatever the source's root was called (here "v").
    EXPECT_EQ(kept->name().toUtf8(), "update");
    EXPECT_EQ(kept->elements()->attributeValues(u"url"),
              (std::vector<rt::String>{u"assets/img/story/1.jpg", u"assets/language/en/Language.xml", u"sound/high.mp3"}));
    // Attributes the check itself has no use for are carried over with the entry.
    EXPECT_EQ(kept->elements()->at(0)->attribute(u"extra").toUtf8(), "x");
}

TEST(AppFileCheckComparison, ALongListIsOnePass) {
    std::string app = "<update>", local = "<update>";
    // Odd entries have rev 2 on both sides and even ones have rev 1 locally, so half of the 10000
    // differ. Comparing each entry with the whole local list would take up to 100 million steps.
    for (int i = 0; i < 10000; ++i) {
        app += "<item url=\"img/story/" + std::to_string(i) + ".jpg\" rev=\"2\"/>";
        local += "<item url=\"img/story/" + std::to_string(i) + ".jpg\" rev=\"" + (i % 2 ? "2" : "1") + "\"/>";
    }
    auto got = AppFileCheckManager::changedEntries(xml(app + "</update>"), xml(local + "</update>"));
    EXPECT_EQ(got->length(), 5000u);
}

TEST(AppFileCheckComparison, RefusesUrlsThatLeaveTheStorageFolder) {
    struct Row {
        const char* url;
        bool safe;
    };
    // A relative path is refused when it is empty, starts with a slash or a drive, holds a
    // backslash or has ".." as a whole step. Two dots inside a name, as in a..b.jpg, are fine, and
    // an http or https address may contain "..".
    const Row rows[] = {{"assets/img/story/1.jpg", true}, {"http://cdn.example/a/../b.jpg", true},
                        {"https://cdn.example/b.jpg", true}, {"/etc/passwd", false}, {"../x", false},
                        {"img/story/../../x", false}, {"img\\story\\1.jpg", false}, {"C:/x", false},
                        {"", false}, {"a..b.jpg", true}, {"img/http://x", true}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.url);
        EXPECT_EQ(AppFileCheckManager::isSafeUrl(rt::String::fromUtf8(r.url)), r.safe);
    }
    // The length is given so that the NUL and the text behind it belong to the string: 5
    // characters, the NUL and 5 more make 11.
    EXPECT_FALSE(AppFileCheckManager::isSafeUrl(rt::String(u"img/a\0b.jpg", 11)));
}

// Each test writes Version.xml into the application folder, starts a check and waits for it to
// settle. Unless a test starts a content server, no download can succeed, so a list handed to the
// downloader stays there to be looked at.
class AppFileCheckManagerTest : public SymbolFixture {
protected:
    void SetUp() override {
        SymbolFixture::SetUp();
        defineFile(testsupport::bundledContent() / "AppMain.swf", "AppMain");
        CommonNew::setLanguage(u"en");
        // With this id the check runs in full. OtherChannelsCompleteAtOnce replaces it with one
        // for which the check ends without looking at the lists.
        CommonNew::FUID() = u"test";
        // Must be the folder localList() looks in, or the tests would miss the list the manager
        // writes.
        AppConfig::localDir() = rt::String::fromUtf8(storageRoot().string() + "/");
        // The returned objects are not needed here; the calls create the file bridges before a
        // check reads or writes through them.
        app::ReadFileManager::getInstance();
        app::WriteFileManager::getInstance();
        AppFileCheckManager::getInstance()->addEventListener(AppFileCheckManager::CHECK_COMPLETE,
                                                             [this](rt::Event&) { ++completes; });
    }
    void appList(const std::string& text) const { testsupport::writeFileBytes(appRoot() / "Version.xml", text); }
    std::filesystem::path localList() const { return storageRoot() / "Version.xml"; }
    // Waits for the check to complete, to stop on its alert or to hand a list to the
    // downloader (which waits for its first retry: nothing is served here).
    bool settled() {
        // The alert is null until it is first needed and stays around once hidden, so both its
        // presence and showing() are asked. exists() comes before getInstance() so that waiting
        // does not itself create the downloader. A count left in completes ends the wait at once,
        // so reset it before a second check.
        return runUntil([&] {
            auto alert = AppFileCheckManager::getInstance()->alert();
            return completes > 0 || (alert && alert->showing()) ||
                   (AppLoaderPanelManager::exists() && AppLoaderPanelManager::getInstance()->retryPending());
        });
    }
    // The urls of the list the downloader got: the one it is fetching and those left.
    static std::vector<std::string> handed() {
        // The downloader takes an entry off the list when it starts on it, so the current one is
        // put in front to give back the order of the list as handed over.
        const auto& loader = AppLoaderPanelManager::getInstance();
        std::vector<std::string> out;
        if (loader->nowLoadObj()) out.push_back(rt::toString(loader->nowLoadObj()->get(u"url")).toUtf8());
        for (const std::string& u : urls(loader->loadList())) out.push_back(u);
        return out;
    }
    static void check() { AppFileCheckManager::getInstance()->startCheck(rt::Stage::getInstance()); }

    int completes = 0;
    // One entry of a kept kind and one that the filter drops, so one download is expected from
    // this list, not two.
    static constexpr const char* kList =
        R"(<v><item url="assets/img/story/12.jpg" size="10" rev="1"/><item url="assets/img/shop/1.jpg" size="5" rev="1"/></v>)";
};

TEST_F(AppFileCheckManagerTest, OtherChannelsCompleteAtOnce) {
    CommonNew::FUID() = u"appleTw";
    appList(kList);
    check();
    // Checked without running the loop: the event is sent before startCheck returns.
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(AppFileCheckManager::getInstance()->newVersion());
}

TEST_F(AppFileCheckManagerTest, FetchesThenWritesTheListAndCompletes) {
    appList(kList);
    check();
    ASSERT_TRUE(settled());
    ASSERT_FALSE(AppFileCheckManager::getInstance()->alert());
    // Handing over the list is not the end. Completion waits for the downloader's report and for
    // the local list to be written.
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(handed(), std::vector<std::string>{"assets/img/story/12.jpg"});
    // The new list is already the current one in AppConfig while its files are still being
    // fetched; the copy on disk follows only after the downloads.
    EXPECT_EQ(AppConfig::localVersion(), AppFileCheckManager::getInstance()->newVersion());

    // Stops the retry that is waiting, then the event the downloader sends at the end of a list is
    // sent by hand, so the second half of the check runs without a server.
    AppLoaderPanelManager::getInstance()->cancel();
    game::mvc::control::MvcEventDispatcher::dispatchEvent(u"AppMain", rt::make<game::mvc::control::MvcEvent>(u"updateCdnOver"));
    ASSERT_TRUE(runUntil([&] { return completes > 0; }));
    auto written = rt::XML::parseUtf8(testsupport::readFileBytes(localList()));
    // The filtered list is what gets written, so the shop entry does not reach the disk.
    EXPECT_EQ(written->elements(u"item")->attributeValues(u"url"), std::vector<rt::String>{u"assets/img/story/12.jpg"});

    // The next start finds everything up to date and leaves the list alone.
    std::filesystem::last_write_time(localList(), std::filesystem::file_time_type{});
    // Without the reset settled() would return at once on the first pass's count.
    completes = 0;
    check();
    ASSERT_TRUE(settled());
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(AppFileCheckManager::getInstance()->updateArr()->length(), 0u);
    // The file was stamped with the clock's zero time before the second check, so a rewrite with
    // the same content would still show.
    EXPECT_EQ(std::filesystem::last_write_time(localList()), std::filesystem::file_time_type{});
}

TEST_F(AppFileCheckManagerTest, ADownloadGivenUpOffersTheCheckAgain) {
    // Ten bytes, as the size in kList says; a body of another length would count as a failed try.
    testsupport::writeFileBytes(tempRoot() / "cdn/assets/img/story/12.jpg", "0123456789");
    testsupport::ContentServer cdn(tempRoot() / "cdn");
    AppConfig::cdn() = rt::String::fromUtf8(cdn.baseUrl());
    // Three failures use up the downloader's tries for one file, and the fourth request is
    // answered normally.
    cdn.failNext("assets/img/story/12.jpg", 3);
    appList(kList);
    check();
    const auto& loader = AppLoaderPanelManager::getInstance();
    auto givenUp = [&] { return loader->alert() && loader->alert()->showing(); };
    // Rounds one and two see a failed try and move the clock on to the next. Round three sees the
    // alert, and its advance finds no retry to start.
    for (int i = 0; i < 3 && !givenUp(); ++i) {
        ASSERT_TRUE(runUntil([&] { return givenUp() || loader->retryPending(); }));
        advance(AppLoaderPanelManager::RETRY_MS);
    }
    ASSERT_TRUE(givenUp());
    EXPECT_EQ(completes, 0);
    // The list is written only after the downloads, so a later start does not take the lost file
    // for an up-to-date one.
    EXPECT_FALSE(std::filesystem::exists(localList()));
    // Retry runs the whole check again, which now finds the file.
    rt::Stage::getInstance()->input().clickOn(u"launcherAlert.button1");
    ASSERT_TRUE(runUntil([&] { return completes > 0; }));
    // Three failed requests and the one after the click. The new check starts the failure count
    // afresh.
    EXPECT_EQ(cdn.hits("assets/img/story/12.jpg"), 4);
    EXPECT_TRUE(std::filesystem::exists(localList()));
}

TEST_F(AppFileCheckManagerTest, AnUnreadableLocalListFetchesEverything) {
    appList(kList);
    // Cut off in the middle of an element, so it does not parse. The check treats this like a
    // first start without a local list and shows no alert.
    testsupport::writeFileBytes(localList(), "<update><item");
    check();
    ASSERT_TRUE(settled());
    EXPECT_EQ(handed().size(), 1u);
    EXPECT_FALSE(AppFileCheckManager::getInstance()->localVersion());
}

TEST_F(AppFileCheckManagerTest, ABadApplicationListShowsTheAlertUntilACheckReadsAGoodOne) {
    // One list that does not parse and three with a refused url. The urls all contain img/story/,
    // a kept kind, so it is the form of the path that stops them and not the filter. In the raw
    // string a\b holds one backslash.
    const char* lists[] = {"<v><item", R"(<v><item url="../img/story/x.jpg"/></v>)",
                           R"(<v><item url="/img/story/x.jpg"/></v>)", R"(<v><item url="img/story/a\b.jpg"/></v>)"};
    for (const char* list : lists) {
        SCOPED_TRACE(list);
        appList(list);
        check();
        ASSERT_TRUE(settled());
        EXPECT_EQ(completes, 0);
        EXPECT_TRUE(AppFileCheckManager::getInstance()->alert()->showing());
        EXPECT_FALSE(std::filesystem::exists(localList()));
    }
    // A list that is not there ends on the alert just like one that cannot be read.
    std::filesystem::remove(appRoot() / "Version.xml");
    check();
    ASSERT_TRUE(settled());
    EXPECT_TRUE(AppFileCheckManager::getInstance()->alert()->showing());

    appList(R"(<v><item url="img/story/x.jpg" rev="1"/></v>)");
    check();
    ASSERT_TRUE(settled());
    // The alert object is kept and only hidden, which is why callers ask showing() and not just
    // for null.
    EXPECT_FALSE(AppFileCheckManager::getInstance()->alert()->showing());
    EXPECT_EQ(handed(), std::vector<std::string>{"img/story/x.jpg"});
}

}  // namespace
