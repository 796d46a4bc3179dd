// The resource loader queue against loopback servers on the manual clock: the seven resource
// types, queueing rules, URL rewriting, progress and finish events, retries, stalls, give-up,
// local reads through the file bridge and reads from the application folder.
#include <gtest/gtest.h>

#include "rt/Capabilities.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "game/common/AppConfig.h"
#include "game/common/AppFileManager.h"
#include "game/common/CommonNew.h"
#include "game/common/Resource.h"
#include "game/common/Version.h"
#include "game/events/core/LoadResEvent.h"
#include "game/mvc/control/MvcEvent.h"
#include "game/utils/Log.h"
#include "game/utils/zip/ZipReader.h"
#include "game/vo/AppReadFileVO.h"
#include "rt/Bitmap.h"
#include "rt/BitmapData.h"
#include "rt/ByteArray.h"
#include "rt/Connections.h"
#include "rt/Capabilities.h"
#include "rt/DynObject.h"
#include "rt/Function.h"
#include "rt/Http.h"
#include "rt/MovieClip.h"
#include "rt/RuntimeSettings.h"
#include "rt/XML.h"
#include "support/ContentServer.h"
#include "support/HttpTestServer.h"
#include "support/ManualClockFixture.h"
#include "support/PngFile.h"
#include "support/TempDir.h"
#include "game/utils/zip/ZipTestWriter.h"

namespace {

namespace fs = std::filesystem;
using game::common::AppConfig;
using game::common::CommonNew;
using game::common::Resource;
using game::events::core::LoadResEvent;
using rt::String;
using testsupport::ContentServer;
using testsupport::HttpReply;
using testsupport::HttpTestServer;

String u8(const std::string& s) { return String::fromUtf8(s); }

// The pixels of a 3 x 2 picture, row by row, as 0xAARRGGBB: opaque, half and fully transparent.
const std::uint32_t kPixels[6] = {0xFFFF0000, 0x8000FF00, 0x000000FF, 0xFFFFFFFF, 0x40123456, 0x00000000};

// That picture as a PNG file.
std::string pngBytes() {
    // PNG rows hold straight alpha in the order red, green, blue, alpha, each row led by a filter
    // byte; 0 means the row is stored unfiltered.
    std::string raw;
    for (std::uint32_t y = 0; y < 2; ++y) {
        raw += '\0';
        for (std::uint32_t x = 0; x < 3; ++x) {
            std::uint32_t p = kPixels[y * 3 + x];
            // Turns 0xAARRGGBB into that byte order: 0x40123456 is written as 12 34 56 40.
            for (int shift : {16, 8, 0, 24}) raw += static_cast<char>(p >> shift);
        }
    }
    return testsupport::encodePng(3, 2, raw);
}

// A PNG whose header promises 3 x 2 pixels but whose picture data is cut off.
std::string truncatedPng() { return pngBytes().substr(0, 40); }

std::string bigZip() {
    // The long entry lifts the archive above the size under which the loader refuses a zip;
    // small.zip in SetUp stays below it.
    return ziptest::zipBytes({{"a.txt", std::string(3000, 'x'), 0, ""}, {"b.xml", "<b>ok</b>", 0, ""}});
}

using testsupport::writeFileBytes;

// Tests put items on the queue, start it with load() and wait with finish(). What happened is then
// read from three records: the events, the log lines and the requests the server has seen. The
// clock is manual, so retries and stalls happen when a test advances it.
class ResourceTest : public ManualClockFixture {
protected:
    void SetUp() override {
        ManualClockFixture::SetUp();
        writeFileBytes(root / "a.xml", "<root><x id=\"1\"/></root>");
        writeFileBytes(root / "b.json", "{\"k\":[1,2]}");
        // The two escaped bytes are one accented letter in UTF-8, so a loader that took bytes for
        // characters would return a longer text.
        writeFileBytes(root / "c.txt", "plain \xC3\xA9");
        writeFileBytes(root / "d.zip", bigZip());
        writeFileBytes(root / "small.zip", ziptest::zipBytes({{"a", "b", 0, ""}}));
        writeFileBytes(root / "e.png", pngBytes());
        writeFileBytes(root / "f.swf", "FWS-library-bytes");
        writeFileBytes(root / "g.swf", "CWS-class-bytes");
        writeFileBytes(root / "bad.xml", "<root><open></root>");
        writeFileBytes(root / "noimage.png", "not an image at all");
        // The 40 bytes cover the 8-byte signature, the 25-byte header chunk and 7 bytes of the
        // next chunk. The size can be read, but there are no pixels.
        writeFileBytes(root / "cut.png", truncatedPng());
        server = std::make_unique<ContentServer>(root);
        CommonNew::resServer() = u8(server->baseUrl());
        // A failed try that will be repeated sends no event, so the tests find it by its
        // "loadError" line in this log.
        game::utils::Log::setTraceSink([this](const String& line) { logs.push_back(line.toUtf8()); });
        res = Resource::getInstance();
        // Just the first queue is listened to here. A test that uses the second one must call
        // listen() for it, or finish() would not see it end.
        listen(res);
    }
    void TearDown() override {
        server.reset();
        ManualClockFixture::TearDown();
    }

    // Stores each event as type and name, for example "loadResFinish:one". COMPLETE carries no
    // item and so ends in a bare colon.
    void listen(const rt::Ref<Resource>& r) {
        for (const char16_t* t : {LoadResEvent::PROGRESS, LoadResEvent::FINISH, LoadResEvent::ERROR,
                                  LoadResEvent::COMPLETE}) {
            r->addEventListener(t, [this](rt::Event& e) {
                auto& ev = static_cast<LoadResEvent&>(e);
                events.push_back(ev.type().toUtf8() + ":" + ev.name.toUtf8());
                // The PROGRESS event that opens an item's turn has speed 0. Later ones that report
                // received bytes are kept out of starts, which should hold one entry per item.
                if (ev.type() == String(LoadResEvent::PROGRESS) && ev.speed == 0)
                    starts.push_back({ev.progress, ev.now, ev.sum});
                // A queue ends in exactly one of these two ways, so their sum counts finished runs
                // over the whole test.
                if (ev.type() == String(LoadResEvent::COMPLETE) || ev.type() == String(LoadResEvent::ERROR)) ++ends;
            });
        }
    }
    // Starts a queue; finish() then waits for its COMPLETE or ERROR.
    bool load(const rt::Ref<Resource>& r, std::function<void()> fn = nullptr) {
        // Set before the load, because an empty queue, an unknown type or a local read can end
        // inside the call. Set afterwards, it would make finish() wait for an end that never
        // comes.
        target = ends + 1;
        return r->load(std::move(fn));
    }
    // Runs the loop (real time for the loopback I/O) until the queue completes or gives up.
    bool finish() {
        // Returns false when the wait runs out, after printing the clock, the events and the log,
        // so that a hanging queue can be understood from the test's output.
        bool ok = runUntil([&] { return ends >= target; });
        if (!ok) {
            std::cerr << "now " << now() << "\n";
            for (auto& e : events) std::cerr << e << "\n";
            for (auto& e : logs) std::cerr << e << "\n";
        }
        return ok;
    }
    // Compares the whole text, so "loadResError:out" does not count an event whose name goes on
    // after "out".
    int count(const std::string& event) const {
        int n = 0;
        for (const auto& e : events) n += e == event;
        return n;
    }
    // Looks for a part of the line, since the log lines also carry URLs and reasons that differ
    // from run to run.
    int logCount(const std::string& part) const {
        int n = 0;
        for (const auto& l : logs) n += l.find(part) != std::string::npos;
        return n;
    }
    // The events, each item's run of PROGRESS events counted once.
    std::vector<std::string> turns() const {
        std::vector<std::string> order;
        // A PROGRESS event is dropped only if it equals the last one kept. Progress one, progress
        // one, finish one becomes progress one, finish one, while items that interleave would
        // still show as separate turns.
        for (const auto& e : events)
            if (e.rfind("loadResProgress", 0) != 0 || order.empty() || order.back() != e) order.push_back(e);
        return order;
    }
    // Runs the loop until n load errors have been logged.
    bool untilLoadErrors(int n) { return runUntil([&] { return logCount("loadError") >= n; }); }

    // What the first PROGRESS event of an item reported: the share done, the item's position and
    // the number of items.
    struct Start {
        double progress;
        std::uint32_t now, sum;
    };
    testsupport::TempDir dir{"restest"};  // the content folder the server serves
    // Taken from dir, so it must stay declared after it: members are initialised in the order of
    // declaration.
    const fs::path root = dir.path();
    std::unique_ptr<ContentServer> server;
    rt::Ref<Resource> res;
    std::vector<std::string> events;
    std::vector<Start> starts;
    std::vector<std::string> logs;
    // The number of runs ended so far, and in target the number finish() waits for. Tests that
    // clear the events leave both alone, as load() works from the current count.
    int ends = 0;
    int target = 0;
};

TEST_F(ResourceTest, EachTypeIsFetchedBuiltAndKeptUntilTaken) {
    res->addRes(u"x", u"a.xml", u"xml");
    res->addRes(u"j", u"b.json", u"json");
    res->addRes(u"t", u"c.txt", u"text");
    res->addRes(u"z", u"d.zip", u"zip");
    res->addRes(u"i", u"e.png", u"image");
    res->addRes(u"s", u"f.swf", u"swf");
    res->addRes(u"c", u"g.swf", u"class");
    int called = 0, calledAtComplete = -1;
    // Notes how often the completion function had run when COMPLETE was sent. The start value of
    // -1 would show that the event never came.
    res->addEventListener(LoadResEvent::COMPLETE, [&](rt::Event&) { calledAtComplete = called; });
    EXPECT_TRUE(load(res, [&] { ++called; }));
    ASSERT_TRUE(finish());
    EXPECT_EQ(events.back(), "loadResComplete:");
    EXPECT_EQ(calledAtComplete, 0) << "the completion runs after the current handling";
    // The completion function is put off to the loop, and advancing by zero is enough to run it.
    advance(0);
    EXPECT_EQ(called, 1);

    EXPECT_EQ(res->getXML(u"x")->child(u"x")->attribute(u"id"), String(u"1"));
    EXPECT_TRUE(res->getXML(u"x").isNull()) << "taken out by the first getter";
    auto json = res->getJson(u"j").as<rt::DynObject>();
    ASSERT_TRUE(json);
    // An array converts to its elements joined by commas, so one comparison covers both the length
    // and the values.
    EXPECT_EQ(rt::toString(json->get(u"k")), String(u"1,2"));
    EXPECT_EQ(res->getText(u"t"), u8("plain \xC3\xA9"));
    // A text that is not there comes back as the string "undefined", not as an empty or null one.
    // Callers have to test with hasRes() instead of looking at the text.
    EXPECT_EQ(res->getText(u"t"), String(u"undefined"));
    auto zip = res->getZIP(u"z");
    ASSERT_TRUE(zip);
    EXPECT_EQ(zip->getFile(u"b.xml")->toString(), String(u"<b>ok</b>"));

    // Each call makes a new Bitmap over the same pixel data. Callers can place their own copies on
    // the display, but a change to the pixels would show in all of them.
    rt::Ref<rt::Bitmap> b1 = res->getImage(u"i");
    rt::Ref<rt::Bitmap> b2 = res->getImage(u"i");
    ASSERT_TRUE(b1->bitmapData());
    EXPECT_NE(b1.get(), b2.get());
    EXPECT_EQ(b1->bitmapData().get(), b2->bitmapData().get());
    EXPECT_EQ(b1->bitmapData()->width(), 3);
    EXPECT_EQ(b1->bitmapData()->height(), 2);
    EXPECT_TRUE(b1->bitmapData()->transparent());
    // The index runs row by row: 4 is column 1, row 1, the pixel 0x40123456. Pixel 2 has alpha 0
    // and must keep its blue, so colours may not be multiplied by their alpha on the way.
    for (std::int32_t i = 0; i < 6; ++i)
        EXPECT_EQ(b1->bitmapData()->getPixel32(i % 3, i / 3), kPixels[i]) << "pixel " << i;
    EXPECT_EQ(b1->pixelSnapping(), String(u"auto"));
    EXPECT_TRUE(res->hasRes(u"i")) << "images stay in the cache";

    // With no library definer set, the loader gives a MovieClip for a swf and keeps the bytes in
    // loadedLibraries().
    EXPECT_TRUE(rt::is<rt::MovieClip>(res->getSWF(u"s")));
    EXPECT_TRUE(res->hasRes(u"c"));
    const auto& libs = Resource::loadedLibraries();
    // Both swf and class items are listed, in the order they were loaded, with their names, types
    // and untouched bytes.
    ASSERT_EQ(libs.size(), 2u);
    EXPECT_EQ(libs[0].name, String(u"s"));
    EXPECT_EQ(libs[1].type, String(u"class"));
    EXPECT_EQ(libs[1].bytes->toString(), String(u"CWS-class-bytes"));
}

TEST_F(ResourceTest, EveryItemStartsWithProgressThenFinishesAndCompleteFollowsTheLast) {
    res->addRes(u"one", u"a.xml", u"xml");
    res->addRes(u"two", u"b.json", u"json");
    res->addRes(u"three", u"c.txt", u"text");
    load(res);
    ASSERT_TRUE(finish());
    EXPECT_EQ(turns(), (std::vector<std::string>{"loadResProgress:one", "loadResFinish:one",
                                                 "loadResProgress:two", "loadResFinish:two",
                                                 "loadResProgress:three", "loadResFinish:three",
                                                 "loadResComplete:"}));
    ASSERT_EQ(starts.size(), 3u);
    for (std::uint32_t i = 0; i < 3; ++i) {
        // The share counts the items finished before this one, so three items start at 0, 1/3 and
        // 2/3. The position counts from one and the sum stays at 3 throughout.
        EXPECT_DOUBLE_EQ(starts[i].progress, i / 3.0);
        EXPECT_EQ(starts[i].now, i + 1);
        EXPECT_EQ(starts[i].sum, 3u);
    }
}

// The result of addRes tells whether the resource is already there, not whether it was queued:
// true means nothing needs loading, and false is also given for a URL that is queued already.
TEST_F(ResourceTest, AddResQueuesOnlyWhatIsNotThereAndOneItemPerUrl) {
    res->addRes(u"x", u"a.xml", u"xml");
    load(res);
    ASSERT_TRUE(finish());
    EXPECT_TRUE(res->addRes(u"x", u"a.xml", u"xml")) << "already in the cache";
    EXPECT_FALSE(load(res)) << "nothing was queued";
    // Called for its effect: the getter takes the document out of the cache, so the next addRes
    // has to queue it again.
    res->getXML(u"x");
    EXPECT_FALSE(res->addRes(u"x", u"a.xml", u"xml")) << "taken out: queued again";
    EXPECT_FALSE(res->addRes(u"y", u"a.xml", u"xml")) << "same URL: not queued twice";
    load(res);
    ASSERT_TRUE(finish());
    // One fetch for each of the two loads and none for y. The queue keeps the first name for a
    // URL, which is why y is never held.
    EXPECT_EQ(server->hits("a.xml"), 2);
    EXPECT_TRUE(res->hasRes(u"x"));
    EXPECT_FALSE(res->hasRes(u"y"));

    // In the app build some libraries count as present without a load: the main swf and those in
    // the module folder. Another swf under assets still has to be queued.
    AppConfig::isApp() = true;
    EXPECT_TRUE(res->addRes(u"m", u"swf/GameMain.swf", u"swf"));
    EXPECT_TRUE(res->addRes(u"v", u"assets/game/module/Shop.swf", u"class"));
    EXPECT_FALSE(res->addRes(u"w", u"assets/other.swf", u"class"));
}

TEST_F(ResourceTest, ItemsAreHeldByNameAndShowTheirCaption) {
    // Two items whose captions are the same text are both loaded and held by their names.
    std::vector<std::string> captions;
    for (const char16_t* t : {LoadResEvent::PROGRESS, LoadResEvent::FINISH})
        res->addEventListener(t, [&](rt::Event& e) {
            auto& ev = static_cast<LoadResEvent&>(e);
            if (ev.type() == String(LoadResEvent::FINISH)) captions.push_back(ev.name.toUtf8() + "=" + ev.caption.toUtf8());
        });
    // The third item gets no caption and shows its name in its place.
    EXPECT_FALSE(res->addRes(u"itemView", u"a.xml", u"xml", u"", u"Item interface"));
    EXPECT_FALSE(res->addRes(u"kuafushopView", u"b.json", u"json", u"", u"Item interface"));
    EXPECT_FALSE(res->addRes(u"plain", u"c.txt", u"text"));
    load(res);
    ASSERT_TRUE(finish());
    EXPECT_EQ(captions, (std::vector<std::string>{"itemView=Item interface", "kuafushopView=Item interface", "plain=plain"}));
    EXPECT_TRUE(res->hasRes(u"itemView"));
    EXPECT_TRUE(res->hasRes(u"kuafushopView"));
    EXPECT_FALSE(res->hasRes(u"Item interface"));
    // True although the caption differs, since the lookup goes by name alone.
    EXPECT_TRUE(res->addRes(u"kuafushopView", u"b.json", u"json", u"", u"Other")) << "held by its name";
}

TEST_F(ResourceTest, AnEmptyQueueCompletesAndCallsTheCompletionOnceAfterTheHandling) {
    int called = 0;
    // False says that there was nothing to fetch, yet COMPLETE is still sent inside the call. The
    // completion function waits for the loop, so a caller is never called back before its load()
    // has returned.
    EXPECT_FALSE(load(res, [&] { ++called; }));
    EXPECT_EQ(events, (std::vector<std::string>{"loadResComplete:"}));
    EXPECT_EQ(called, 0);
    advance(0);
    // Time goes on after the first call, to catch a completion that stays registered and runs
    // twice.
    advance(100);
    EXPECT_EQ(called, 1);
}

TEST_F(ResourceTest, TheSharedCacheServesBothQueues) {
    auto res2 = Resource::getInstance2();
    ASSERT_NE(res.get(), res2.get());
    // The second queue sends its own events, so finish() needs a listener on it too.
    listen(res2);
    res2->addRes(u"ships", u"g.swf", u"class");
    load(res2);
    ASSERT_TRUE(finish());
    EXPECT_TRUE(res->hasRes(u"ships"));
    // The queues differ but the cache is one: clearing through the first removes what the second
    // has loaded.
    res->clearRes(u"ships");
    EXPECT_FALSE(res2->hasRes(u"ships"));
}

TEST_F(ResourceTest, TheLibraryDefinerGetsTheBytesAndGivesTheDisplayObject) {
    auto content = rt::make<rt::MovieClip>();
    std::vector<std::string> seen;
    // The function stands in for the code that makes a library usable. What it returns is what
    // getSWF() later gives out.
    Resource::setLibraryDefiner([&](const Resource::LibraryLoad& lib) -> rt::Ref<rt::DisplayObject> {
        seen.push_back(lib.name.toUtf8() + "/" + lib.type.toUtf8() + "/" + lib.bytes->toString().toUtf8());
        return content;
    });
    res->addRes(u"s", u"f.swf", u"swf");
    load(res);
    ASSERT_TRUE(finish());
    EXPECT_EQ(seen, (std::vector<std::string>{"s/swf/FWS-library-bytes"}));
    EXPECT_EQ(res->getSWF(u"s").get(), content.get());
    // A library handed to the definer is not listed as well; the list serves runs without one.
    EXPECT_TRUE(Resource::loadedLibraries().empty());
}

// Documents are fetched ahead of their turn, but each is taken on its own turn: while the first
// is held by the server the others are all requested, none finishes before it, and one whose
// early fetch failed is fetched again on its turn as if for the first time. That holds however
// late the early failure arrives: the server holds it until the client has seen it before the
// second item's turn, or until that turn has begun (the fetch ahead is then taken over). The
// failure is no load error of the item, and the item's own fetch keeps all its tries.
TEST_F(ResourceTest, DocumentsFetchedAheadFinishInQueueOrder) {
    struct Case {
        const char* name;
        bool failsBeforeTurn;  // the early 500 reaches the client before the second item's turn
        int ownFailures;       // 500s for the second item's own fetches before its document
    } cases[] = {{"the early failure arrives before the turn", true, 0},
                 {"the early failure arrives after the turn began", false, 0},
                 {"after the turn began, then two own failures", false, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one Resource. A name still in the cache would make addRes skip the item,
        // and the expected requests would never come.
        for (const char16_t* name : {u"first", u"second", u"third", u"fourth"}) res->clearRes(name);
        events.clear();
        logs.clear();
        HttpTestServer http;
        CommonNew::resServer() = u8(http.baseUrl());
        // A gated reply is held by the server until the test opens the gate, which fixes the order
        // in which replies reach the client.
        http.enqueue("/first.xml", HttpReply::text("<a/>").gated("first"));
        // Replies queued for one path are used in turn: this 500 goes to the fetch ahead, the next
        // ones to the item's own tries, and after them the fallback supplies the document.
        http.enqueue("/second.json", HttpReply::error(500).gated("second"));
        for (int i = 0; i < c.ownFailures; ++i) http.enqueue("/second.json", HttpReply::error(500));
        http.enqueue("/d.zip", HttpReply::bytes(bigZip()));
        http.setFallback(HttpReply::text("{}"));
        auto fetches = [&](const std::string& path) {
            auto reqs = http.requests();
            return std::count_if(reqs.begin(), reqs.end(), [&](const auto& r) { return r.path == path; });
        };
        res->addRes(u"first", u"first.xml", u"xml");
        res->addRes(u"second", u"second.json", u"json");
        res->addRes(u"third", u"third.txt", u"text");
        res->addRes(u"fourth", u"d.zip", u"zip");  // an archive waits for its turn
        load(res);
        // From here the state is known: the first two requests are held and the third has been
        // sent. No item may have finished behind the first, even if the third reply is already
        // there.
        ASSERT_TRUE(runUntil([&] {
            return http.waitingAt("first") == 1 && http.waitingAt("second") == 1 && fetches("/third.txt") == 1;
        }));
        EXPECT_EQ(count("loadResFinish:second") + count("loadResFinish:third"), 0);
        EXPECT_EQ(fetches("/d.zip"), 0);
        if (c.failsBeforeTurn) {
            http.releaseGate("second");
            // Only the first document is left in flight: the 500 (and the third) have arrived.
            ASSERT_TRUE(runUntil([] { return rt::Http::activeTransfers() == 1; }));
            EXPECT_EQ(fetches("/second.json"), 1) << "fetched again on its turn, not before";
            http.releaseGate("first");
        } else {
            // The order matters: the first document ends its turn, the second item's turn begins
            // and takes over the running fetch, and the 500 arrives only then.
            http.releaseGate("first");
            ASSERT_TRUE(runUntil([&] { return count("loadResProgress:second") > 0; }));
            EXPECT_EQ(http.waitingAt("second"), 1u) << "its fetch ahead is still held";
            http.releaseGate("second");
        }
        for (int i = 1; i <= c.ownFailures; ++i) {
            // Each failure of the item's own fetch must be logged before the clock moves, since
            // the two-second wait for the next try starts with the failure.
            ASSERT_TRUE(untilLoadErrors(i));
            advance(2000);
        }
        // One error too many also ends the wait, so that the next check reports the wrong count at
        // once instead of letting the wait run out.
        ASSERT_TRUE(runUntil([&] { return ends >= target || logCount("loadError") > c.ownFailures; }));
        ASSERT_EQ(logCount("loadError"), c.ownFailures) << "the early failure is no failure of the item";
        ASSERT_TRUE(finish());
        EXPECT_EQ(turns(), (std::vector<std::string>{"loadResProgress:first", "loadResFinish:first",
                                                     "loadResProgress:second", "loadResFinish:second",
                                                     "loadResProgress:third", "loadResFinish:third",
                                                     "loadResProgress:fourth", "loadResFinish:fourth",
                                                     "loadResComplete:"}));
        // With two own failures this makes four: the early fetch, the two that failed and the one
        // that brought the document.
        EXPECT_EQ(fetches("/second.json"), 2 + c.ownFailures) << "the fetch ahead and the item's own";
        EXPECT_TRUE(res->getJson(u"second").is<rt::DynObject>());
        EXPECT_EQ(res->getText(u"third"), String(u"{}"));
    }
}

// {language}, the resource server and the version suffix, as the server sees the request.
TEST_F(ResourceTest, UrlsGetTheLanguageTheServerAndTheVersionSuffix) {
    HttpTestServer http;
    CommonNew::resServer() = u8(http.baseUrl());
    CommonNew::setLanguage(u"zh_tw");
    http.setFallback(HttpReply::text("<a/>"));
    const std::string ver = String(game::common::Version::VER).toUtf8();
    // The expected path and query follow from the version. "5" is joined to the program's version
    // as VER_5, while "0" and "beta" are sent as they stand and an empty one adds nothing. A URL
    // that already has a query gets the suffix with an ampersand.
    struct Case {
        const char16_t* url;
        const char16_t* version;
        std::string path, query;
    } cases[] = {
        {u"assets/language/{language}/xml/Language.xml", u"", "/assets/language/zh_tw/xml/Language.xml", ""},
        {u"v5.xml", u"5", "/v5.xml", "version=" + ver + "_5"},
        {u"v0.xml", u"0", "/v0.xml", "version=0"},
        {u"beta.xml", u"beta", "/beta.xml", "version=beta"},
        {u"q.xml?=2", u"7", "/q.xml", "=2&version=" + ver + "_7"},
    };
    int i = 0;
    // The items need names of their own, n0 to n4, because the cache holds them by name.
    for (const Case& c : cases) res->addRes(u"n" + rt::toString(rt::Value(i++)), c.url, u"xml", c.version);
    load(res);
    ASSERT_TRUE(finish());
    // The documents are fetched ahead of their turn: the server sees them in any order.
    auto reqs = http.requests();
    // One request for each document: a fetch ahead that was used is not sent again on the item's
    // turn.
    ASSERT_EQ(reqs.size(), std::size(cases));
    for (const Case& c : cases) {
        auto seen = std::find_if(reqs.begin(), reqs.end(), [&](const auto& r) { return r.path == c.path; });
        ASSERT_NE(seen, reqs.end()) << c.path;
        // Decoded before comparing, so the check does not depend on which characters the client
        // escapes.
        EXPECT_EQ(rt::decodeURIComponent(u8(seen->query)).toUtf8(), c.query) << c.path;
    }

    AppConfig::isApp() = true;
    res->addRes(u"app", u"app.xml", u"xml", u"5");
    load(res);
    ASSERT_TRUE(finish());
    // The version "5" would add a suffix in the web build, as v5.xml above shows.
    EXPECT_EQ(http.requests().back().query, "") << "no suffix in the app build";
}

// Only a known language code builds a path: another (a server's list can give anything) takes
// the device's default, logged.
TEST_F(ResourceTest, OnlyAKnownLanguageCodeBuildsAPath) {
    HttpTestServer http;
    CommonNew::resServer() = u8(http.baseUrl());
    http.setFallback(HttpReply::text("<a/>"));
    // The codes are compared exactly, so "EN" is unknown although "en" is known. The default comes
    // from the device: zh-CN gives zh_cn, and the device language en gives zh_tw.
    struct Case {
        const char16_t* language;
        const char16_t* device;
        std::string path;
        bool logs;
    } cases[] = {
        {u"en", u"en", "/assets/language/en/swf/en/Logo.swf", false},
        {u"kr", u"en", "/assets/language/kr/swf/kr/Logo.swf", false},
        {u"jp", u"zh-CN", "/assets/language/jp/swf/jp/Logo.swf", false},
        {u"../../x", u"zh-CN", "/assets/language/zh_cn/swf/zh_cn/Logo.swf", true},
        {u"EN", u"en", "/assets/language/zh_tw/swf/zh_tw/Logo.swf", true},
        {u"", u"en", "/assets/language/zh_tw/swf/zh_tw/Logo.swf", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(String(c.language).toUtf8());
        CommonNew::setLanguage(c.language);
        rt::Capabilities::setLanguage(c.device);
        // Cleared after the language is set, so the line counted below has to come from building
        // the path. It is expected once, though the URL holds the placeholder twice.
        logs.clear();
        res->addRes(u"logo", u"assets/language/{language}/swf/{language}/Logo.swf", u"xml", u"");
        load(res);
        ASSERT_TRUE(finish());
        // Without this the next case would find the logo in the cache and send no request.
        res->clearRes(u"logo");
        EXPECT_EQ(http.requests().back().path, c.path) << "both occurrences replaced";
        EXPECT_EQ(std::count_if(logs.begin(), logs.end(),
                                [](const std::string& l) { return l.find("is no known code") != std::string::npos; }),
                  c.logs ? 1 : 0);
    }
}

TEST_F(ResourceTest, AFailingUrlIsTriedThreeTimesTwoSecondsApartThenTheQueueIsGivenUp) {
    server->failNext("a.xml", 3);
    res->addRes(u"x", u"a.xml", u"xml");
    res->addRes(u"later", u"b.json", u"json");
    int called = 0;
    load(res, [&] { ++called; });
    ASSERT_TRUE(untilLoadErrors(1));
    // One millisecond short of the two seconds there must be no second try; the next advance
    // completes the wait.
    advance(1999);
    EXPECT_EQ(server->hits("a.xml"), 1);
    advance(1);
    ASSERT_TRUE(untilLoadErrors(2));
    EXPECT_EQ(server->hits("a.xml"), 2);
    advance(2000);
    // The third failure ends the run without a further wait. It writes no "loadError" line, so a
    // given-up item leaves two of them.
    ASSERT_TRUE(finish());
    EXPECT_EQ(server->hits("a.xml"), 3);
    EXPECT_EQ(events.back(), "loadResError:x");
    EXPECT_EQ(count("loadResError:x"), 1);
    EXPECT_EQ(logCount("加载{ name:x, url:a.xml,newurl:"), 1);
    // Long enough for several more tries and stall ticks, so anything left running after the
    // give-up would show in the checks that follow.
    advance(60000);
    // A queue that was given up never calls its completion function; callers have to listen for
    // ERROR.
    EXPECT_EQ(called, 0);
    // The waiting list was emptied: the document fetched ahead of its turn is dropped.
    EXPECT_LE(server->hits("b.json"), 1) << "at most the fetch ahead";
    EXPECT_FALSE(res->hasRes(u"later"));
    EXPECT_EQ(count("loadResFinish:later"), 0);
    EXPECT_EQ(count("loadResProgress:later"), 0);
    EXPECT_EQ(server->hits("a.xml"), 3) << "the stall check stopped with the give-up";
    EXPECT_EQ(count("loadResError:x"), 1);

    // The count of the given-up URL starts again: a later load retries it.
    server->failNext("a.xml", 2);
    res->addRes(u"x", u"a.xml", u"xml");
    load(res);
    // The log still holds the two lines of the first run, so this run's failures are the third and
    // the fourth.
    ASSERT_TRUE(untilLoadErrors(3));
    advance(2000);
    ASSERT_TRUE(untilLoadErrors(4));
    advance(2000);
    ASSERT_TRUE(finish());
    EXPECT_TRUE(res->hasRes(u"x"));
}

// An item's body limit: a reply over it is a failed fetch of the item, and the queue's last
// error says why; at the limit it loads.
TEST_F(ResourceTest, ABodyOverTheItemsLimitIsALoadError) {
    res->addRes(u"x", u"b.json", u"json");  // 11 bytes
    // Set by name once the item is queued and before the load starts. The reply is one byte over
    // the limit.
    res->setMaxBytes(u"x", 10);
    load(res);
    ASSERT_TRUE(untilLoadErrors(1));
    // The reason is there after the first failed try and names both the limit and the URL, so it
    // can be shown before the queue is given up.
    EXPECT_NE(res->lastError().toUtf8().find("limit of 10 bytes"), std::string::npos) << res->lastError();
    EXPECT_NE(res->lastError().toUtf8().find("b.json"), std::string::npos) << res->lastError();
    // An oversized reply is treated like any other failed fetch: two more tries, then the give-up.
    advance(2000);
    ASSERT_TRUE(untilLoadErrors(2));
    advance(2000);
    ASSERT_TRUE(finish());
    EXPECT_EQ(events.back(), "loadResError:x");

    res->addRes(u"y", u"b.json", u"json");
    // The limit is inclusive: 11 bytes pass a limit of 11.
    res->setMaxBytes(u"y", 11);
    load(res);
    ASSERT_TRUE(finish());
    EXPECT_TRUE(res->hasRes(u"y"));
}

TEST_F(ResourceTest, ASuccessClearsTheFailureCountOfItsUrl) {
    server->failNext("a.xml", 2);
    res->addRes(u"x", u"a.xml", u"xml");
    load(res);
    ASSERT_TRUE(untilLoadErrors(1));
    advance(2000);
    ASSERT_TRUE(untilLoadErrors(2));
    advance(2000);
    ASSERT_TRUE(finish());
    // The getter also takes the document out, so that the same item can be queued again below.
    ASSERT_TRUE(res->getXML(u"x"));

    server->failNext("a.xml", 1);  // one more failure is retried, not fatal
    res->addRes(u"x", u"a.xml", u"xml");
    load(res);
    ASSERT_TRUE(untilLoadErrors(3));
    advance(2000);
    ASSERT_TRUE(finish());
    EXPECT_EQ(events.back(), "loadResComplete:");
    EXPECT_TRUE(res->hasRes(u"x"));
}

// Payloads that do not build are load errors of their item: retried, then the queue is given up.
TEST_F(ResourceTest, PayloadsThatDoNotBuildAreLoadErrors) {
    // The server answers each of these with a good status. The failure comes from building the
    // resource, for example from plain text that is to be read as JSON.
    struct Case {
        const char16_t* url;
        const char16_t* type;
        std::string path;
    } cases[] = {{u"small.zip", u"zip", "small.zip"},
                 {u"bad.xml", u"xml", "bad.xml"},
                 {u"c.txt", u"json", "c.txt"},
                 {u"noimage.png", u"image", "noimage.png"},
                 {u"cut.png", u"image", "cut.png"}};
    int errors = 0;
    for (const Case& c : cases) {
        // One name serves all cases, since none of them may leave anything in the cache.
        res->addRes(u"item", c.url, c.type);
        load(res);
        // The count goes on from case to case. Each adds two lines, because the third failure
        // gives the queue up and writes none.
        ASSERT_TRUE(untilLoadErrors(errors + 1)) << c.path;
        advance(2000);
        ASSERT_TRUE(untilLoadErrors(errors + 2)) << c.path;
        advance(2000);
        ASSERT_TRUE(finish()) << c.path;
        errors += 2;
        EXPECT_EQ(events.back(), "loadResError:item") << c.path;
        // A payload that does not build is fetched again each time, in case it was damaged on the
        // way.
        EXPECT_EQ(server->hits(c.path), 3) << c.path;
        EXPECT_FALSE(res->hasRes(u"item"));
    }
    EXPECT_GE(logCount("zip data size less 1000bit"), 2);
}

TEST_F(ResourceTest, AnUnknownTypeGivesTheQueueUpWithoutAFetch) {
    res->addRes(u"odd", u"a.xml", u"movie");
    res->addRes(u"x", u"b.json", u"json");
    // The type is checked before anything is requested, so the queue has ended when the call
    // returns. The valid item behind it is dropped without even a fetch ahead.
    load(res);
    EXPECT_EQ(events.back(), "loadResError:odd");
    EXPECT_EQ(logCount("资源类型无法识别"), 1);
    advance(60000);
    EXPECT_EQ(server->hits("a.xml") + server->hits("b.json"), 0);
    EXPECT_EQ(count("loadResError:odd"), 1);
}

TEST_F(ResourceTest, AStalledFetchFailsAfterSevenSilentTicksAndEachRetryIsWatchedAgain) {
    HttpTestServer http;
    CommonNew::resServer() = u8(http.baseUrl());
    // Set as the path's standing reply and not queued once, so that each retry is held as well.
    http.setDefault("/slow.xml", HttpReply::text("<a/>").gated("never"));
    res->addRes(u"slow", u"slow.xml", u"xml");
    load(res);
    // The request goes over real loopback I/O, so the test waits until the server holds it before
    // moving the clock. Otherwise the ticks could pass before the request is out.
    ASSERT_TRUE(runUntil([&] { return http.waitingAt("never") == 1; }));
    advance(6000);
    EXPECT_EQ(logCount("loadError"), 0) << "six ticks are not a stall yet";
    // The watch ticks once a second. The seventh tick without progress makes the fetch fail, and
    // from then on it follows the normal rule of three tries two seconds apart.
    advance(1000);
    EXPECT_EQ(logCount("loadError"), 1);
    advance(2000);  // the retry
    ASSERT_TRUE(runUntil([&] { return http.requestCount() == 2; }));
    // The retry has its own seven ticks. A count carried over from the first try would fail it
    // earlier.
    advance(7000);
    EXPECT_EQ(logCount("loadError"), 2);
    advance(2000);
    ASSERT_TRUE(runUntil([&] { return http.requestCount() == 3; }));
    advance(7000);
    EXPECT_EQ(events.back(), "loadResError:slow");
    advance(60000);
    EXPECT_EQ(http.requestCount(), 3u);
    EXPECT_EQ(count("loadResError:slow"), 1);
    // Lets the held replies go before the server leaves its scope.
    http.releaseGate("never");
}

// With the run's step time-out the stall rule is that limit: no progress for it gives the
// queue up at once, without tries of the silent peer, and says so.
TEST_F(ResourceTest, WithAStepTimeOutASilentFetchGivesTheQueueUpAtOnceAfterIt) {
    HttpTestServer http;
    CommonNew::resServer() = u8(http.baseUrl());
    // Has to be set before the load. The limit replaces the seven-tick rule and also takes away
    // the retries.
    CommonNew::stepTimeoutMs() = 1500;
    http.setDefault("/slow.xml", HttpReply::text("<a/>").gated("never"));
    res->addRes(u"slow", u"slow.xml", u"xml");
    load(res);
    ASSERT_TRUE(runUntil([&] { return http.waitingAt("never") == 1; }));
    // One millisecond before the limit nothing has been reported; the next one gives the queue up,
    // so the limit is not rounded to whole ticks.
    advance(1499);
    EXPECT_EQ(count("loadResError:slow"), 0);
    advance(1);
    EXPECT_EQ(events.back(), "loadResError:slow");
    EXPECT_EQ(res->lastError(), rt::String(u"no progress for 1.5 s"));
    advance(60000);
    // Without the time-out there would be three requests, as in the test above.
    EXPECT_EQ(http.requestCount(), 1u);
    EXPECT_EQ(count("loadResError:slow"), 1);
    http.releaseGate("never");
}

TEST_F(ResourceTest, ALoadWhileAnItemIsInFlightKeepsItAndEveryCompletion) {
    HttpTestServer http;
    CommonNew::resServer() = u8(http.baseUrl());
    // The gate keeps the first item in flight while the second load is called.
    http.setDefault("/first.xml", HttpReply::text("<first/>").gated("g"));
    http.setDefault("/second.xml", HttpReply::text("<second/>"));
    std::vector<std::string> calls;
    res->addRes(u"first", u"first.xml", u"xml");
    load(res, [&] { calls.push_back("A"); });
    ASSERT_TRUE(runUntil([&] { return http.waitingAt("g") == 1; }));
    res->addRes(u"second", u"second.xml", u"xml");
    // The new item is added to the running queue and the second completion function is kept beside
    // the first. Neither replaces the other, and both run in the order of their loads.
    EXPECT_TRUE(res->load([&] { calls.push_back("B"); })) << "joins the running queue";
    http.releaseGate("g");
    ASSERT_TRUE(finish());
    advance(0);
    EXPECT_EQ(calls, (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(http.requestCount(), 2u) << "the first item was not fetched again";
    EXPECT_TRUE(res->getXML(u"first"));
    EXPECT_TRUE(res->getXML(u"second"));
    // Two loads, but one run of the queue, so there is a single COMPLETE.
    EXPECT_EQ(count("loadResComplete:"), 1);
}

// Files the file check has stored are read through the file bridge.
TEST_F(ResourceTest, StoredFilesAreReadThroughTheFileBridge) {
    // With no resource server the URLs stay relative, in the form in which the list of stored
    // files below names them.
    CommonNew::resServer() = u"";
    // The list decides where an item is read: a URL in it goes through the file bridge, another
    // would be fetched.
    AppConfig::localVersion() = rt::XML::parse(u"<v><item url=\"assets/a.xml\"/><item url=\"assets/gone.xml\"/>"
                                               u"<item url=\"assets/lib.swf\"/></v>");
    std::vector<std::string> requests;
    // Plays the native side of the bridge. Each request brings a URL, a type and a function to
    // call with the answer; here the answer is given at once, inside the request.
    game::common::AppFileManager::getInstance()->addReadFileEvent([&](rt::Event& e) {
        auto data = static_cast<game::mvc::control::MvcEvent&>(e).data.as<rt::DynObject>();
        const String url = data->getString(u"url");
        requests.push_back(url.toUtf8() + "|" + data->getString(u"type").toUtf8());
        auto reply = rt::make<game::vo::AppReadFileVO>(url, data->getString(u"type"));
        // The listed file is missing from storage. The answer carries an error and leaves succeed
        // unset, which must lead to the fallback tested below.
        if (url == u"assets/gone.xml") {
            reply->error = u"missing";
        } else {
            reply->succeed = true;
            reply->data = rt::ByteArray::fromBytes(url == u"assets/a.xml" ? "<local/>" : "lib");
        }
        data->getAs<rt::Function>(u"complete")->call({rt::Value(reply)});
    });
    res->addRes(u"a", u"assets/a.xml", u"xml");
    res->addRes(u"lib", u"assets/lib.swf", u"swf");
    load(res);
    EXPECT_EQ(events.back(), "loadResComplete:") << "local reads complete inside the call";
    EXPECT_EQ(res->getXML(u"a")->name(), String(u"local"));
    EXPECT_TRUE(res->getSWF(u"lib"));
    EXPECT_EQ(requests, (std::vector<std::string>{"assets/a.xml|xml", "assets/lib.swf|swf"}));

    // A stored file that does not read is forgotten at once: out of the local list (the others
    // stay), and its later tries fetch it from the content server, as the file check does.
    std::vector<std::string> deletes, writes;
    auto& files = *game::common::AppFileManager::getInstance();
    // Declared after the two lists its listeners write to, so it is destroyed before them.
    rt::Connections bridge;
    files.addDeleteFileEvent(bridge, [&](rt::Event& e) {
        deletes.push_back(static_cast<game::mvc::control::MvcEvent&>(e).data.as<rt::DynObject>()->getString(u"url").toUtf8());
    });
    files.addWriteFileEvent(bridge, [&](rt::Event& e) {
        auto data = static_cast<game::mvc::control::MvcEvent&>(e).data.as<rt::DynObject>();
        writes.push_back(data->getString(u"url").toUtf8() + "|" + data->getAs<rt::ByteArray>(u"data")->toString().toUtf8());
    });
    std::filesystem::create_directories(root / "assets");
    // The server's copy has another root element, so the name of the document tells which copy was
    // loaded.
    writeFileBytes(root / "assets/gone.xml", "<remote/>");
    // The later try needs a server address, and the resource server is empty in this test.
    AppConfig::cdn() = u8(server->baseUrl());
    res->addRes(u"g", u"assets/gone.xml", u"xml");
    load(res);
    EXPECT_EQ(logCount("doAndroidLoad readError missing"), 1);
    // The checks up to the written list come before the clock moves: the file is forgotten at the
    // failure itself, not at the next try.
    EXPECT_FALSE(AppConfig::canReadLoaclFile(u"assets/gone.xml"));
    EXPECT_TRUE(AppConfig::canReadLoaclFile(u"assets/a.xml"));
    EXPECT_EQ(deletes, std::vector<std::string>{"assets/gone.xml"});
    ASSERT_EQ(writes.size(), 1u);
    // The list is saved again without the missing file. Otherwise the next start would try to read
    // it from storage once more.
    EXPECT_EQ(writes[0].find("gone"), std::string::npos) << writes[0];
    EXPECT_EQ(writes[0].rfind("Version.xml|<update>", 0), 0u) << writes[0];
    // The failed local read counts as a normal try, so the fetch from the server comes after the
    // usual two seconds.
    advance(2000);
    ASSERT_TRUE(finish());
    EXPECT_EQ(events.back(), "loadResComplete:");
    EXPECT_EQ(res->getXML(u"g")->name(), String(u"remote"));
    // The three requests are a.xml, lib.swf and the one failed read of gone.xml; the second try
    // went past the bridge.
    EXPECT_EQ(requests.size(), 3u) << "read from storage once";
    EXPECT_EQ(server->hits("assets/gone.xml"), 1);
}

// A URL that is neither http nor https is a file of the application folder, confined to it.
TEST_F(ResourceTest, OtherUrlsAreReadFromTheApplicationFolder) {
    rt::RuntimeSettings::setApplicationRoot(root);
    CommonNew::resServer() = u"";
    // The version is given on purpose: a suffix meant for a server must not spoil the name of a
    // local file.
    res->addRes(u"x", u"a.xml", u"xml", u"3");
    // The app:/ prefix and a plain relative URL lead to the same folder.
    res->addRes(u"j", u"app:/b.json", u"json");
    load(res);
    // Unlike the answers of the file bridge above, these reads are completed by the loop, so it
    // has to turn once.
    advance(0);
    EXPECT_EQ(events.back(), "loadResComplete:");
    EXPECT_TRUE(res->getXML(u"x"));
    EXPECT_TRUE(res->getJson(u"j").is<rt::DynObject>());

    res->addRes(u"missing", u"nothing.xml", u"xml");
    load(res);
    advance(0);
    // Covers both waits of two seconds. A missing local file gets three tries like a failed
    // request, and the third ends the queue without a "loadError" line, which leaves two.
    advance(4000);
    EXPECT_EQ(events.back(), "loadResError:missing");
    EXPECT_EQ(logCount("loadError"), 2);

    // The path climbs out of the application folder. This is refused as a security error and not
    // tried again, since no later try could succeed.
    res->addRes(u"out", u"../secret.txt", u"text");
    load(res);
    advance(0);
    // The event's name is the item's name with a suffix, so a listener that compares names exactly
    // will not match this error.
    EXPECT_EQ(events.back(), "loadResError:out_SecurityErrorHandler!");
    advance(60000);
    EXPECT_EQ(count("loadResError:out_SecurityErrorHandler!"), 1) << "a security error reports once";
    // The normal give-up must not follow, or the same item would be reported a second time under
    // its plain name.
    EXPECT_EQ(count("loadResError:out"), 0);
}

}  // namespace
