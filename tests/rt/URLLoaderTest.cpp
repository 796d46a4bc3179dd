/*
 * Checks URL loading against a test HTTP server, along with the query coding, request and
 * navigation code around it. A loader test first tells the server how to answer a path, then calls
 * load() and runs the event loop until the load ends. One listener on the fixture's loader writes
 * event names, status and error details into shared fields, which the test then compares with what
 * the server recorded. Replies held at a named gate keep a transfer in flight while a test closes,
 * replaces or resets it. The tests of variables, requests and navigation at the end need no
 * server.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "rt/Array.h"
#include "rt/ByteArray.h"
#include "rt/Error.h"
#include "rt/HTTPStatusEvent.h"
#include "rt/Http.h"
#include "rt/IOErrorEvent.h"
#include "rt/Navigate.h"
#include "rt/ProgressEvent.h"
#include "rt/SecurityErrorEvent.h"
#include "rt/Singletons.h"
#include "rt/URLLoader.h"
#include "rt/File.h"
#include "rt/URLLoaderDataFormat.h"
#include "rt/URLRequest.h"
#include "rt/URLRequestHeader.h"
#include "rt/URLRequestMethod.h"
#include "rt/URLVariables.h"
#include "support/ContentServer.h"
#include "support/HttpTestServer.h"
#include "support/ManualClockFixture.h"
#include "support/TempDir.h"

namespace {

using rt::ByteArray;
using rt::Ref;
using rt::String;
using rt::URLLoader;
using rt::URLRequest;
using rt::URLVariables;
using testsupport::HttpReply;
using testsupport::HttpTestServer;

String u8(const std::string& s) { return String::fromUtf8(s); }

// A loader with a record of every event it dispatched, in order.
class URLLoaderTest : public ManualClockFixture {
protected:
    void SetUp() override {
        ManualClockFixture::SetUp();
        loader = rt::make<URLLoader>();
        for (const char16_t* type : {rt::Event::OPEN, rt::ProgressEvent::PROGRESS,
                                     rt::HTTPStatusEvent::HTTP_STATUS, rt::Event::COMPLETE,
                                     rt::IOErrorEvent::IO_ERROR, rt::SecurityErrorEvent::SECURITY_ERROR}) {
            // One listener serves all six types, so events keeps their order relative to each
            // other. The fields below hold the latest value seen and are not cleared between
            // loads.
            loader->addEventListener(type, [this](rt::Event& e) {
                events.push_back(e.type().toUtf8());
                if (auto* s = dynamic_cast<rt::HTTPStatusEvent*>(&e)) {
                    status = s->status();
                    redirected = s->redirected;
                    responseURL = s->responseURL.toUtf8();
                }
                if (auto* err = dynamic_cast<rt::ErrorEvent*>(&e)) {
                    errorText = err->text.toUtf8();
                    errorID = err->errorID();
                }
                // A load ends in COMPLETE or in an error event, and both kinds of error derive
                // from ErrorEvent. An HTTP status alone is not an end, since another event follows
                // it.
                if (e.type() == String(rt::Event::COMPLETE) || dynamic_cast<rt::ErrorEvent*>(&e)) ++ends;
            });
        }
    }

    Ref<URLRequest> request(const std::string& path) { return rt::make<URLRequest>(u8(server.url(path))); }
    Ref<URLRequest> post(const std::string& path, const rt::Value& data) {
        auto r = request(path);
        r->setMethod(rt::URLRequestMethod::POST);
        r->data = data;
        return r;
    }
    // Runs the loop until the load ends (COMPLETE or an error event).
    bool finish(int limitMs = 5000) {
        // The target is relative to the count at the time of the call, so a test can make several
        // loads without clearing ends. Call it after load() and before the loop runs again: an end
        // that has already been counted would not satisfy it. It returns false when the limit
        // passes first.
        const int target = ends + 1;
        return runUntil([&] { return ends >= target; }, limitMs);
    }
    // Runs the loop until n replies wait at the gate.
    bool untilWaiting(const std::string& gate, std::size_t n = 1) {
        return runUntil([&] { return server.waitingAt(gate) >= n; });
    }
    // Runs the loop for a while with nothing to wait for (real time).
    void idle(int ms) { runUntil([] { return false; }, ms); }
    std::string last() const { return events.empty() ? "" : events.back(); }
    std::string dataText() const { return rt::toString(loader->data).toUtf8(); }

    // Members are destroyed in reverse order, so the fixture lets go of the loader before the
    // server is taken down.
    HttpTestServer server;
    Ref<URLLoader> loader;
    std::vector<std::string> events;
    int ends = 0;
    // -1 means that no status event has come yet; 0 is a value a failed request really reports.
    int status = -1;
    bool redirected = false;
    std::string responseURL;
    std::string errorText;
    int errorID = 0;
};

TEST_F(URLLoaderTest, GetsTextAndBinaryRepliesWithTheEventsInOrder) {
    const std::string text = "\xEF\xBB\xBF{\"name\":\"h\xC3\xA9llo \xE2\x9C\x93\"}";  // BOM + UTF-8
    // The length is given because the text starts with a zero byte, at which a plain C string
    // would end: six escaped bytes and the four of " end" make 10.
    const std::string bytes("\x00\x01\xFF\xFE\x7F\x80 end", 10);
    server.setDefault("/text", HttpReply::text(text));
    server.setDefault("/bin", HttpReply::bytes(bytes));

    loader->load(request("/text"));
    EXPECT_TRUE(events.empty()) << "no event inside load()";
    ASSERT_TRUE(finish());
    EXPECT_EQ(dataText(), text.substr(3)) << "the byte-order mark is skipped";
    // The counts are of bytes received, so they include the three bytes of the mark that data
    // leaves out.
    EXPECT_EQ(loader->bytesLoaded, text.size());
    EXPECT_EQ(loader->bytesTotal, text.size());
    EXPECT_EQ(status, 200);
    ASSERT_GE(events.size(), 4u);
    EXPECT_EQ(events.front(), "open");
    EXPECT_EQ(events[events.size() - 2], "httpStatus");
    EXPECT_EQ(last(), "complete");
    // Between the opening event and the closing pair only progress may occur. With five events,
    // indexes 1 and 2 are checked. Writing i + 2 on the left avoids subtracting from an unsigned
    // size.
    for (std::size_t i = 1; i + 2 < events.size(); ++i) EXPECT_EQ(events[i], "progress");

    events.clear();
    // The format is set before load(), and it decides the type that data takes: a ByteArray here,
    // where the first load gave text.
    loader->dataFormat = rt::URLLoaderDataFormat::BINARY;
    loader->load(request("/bin"));
    ASSERT_TRUE(finish());
    auto ba = loader->data.as<ByteArray>();
    ASSERT_TRUE(ba);
    EXPECT_EQ(std::string(ba->view()), bytes);
    EXPECT_EQ(last(), "complete");
    EXPECT_EQ(server.requests().at(0).method, "GET");
}

TEST_F(URLLoaderTest, PostSendsTheBodyWithTheDefaultContentTypeUnlessOneIsSet) {
    server.setDefault("/post", HttpReply::json("{}"));
    auto bin = rt::make<ByteArray>();
    bin->writeRaw(std::string("\x00\xFFraw", 5));
    auto vars = rt::make<URLVariables>();
    // The ampersand inside the value must be sent as %26, or the receiver would read a second
    // pair; the number below is sent as its decimal text.
    vars->set(u"a", u"b c&d");
    vars->set(u"n", 5);

    struct Case {
        const char* name;
        rt::Value data;
        String contentType;
        std::string body;
        std::string contentTypeSeen;
    };
    const std::vector<Case> cases = {
        {"text as UTF-8", u8("{\"k\":\"\xC3\xBC\"}"), String(), "{\"k\":\"\xC3\xBC\"}",
         "application/x-www-form-urlencoded"},
        {"bytes raw", rt::Value(bin), String(), std::string("\x00\xFFraw", 5), "application/x-www-form-urlencoded"},
        {"variables encoded", rt::Value(vars), String(), "a=b%20c%26d&n=5", "application/x-www-form-urlencoded"},
        {"no data", rt::Value(rt::null), String(), "", "application/x-www-form-urlencoded"},
        {"own content type", u8("{}"), u"application/json", "{}", "application/json"},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        auto r = post("/post", cases[i].data);
        r->contentType = cases[i].contentType;
        loader->load(r);
        ASSERT_TRUE(finish());
        EXPECT_EQ(last(), "complete");
        // Each case makes exactly one request, so after i + 1 requests the one at index i belongs
        // to this case.
        ASSERT_TRUE(server.waitForRequests(i + 1));
        const auto seen = server.requests().at(i);
        EXPECT_EQ(seen.method, "POST");
        EXPECT_EQ(seen.body, cases[i].body);
        EXPECT_EQ(seen.header("Content-Type"), cases[i].contentTypeSeen);
        // An Expect header asks the server for a go-ahead before the body is sent, which would add
        // a round trip or a pause to a POST.
        EXPECT_FALSE(seen.hasHeader("Expect"));
    }
}

TEST_F(URLLoaderTest, GetAppendsVariablesAsAPercentEncodedQueryAndSendsRequestHeaders) {
    server.setDefault("/q", HttpReply::json("{}"));
    auto vars = rt::make<URLVariables>();
    vars->set(u"a", u"b c&d=e");
    vars->set(u8("\xC3\xBC"), u"1");
    // The address already has a query, so the variables are joined to it with "&" instead of a
    // second "?". Names are encoded like values: the one-letter name set above becomes its two
    // UTF-8 bytes, %C3%BC.
    auto r = rt::make<URLRequest>(u8(server.url("/q?x=1")));
    r->data = rt::Value(vars);
    r->requestHeaders.push_back(rt::make<rt::URLRequestHeader>(u"X-Token", u"t1"));
    loader->load(r);
    ASSERT_TRUE(finish());
    const auto seen = server.requests().at(0);
    EXPECT_EQ(seen.query, "x=1&a=b%20c%26d%3De&%C3%BC=1");
    EXPECT_EQ(seen.param("a"), "b c&d=e");
    EXPECT_EQ(seen.header("X-Token"), "t1");

    // A header that would smuggle a line break is refused before anything is sent.
    r->requestHeaders.push_back(rt::make<rt::URLRequestHeader>(u"X-Bad", u"v\r\nHost: evil"));
    // The refusal is thrown out of load() itself, whereas a transfer that fails reports it through
    // events.
    EXPECT_THROW(loader->load(r), rt::ArgumentError);
}

TEST_F(URLLoaderTest, CloseAbortsTheTransferAndNoLaterEventArrives) {
    server.enqueue("/slow", HttpReply::json("{\"late\":1}").gated("g"));
    loader->load(request("/slow"));
    // Closing only makes sense here once the request has reached the server; otherwise there might
    // be no connection for the server to see aborted.
    ASSERT_TRUE(untilWaiting("g"));
    idle(50);  // OPEN may come; nothing else can
    // Whether OPEN has arrived by now is left open, so the later comparison is with this snapshot
    // and not with a fixed list.
    const std::vector<std::string> before = events;
    loader->close();
    EXPECT_FALSE(loader->loading());
    EXPECT_TRUE(server.waitForAborts(1)) << "the server sees the client go away";
    // Letting the reply go after the close gives a late event its chance to appear during the idle
    // time that follows.
    server.releaseGate("g");
    idle(200);
    EXPECT_EQ(events, before);
    EXPECT_EQ(ends, 0);

    // Nothing is loading now: the platform's error.
    try {
        // The error number has to be checked as well as the type, so the exception is caught by
        // hand.
        loader->close();
        FAIL() << "close() without a load must throw";
    } catch (const rt::IOError& e) {
        EXPECT_EQ(e.errorID(), 2029);
    }
}

TEST_F(URLLoaderTest, ALoadWhileLoadingReplacesTheRunningOne) {
    // This gate is not released in the test, so the first load cannot finish by itself and any end
    // event must come from the second.
    server.enqueue("/first", HttpReply::json("first").gated("never"));
    server.setDefault("/second", HttpReply::text("second"));
    loader->load(request("/first"));
    ASSERT_TRUE(untilWaiting("never"));
    loader->load(request("/second"));
    ASSERT_TRUE(finish());
    EXPECT_EQ(dataText(), "second");
    EXPECT_TRUE(server.waitForAborts(1));
    idle(100);
    // The replaced load is dropped silently: the server sees an abort, but the listener gets no
    // error or completion for it.
    EXPECT_EQ(ends, 1);
}

TEST_F(URLLoaderTest, TransportFailuresEndInStatusZeroThenIoError) {
    struct Case {
        const char* name;
        std::string url;
    };
    server.setDefault("/cut", HttpReply::closeMidBody(std::string(2000, 'x')));
    server.setDefault("/drop", HttpReply::closeBeforeHeaders());
    // The refused port, the early close and the cut body fail at three stages: before a
    // connection, before any header, and after part of the body. The events at the end must be the
    // same for all of them.
    const int refused = HttpTestServer::refusedPort();
    const std::vector<Case> cases = {
        {"refused", "http://127.0.0.1:" + std::to_string(refused) + "/x"},
        {"closed before the reply", server.url("/drop")},
        {"closed mid-body", server.url("/cut")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the size check and the look at the second-last event could be met by an
        // earlier case.
        events.clear();
        loader->load(rt::make<URLRequest>(u8(c.url)));
        ASSERT_TRUE(finish());
        EXPECT_EQ(last(), "ioError");
        ASSERT_GE(events.size(), 2u);
        EXPECT_EQ(events[events.size() - 2], "httpStatus");
        // The message is compared whole, so it must carry the address exactly as it was requested.
        EXPECT_EQ(errorText, "Error #2032: Stream Error. URL: " + c.url);
        EXPECT_EQ(errorID, 2032);
    }
}

TEST_F(URLLoaderTest, AnHttpErrorStatusGivesStatusThenIoErrorAndKeepsTheBody) {
    server.setDefault("/fail", HttpReply::error(500, "{\"oops\":true}"));
    loader->load(request("/fail"));
    ASSERT_TRUE(finish());
    ASSERT_GE(events.size(), 2u);
    EXPECT_EQ(events[events.size() - 2], "httpStatus");
    EXPECT_EQ(last(), "ioError");
    EXPECT_EQ(status, 500);
    // The load counts as failed, yet the body stays readable, so a caller can still get at the
    // details the server sent with the error.
    EXPECT_EQ(dataText(), "{\"oops\":true}");
}

TEST_F(URLLoaderTest, TheSafetyTimeOutEndsAHangingRequest) {
    rt::Http::setSafetyTimeoutMs(300);
    server.enqueue("/hang", HttpReply::json("{}").gated("closed"));
    loader->load(request("/hang"));
    // The loop may run for 10 seconds, far beyond the 300 ms set above, so it is the loader's own
    // time-out that ends the load and not the limit of the wait.
    ASSERT_TRUE(finish(10000));
    EXPECT_EQ(last(), "ioError");
    // The gate is never opened, so no status line arrives. The 0 in place of the initial -1 shows
    // that a status event was dispatched all the same.
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(server.waitForAborts(1));
}

TEST_F(URLLoaderTest, TheSafetyTimeOutSettingReturnsToItsDefaultAtReset) {
    // The setting is static and shared by all loaders, so without the return to its default a
    // short value set by one test would carry over into later loads.
    rt::Http::setSafetyTimeoutMs(300);
    rt::Singletons::reset();
    EXPECT_EQ(rt::Http::safetyTimeoutMs(), rt::Http::kDefaultSafetyTimeoutMs);
}

TEST_F(URLLoaderTest, RedirectsAreFollowedUpToALimit) {
    server.setDefault("/old", HttpReply::redirect("/new"));
    server.setDefault("/new", HttpReply::text("moved here"));
    loader->load(request("/old"));
    ASSERT_TRUE(finish());
    EXPECT_EQ(last(), "complete");
    EXPECT_EQ(dataText(), "moved here");
    EXPECT_TRUE(redirected);
    // After a redirect the status event reports the address that finally answered, not the one
    // requested.
    EXPECT_EQ(responseURL, server.url("/new"));
    EXPECT_EQ(server.requestCount(), 2u);

    server.setDefault("/loop", HttpReply::redirect("/loop"));
    loader->load(request("/loop"));
    ASSERT_TRUE(finish());
    EXPECT_EQ(last(), "ioError");
    // Two requests come from the first load, one is the first visit to /loop, and the rest are the
    // redirects followed. If the limit were 5, the total would be 8, and the next redirect would
    // end the load in an error.
    EXPECT_EQ(server.requestCount(), 2u + 1 + rt::Http::kMaxRedirects);
}

TEST_F(URLLoaderTest, GzipRepliesAreDecodedAndChunkedOnesAssembled) {
    const std::string body = std::string(5000, 'a') + "tail";
    server.setDefault("/gz", HttpReply::text(body).gzipped());
    server.setDefault("/chunks", HttpReply::text(body).chunked(700, 1));
    for (const char* path : {"/gz", "/chunks"}) {
        SCOPED_TRACE(path);
        loader->load(request(path));
        ASSERT_TRUE(finish());
        EXPECT_EQ(last(), "complete");
        EXPECT_EQ(dataText(), body);
    }
    // A server should compress only for a client that says it accepts gzip, so the request itself
    // has to offer it.
    EXPECT_NE(server.requests().at(0).header("Accept-Encoding").find("gzip"), std::string::npos);
}

// With bodyFile the body goes to the file as it arrives (each load empties it first), nothing
// of it is kept in data, and a file that cannot be written ends the load in IO_ERROR.
TEST_F(URLLoaderTest, ABodyFileTakesTheReplyBodyInsteadOfData) {
    testsupport::TempDir dir{"urlloader-body"};
    const std::string body = std::string(300000, 'b') + "end";
    server.setDefault("/big", HttpReply::bytes(body).chunked(4096));
    server.setDefault("/gz", HttpReply::text("short").gzipped());
    server.setDefault("/missing", HttpReply::error(404, "not here"));
    loader->dataFormat = rt::URLLoaderDataFormat::BINARY;
    // One File object serves the three loads below. The long body comes first, so leftovers from
    // it would show up in the shorter ones.
    loader->bodyFile = rt::make<rt::File>(u8((dir.path() / "part").string()));
    struct Case {
        const char* path;
        const char* end;
        std::string file;
    } cases[] = {{"/big", "complete", body}, {"/gz", "complete", "short"}, {"/missing", "ioError", "not here"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        loader->load(request(c.path));
        ASSERT_TRUE(finish());
        EXPECT_EQ(last(), c.end);
        // This holds for the 404 too: its body goes to the file although the load ends in an
        // error.
        EXPECT_TRUE(loader->data.isNullish());
        // Decoded bytes are counted: the gzip case expects 5, the length of "short", whatever the
        // compressed length was.
        EXPECT_EQ(loader->bytesLoaded, c.file.size());
        EXPECT_EQ(testsupport::readFileBytes(dir.path() / "part"), c.file);
    }
    // The parent folder does not exist, so the file cannot be created. The server's reply is fine,
    // and the error comes from the writing side alone.
    loader->bodyFile = rt::make<rt::File>(u8((dir.path() / "no-such-folder" / "part").string()));
    loader->load(request("/gz"));
    ASSERT_TRUE(finish());
    EXPECT_EQ(last(), "ioError");
    EXPECT_NE(errorText.find("cannot write"), std::string::npos) << errorText;
    // Clearing bodyFile brings the body back into data, and the format is still BINARY, so it
    // arrives as a ByteArray.
    loader->bodyFile = nullptr;
    loader->load(request("/gz"));
    ASSERT_TRUE(finish());
    EXPECT_EQ(std::string(loader->data.as<ByteArray>()->view()), "short");
}

// Every reply body is bounded while it arrives: a Content-Length over the limit is refused
// before the body, a body (plain, chunked, or decoded from gzip) that grows past it is cut off;
// both end in IO_ERROR naming the URL and the limit, with no body kept.
TEST_F(URLLoaderTest, RepliesOverTheBodyLimitEndInIoErrorWithTheLimit) {
    // 64 shifted left by 20 is 67108864 bytes, or 64 MiB.
    EXPECT_EQ(URLLoader().maxBodyBytes, std::uint64_t(64) << 20);
    // The limit is inclusive: a body of exactly 100000 bytes completes, and one of 100001 fails,
    // whether its length is announced or only found out while it arrives.
    constexpr std::size_t kLimit = 100000;
    struct Case {
        const char* path;
        HttpReply reply;
        const char* says;  // null: completes
    } cases[] = {
        {"/exact", HttpReply::bytes(std::string(kLimit, 'a')), nullptr},
        {"/over", HttpReply::bytes(std::string(kLimit + 1, 'a')), "announced 100001 bytes"},
        {"/chunked-exact", HttpReply::text(std::string(kLimit, 'a')).chunked(4096), nullptr},
        {"/chunked-over", HttpReply::text(std::string(kLimit + 1, 'a')).chunked(4096), "grew past"},
        {"/gzip-bomb", HttpReply::text(std::string(20 * kLimit, 'a')).gzipped(), "grew past"},
        {"/terabyte", HttpReply::claimingLength(std::uint64_t(1) << 40), "announced 1099511627776 bytes"},
        {"/endless", HttpReply::endless(), "grew past"},
    };
    // The reference is not const because each reply is moved out of its case into the server.
    for (Case& c : cases) {
        SCOPED_TRACE(c.path);
        server.setDefault(c.path, std::move(c.reply));
        // An old value is planted so that the check at the end of the pass can tell a cleared data
        // from one that was never touched.
        loader->data = String(u"an earlier reply");
        loader->maxBodyBytes = kLimit;
        loader->load(request(c.path));
        ASSERT_TRUE(finish());
        // The cases without an expected message are the ones that must complete, with the whole
        // body kept.
        if (!c.says) {
            EXPECT_EQ(last(), "complete");
            EXPECT_EQ(dataText().size(), kLimit);
            continue;
        }
        EXPECT_EQ(last(), "ioError");
        EXPECT_EQ(errorID, 2032);
        EXPECT_NE(errorText.find("URL: " + server.url(c.path)), std::string::npos) << errorText;
        // The wording tells the two paths apart: "announced" comes from the length header, so the
        // terabyte never has to be sent, while "grew past" comes from counting. The gzip case
        // decodes to 2000000 bytes, and it is that number which breaks the limit.
        EXPECT_NE(errorText.find(c.says), std::string::npos) << errorText;
        EXPECT_NE(errorText.find("limit of 100000 bytes"), std::string::npos) << errorText;
        EXPECT_TRUE(loader->data.isNull()) << "nothing of this reply or an earlier one";
    }
    // The limit counts decoded bytes: a tiny compressed reply is longer than what it decodes to.
    server.setDefault("/tiny", HttpReply::text("{}").gzipped());
    // A gzip stream spends 18 bytes on its header and trailer alone, well over this limit, but the
    // decoded "{}" is exactly 2 bytes and passes.
    loader->maxBodyBytes = 2;
    loader->load(request("/tiny"));
    ASSERT_TRUE(finish());
    EXPECT_EQ(last(), "complete");
    EXPECT_EQ(dataText(), "{}");
}

TEST_F(URLLoaderTest, CookiesAndConnectionsAreKeptWithinARunOnly) {
    server.setDefault("/login", HttpReply::json("{}").header("Set-Cookie", "sid=abc; Path=/"));
    server.setDefault("/next", HttpReply::json("{}"));
    loader->load(request("/login"));
    ASSERT_TRUE(finish());
    loader->load(request("/next"));
    ASSERT_TRUE(finish());
    auto log = server.requests();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[1].header("Cookie"), "sid=abc");
    // A new connection would normally come from another client port, so an equal port shows that
    // the second load used the first one's connection.
    EXPECT_EQ(log[0].remotePort, log[1].remotePort) << "the connection is reused";

    // A new run (the registry reset drops the loop): no cookie from before.
    rt::Singletons::reset();
    // The reset dropped the loop, so another must be installed before a loader can run.
    rt::EventLoop::installManual();
    auto fresh = rt::make<URLLoader>();
    // The fixture's listener is attached to the old loader, so finish() would not notice this one
    // ending; the test keeps its own flag and runs the new loop directly.
    bool done = false;
    fresh->addEventListener(rt::Event::COMPLETE, [&](rt::Event&) { done = true; });
    fresh->load(request("/next"));
    ASSERT_TRUE(rt::EventLoop::current().runUntil([&] { return done; }, 5000));
    // Index 2 is the third request the server has seen, after the two made before the reset.
    EXPECT_FALSE(server.requests().at(2).hasHeader("Cookie"));
}

TEST_F(URLLoaderTest, AResetDropsATransferInFlightWithoutEvents) {
    server.enqueue("/slow", HttpReply::json("{}").gated("g"));
    loader->load(request("/slow"));
    ASSERT_TRUE(untilWaiting("g"));
    rt::Singletons::reset();
    // The fixture still holds the loader, so it outlives the reset and must report that it is no
    // longer loading.
    EXPECT_FALSE(loader->loading());
    EXPECT_TRUE(server.waitForAborts(1));
    EXPECT_EQ(rt::Http::activeTransfers(), 0u);
    EXPECT_EQ(ends, 0);
}

TEST_F(URLLoaderTest, OnlyHttpAndHttpsAreLoaded) {
    loader->load(rt::make<URLRequest>(u"file:///etc/passwd"));
    ASSERT_TRUE(finish());
    // The whole list is compared: a refused scheme gives this one event, with no open or status
    // event before it. It still comes through the loop, which is why finish() is needed.
    EXPECT_EQ(events, std::vector<std::string>{"securityError"});
    EXPECT_EQ(errorID, 2048);
    // A null request is an error of the caller and is thrown at once.
    EXPECT_THROW(loader->load(Ref<URLRequest>()), rt::TypeError);
}

TEST_F(URLLoaderTest, VariablesRepliesAreDecodedAndBadOnesKeptAsText) {
    // Queued replies are used up in order, so the first load gets the valid text and the second
    // the bad one.
    server.enqueue("/v", HttpReply::text("a=1&b=x%20y&b=z"));
    server.enqueue("/v", HttpReply::text("not variables"));
    loader->dataFormat = rt::URLLoaderDataFormat::VARIABLES;
    loader->load(request("/v"));
    ASSERT_TRUE(finish());
    auto vars = loader->data.as<URLVariables>();
    ASSERT_TRUE(vars);
    EXPECT_EQ(vars->getString(u"a").toUtf8(), "1");
    // A name that occurs twice collects its values in a list, and the list turns into text joined
    // by a comma.
    EXPECT_EQ(rt::toString(vars->get(u"b")).toUtf8(), "x y,z");

    loader->load(request("/v"));
    ASSERT_TRUE(finish());
    EXPECT_EQ(last(), "ioError");
    // The text has no "=", so it cannot be decoded. The load ends in an error, but data keeps the
    // text as received.
    EXPECT_EQ(dataText(), "not variables");
}

TEST_F(URLLoaderTest, ContentDownloadsRecoverFromInjectedFailuresAndStayInTheirFolder) {
    const testsupport::TempDir dir("netcontent");
    const std::filesystem::path& root = dir.path();
    testsupport::writeFileBytes(root / "app" / "ver1.txt", "1.0.0|0");
    // This file lies beside the served folder, one level above its contents.
    testsupport::writeFileBytes(root / "secret.txt", "outside");
    {
        testsupport::ContentServer content(root / "app");
        // The next two requests for this file get a 503, so attempts 0 and 1 fail and attempt 2
        // receives the content.
        content.failNext("ver1.txt", 2, 503);
        for (int attempt = 0; attempt < 3; ++attempt) {
            loader->load(rt::make<URLRequest>(u8(content.url("ver1.txt?123"))));
            ASSERT_TRUE(finish());
            EXPECT_EQ(last(), attempt < 2 ? "ioError" : "complete");
        }
        EXPECT_EQ(dataText(), "1.0.0|0");
        EXPECT_EQ(content.hits("/ver1.txt"), 3) << "the query is not part of the path";

        // %2E%2E is ".." in encoded form, so the path points at the file outside the folder. That
        // file exists, so the 404 shows that the server does not reach it this way.
        loader->load(rt::make<URLRequest>(u8(content.url("%2E%2E/secret.txt"))));
        ASSERT_TRUE(finish());
        EXPECT_EQ(last(), "ioError");
        EXPECT_EQ(status, 404);
    }
}

TEST(URLVariablesTest, DecodesAndEncodesQueryText) {
    struct Case {
        std::string in;
        std::string out;  // toString() after decode
    };
    // The output differs from the input where decoding loses a spelling: "+" and "%20" both mean a
    // space and come back as "%20", and an empty pair vanishes. A malformed escape such as "%zz"
    // is kept as plain text, so its percent sign becomes "%25". Only the first "=" separates name
    // from value, so "a=b" is a value whose sign is encoded. Repeated names keep their order.
    const std::vector<Case> cases = {
        {"a=1&b=2", "a=1&b=2"},
        {"a=x+y&b=%E2%9C%93", "a=x%20y&b=%E2%9C%93"},
        {"empty=&&k=v", "empty=&k=v"},
        {"bad=%zz%4", "bad=%25zz%254"},
        {"a=1&a=2", "a=1&a=2"},
        {"eq=a=b", "eq=a%3Db"},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        URLVariables v(u8(c.in));
        EXPECT_EQ(v.toString().toUtf8(), c.out);
    }
    // A part without "=" is refused, unlike an empty part or an empty value, which the cases above
    // accept.
    EXPECT_THROW(URLVariables(u"a=1&novalue"), rt::Error);
    // Only "-", "_", "." and "~" stay as they are among these marks. JavaScript's
    // encodeURIComponent would also leave !*'() alone, so the two results differ.
    EXPECT_EQ(URLVariables::encodeComponent(u"-_.~ !*'()").toUtf8(), "-_.~%20%21%2A%27%28%29");
}

TEST(URLRequestTest, MethodsAreCheckedAndTheDefaultContentTypeApplies) {
    URLRequest r(u"http://h/p");
    // Methods are accepted in any case and stored in capitals; an unknown one throws.
    r.setMethod(u"post");
    EXPECT_EQ(r.method().toUtf8(), "POST");
    EXPECT_THROW(r.setMethod(u"BREW"), rt::ArgumentError);
    EXPECT_EQ(r.effectiveContentType().toUtf8(), "application/x-www-form-urlencoded");
    r.data = u"a=1";
    EXPECT_EQ(r.effectiveURL().toUtf8(), "http://h/p") << "POST data goes into the body";
    // The address is worked out from the current method, so the same data moves from the body into
    // the query when the method changes.
    r.setMethod(u"GET");
    EXPECT_EQ(r.effectiveURL().toUtf8(), "http://h/p?a=1");
}

TEST(NavigateTest, RecordsEveryCallAndOpensOnlyWebAddresses) {
    std::vector<std::string> opened;
    // The opener replaces the real opening of a page and holds a reference to the local list, so
    // it has to be removed before the test returns.
    rt::Navigation::setOpener([&](const std::string& url, const String&) { opened.push_back(url); });
    struct Case {
        const char* url;
        bool opens;
    };
    const std::vector<Case> cases = {
        {"https://example.test/page", true},
        {"HTTP://example.test/", true},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"http://example.test/a b", false},
        {"", false},
    };
    for (const auto& c : cases) rt::navigateToURL(rt::make<URLRequest>(u8(c.url)), u"_blank");
    rt::Navigation::setOpener(nullptr);
    const auto& rec = rt::Navigation::records();
    // A refused address is recorded as well, with opened set to false, so there is one record for
    // each call.
    ASSERT_EQ(rec.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].url);
        EXPECT_EQ(rec[i].url.toUtf8(), cases[i].url);
        EXPECT_EQ(rec[i].opened, cases[i].opens);
        EXPECT_EQ(rec[i].window.toUtf8(), "_blank");
    }
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.test/page", "HTTP://example.test/"}));
    EXPECT_THROW(rt::navigateToURL(nullptr), rt::TypeError);
}

TEST(NavigateTest, AWebAddressIsHttpOrHttpsInAnyCase) {
    const std::pair<const char*, bool> cases[] = {
        {"https://example.test/", true}, {"HtTp://example.test", true}, {"http://", true},
        {"http:/example.test", false},   {"ftp://example.test", false}, {" http://example.test", false},
        {"httpx://example.test", false}, {"", false},
    };
    for (const auto& [url, web] : cases) EXPECT_EQ(rt::isWebAddress(u8(url)), web) << url;
    EXPECT_FALSE(rt::isWebAddress(String::null()));
}

TEST(NavigateTest, APostKeepsItsDataInTheRecordedBodyAndOutOfTheAddress) {
    // The records are static and outlast a test, so they are cleared to make the indexes below
    // start at 0.
    rt::Navigation::clearRecords();
    auto vars = rt::make<rt::URLVariables>();
    vars->set(u"passkey", u"k&1");
    auto post = rt::make<URLRequest>(u"https://example.test/logout");
    post->setMethod(u"POST");
    post->data = rt::Value(vars);
    rt::navigateToURL(post, u"_self");
    // No method is set, so this request uses the default, GET, and the same variables end up in
    // the address while the body stays empty.
    auto get = rt::make<URLRequest>(u"https://example.test/q");
    get->data = rt::Value(vars);
    rt::navigateToURL(get);
    const auto& rec = rt::Navigation::records();
    ASSERT_EQ(rec.size(), 2u);
    EXPECT_EQ(rec[0].url.toUtf8(), "https://example.test/logout");
    EXPECT_EQ(rec[0].method.toUtf8(), "POST");
    // The recorded body is the encoded form: "&" in the value becomes %26, the same text that the
    // GET carries in its query.
    EXPECT_EQ(rec[0].body, "passkey=k%261");
    EXPECT_EQ(rec[1].url.toUtf8(), "https://example.test/q?passkey=k%261");
    EXPECT_EQ(rec[1].method.toUtf8(), "GET");
    EXPECT_EQ(rec[1].body, "");
}

}  // namespace
