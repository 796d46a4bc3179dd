// The local file bridge: requests as events on "AppMain", one reply per request, and the
// storage names of URLs.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "game/common/AppFileManager.h"
#include "game/mvc/control/MvcEvent.h"
#include "game/vo/AppReadFileVO.h"
#include "rt/ByteArray.h"
#include "rt/DynObject.h"
#include "rt/Error.h"
#include "rt/Function.h"
#include "support/SingletonChecks.h"

namespace {

using game::common::AppFileManager;
using game::vo::AppReadFileVO;
using rt::String;

// A handler as the platform side builds it: requests wait in a list and are served one at a
// time, in arrival order, also when a completion posts the next request.
struct QueuedHandler {
    // Holds the data objects of requests that came in but are not yet answered. It fills beyond
    // one entry only when a completion posts a request while the loop below is still running.
    std::deque<rt::Ref<rt::DynObject>> waiting;
    // True while the outermost call runs its loop. A nested call sees it, leaves its request in
    // the list and returns, so replies never nest inside each other.
    bool serving = false;
    std::vector<std::string> seen;

    void operator()(rt::Event& e) {
        waiting.push_back(static_cast<game::mvc::control::MvcEvent&>(e).data.as<rt::DynObject>());
        if (serving) return;
        serving = true;
        while (!waiting.empty()) {
            // Takes its own reference before the pop, because the list's reference goes away with
            // the entry and the object is still needed for the reply.
            rt::Ref<rt::DynObject> d = waiting.front();
            waiting.pop_front();
            const String url = d->getString(u"url");
            seen.push_back(url.toUtf8());
            // A data object with bytes under "data" is a write request, one without them a read.
            // The write reply gets an empty type and null data, the read reply gets its type back
            // and made-up content that contains the URL, so a test can tell whose answer it
            // received.
            auto bytes = d->getAs<rt::ByteArray>(u"data");
            auto reply = rt::make<AppReadFileVO>(url, bytes ? String(u"") : d->getString(u"type"), true,
                                                 bytes ? nullptr : rt::ByteArray::fromBytes("content of " + url.toUtf8()));
            d->getAs<rt::Function>(u"complete")->call({rt::Value(reply)});
        }
        serving = false;
    }
};

TEST(AppFileManagerTest, IsOneInstance) {
    EXPECT_EQ(AppFileManager::getInstance().get(), AppFileManager::getInstance().get());
    static_assert(ClosedSingleton<AppFileManager>);
}

TEST(AppFileManagerTest, ARequestWithoutAHandlerIsAnsweredAsAFailure) {
    // Relies on no handler being registered in the shared manager at this point. The replies must
    // already be there when the dispatch calls return, since nothing is waited for before they are
    // counted.
    std::vector<rt::Ref<AppReadFileVO>> replies;
    auto keep = [&](const rt::Ref<AppReadFileVO>& r) { replies.push_back(r); };
    AppFileManager::getInstance()->dispatchReadFileEvent(u"a/b.xml", u"xml", keep);
    AppFileManager::getInstance()->dispatchWriteFileEvent(u"a/c.bin", rt::ByteArray::fromBytes("x"), keep);
    ASSERT_EQ(replies.size(), 2u);
    EXPECT_FALSE(replies[0]->succeed);
    EXPECT_TRUE(replies[0]->data.isNull());
    EXPECT_EQ(replies[0]->error, String(u"no handler for readFile"));
    EXPECT_EQ(replies[1]->error, String(u"no handler for writeFile"));
}

TEST(AppFileManagerTest, EachRequestGetsOneReplyInOrderAlsoWhenAReplyPostsTheNext) {
    QueuedHandler reads, writes;
    auto fm = AppFileManager::getInstance();
    // Passed by reference wrapper so that the URLs are recorded in the local object. A copied
    // handler would fill its own list and leave reads.seen empty.
    fm->addReadFileEvent(std::ref(reads));
    fm->addWriteFileEvent(std::ref(writes));
    std::vector<std::string> replies;
    // The completion of "first" posts "second" while the handler is still serving. The nested
    // request is only queued, so "first done" is recorded before the reply to "second", and that
    // reply still arrives before this outer dispatch returns.
    fm->dispatchReadFileEvent(u"first", u"class", [&](const rt::Ref<AppReadFileVO>& r) {
        replies.push_back(r->url.toUtf8() + "|" + r->type.toUtf8() + "|" + r->data->toString().toUtf8());
        fm->dispatchReadFileEvent(u"second", u"xml", [&](const rt::Ref<AppReadFileVO>& r2) {
            replies.push_back(r2->url.toUtf8() + "|" + r2->type.toUtf8());
        });
        replies.push_back("first done");
    });
    fm->dispatchWriteFileEvent(u"w", rt::ByteArray::fromBytes("bytes"), [&](const rt::Ref<AppReadFileVO>& r) {
        replies.push_back(r->url.toUtf8() + "|" + r->type.toUtf8() + "|" + (r->data ? "data" : "no data"));
    });
    EXPECT_EQ(replies, (std::vector<std::string>{"first|class|content of first", "first done", "second|xml",
                                                 "w||no data"}));
    EXPECT_EQ(reads.seen, (std::vector<std::string>{"first", "second"}));
}

TEST(AppFileManagerTest, TheRequestDataObjectHasItsMembersInOrder) {
    std::vector<String> keys;
    AppFileManager::getInstance()->addReadFileEvent([&](rt::Event& e) {
        keys = static_cast<game::mvc::control::MvcEvent&>(e).data.as<rt::DynObject>()->keys();
    });
    // A null completion still has to appear as a member, so the third key is expected although
    // there is nothing to call.
    AppFileManager::getInstance()->dispatchReadFileEvent(u"u", u"t", nullptr);
    EXPECT_EQ(keys, (std::vector<String>{u"url", u"type", u"complete"}));
}

TEST(AppFileManagerTest, StorageNamesAreOneReversibleMappingInsideTheFolder) {
    // The first three URLs differ only in where "/" and "_" stand and would share one name if
    // slashes simply became underscores. The last one is built with an explicit length of 5,
    // because otherwise the string would end at its embedded null character.
    const std::vector<String> urls = {u"assets/a/b_c.xml", u"assets/a_b/c.xml", u"assets_a_b_c.xml",
                                      u"a/../../etc/passwd", u"..", u".", u".hidden", u"x?version=1|2",
                                      u"C:\\win\\f", u"%2F", u"名字/图.png", String(u"nul\0x", 5)};
    std::set<std::u16string> names;
    for (const String& url : urls) {
        const String name = AppFileManager::storageName(url);
        // The second member of the insert result is false when the name was already in the set,
        // which means two URLs were given the same name.
        EXPECT_TRUE(names.insert(std::u16string(name.view())).second) << url << " collides";
        EXPECT_FALSE(name.contains(u"/") || name.contains(u"\\") || name.contains(String(u"\0", 1))) << name;
        EXPECT_FALSE(name.startsWith(u".")) << name;
        EXPECT_EQ(AppFileManager::urlOfStorageName(name), url);
    }
    EXPECT_EQ(AppFileManager::storageName(u"assets/a/b_c.xml"), String(u"assets%2Fa%2Fb_c.xml"));
    EXPECT_THROW(AppFileManager::storageName(u""), rt::ArgumentError);
    // Names that must be refused on the way back: empty, a dot name, a raw slash, a cut-off
    // escape, digits that are not hexadecimal, an escaped letter that needs no escape, lower-case
    // digits, and a lone FF. Accepting "%2f" beside "%2F" would give one URL two names.
    for (const char16_t* bad : {u"", u"..", u"a/b", u"%2", u"%zz", u"%41", u"%2f", u"%FF"})
        EXPECT_THROW(AppFileManager::urlOfStorageName(bad), rt::ArgumentError) << String(bad);
}

}  // namespace
