// The image cache against a loopback content server whose replies can wait behind gates, and
// with local copies served by the file bridge.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/ReadFileManager.h"
#include "game/common/AppConfig.h"
#include "game/common/AppFileManager.h"
#include "game/utils/ImgCache.h"
#include "rt/BitmapData.h"
#include "rt/Event.h"
#include "rt/Http.h"
#include "rt/XML.h"
#include "support/HttpTestServer.h"
#include "support/PngFile.h"
#include "support/SingletonChecks.h"
#include "support/SymbolFixture.h"

namespace {

using game::common::AppConfig;
using game::utils::ImgCache;
using rt::String;
using testsupport::HttpReply;

// Both colours are fully opaque and easy to tell apart, so a single pixel shows which source a
// picture came from: in the local-copy tests the stored file is red and the server's picture blue.
constexpr std::uint32_t kBlue = 0xFF2040C0;
constexpr std::uint32_t kRed = 0xFFC02020;

// A 64 x 64 picture of one colour (0xAARRGGBB).
std::string png(std::uint32_t argb) { return testsupport::solidPng(64, 64, argb); }

// Requests go out through ask(), the loop runs until enough callbacks have come, and the answers
// are then checked in the order they arrived. Gated replies hold a load open, which lets a test
// look at the cache while loads are still running.
class ImgCacheTest : public SymbolFixture {
protected:
    struct Answer {
        std::string type;
        std::string url;
        rt::Ref<rt::BitmapData> bitmap;
        std::string tag;
    };

    void SetUp() override {
        SymbolFixture::SetUp();
        // The folder path gets a trailing slash here, since path().string() comes without one.
        AppConfig::localDir() = String::fromUtf8(local.path().string() + "/");
        app::ReadFileManager::getInstance();
    }
    void TearDown() override {
        // Stopped first, so that no reply is still being served while the base fixture takes its
        // state down.
        server.stop();
        SymbolFixture::TearDown();
    }

    static const rt::Ref<ImgCache>& cache() { return ImgCache::getInstance(); }
    String url(const std::string& path) const { return String::fromUtf8(server.url(path)); }
    // Each call queues one reply for the path, so a test that loads a URL twice queues twice, for
    // instance a 404 first and a picture later.
    void serve(const std::string& path, HttpReply reply) { server.enqueue("/" + path, std::move(reply)); }
    static HttpReply picture(std::uint32_t argb = kBlue) { return HttpReply::bytes(png(argb), "image/png"); }

    // Asks for the picture; the answer is recorded under `tag`.
    void ask(const String& u, bool isFragment = false, const std::string& tag = "") {
        // The callback can run before getImg returns, for a cached picture, or on a later turn of
        // the loop, so it keeps its own copy of the tag.
        cache()->getImg(
            u,
            [this, tag](rt::Event& e, const String& answeredUrl, const rt::Ref<rt::BitmapData>& bitmap) {
                answers.push_back({e.type().toUtf8(), answeredUrl.toUtf8(), bitmap, tag});
            },
            isFragment);
    }
    // Waits for at least n answers, so it does not notice extra ones; a test that must rule those
    // out checks the size itself.
    bool answered(std::size_t n) {
        return runUntil([&] { return answers.size() >= n; });
    }
    // Runs the loop until a reply waits at each of the gates.
    bool waitingAt(std::initializer_list<const char*> gates) {
        return runUntil([&] {
            for (const char* g : gates)
                if (server.waitingAt(g) == 0) return false;
            return true;
        });
    }
    std::size_t hits(const std::string& path) const {
        std::size_t n = 0;
        for (const auto& r : server.requests()) n += r.path == "/" + path;
        return n;
    }
    // Lists the URL in the local version list and stores `bytes` as its local copy.
    void localCopy(const String& u, const std::string* bytes) {
        // Replaces the whole list, so only the last URL given is listed. The URL goes into the
        // attribute unescaped and must not contain quotes or ampersands. With null bytes it is
        // listed but no file is written, which makes the missing-copy case.
        AppConfig::localVersion() = rt::XML::parse(u"<v><item url=\"" + u + u"\"/></v>");
        if (bytes)
            testsupport::writeFileBytes(local.path() / game::common::AppFileManager::storageName(u).toUtf8(), *bytes);
    }

    testsupport::HttpTestServer server;
    testsupport::TempDir local{"img-local"};
    std::vector<Answer> answers;
};

// The overlay covers the square from 0 to 50 of a 64 x 64 picture, so pixel (10, 10) lies under it
// and (60, 60) beside it.
constexpr const char* kShred = R"([{"name": "ui.icon.Shred50X50", "kind": "Sprite", "bounds": [0, 0, 50, 50]}])";

// Checked at compile time; nothing happens when the test runs.
TEST_F(ImgCacheTest, IsOneInstance) { static_assert(ClosedSingleton<ImgCache>); }

TEST_F(ImgCacheTest, AtMostThreeLoadsRunAndAFourthWaitsForOneToFinish) {
    for (int i = 1; i <= 4; ++i) serve("p" + std::to_string(i) + ".png", picture().gated("g" + std::to_string(i)));
    for (int i = 1; i <= 4; ++i) ask(url("p" + std::to_string(i) + ".png"));
    // All three replies are held at their gates, so the counts below are read while every slot is
    // taken.
    ASSERT_TRUE(waitingAt({"g1", "g2", "g3"}));
    EXPECT_EQ(cache()->nowLoadingNum(), 3);
    EXPECT_EQ(cache()->waitingCount(), 1u);
    EXPECT_EQ(hits("p4.png"), 0u);

    // Only the second load may finish. Its answer comes first although p1 was asked earlier, and
    // the freed slot goes to p4, which then shows up at its own gate.
    server.releaseGate("g2");
    ASSERT_TRUE(answered(1));
    EXPECT_EQ(answers[0].url, server.url("p2.png"));
    ASSERT_TRUE(waitingAt({"g4"}));
    EXPECT_EQ(cache()->waitingCount(), 0u);
    for (const char* g : {"g1", "g3", "g4"}) server.releaseGate(g);
    ASSERT_TRUE(answered(4));
    EXPECT_EQ(cache()->nowLoadingNum(), 0);
}

TEST_F(ImgCacheTest, OneUrlIsLoadedOnceAndEachRequestGetsThePictureOfItsOwnFlag) {
    defineSymbols(kShred);
    const std::string path = "assets/img/items/1.png";
    serve(path, picture().gated("g"));
    // The gate keeps the first load open while the other two requests join it, so one download has
    // to serve both kinds of picture.
    ask(url(path), true, "fragment");
    ask(url(path), false, "whole");
    ask(url(path), true, "fragment again");
    server.releaseGate("g");
    ASSERT_TRUE(answered(3));
    EXPECT_EQ(hits(path), 1u);
    // Answers come in the order of asking, not grouped by flag.
    ASSERT_EQ(answers[0].tag, "fragment");
    EXPECT_EQ(answers[1].tag, "whole");
    EXPECT_EQ(answers[2].tag, "fragment again");
    for (const auto& a : answers) EXPECT_EQ(a.type, "complete");
    // Both fragment requests get the same bitmap object, and the whole picture is a separate one,
    // so the overlay does not spoil it.
    EXPECT_EQ(answers[0].bitmap, answers[2].bitmap);
    EXPECT_NE(answers[0].bitmap, answers[1].bitmap);
    const auto& whole = answers[1].bitmap;
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->width(), 64);
    EXPECT_EQ(whole->getPixel32(10, 10), kBlue);
    EXPECT_EQ(answers[0].bitmap->getPixel32(10, 10), rt::BitmapData::kPlaceholderColor) << "under the overlay";
    EXPECT_EQ(answers[0].bitmap->getPixel32(60, 60), kBlue) << "beside the overlay";
}

TEST_F(ImgCacheTest, ACachedUrlIsAnsweredBeforeGetImgReturnsByTheRequestsFlag) {
    defineSymbols(kShred);
    const std::string item = "assets/img/items/2.png", other = "assets/img/head/2.png";
    serve(item, picture());
    serve(other, picture());
    ask(url(item), false, "item");
    ask(url(other), false, "other");
    ASSERT_TRUE(answered(2));  // in either order
    // The two downloads can finish in either order, so the tag decides which answer belongs to
    // which path.
    const auto itemWhole = answers[answers[0].tag == "item" ? 0 : 1].bitmap;
    const auto otherWhole = answers[answers[0].tag == "item" ? 1 : 0].bitmap;
    ASSERT_TRUE(cache()->hasCache(url(item)));

    struct Row {
        std::string path;
        bool isFragment;
        bool wantsFragment;
    };
    // The third row asks for a fragment of a picture outside the items folder and still gets the
    // whole one: the flag alone is not enough.
    for (const Row& row : {Row{item, false, false}, Row{item, true, true}, Row{other, true, false}}) {
        SCOPED_TRACE(row.path + (row.isFragment ? " fragment" : ""));
        answers.clear();
        ask(url(row.path), row.isFragment);
        ASSERT_EQ(answers.size(), 1u) << "answered before getImg returned";
        EXPECT_EQ(answers[0].type, "cache");
        const auto& whole = row.path == item ? itemWhole : otherWhole;
        if (row.wantsFragment) {
            EXPECT_NE(answers[0].bitmap, whole);
            EXPECT_EQ(answers[0].bitmap->getPixel32(0, 0), rt::BitmapData::kPlaceholderColor);
        } else {
            EXPECT_EQ(answers[0].bitmap, whole);
        }
    }
    // One download each from the start; the cached answers caused no further request.
    EXPECT_EQ(hits(item) + hits(other), 2u);
}

TEST_F(ImgCacheTest, WithoutTheOverlaySymbolAFragmentIsTheWholePictureLoggedOnce) {
    for (const char* path : {"assets/img/items/3.png", "assets/img/items/4.png"}) {
        serve(path, picture());
        ask(url(path), true);
    }
    ASSERT_TRUE(answered(2));
    for (const auto& a : answers) {
        ASSERT_TRUE(a.bitmap);
        EXPECT_EQ(a.bitmap->getPixel32(0, 0), kBlue);
    }
    // Two fragments lacked the symbol, but it is reported once and not once per picture.
    EXPECT_EQ(logsContaining("ui.icon.Shred50X50"), 1u);
}

TEST_F(ImgCacheTest, AFailedUrlAnswersEveryWaitingRequestAndIsLoadedAgainLater) {
    const std::string path = "gone.png";
    serve(path, HttpReply::error(404).gated("g"));
    ask(url(path), false, "a");
    ask(url(path), true, "b");
    server.releaseGate("g");
    ASSERT_TRUE(answered(2));
    for (const auto& a : answers) {
        EXPECT_EQ(a.type, "ioError");
        EXPECT_FALSE(a.bitmap);
    }
    EXPECT_EQ(answers[0].tag + answers[1].tag, "ab");
    EXPECT_EQ(cache()->nowLoadingNum(), 0);
    // A failure is not remembered as a cached result, which is what lets the last part of this
    // test load the same URL again.
    EXPECT_FALSE(cache()->hasCache(url(path)));

    // An address without a scheme names a file of the application folder: none, or a path out
    // of the folder.
    answers.clear();
    for (const String& bad : {String(u""), String(), String(u"no-such-file.png")}) ask(bad);
    ASSERT_TRUE(answered(3));
    for (const auto& a : answers) {
        EXPECT_EQ(a.type, "ioError") << a.url;
        EXPECT_FALSE(a.bitmap);
    }
    answers.clear();
    ask(u"../outside.png");
    ASSERT_TRUE(answered(1));
    EXPECT_EQ(answers[0].type, "securityError");
    EXPECT_EQ(cache()->nowLoadingNum(), 0);

    answers.clear();
    // The second reply queued for this path, after the 404. The hit count of 2 below shows that a
    // new request really went out.
    serve(path, picture());
    ask(url(path));
    ASSERT_TRUE(answered(1));
    EXPECT_EQ(answers[0].type, "complete");
    EXPECT_EQ(hits(path), 2u);
}

// Three failing downloads fill the three load slots and a good one waits behind them: each
// failure frees its slot and answers each of its waiting views once, the good one shows, and a
// failed URL is loaded again when asked again.
TEST_F(ImgCacheTest, FailedDownloadsFreeTheirSlotsAnswerTheirViewsOnceAndLetTheQueueGoOn) {
    struct Row {
        const char* name;
        std::function<HttpReply()> reply;  // null: a path the loader refuses
        const char* type;
    };
    const Row rows[] = {
        {"empty body", [] { return HttpReply::bytes("", "image/png"); }, "ioError"},
        {"undecodable body", [] { return HttpReply::bytes("not a picture", "image/png"); }, "ioError"},
        {"404", [] { return HttpReply::error(404); }, "ioError"},
        {"security error", nullptr, "securityError"},  // a path out of the application folder
    };
    int run = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        answers.clear();
        ++run;
        std::vector<std::string> paths;
        // The run number keeps paths apart between rows, because the cache and the server's
        // request record live on through the whole test.
        for (int i = 1; i <= 3; ++i) paths.push_back("bad" + std::to_string(run) + "-" + std::to_string(i) + ".png");
        auto urlOf = [&](const std::string& path) { return row.reply ? url(path) : String::fromUtf8("../" + path); };
        for (const auto& path : paths) {
            if (row.reply) serve(path, row.reply());
            // Two views ask for each path and share its load, so six requests fill just three
            // slots. With the good picture that makes the seven answers awaited below.
            ask(urlOf(path), false, path + "/a");
            ask(urlOf(path), true, path + "/b");
        }
        const std::string good = "good" + std::to_string(run) + ".png";
        serve(good, picture());
        ask(url(good), false, "good");
        // Read before the loop runs: even a refused path still holds its slot here, so the good
        // one has to wait in every row.
        EXPECT_EQ(cache()->waitingCount(), 1u) << "the good one waits for a free slot";

        ASSERT_TRUE(answered(7));
        // Whatever is still in flight has ended and what its end queued has run.
        ASSERT_TRUE(runUntil([] { return rt::Http::activeTransfers() == 0; }));
        advance(0);
        ASSERT_EQ(answers.size(), 7u) << "every waiting view answered once";
        for (const auto& a : answers) {
            if (a.tag == "good") {
                EXPECT_EQ(a.type, "complete");
                ASSERT_TRUE(a.bitmap);
                EXPECT_EQ(a.bitmap->getPixel32(5, 5), kBlue);
                continue;
            }
            EXPECT_EQ(a.type, row.type) << a.tag;
            EXPECT_FALSE(a.bitmap) << a.tag;
        }
        EXPECT_EQ(cache()->nowLoadingNum(), 0);
        EXPECT_EQ(cache()->waitingCount(), 0u);
        EXPECT_TRUE(cache()->hasCache(url(good)));
        for (const auto& path : paths) EXPECT_FALSE(cache()->hasCache(urlOf(path))) << path;

        // A refused path never reaches the server, so there is no second reply to try.
        if (!row.reply) continue;
        answers.clear();
        serve(paths[0], picture(kRed));
        ask(url(paths[0]));
        ASSERT_TRUE(answered(1));
        EXPECT_EQ(answers[0].type, "complete");
        EXPECT_EQ(hits(paths[0]), 2u) << "tried again";
    }
}

TEST_F(ImgCacheTest, AListedLocalCopyIsReadThroughTheFileBridge) {
    const String u = u"assets/img/items/7.png";
    const std::string bytes = png(kRed);
    localCopy(u, &bytes);
    ask(u);
    ASSERT_TRUE(answered(1));
    EXPECT_EQ(answers[0].type, "complete");
    ASSERT_TRUE(answers[0].bitmap);
    EXPECT_EQ(answers[0].bitmap->getPixel32(5, 5), kRed);
    // The picture came from disk alone; a listed address without a scheme needs no request.
    EXPECT_EQ(server.requestCount(), 0u);
}

TEST_F(ImgCacheTest, AListedUrlWithHttpIsDownloaded) {
    const std::string path = "assets/img/items/8.png";
    const std::string bytes = png(kRed);
    // The full http address is both listed and stored, yet the server is asked. Red in the file
    // and blue in the reply show which one was used.
    localCopy(url(path), &bytes);
    serve(path, picture(kBlue));
    ask(url(path));
    ASSERT_TRUE(answered(1));
    EXPECT_EQ(answers[0].bitmap->getPixel32(5, 5), kBlue);
    EXPECT_EQ(hits(path), 1u);
}

// A stored copy that does not read or decode is forgotten (it leaves the local list and the
// next file check fetches it again): with a content server the same requests get its copy from
// there, without one the error answer, and the slot is freed either way.
TEST_F(ImgCacheTest, AnUnusableLocalCopyIsForgottenAndFetchedFromTheContentServer) {
    const std::string junk = "not a picture", empty;
    struct Row {
        const char* name;
        const std::string* bytes;
    };
    for (const bool contentServer : {false, true}) {
        // Without a content server address there is nowhere to fetch a replacement from, so the
        // same damaged copy ends in an error.
        AppConfig::cdn() = contentServer ? url("") : String(u"");
        for (const Row& row : {Row{"undecodable", &junk}, Row{"empty", &empty}, Row{"missing", nullptr}}) {
            SCOPED_TRACE(std::string(row.name) + (contentServer ? ", content server" : ""));
            answers.clear();
            // The digit gives each pass its own URL, since the first pass has already marked its
            // URLs as forgotten.
            const std::string path = "assets/img/story/" + std::string(row.name) + (contentServer ? "2" : "1") + ".png";
            const String u = String::fromUtf8(path);
            localCopy(u, row.bytes);
            if (contentServer) serve(path, picture(kBlue));
            ask(u, false, "a");
            // The second request must survive the change of source as well and get the same
            // outcome as the first.
            ask(u, false, "b");
            ASSERT_TRUE(answered(2));
            for (const auto& a : answers) {
                EXPECT_EQ(a.type, contentServer ? "complete" : "ioError");
                EXPECT_EQ(static_cast<bool>(a.bitmap), contentServer);
                if (a.bitmap) {
                    EXPECT_EQ(a.bitmap->getPixel32(5, 5), kBlue);
                }
            }
            EXPECT_EQ(cache()->nowLoadingNum(), 0);
            EXPECT_EQ(cache()->hasCache(u), contentServer);
            // The URL still stands in the list set by localCopy, but being forgotten overrides
            // that, so the bad file is not read again.
            EXPECT_FALSE(AppConfig::canReadLoaclFile(u));
            EXPECT_TRUE(AppConfig::forgotten(u));
            EXPECT_EQ(hits(path), contentServer ? 1u : 0u);
        }
    }
}

TEST_F(ImgCacheTest, ACacheDestroyedWithLoadsRunningIsHarmless) {
    serve("slow.png", picture().gated("g"));
    ask(url("slow.png"));
    // One load is now held by the server. The local read that follows leaves a second one waiting
    // for its decode, so the reset meets both kinds of unfinished work.
    ASSERT_TRUE(waitingAt({"g"}));
    const String u = u"assets/img/items/9.png";
    const std::string bytes = png(kRed);
    localCopy(u, &bytes);
    ask(u);  // read at once; its picture is decoded on a later turn
    rt::Singletons::reset();
    // The reset clears the singletons, so the clock is set up again before advance() is used.
    ManualClockFixture::SetUp();
    // The held reply and the pending decode now both come to their end with the cache gone, and
    // neither may reach the callbacks.
    server.releaseGate("g");
    advance(10);
    EXPECT_TRUE(answers.empty());
}

}  // namespace
