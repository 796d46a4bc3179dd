// The resource downloader against a loopback content server on the manual clock: serial
// downloads stored through the file bridges, the totals, retries RETRY_MS apart with the
// server's failure injection, the dead ends (a file given up, a file that cannot be stored, a
// refused url) on the launcher alert, absolute addresses, the panel's place, and cancelling.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/ReadFileManager.h"
#include "app/WriteFileManager.h"
#include "game/app/AppDownProgressBar.h"
#include "game/app/AppLauncherAlert.h"
#include "game/app/AppLoaderPanelManager.h"
#include "game/common/AppConfig.h"
#include "game/common/AppFileManager.h"
#include "game/common/CommonNew.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/utils/Log.h"
#include "rt/Array.h"
#include "rt/DynObject.h"
#include "rt/EventLoop.h"
#include "rt/Singletons.h"
#include "rt/Stage.h"
#include "support/ContentServer.h"
#include "support/SourceDir.h"
#include "support/SymbolFixture.h"

namespace {

namespace fs = std::filesystem;
using game::app::AppLoaderPanelManager;
using game::common::AppConfig;
using game::common::AppFileManager;

// Runs real transfers against a local server while time stands still. Transfers move on only
// inside runUntil() and retry delays pass only through advance(), so a test can stop exactly
// between a failed try and its repeat.
class AppLoaderPanelManagerTest : public SymbolFixture {
protected:
    void SetUp() override {
        SymbolFixture::SetUp();
        defineFile(testsupport::bundledContent() / "AppMain.swf", "AppMain");
        game::common::CommonNew::setLanguage(u"en");
        game::common::CommonNew::FUID() = u"test";
        AppConfig::localDir() = rt::String::fromUtf8(storageRoot().string() + "/");
        // The bar is placed from these values; StoresTheFilesOneAfterTheOtherAndEnds works out its
        // position from them.
        AppConfig::APP_STAGE_WIDTH() = 1136;
        AppConfig::APP_STAGE_HEIGHT() = 640;
        AppConfig::APP_LOADING_SCALE() = 1;
        app::ReadFileManager::getInstance();
        app::WriteFileManager::getInstance();
        // The downloads' temporary files go to a folder of the test's own.
        fs::create_directories(partsRoot());
        // An empty oldTmp_ means that no TMPDIR was set, and TearDown then unsets it again. The
        // change has to come before the first download, or noPartLeft() would look into the wrong
        // folder.
        if (const char* old = std::getenv("TMPDIR")) oldTmp_ = old;
        ::setenv("TMPDIR", partsRoot().c_str(), 1);
        server_ = std::make_unique<testsupport::ContentServer>(cdnRoot());
        AppConfig::cdn() = rt::String::fromUtf8(server_->baseUrl());
        // Counts how often the end of a list is reported, so a double report shows as 2.
        listeners_.add(*game::mvc::control::MvcEventDispatcher::getInstance(u"AppMain"),
                       AppLoaderPanelManager::UPDATE_CDN_OVER, [this](rt::Event&) { ++overs; });
    }
    void TearDown() override {
        // The listener writes to a member of this object, so it is disconnected before anything
        // else is taken down.
        listeners_.clear();
        server_.reset();
        if (oldTmp_.empty()) ::unsetenv("TMPDIR");
        else ::setenv("TMPDIR", oldTmp_.c_str(), 1);
        SymbolFixture::TearDown();
    }

    fs::path cdnRoot() const { return tempRoot() / "cdn"; }
    fs::path partsRoot() const { return tempRoot() / "parts"; }
    // is_empty() throws for a path that does not exist, so this relies on SetUp having created the
    // folder.
    bool noPartLeft() const { return fs::is_empty(partsRoot()); }
    // A file of n bytes on the content server.
    void serve(const std::string& path, std::size_t n) const {
        testsupport::writeFileBytes(cdnRoot() / path, std::string(n, 'x') + "");
    }
    static rt::Ref<rt::DynObject> entry(const std::string& url, const std::string& size) {
        auto e = rt::make<rt::DynObject>();
        e->set(u"url", rt::Value(rt::String::fromUtf8(url)));
        // An empty size leaves the property off the entry instead of setting an empty text. Sizes
        // are passed as text, the way they come from a list's attributes.
        if (!size.empty()) e->set(u"size", rt::Value(rt::String::fromUtf8(size)));
        return e;
    }
    static rt::Ref<rt::Array> list(const std::vector<rt::Ref<rt::DynObject>>& entries) {
        auto a = rt::make<rt::Array>();
        // The array refers to the same objects the test holds, so a test can read what the
        // downloader writes into an entry, such as allUrl.
        for (const auto& e : entries) a->items().push_back(rt::Value(e));
        return a;
    }
    static const rt::Ref<AppLoaderPanelManager>& loader() { return AppLoaderPanelManager::getInstance(); }
    static void download(const rt::Ref<rt::Array>& l) { loader()->loaderFileWithArray(l, rt::Stage::getInstance()); }
    fs::path stored(const std::string& url) const {
        // The file name on disk is derived from the url by storageName(), so tests must go through
        // here instead of joining the url to the folder.
        return storageRoot() / AppFileManager::storageName(rt::String::fromUtf8(url)).toUtf8();
    }
    bool alertShowing() const { return loader()->alert() && loader()->alert()->showing(); }
    // Waits for the list to end, stop or wait for a retry.
    bool settled() {
        // True for any of the three stops, so tests check afterwards which one it was. A count
        // left in overs ends the wait at once.
        return runUntil([&] { return overs > 0 || alertShowing() || loader()->retryPending(); });
    }
    // Looks at the top level only, which is enough because stored files lie directly in the
    // storage folder whatever folders their urls name. A missing folder counts as no files.
    std::size_t filesStored() const {
        std::size_t n = 0;
        if (fs::exists(storageRoot()))
            for (const auto& e : fs::directory_iterator(storageRoot())) n += e.is_regular_file();
        return n;
    }

    std::unique_ptr<testsupport::ContentServer> server_;
    std::string oldTmp_;
    int overs = 0;
    rt::Connections listeners_;
};

TEST_F(AppLoaderPanelManagerTest, StoresTheFilesOneAfterTheOtherAndEnds) {
    serve("assets/img/story/a.jpg", 100);
    serve("assets/img/story/b.jpg", 200);
    serve("assets/img/fight/c.swf", 300);
    auto l = list({entry("assets/img/story/a.jpg", "100"), entry("assets/img/story/b.jpg", "200"),
                   entry("assets/img/fight/c.swf", "300")});
    download(l);
    EXPECT_EQ(loader()->totleLoadSize(), 600);
    // The caller's own array is used up: the first entry is taken off as soon as the download
    // starts, before the server has answered.
    EXPECT_EQ(l->length(), 2u);  // taken from the front
    auto bar = loader()->appdownBar();
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->parent().get(), rt::Stage::getInstance().get());
    // Centres a bar of 680 by 278 on the stage and moves it 50 down: x is 228 and y is 181 + 50 =
    // 231.
    EXPECT_EQ(bar->x(), (1136 - 680) / 2.0);
    EXPECT_EQ(bar->y(), (640 - 278) / 2.0 + 50);

    // The second file's first try fails: the first one is in.
    server_->failNext("assets/img/story/b.jpg", 1);
    ASSERT_TRUE(settled());
    ASSERT_TRUE(loader()->retryPending());
    // Only the finished file counts; the failed try of b.jpg adds nothing to the total.
    EXPECT_EQ(loader()->loadedSize(), 100);
    EXPECT_EQ(testsupport::readFileBytes(stored("assets/img/story/a.jpg")), std::string(100, 'x'));

    advance(AppLoaderPanelManager::RETRY_MS);
    ASSERT_TRUE(runUntil([&] { return overs > 0; }));
    EXPECT_EQ(overs, 1);
    EXPECT_EQ(loader()->loadedSize(), 600);
    // b.jpg appears twice in a row and c.swf only after it, so a waiting retry holds up the rest
    // of the list instead of being overtaken.
    EXPECT_EQ(server_->requestedPaths(),
              (std::vector<std::string>{"assets/img/story/a.jpg", "assets/img/story/b.jpg", "assets/img/story/b.jpg",
                                        "assets/img/fight/c.swf"}));
    EXPECT_EQ(testsupport::readFileBytes(stored("assets/img/fight/c.swf")).size(), 300u);
    EXPECT_EQ(filesStored(), 3u);
    // The test's own reference keeps the bar alive, so it can still be asked for its parent after
    // the loader has let go of it.
    EXPECT_FALSE(bar->parent());
    EXPECT_FALSE(loader()->appdownBar());
    EXPECT_EQ(l->length(), 0u);
}

TEST_F(AppLoaderPanelManagerTest, AnEmptyListEndsAtOnce) {
    download(list({}));
    // Checked without running the loop: an empty list reports its end before download() returns,
    // and no bar is left.
    EXPECT_EQ(overs, 1);
    EXPECT_FALSE(loader()->appdownBar());
    EXPECT_TRUE(server_->requestedPaths().empty());
}

TEST_F(AppLoaderPanelManagerTest, FailedTriesAreRetriedFiveSecondsApartThenGivenUp) {
    struct Row {
        const char* name;
        int fail;          // requests answered 500
        int truncate;      // requests with half the body
        std::size_t size;  // the file's bytes (the list says 100)
        int hits;          // requests of the file in all
        bool stored;
    };
    // A file gets three tries. In the last two rows the server answers properly, but 60 or 140
    // bytes do not match the 100 in the list, and that counts as a failed try like an error does.
    const Row rows[] = {
        {"fail, fail, succeed", 2, 0, 100, 3, true},
        {"fail three times", 3, 0, 100, 3, false},
        {"a broken transfer", 0, 1, 100, 2, true},
        {"a body shorter than its size", 0, 0, 60, 3, false},
        {"a body longer than its size", 0, 0, 140, 3, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // Each row starts with an empty storage folder, since the count of stored files at the end
        // must be 0 for a file given up.
        fs::remove_all(storageRoot());
        fs::create_directories(storageRoot());
        overs = 0;
        server_->clearFailures();
        // The row's index in the name gives each row its own files, so the server's request counts
        // do not carry over from the row before.
        const std::string path = std::string("assets/img/story/") + std::to_string(&r - rows) + ".jpg";
        const std::string next = std::string("assets/img/story/next") + std::to_string(&r - rows) + ".jpg";
        serve(path, r.size);
        serve(next, 10);
        if (r.fail) server_->failNext(path, r.fail);
        if (r.truncate) server_->truncateNext(path, r.truncate);
        download(list({entry(path, "100"), entry(next, "10")}));
        // Goes through the failed tries that are followed by another. With 3 hits it runs twice:
        // after try i the failure count is i, one unit before the delay ends there is still no new
        // request, and the last unit starts it.
        for (int i = 1; i < r.hits; ++i) {
            ASSERT_TRUE(settled());
            ASSERT_TRUE(loader()->retryPending());
            EXPECT_EQ(loader()->failures(rt::String::fromUtf8(path)), i);
            advance(AppLoaderPanelManager::RETRY_MS - 1);
            EXPECT_EQ(server_->hits(path), i) << "not before the delay";
            advance(1);
        }
        ASSERT_TRUE(runUntil([&] { return overs > 0 || alertShowing(); }));
        EXPECT_EQ(server_->hits(path), r.hits);
        EXPECT_EQ(fs::exists(stored(path)), r.stored);
        if (r.stored) { ASSERT_TRUE(runUntil([&] { return overs > 0; })); }
        EXPECT_TRUE(noPartLeft()) << "the temporary file went with the entry";
        if (r.stored) {
            EXPECT_EQ(overs, 1);
            EXPECT_EQ(loader()->failures(rt::String::fromUtf8(path)), 0) << "a success clears the count";
            EXPECT_EQ(server_->hits(next), 1);
        } else {
            EXPECT_EQ(overs, 0);
            EXPECT_TRUE(alertShowing());
            // The alert names the url that failed.
            EXPECT_NE(loader()->alert()->message().toUtf8().find(path), std::string::npos);
            EXPECT_EQ(server_->hits(next), 0) << "the list stops";
            EXPECT_EQ(filesStored(), 0u) << "nothing half written";
            EXPECT_FALSE(loader()->appdownBar());
            // Once the alert is up no retry is waiting: two more delays go by without another
            // request.
            advance(AppLoaderPanelManager::RETRY_MS * 2);
            EXPECT_EQ(server_->hits(path), r.hits);
        }
    }
}

TEST_F(AppLoaderPanelManagerTest, ANewListCountsFailuresAfresh) {
    serve("assets/img/story/a.jpg", 10);
    // Five failures cover the three tries of the first list and leave two, so the new list's first
    // try fails as well.
    server_->failNext("assets/img/story/a.jpg", 5);
    download(list({entry("assets/img/story/a.jpg", "10")}));
    // The first failure comes from download() itself and the two advances start the second and
    // third try, after which the alert shows.
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(settled());
        advance(AppLoaderPanelManager::RETRY_MS);
    }
    ASSERT_TRUE(runUntil([&] { return alertShowing(); }));
    // The same url in a new list gets its three tries again.
    download(list({entry("assets/img/story/a.jpg", "10")}));
    // Hiding the old alert and clearing the count both happen inside download(), before anything
    // is requested.
    EXPECT_FALSE(alertShowing());
    EXPECT_EQ(loader()->failures(u"assets/img/story/a.jpg"), 0);
    ASSERT_TRUE(settled());
    // The fourth request fails and leads to a retry. Had the count gone on from three, the alert
    // would have come up instead.
    EXPECT_TRUE(loader()->retryPending());
}

TEST_F(AppLoaderPanelManagerTest, AbsoluteAddressesAreRequestedAsTheyAre) {
    const fs::path other = tempRoot() / "other";
    testsupport::writeFileBytes(other / "pkg/x.jpg", "12345");
    // A second server with its own folder and request list, so it shows which of the two was asked
    // for each file.
    testsupport::ContentServer elsewhere(other);
    serve("assets/img/x.png", 3);
    auto abs = entry(elsewhere.url("pkg/x.jpg"), "5");
    auto rel = entry("assets/img/x.png", "3");
    download(list({abs, rel}));
    ASSERT_TRUE(settled());
    EXPECT_EQ(overs, 1);
    EXPECT_EQ(elsewhere.requestedPaths(), std::vector<std::string>{"pkg/x.jpg"});
    EXPECT_EQ(server_->requestedPaths(), std::vector<std::string>{"assets/img/x.png"});
    // The downloader writes the address it uses into the entry: an absolute url unchanged, a
    // relative one with the content server's base in front.
    EXPECT_EQ(rt::toString(abs->get(u"allUrl")).toUtf8(), elsewhere.url("pkg/x.jpg"));
    EXPECT_EQ(rt::toString(rel->get(u"allUrl")).toUtf8(), server_->baseUrl() + "assets/img/x.png");
    // The name on disk is derived from the whole address, not only from the path behind the host.
    EXPECT_EQ(testsupport::readFileBytes(stored(elsewhere.url("pkg/x.jpg"))), "12345");
}

TEST_F(AppLoaderPanelManagerTest, AFileThatCannotBeStoredOrARefusedUrlStopsTheList) {
    serve("assets/img/story/a.jpg", 10);
    serve("assets/img/story/b.jpg", 10);
    // The storage folder is a file: the write answers with succeed false.
    testsupport::writeFileBytes(tempRoot() / "blocker", "");
    AppConfig::localDir() = rt::String::fromUtf8((tempRoot() / "blocker").string() + "/");
    download(list({entry("assets/img/story/a.jpg", "10"), entry("assets/img/story/b.jpg", "10")}));
    ASSERT_TRUE(settled());
    EXPECT_TRUE(alertShowing());
    EXPECT_EQ(overs, 0);
    // The transfer worked, but the file could not be written. That is not tried again: the alert
    // comes after one request and b.jpg is not asked for.
    EXPECT_EQ(server_->requestedPaths(), std::vector<std::string>{"assets/img/story/a.jpg"});

    // The storage folder works again, so from here on the urls alone are the reason for stopping.
    AppConfig::localDir() = rt::String::fromUtf8(storageRoot().string() + "/");
    for (const char* url : {"../x.jpg", "/etc/x.jpg", "img\\story\\x.jpg", ""}) {
        SCOPED_TRACE(url);
        download(list({entry(url, "1"), entry("assets/img/story/b.jpg", "10")}));
        // Checked without running the loop: a refused url stops the list before download()
        // returns, even with a good entry behind it.
        EXPECT_TRUE(alertShowing());
        EXPECT_EQ(overs, 0);
    }
    advance(AppLoaderPanelManager::RETRY_MS);
    // The condition stays false, so the loop simply runs until its limit, giving a stray request
    // time to reach the server.
    runUntil([] { return false; }, 50);
    // The one request is still that of a.jpg from the first part.
    EXPECT_EQ(server_->requestedPaths().size(), 1u);
    EXPECT_EQ(filesStored(), 0u);
}

TEST_F(AppLoaderPanelManagerTest, CancellingStopsTheLoadTheRetryAndTheWrite) {
    serve("assets/img/story/a.jpg", 10);
    server_->failNext("assets/img/story/a.jpg", 1);
    download(list({entry("assets/img/story/a.jpg", "10")}));
    ASSERT_TRUE(settled());
    ASSERT_TRUE(loader()->retryPending());
    // Taken before cancel(), because the loader drops its own reference to the bar.
    auto bar = loader()->appdownBar();
    loader()->cancel();
    EXPECT_FALSE(loader()->retryPending());
    EXPECT_FALSE(bar->parent());
    // Well past the delay, so a retry that had survived the cancel would raise the hits to 2.
    advance(AppLoaderPanelManager::RETRY_MS * 2);
    runUntil([] { return false; }, 50);
    EXPECT_EQ(server_->hits("assets/img/story/a.jpg"), 1);
    EXPECT_FALSE(fs::exists(stored("assets/img/story/a.jpg")));
    EXPECT_EQ(overs, 0);
    EXPECT_TRUE(noPartLeft());

    // Gone with the registry while a load and while a retry are under way: nothing calls back.
    for (int fail : {0, 1}) {
        SCOPED_TRACE(fail);
        server_->clearFailures();
        if (fail) server_->failNext("assets/img/story/a.jpg", 1);
        download(list({entry("assets/img/story/a.jpg", "10")}));
        // Without a failure there is no waiting, so the reset meets a load that has just begun.
        // With one, the loop first runs until the retry is pending and the reset meets the timer.
        if (fail) {
            ASSERT_TRUE(settled());
        }
        listeners_.clear();
        rt::Singletons::reset();
        // The reset also removed what the fixture had set up, and the next round and TearDown need
        // it again.
        rt::EventLoop::installManual();
        pointRootsAtTempDir();
        assets::SymbolRegistry::install();
        game::utils::Log::setTraceSink([](const rt::String&) {});
        defineFile(testsupport::bundledContent() / "AppMain.swf", "AppMain");
        // Moves past two delays on the new loop, where a callback kept from the old loader would
        // store the file.
        advance(AppLoaderPanelManager::RETRY_MS * 2);
        runUntil([] { return false; }, 50);
        EXPECT_FALSE(fs::exists(stored("assets/img/story/a.jpg")));
    }
}

TEST_F(AppLoaderPanelManagerTest, ThePackageIsNotDownloaded) {
    // Points at the test's own server, so an attempt to fetch the package would show up in its
    // list of requests.
    AppConfig::updateAPK() = rt::String::fromUtf8(server_->url("AppGame.apk"));
    AppConfig::APP_NEW_VERSION_NUMBER() = u"2.0.0";
    loader()->startUpdateAPK(rt::Stage::getInstance());
    // Gives a request time to arrive before the list is expected to be empty.
    runUntil([] { return false; }, 50);
    EXPECT_TRUE(server_->requestedPaths().empty());
    EXPECT_FALSE(loader()->appdownBar());
}

}  // namespace
