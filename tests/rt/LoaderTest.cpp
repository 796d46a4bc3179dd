// Loading display content: files of the application folder, http, content handlers, pictures,
// unknown bytes, close and replacement.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rt/Bitmap.h"
#include "rt/BitmapData.h"
#include "rt/ByteArray.h"
#include "rt/ErrorEvent.h"
#include "rt/IOErrorEvent.h"
#include "rt/Loader.h"
#include "rt/LoaderContext.h"
#include "rt/LoaderInfo.h"
#include "rt/MovieClip.h"
#include "rt/ProgressEvent.h"
#include "rt/SecurityErrorEvent.h"
#include "rt/URLRequest.h"
#include "support/HttpTestServer.h"
#include "support/PngFile.h"
#include "support/TempDir.h"

using namespace rt;
using testsupport::HttpReply;

namespace {

// The tests share one pattern: write a file, call load(), let the loop run with advance(), then
// compare the logged event names, the error text and the content's name.
class LoaderTest : public StorageFixture {
protected:
    void SetUp() override {
        StorageFixture::SetUp();
        // A stand-in for a data handler: a text starting with "{" is a library with a root.
        Loader::addContentHandler([](const Loader::Loaded& l, String& type) -> Ref<DisplayObject> {
            // Returning null declines the bytes. substr() on an empty view gives an empty view, so
            // an empty file is declined as well and does not throw.
            if (l.bytes.view().substr(0, 1) != "{") return nullptr;
            // The message must come through unchanged: the broken.swf case looks for it in the
            // error event's text.
            if (l.bytes.view().find("bad") != std::string_view::npos) throw Error(u"the library is malformed");
            // The handler reports the content type through this reference, and the loader info
            // hands it out as contentType().
            type = u"application/x-shockwave-flash";
            auto root = make<MovieClip>();
            // The root carries the whole file text as its name, so contentName() tells which bytes
            // were loaded, such as "{ui}".
            root->setName(String::fromUtf8(std::string(l.bytes.view())));
            return root;
        });
        loader = make<Loader>();
        for (const char16_t* t : {Event::OPEN, ProgressEvent::PROGRESS, Event::INIT, Event::COMPLETE,
                                  IOErrorEvent::IO_ERROR, SecurityErrorEvent::SECURITY_ERROR})
            loader->contentLoaderInfo()->addEventListener(t, [this](Event& e) {
                events.push_back(e.type().toUtf8());
                // Only error events carry a text. The last one stays in errorText until a test
                // clears it.
                if (auto* err = dynamic_cast<ErrorEvent*>(&e)) errorText = err->text.toUtf8();
            });
    }

    void file(const std::string& path, const std::string& bytes) { testsupport::writeFileBytes(appRoot() / path, bytes); }
    void load(const std::string& url) { loader->load(make<URLRequest>(String::fromUtf8(url))); }
    // The placeholder makes a missing content show up as a failed comparison instead of a null
    // dereference.
    std::string contentName() const { return loader->content() ? loader->content()->name().toUtf8() : "(none)"; }

    Ref<Loader> loader;
    std::vector<std::string> events;
    std::string errorText;
};

using Events = std::vector<std::string>;

TEST_F(LoaderTest, ReadsFilesOfTheApplicationFolderIntoTheirHandlersContent) {
    file("assets/swf/UI.swf", "{ui}");
    // The query does not take part in finding the file: the one on disk is plain
    // assets/swf/UI.swf.
    load("assets/swf/UI.swf?version=1_3&a=b%20c");
    EXPECT_TRUE(events.empty()) << "no event inside load()";
    // Advancing by zero leaves the clock where it is but delivers the events that load() left
    // pending.
    advance(0);
    EXPECT_EQ(events, (Events{"open", "progress", "init", "complete"}));
    EXPECT_EQ(contentName(), "{ui}");
    EXPECT_EQ(loader->numChildren(), 1);
    const auto& info = loader->contentLoaderInfo();
    EXPECT_EQ(info->url(), String(u"assets/swf/UI.swf?version=1_3&a=b%20c"));
    // "{ui}" is four bytes long.
    EXPECT_EQ(info->bytesLoaded(), 4);
    EXPECT_EQ(info->bytesTotal(), 4);
    EXPECT_EQ(info->contentType(), String(u"application/x-shockwave-flash"));
    // Parameters are decoded, so b%20c becomes "b c", while url() above keeps the text as it was
    // requested.
    EXPECT_EQ(info->parameters()->getString(u"a"), String(u"b c"));
    EXPECT_EQ(info->loader(), loader);
    EXPECT_EQ(info->applicationDomain(), ApplicationDomain::currentDomain());

    events.clear();
    file("InitLoading.swf", "{init}");
    // The app:/ form names the same folder as a relative path, and its query is ignored for the
    // lookup in the same way.
    loader->load(make<URLRequest>(u"app:/InitLoading.swf?version=1"),
                 make<LoaderContext>(false, ApplicationDomain::currentDomain()));
    advance(0);
    EXPECT_EQ(events, (Events{"open", "progress", "init", "complete"}));
    EXPECT_EQ(contentName(), "{init}");
    EXPECT_EQ(loader->numChildren(), 1) << "the new content replaces the old";
}

TEST_F(LoaderTest, FailuresEndInAnErrorEvent) {
    // The length is given because the data begins with a zero byte; without it the string would
    // end there and the file would be empty. Three control bytes and seven letters make 10.
    file("blob.bin", std::string("\x00\x01\x02garbage", 10));
    file("broken.swf", "{bad}");
    // The PNG signature is intact and only the rest is junk, so the bytes count as a picture and
    // fail in decoding. That gives a different text from blob.bin, which nothing recognises.
    file("broken.png", "\x89PNG\r\n\x1a\nnot really");
    struct Case {
        std::string url, lastEvent, text;
    } cases[] = {
        {"missing.swf", "ioError", "Error #2035: URL Not Found. URL: missing.swf"},
        {"blob.bin", "ioError", "Error #2124: Loaded file is an unknown type."},
        {"broken.swf", "ioError", "the library is malformed"},
        {"broken.png", "ioError", "Error #2124: Loaded file is an unknown type: the picture does not decode."},
        {"../outside.swf", "securityError", "SecurityError"},
    };
    // One loader goes through all the cases, so a failed load must leave it able to start the
    // next.
    for (const Case& c : cases) {
        events.clear();
        errorText.clear();
        load(c.url);
        advance(0);
        // This has to stop the test, since back() on an empty vector is undefined.
        ASSERT_FALSE(events.empty()) << c.url;
        // Only the last event is compared, so the cases need not agree on what comes before the
        // failure.
        EXPECT_EQ(events.back(), c.lastEvent) << c.url;
        EXPECT_NE(errorText.find(c.text), std::string::npos) << c.url << ": " << errorText;
        EXPECT_FALSE(loader->content()) << c.url;
    }
}

TEST_F(LoaderTest, PicturesBecomeBitmapsOfTheirSize) {
    std::string rows;
    // A PNG row starts with a filter byte, 0 for no filter, followed by its pixels: 1 + 5 * 4 = 21
    // bytes a row, 63 for the three rows.
    for (int y = 0; y < 3; ++y) rows += std::string(1, '\0') + std::string(5 * 4, '\x7f');
    file("img/p.png", testsupport::encodePng(5, 3, rows));
    load("img/p.png");
    advance(0);
    auto bitmap = as<Bitmap>(loader->content());
    ASSERT_TRUE(bitmap) << errorText;
    EXPECT_EQ(bitmap->bitmapData()->width(), 5);
    EXPECT_EQ(bitmap->bitmapData()->height(), 3);
    EXPECT_EQ(loader->contentLoaderInfo()->contentType(), String(u"image/png"));

    events.clear();
    auto bytes = make<ByteArray>();
    bytes->writeUTFBytes(u"{bytes}");
    loader->loadBytes(bytes);
    advance(0);
    // Bytes already in memory need no fetching, so neither open nor progress is sent.
    EXPECT_EQ(events, (Events{"init", "complete"}));
    EXPECT_EQ(contentName(), "{bytes}");
}

TEST_F(LoaderTest, CloseSilencesAndASecondLoadReplacesTheFirst) {
    file("a.swf", "{a}");
    file("b.swf", "{b}");
    load("a.swf");
    // The load is closed before the loop has run, so even its open event must not appear.
    loader->close();
    advance(0);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(loader->content());

    load("a.swf");
    // Starting another load on the same loader drops the pending one without any event for it.
    load("b.swf");
    advance(0);
    EXPECT_EQ(events, (Events{"open", "progress", "init", "complete"})) << "only the second load reports";
    EXPECT_EQ(contentName(), "{b}");

    loader->unloadAndStop();
    EXPECT_FALSE(loader->content());
    EXPECT_EQ(loader->numChildren(), 0);
}

TEST_F(LoaderTest, FetchesHttpUrls) {
    testsupport::HttpTestServer server;
    server.setDefault("/assets/swf/MainUI.swf", HttpReply::bytes("{remote}"));
    server.setDefault("/missing.swf", HttpReply::error(404));
    const std::string base = "http://127.0.0.1:" + std::to_string(server.port());
    load(base + "/assets/swf/MainUI.swf?version=2");
    // The reply comes over a real socket, so the test waits for the final event instead of
    // advancing once.
    ASSERT_TRUE(runUntil([&] { return !events.empty() && events.back() == "complete"; }));
    // Only the first and last events are checked, which leaves open how many progress events come
    // between them.
    EXPECT_EQ(events.front(), "open");
    EXPECT_EQ(contentName(), "{remote}");
    // Unlike for files, the query is sent along to the server, which records it without the
    // question mark.
    EXPECT_EQ(server.requests().back().query, "version=2");

    events.clear();
    load(base + "/missing.swf");
    ASSERT_TRUE(runUntil([&] { return !events.empty() && events.back() == "ioError"; }));
    EXPECT_NE(errorText.find("missing.swf"), std::string::npos);
}

}  // namespace
