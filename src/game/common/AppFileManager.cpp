/*
 * Passes file requests between code that needs a file and the handlers that do the work, as events
 * on one channel. The dispatch methods go through post, which packs the url, an optional payload
 * and the reply callback into one object; a handler registered with the add methods answers by
 * calling its "complete". Handlers have to be registered before the first request, since a request
 * nobody listens for is answered as failed at once. The last two methods convert between a url and
 * the flat file name it is stored under, each undoing the other.
 */
#include "game/common/AppFileManager.h"

#include <string>

#include "game/mvc/control/MvcEvent.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/vo/AppReadFileVO.h"
#include "rt/ByteArray.h"
#include "rt/Connections.h"
#include "rt/DynObject.h"
#include "rt/Error.h"
#include "rt/File.h"
#include "rt/Function.h"

namespace game::common {

using game::mvc::control::MvcEvent;
using game::mvc::control::MvcEventDispatcher;
using game::vo::AppReadFileVO;

RT_DEFINE_CLASS(AppFileManager, "game.common.AppFileManager") {}

AppFileManager::AppFileManager(Token) {
    init();
}

namespace {

// Lets a handler call "complete" without checks: an empty callback is ignored, and a call without
// arguments delivers a null reply. Callbacks therefore have to allow for null.
rt::Ref<rt::Function> wrap(AppFileManager::Complete complete) {
    return rt::makeFunction([complete = std::move(complete)](const std::vector<rt::Value>& args) {
        if (!complete) return;
        complete(args.empty() ? rt::Ref<AppReadFileVO>() : args[0].as<AppReadFileVO>());
    });
}

}  // namespace

// The payload key tells the handler what it got: "type" for a read, "data" or "file" for a write,
// none for a deletion.
void AppFileManager::post(const rt::String& type, const rt::String& url, const char16_t* field,
                          const rt::Value& value, const Complete& complete) {
    rt::Ref<rt::EventDispatcher> channel = MvcEventDispatcher::getInstance(CHANNEL);
    // Without this test the event would go unheard and the caller would wait forever. The failure
    // reply is given before post returns, so callers must be ready for their callback to run
    // inside the dispatch call.
    if (!channel->hasEventListener(type)) {
        if (complete) complete(rt::make<AppReadFileVO>(url, u"", false, nullptr, u"no handler for " + type));
        return;
    }
    auto data = rt::make<rt::DynObject>();
    data->set(u"url", url);
    if (field) data->set(field, value);
    data->set(u"complete", wrap(complete));
    channel->dispatchEvent(rt::make<MvcEvent>(type, rt::Value(data)));
}

void AppFileManager::dispatchReadFileEvent(const rt::String& url, const rt::String& type,
                                           Complete readComplete) {
    post(READ_FILE, url, u"type", rt::Value(type), readComplete);
}

void AppFileManager::dispatchWriteFileEvent(const rt::String& url, const rt::Ref<rt::ByteArray>& bytes,
                                            Complete writeComplete) {
    post(WRITE_FILE, url, u"data", rt::Value(bytes), writeComplete);
}

// Differs from the overload above by the key "file" instead of "data"; a write handler has to look
// for both.
void AppFileManager::dispatchWriteFileEvent(const rt::String& url, const rt::Ref<rt::File>& file,
                                            Complete writeComplete) {
    post(WRITE_FILE, url, u"file", rt::Value(rt::Ref<rt::Object>(file)), writeComplete);
}

void AppFileManager::dispatchDeleteFileEvent(const rt::String& url, Complete deleteComplete) {
    post(DELETE_FILE, url, nullptr, rt::Value(), deleteComplete);
}

void AppFileManager::addDeleteFileEvent(rt::Connections& listeners, Handler fun) {
    listeners.add(*MvcEventDispatcher::getInstance(CHANNEL), DELETE_FILE, std::move(fun));
}

// Adds the handler directly to the channel and hands nothing back to remove it with. The overloads
// taking rt::Connections record the registration in the caller's object instead.
void AppFileManager::addReadFileEvent(Handler fun) {
    MvcEventDispatcher::getInstance(CHANNEL)->addEventListener(READ_FILE, std::move(fun));
}

void AppFileManager::addWriteFileEvent(Handler fun) {
    MvcEventDispatcher::getInstance(CHANNEL)->addEventListener(WRITE_FILE, std::move(fun));
}

void AppFileManager::addReadFileEvent(rt::Connections& listeners, Handler fun) {
    listeners.add(*MvcEventDispatcher::getInstance(CHANNEL), READ_FILE, std::move(fun));
}

void AppFileManager::addWriteFileEvent(rt::Connections& listeners, Handler fun) {
    listeners.add(*MvcEventDispatcher::getInstance(CHANNEL), WRITE_FILE, std::move(fun));
}

namespace {

// Accepts the unreserved characters of a URL. Bytes from 0x80 up are not among them, so non-ASCII
// text is escaped byte by byte.
bool keptAsIs(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_' || c == '.' || c == '~';
}

int hexValue(char16_t c) {
    if (c >= u'0' && c <= u'9') return c - u'0';
    if (c >= u'A' && c <= u'F') return c - u'A' + 10;
    return -1;  // lower-case digits are never written, so they are not read either
}

}  // namespace

// Percent-escapes the UTF-8 bytes, so "a/b.png" becomes "a%2Fb.png", one name without folders. A
// leading dot is escaped too: ".." becomes "%2E.", which cannot mean a parent folder.
rt::String AppFileManager::storageName(const rt::String& url) {
    if (url.isEmpty()) throw rt::ArgumentError(u"The file url can't be empty.");
    static constexpr char kHex[] = "0123456789ABCDEF";
    const std::string utf8 = url.toUtf8();
    std::string out;
    out.reserve(utf8.size() + 8);
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        if (keptAsIs(c) && !(i == 0 && c == '.')) {
            out.push_back(static_cast<char>(c));
        } else {
            out.push_back('%');
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 15]);
        }
    }
    return rt::String::fromUtf8(out);
}

// Accepts exactly the names storageName produces and throws for others: "a%2Fb.png" gives
// "a/b.png", but "%61" is refused because "a" is never written escaped.
rt::String AppFileManager::urlOfStorageName(const rt::String& name) {
    const rt::ArgumentError bad(u"Not a storage file name: " + name);
    if (name.isEmpty()) throw bad;
    std::string bytes;
    bytes.reserve(name.length());
    for (std::size_t i = 0; i < name.length(); ++i) {
        const char16_t c = name[i];
        if (c == u'%') {
            // Two digits must follow the percent sign: in "a%2" it sits at index 1 of length 3,
            // and 1 + 2 >= 3 refuses it.
            if (i + 2 >= name.length()) throw bad;
            const int hi = hexValue(name[i + 1]);
            const int lo = hexValue(name[i + 2]);
            if (hi < 0 || lo < 0) throw bad;
            const auto b = static_cast<unsigned char>(hi * 16 + lo);
            // Only bytes that storageName escapes may appear escaped: one text, one name.
            if (keptAsIs(b) && !(i == 0 && b == '.')) throw bad;
            bytes.push_back(static_cast<char>(b));
            i += 2;
        } else if (c < 0x80 && keptAsIs(static_cast<unsigned char>(c)) && !(i == 0 && c == u'.')) {
            // The condition checks c < 0x80 before narrowing; otherwise U+0141 would be cut to
            // 0x41 and pass as "A".
            bytes.push_back(static_cast<char>(c));
        } else {
            throw bad;
        }
    }
    rt::String url = rt::String::fromUtf8(bytes);
    if (url.toUtf8() != bytes) throw bad;  // not valid UTF-8: no URL maps to it
    return url;
}

}  // namespace game::common
