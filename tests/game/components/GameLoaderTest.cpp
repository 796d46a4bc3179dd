// The image loader over the real image cache, against a loopback server whose replies can wait
// behind gates, and the bundled pictures from the content server.
#include <gtest/gtest.h>

#include <string>

#include "game/common/CommonNew.h"
#include "game/components/GameLoader.h"
#include "game/utils/ImgCache.h"
#include "game/utils/ImgUrlUtil.h"
#include "rt/Bitmap.h"
#include "rt/BitmapData.h"
#include "rt/Event.h"
#include "support/ContentServer.h"
#include "support/HttpTestServer.h"
#include "support/PngFile.h"
#include "support/SourceDir.h"
#include "support/UiFixture.h"

namespace {

using game::common::CommonNew;
using game::components::GameLoader;
using game::utils::ImgCache;
using rt::String;
using testsupport::HttpReply;

// Both colours differ from 0, which pixel() returns for a loader without a picture, so a missing
// picture cannot pass for either.
constexpr std::uint32_t kBlue = 0xFF2040C0;
constexpr std::uint32_t kRed = 0xFFC02020;

// A 64 x 64 picture of one colour (0xAARRGGBB).
std::string png(std::uint32_t argb) { return testsupport::solidPng(64, 64, argb); }

// A test queues replies with serve(), makes a loader, and waits with completed() or idle(). A
// gated reply is held back until releaseGate(), which lets a test look at the loader while its
// request is still open.
class GameLoaderTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        defineSymbols(R"([{"name": "GameLoadingMC", "kind": "MovieClip", "bounds": [0, 0, 32, 32]}])");
        // Loaders are given relative paths and put this base in front, so their requests arrive at
        // the loopback server. Tests compare url() with the full address for that reason.
        CommonNew::resServer() = String::fromUtf8(server.baseUrl());
        web();
    }
    void TearDown() override {
        // The server stops before the base fixture is taken down, so no reply is still being
        // served during that teardown.
        server.stop();
        UiFixture::TearDown();
    }

    void serve(const std::string& path, HttpReply reply) { server.enqueue("/" + path, std::move(reply)); }
    static HttpReply picture(std::uint32_t argb = kBlue) { return HttpReply::bytes(png(argb), "image/png"); }
    // Each comparison adds 1 or 0, so the result is the number of requests for exactly this path.
    // A count of 1 after several loads shows that the others came from the cache.
    std::size_t hits(const std::string& path) const {
        std::size_t n = 0;
        for (const auto& r : server.requests()) n += r.path == "/" + path;
        return n;
    }
    // A loader whose "complete" events are counted in completes.
    rt::Ref<GameLoader> loader(std::int32_t w = 300, std::int32_t h = 120, const String& url = u"") {
        auto l = rt::make<GameLoader>(u"", w, h);
        // The listener has to be in place before loadElement(), because a cached picture
        // dispatches COMPLETE inside that call and the event would go uncounted.
        l->addEventListener(rt::Event::COMPLETE, [this](rt::Event&) { ++completes; });
        if (!url.isEmpty()) l->loadElement(url);
        return l;
    }
    // Waits for the image cache itself, which suits tests where a loader fails, is replaced or is
    // gone and no COMPLETE may come.
    bool idle() {
        return runUntil([] { return ImgCache::getInstance()->nowLoadingNum() == 0; });
    }
    // Waits for at least n events, so a test that needs an exact number checks completes
    // separately afterwards.
    bool completed(int n) {
        return runUntil([&] { return completes >= n; });
    }
    // The pictures are one solid colour, so a single pixel is enough to tell which of them is
    // shown.
    static std::uint32_t pixel(const rt::Ref<GameLoader>& l) {
        const auto& data = l->bitmap->bitmapData();
        return data ? data->getPixel32(1, 1) : 0;
    }

    testsupport::HttpTestServer server;
    int completes = 0;
};

TEST_F(GameLoaderTest, ACachedPictureShowsInsideLoadElementWithoutAFade) {
    serve("a.png", picture());
    auto first = loader(300, 120, u"a.png");
    EXPECT_EQ(first->url(), String::fromUtf8(server.url("a.png")));
    EXPECT_EQ(first->bitmap->alpha(), 0) << "hidden while it loads";
    // COMPLETE comes when the picture has arrived, not when its fade has ended: the alpha is still
    // 0 here and reaches 1 only after advance().
    ASSERT_TRUE(completed(1));
    EXPECT_EQ(first->bitmap->alpha(), 0) << "the fade starts from nothing";
    advance(500);
    EXPECT_EQ(first->bitmap->alpha(), 1);

    auto second = loader(300, 120);
    second->loadElement(u"a.png");
    EXPECT_EQ(completes, 2) << "dispatched before loadElement returned";
    EXPECT_EQ(second->bitmap->alpha(), 1);
    EXPECT_TRUE(second->bitmap->visible());
    EXPECT_EQ(second->bitmap->bitmapData(), first->bitmap->bitmapData()) << "the cache's own picture";
    EXPECT_FALSE(second->loading()->visible());
    EXPECT_EQ(hits("a.png"), 1u);
}

TEST_F(GameLoaderTest, TheSameUrlLoadsOnceUntilUnloadButNotAfterClear) {
    struct Row {
        const char* name;
        void (GameLoader::*between)();
        int completesAfter;
        bool showsPicture;
    } rows[] = {
        {"again", nullptr, 1, true},
        {"after clear", &GameLoader::clear, 1, false},
        {"after unload", &GameLoader::unload, 2, true},
    };
    serve("b.png", picture());
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        completes = 0;
        auto l = loader(50, 50, u"b.png");
        ASSERT_TRUE(completed(1));
        // A null entry means that nothing happens between the two loads.
        if (row.between) ((*l).*row.between)();
        l->loadElement(u"b.png");
        // No wait is needed: the picture is cached by now, so a load that takes place has finished
        // before loadElement() returns.
        EXPECT_EQ(completes, row.completesAfter);
        EXPECT_EQ(static_cast<bool>(l->bitmap->bitmapData()), row.showsPicture);
        EXPECT_EQ(l->url().isEmpty(), false);
    }
    // Three loaders in three rows shared one request, including the load after unload(), which
    // leaves the cached picture alone.
    EXPECT_EQ(hits("b.png"), 1u);
}

// No URL, empty or null (a picture whose name a reply left out), asks for nothing and drops the
// picture shown, so the same picture loads again afterwards.
TEST_F(GameLoaderTest, NoUrlDropsThePictureAndAsksForNothing) {
    serve("c.png", picture());
    const struct {
        const char* name;
        String url;
    } rows[] = {{"empty", u""}, {"null", String()}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        completes = 0;
        auto l = loader(50, 50, u"c.png");
        ASSERT_TRUE(completed(1));
        ASSERT_TRUE(l->bitmap->bitmapData());
        // The count is taken per row, because the first row fetches c.png from the server while
        // the second finds it in the cache.
        const std::size_t asked = server.requests().size();
        l->loadElement(row.url);
        EXPECT_FALSE(l->bitmap->bitmapData());
        EXPECT_TRUE(l->url().isEmpty());
        EXPECT_TRUE(idle());
        EXPECT_EQ(server.requests().size(), asked);
        // This is the URL the loader had before. It loads again because the call without a URL
        // also cleared the remembered one; otherwise it would count as a repeat and be ignored.
        l->loadElement(u"c.png");
        EXPECT_EQ(completes, 2) << "from the cache";
        EXPECT_TRUE(l->bitmap->bitmapData());
    }
}

TEST_F(GameLoaderTest, EveryLanguagePlaceholderIsReplaced) {
    // The language is set before the loader is made, since the placeholders are filled in when the
    // URL is loaded. The URL has one in the folder and one in the file name, so replacing just the
    // first would ask for the wrong path.
    CommonNew::setLanguage(u"zh_tw");
    serve("assets/zh_tw/head_zh_tw.png", picture());
    auto l = loader(50, 50, u"assets/{language}/head_{language}.png");
    EXPECT_EQ(l->url(), String::fromUtf8(server.url("assets/zh_tw/head_zh_tw.png")));
    ASSERT_TRUE(completed(1));
    EXPECT_EQ(pixel(l), kBlue);
}

TEST_F(GameLoaderTest, TheWebBuildAnimatesAndFadesAndTheAppBuildDoesNeither) {
    struct Row {
        const char* name;
        bool app;
        bool isUseTween;
        bool animated;
        double alphaAtAnswer;
    } rows[] = {
        {"web", false, true, true, 0},
        {"web without tween", false, false, false, 1},
        {"app", true, true, false, 1},
    };
    int n = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The build is switched before the loader is constructed, because the loader's tween flag
        // and its loading animation are checked right after construction.
        row.app ? app() : web();
        // Every row needs a path of its own. A picture cached by an earlier row would answer at
        // once, and the gated state could not be observed.
        const std::string path = "build" + std::to_string(++n) + ".png";
        serve(path, picture().gated(path));
        auto l = rt::make<GameLoader>(String::fromUtf8(path), 300, 120, row.isUseTween);
        // The tween needs both the argument and the web build: the app row passes true and still
        // ends up with false.
        EXPECT_EQ(l->isUseTween, row.isUseTween && !row.app);
        EXPECT_EQ(static_cast<bool>(l->loading()), !row.app);
        EXPECT_EQ(l->getChildByName(u"mcLoading") != nullptr, !row.app);
        if (!row.app) { ASSERT_TRUE(l->loading()); EXPECT_EQ(l->loading()->visible(), row.animated); }
        server.releaseGate(path);
        // The URL went in through the constructor, before a listener could be added, so the wait
        // looks for the picture instead of COMPLETE.
        ASSERT_TRUE(runUntil([&] { return static_cast<bool>(l->bitmap->bitmapData()); }));
        if (!row.app) { EXPECT_FALSE(l->loading()->visible()); }
        // Read before the clock is advanced: a fading loader is still at 0, while the other two
        // show the picture in full at once.
        EXPECT_EQ(l->bitmap->alpha(), row.alphaAtAnswer);
        advance(500);
        EXPECT_EQ(l->bitmap->alpha(), 1);
    }
}

TEST_F(GameLoaderTest, TheLoadingAnimationIsAThirdOfTheBoxCentred) {
    struct Row {
        std::int32_t w, h;
        double side, x, y;
    } rows[] = {{300, 120, 40, 130, 40}, {30, 30, 16, 7, 7}, {0, 0, 16, -8, -8}};
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.w) + " x " + std::to_string(row.h));
        auto l = rt::make<GameLoader>(u"", row.w, row.h);
        const auto& mc = l->loading();
        ASSERT_TRUE(mc);
        EXPECT_EQ(mc->width(), row.side);
        EXPECT_EQ(mc->height(), row.side);
        EXPECT_EQ(mc->x(), row.x);
        EXPECT_EQ(mc->y(), row.y);
        EXPECT_FALSE(mc->visible());
        EXPECT_FALSE(mc->mouseEnabled());
    }
}

TEST_F(GameLoaderTest, ANewerUrlDropsTheOlderAnswer) {
    serve("old.png", picture(kRed).gated("old"));
    serve("new.png", picture(kBlue));
    auto l = loader(300, 120, u"old.png");
    // The old request must have reached the server before the new URL is set, or there would be no
    // late answer to drop.
    ASSERT_TRUE(runUntil([&] { return server.waitingAt("old") > 0; }));
    l->loadElement(u"new.png");
    ASSERT_TRUE(completed(1));
    // The old reply is let go only after the new picture is shown, so a loader that accepted it
    // would turn red and count a second event.
    server.releaseGate("old");
    ASSERT_TRUE(idle());
    advance(10);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(pixel(l), kBlue);
    EXPECT_EQ(l->url(), String::fromUtf8(server.url("new.png")));
}

TEST_F(GameLoaderTest, AFailedPictureLogsHidesTheAnimationAndDispatchesNothing) {
    // The gate holds the error back long enough to see the animation running before the failure
    // hides it.
    serve("gone.png", HttpReply::error(404).gated("g"));
    auto l = loader(300, 120, u"gone.png");
    ASSERT_TRUE(runUntil([&] { return server.waitingAt("g") > 0; }));
    EXPECT_TRUE(l->loading()->visible());
    server.releaseGate("g");
    ASSERT_TRUE(idle());
    EXPECT_FALSE(l->loading()->visible());
    EXPECT_EQ(completes, 0);
    EXPECT_FALSE(l->bitmap->bitmapData());
    EXPECT_EQ(logsContaining("加载失败！"), 1u);

    serve("gone.png", picture());  // a later request loads it again
    // unload() makes the loader forget the URL, so the second request for it is not taken as a
    // repeat. The failure was not cached either, as the new reply is fetched and shown.
    l->unload();
    l->loadElement(u"gone.png");
    ASSERT_TRUE(completed(1));
    EXPECT_EQ(pixel(l), kBlue);
}

TEST_F(GameLoaderTest, ALoadedPictureFillsTheBoxAndAMirroredLoaderKeepsItsSize) {
    for (double scaleX : {1.0, -1.0}) {
        SCOPED_TRACE(scaleX);
        completes = 0;
        // Separate paths make both passes load from the server; with a shared one the mirrored
        // loader would take the cached route.
        const std::string path = scaleX > 0 ? "fill.png" : "mirror.png";
        serve(path, picture());
        auto l = loader(300, 120);
        l->setScaleX(scaleX);
        l->loadElement(String::fromUtf8(path));
        ASSERT_TRUE(completed(1));
        // The 64 by 64 picture is stretched to the box without keeping its proportions. Fitting it
        // must not reset the loader's scale of -1, and the loader's width still reads as a
        // positive 300.
        EXPECT_EQ(l->bitmap->width(), 300);
        EXPECT_EQ(l->bitmap->height(), 120);
        EXPECT_EQ(l->scaleX(), scaleX);
        EXPECT_EQ(l->width(), 300);
        EXPECT_EQ(l->height(), 120);
    }
}

TEST_F(GameLoaderTest, ALoaderDestroyedBeforeItsAnswerIsHarmless) {
    serve("late.png", picture().gated("g"));
    auto l = loader(300, 120, u"late.png");
    ASSERT_TRUE(runUntil([&] { return server.waitingAt("g") > 0; }));
    // The request stays open in the cache after its loader is gone. The listener counts into the
    // fixture, which outlives the loader, so a late COMPLETE would still show up in completes.
    l.reset();
    server.releaseGate("g");
    ASSERT_TRUE(idle());
    advance(600);
    EXPECT_EQ(completes, 0);
}

TEST_F(GameLoaderTest, TheBundledPicturesLoadFromTheContentServer) {
    testsupport::ContentServer content(testsupport::bundledContent());
    // This replaces the loopback address from SetUp and has to come before the first loader, which
    // would otherwise ask the wrong server.
    CommonNew::resServer() = String::fromUtf8(content.baseUrl());
    struct Row {
        String url;
        std::int32_t w, h;
    } rows[] = {{game::utils::ImgUrlUtil::getGoodPic(u"spyglass"), 50, 50},
                {game::utils::ImgUrlUtil::getShipImg(u"M_0001"), 120, 80}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.url.toUtf8());
        completes = 0;
        auto l = loader(0, 0, row.url);
        ASSERT_TRUE(completed(1));
        ASSERT_TRUE(l->bitmap->bitmapData());
        // The size is read from the bitmap data, so it is the picture's own size and does not
        // depend on the 0 by 0 box passed to the loader.
        EXPECT_EQ(l->bitmap->bitmapData()->width(), row.w);
        EXPECT_EQ(l->bitmap->bitmapData()->height(), row.h);
        EXPECT_EQ(content.hits(row.url.toUtf8()), 1);
    }
    EXPECT_EQ(logsContaining("加载失败！"), 0u);
}

}  // namespace
