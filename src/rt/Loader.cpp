/*
 * Turns a URL or a byte array into one child display object. load and loadBytes both reset the
 * state through begin and leave the real work to a later turn: http requests go to fetch_, whose
 * events arrive in onFetchEvent, while application files and raw bytes are queued with callLater.
 * The routes meet in fetched, which asks the content handlers and then dispatches INIT and
 * COMPLETE on info_. Deferred steps carry the gen_ value they started with and give up once it has
 * moved on, because a listener or handler may close or restart the load at that point.
 */
#include "rt/Loader.h"

#include <exception>
#include <vector>

#include "rt/Bitmap.h"
#include "rt/BitmapData.h"
#include "rt/ByteArray.h"
#include "rt/Error.h"
#include "rt/File.h"
#include "rt/HTTPStatusEvent.h"
#include "rt/IOErrorEvent.h"
#include "rt/ImageDecoder.h"
#include "rt/LoaderContext.h"
#include "rt/LoaderInfo.h"
#include "rt/MovieClip.h"
#include "rt/ProgressEvent.h"
#include "rt/SecurityErrorEvent.h"
#include "rt/Singletons.h"
#include "rt/Timing.h"
#include "rt/URLLoader.h"
#include "rt/URLLoaderDataFormat.h"
#include "rt/URLRequest.h"

namespace rt {

RT_DEFINE_CLASS(Loader, "flash.display.Loader") {
    c.getter(u"content", &Loader::content).getter(u"contentLoaderInfo", &Loader::contentLoaderInfo).constructible();
}

namespace {

constexpr const char16_t* kUnknownType = u"Error #2124: Loaded file is an unknown type.";

// Handlers in the order they were added; fetched walks the list backwards, so the newest is asked
// first.
struct Handlers {
    std::vector<Loader::ContentHandler> list;
};
Handlers& handlers() {
    return *Singletons::instance<Handlers>([] { return Ref<Handlers>(std::make_shared<Handlers>()); });
}

// Null means the bytes are not a picture. Bytes recognised as a picture that then fail to decode
// throw instead, and fetched turns the exception into an IO_ERROR with this text.
Ref<DisplayObject> pictureHandler(const Loader::Loaded& loaded, String& contentType) {
    const std::string_view bytes = loaded.bytes.view();
    if (!isDecodableImage(bytes)) return nullptr;
    Ref<BitmapData> data = decodeImage(bytes);
    if (!data) throw IOError(u"Error #2124: Loaded file is an unknown type: the picture does not decode.", 2124);
    // A PNG signature starts with byte 0x89; whatever else passed the check above is labelled
    // JPEG. The cast matters where char is signed, since the byte would then compare as -119.
    contentType = static_cast<unsigned char>(bytes[0]) == 0x89 ? u"image/png" : u"image/jpeg";
    return make<Bitmap>(data);
}

bool isHttp(const String& url) { return url.startsWith(u"http://") || url.startsWith(u"https://"); }

// The query's variables, each decoded (a malformed escape keeps its text).
void readParameters(const String& url, DynObject& into) {
    // Cleared before the query is looked for, so a URL without one does not keep the variables of
    // the previous load.
    into.clear();
    const int q = url.indexOf(u"?");
    if (q < 0) return;
    String query = url.substring(q + 1);
    // The fragment is cut off so that it does not join the last value: "?x=1#top" gives x the text
    // "1".
    const int hash = query.indexOf(u"#");
    if (hash >= 0) query = query.substring(0, hash);
    // Plus signs become spaces before the escapes are decoded; the other order would also turn an
    // escaped plus (%2B) into a space.
    auto decode = [](const String& s) {
        try {
            return decodeURIComponent(s.replaceAll(u"+", u" "));
        } catch (const Error&) {
            return s;
        }
    };
    int from = 0;
    while (from <= static_cast<int>(query.length())) {
        // For "a=1&b" the first pass takes "a=1" and sets from to 4; the second finds no
        // separator, takes "b" up to the end at 5, and from becomes 6, which ends the loop. Empty
        // pieces, as in "a&&b", are skipped.
        int amp = query.indexOf(u"&", from);
        if (amp < 0) amp = static_cast<int>(query.length());
        const String pair = query.substring(from, amp);
        if (!pair.isEmpty()) {
            // Only the first equals sign splits, so "a=b=c" gives a the text "b=c"; a name without
            // one gets the empty string.
            const int eq = pair.indexOf(u"=");
            if (eq < 0) into.set(decode(pair), String::empty());
            else into.set(decode(pair.substring(0, eq)), decode(pair.substring(eq + 1)));
        }
        from = amp + 1;
    }
}

}  // namespace

void Loader::addContentHandler(ContentHandler handler) {
    // Empty functions are dropped here, since fetched calls each entry without a check and calling
    // an empty std::function throws.
    if (handler) handlers().list.push_back(std::move(handler));
}

Loader::Loader() : info_(make<LoaderInfo>()), fetch_(make<URLLoader>()) {
    // onFetchEvent reads the result as a ByteArray, so the format must be binary. The one
    // URLLoader serves all http loads of this object, which is why its listeners are attached just
    // once.
    fetch_->dataFormat = URLLoaderDataFormat::BINARY;
    for (const char16_t* type : {Event::OPEN, ProgressEvent::PROGRESS, HTTPStatusEvent::HTTP_STATUS, Event::COMPLETE,
                                 IOErrorEvent::IO_ERROR, SecurityErrorEvent::SECURITY_ERROR})
        fetchListeners_.on(*fetch_, type, this, &Loader::onFetchEvent);
}

Loader::~Loader() {
    // Listeners go before the fetch is closed, so that no event raised by closing reaches an
    // object being destroyed.
    ++gen_;
    fetchListeners_.clear();
    if (fetch_->loading()) fetch_->close();
}

const Ref<DisplayObject>& Loader::content() const { return info_->content(); }

// The old load is stopped and its content removed before the fields are overwritten, so an UNLOAD
// listener still sees the old url and byte counts.
void Loader::begin(const String& url) {
    close();
    unload();
    // Set here and not in the constructor, where weak_from_this is still empty because no shared
    // pointer owns the object yet.
    info_->loader_ = weak_from_this();
    info_->url_ = url;
    info_->bytesLoaded_ = info_->bytesTotal_ = 0;
    info_->contentType_ = String();
    readParameters(url.isNull() ? String::empty() : url, *info_->parameters_);
}

void Loader::load(const Ref<URLRequest>& request, const Ref<LoaderContext>&) {
    // Thrown before begin, so a null request leaves the current load and content untouched.
    if (!request) throw TypeError(u"Error #2007: Parameter request must be non-null.", 2007);
    const String url = request->url.isNull() ? String::empty() : request->url;
    begin(url);
    if (isHttp(url)) {
        fetch_->load(request);
        return;
    }
    readFile(url);
}

void Loader::loadBytes(const Ref<ByteArray>& bytes, const Ref<LoaderContext>&) {
    if (!bytes) throw TypeError(u"Error #2007: Parameter bytes must be non-null.", 2007);
    begin(String());
    // The bytes are used on a later turn, so a copy is taken now; the caller may change or reuse
    // its own array in between.
    auto copy = make<ByteArray>();
    copy->writeBytes(*bytes);
    // Read after begin, which raises gen_; an earlier reading would make this load look stale at
    // once.
    const std::uint64_t gen = gen_;
    // The queued function holds a bare this, and the weak pointer tells it whether the Loader
    // still exists without keeping it alive.
    std::weak_ptr<Object> alive = weak_from_this();
    callLater([this, alive, gen, copy] {
        if (alive.expired()) return;
        fetched(gen, copy);
    });
}

// A file of the application folder, read on a later turn as a fetch would complete.
void Loader::readFile(const String& url) {
    const std::uint64_t gen = gen_;
    std::weak_ptr<Object> alive = weak_from_this();
    callLater([this, alive, gen, url] {
        // The expiry test must come first, since gen_ is itself a member of the object that may be
        // gone.
        if (alive.expired() || gen != gen_) return;
        Ref<ByteArray> bytes;
        try {
            bytes = File::readApplicationFile(url);
        } catch (const SecurityError& e) {
            // A refused path ends the load without OPEN, unlike a missing file, which reports OPEN
            // and then the IO_ERROR.
            info_->dispatchEvent(make<SecurityErrorEvent>(SecurityErrorEvent::SECURITY_ERROR, false, false,
                                                          e.toString() + u" URL: " + url, e.errorID()));
            return;
        } catch (const std::exception&) {
            bytes = nullptr;  // missing: reported below, after OPEN
        }
        info_->dispatchEvent(make<Event>(Event::OPEN));
        // The OPEN listener may have closed this load or begun another.
        if (gen != gen_) return;
        if (!bytes) return failed(gen, String(u"Error #2035: URL Not Found. URL: ") + url);
        // The file arrives whole, so there is a single PROGRESS: 500 bytes are reported as 500 of
        // 500. fetched repeats the gen_ test after it.
        info_->bytesLoaded_ = info_->bytesTotal_ = bytes->length();
        info_->dispatchEvent(
            make<ProgressEvent>(ProgressEvent::PROGRESS, false, false, info_->bytesLoaded_, info_->bytesTotal_));
        fetched(gen, bytes);
    });
}

// COMPLETE and IO_ERROR of the fetch are not passed on, as the content must still be made and the
// error text rebuilt with the URL. The other types are cloned onto info_.
void Loader::onFetchEvent(Event& e) {
    const std::uint64_t gen = gen_;
    const String& type = e.type();
    if (type == Event::COMPLETE) {
        fetched(gen, fetch_->data.as<ByteArray>());
    } else if (type == IOErrorEvent::IO_ERROR) {
        failed(gen, String(u"Error #2035: URL Not Found. URL: ") + info_->url_);
    } else {
        // The counters are updated before the clone goes out, so a listener reading them from
        // info_ sees the same numbers as in the event.
        if (auto* p = dynamic_cast<ProgressEvent*>(&e)) {
            info_->bytesLoaded_ = p->bytesLoaded;
            info_->bytesTotal_ = p->bytesTotal;
        }
        info_->dispatchEvent(e.clone());
    }
}

void Loader::failed(std::uint64_t gen, const String& text) {
    if (gen != gen_) return;
    info_->dispatchEvent(make<IOErrorEvent>(IOErrorEvent::IO_ERROR, false, false, text, 2035));
}

void Loader::fetched(std::uint64_t gen, const Ref<ByteArray>& bytes) {
    if (gen != gen_) return;
    // Stands in for null bytes. Loaded keeps a reference, so this object has to outlive the
    // handler calls below.
    const ByteArray empty;
    const Loaded loaded{bytes ? *bytes : empty, info_->url_};
    Ref<DisplayObject> content;
    String contentType;
    try {
        const std::vector<ContentHandler> list = handlers().list;  // a handler may add one
        for (auto it = list.rbegin(); it != list.rend() && !content; ++it) content = (*it)(loaded, contentType);
        // The built-in pictures come last, so an added handler can claim PNG or JPEG bytes for
        // itself.
        if (!content) content = pictureHandler(loaded, contentType);
    } catch (const Error& e) {
        info_->dispatchEvent(make<IOErrorEvent>(IOErrorEvent::IO_ERROR, false, false, e.message(), e.errorID()));
        return;
    } catch (const std::exception& e) {
        // An exception outside the runtime's own Error type has no error id, so 0 is reported.
        info_->dispatchEvent(make<IOErrorEvent>(IOErrorEvent::IO_ERROR, false, false, String::fromUtf8(e.what()), 0));
        return;
    }
    if (gen != gen_) return;  // a handler closed or restarted the load
    if (!content) {
        info_->dispatchEvent(make<IOErrorEvent>(IOErrorEvent::IO_ERROR, false, false, kUnknownType, 2124));
        return;
    }
    // Content, type and parent are all in place before INIT, so its listeners can use them. If one
    // of them closes the Loader, COMPLETE is not sent.
    info_->content_ = content;
    info_->contentType_ = contentType;
    addChild(content);
    info_->dispatchEvent(make<Event>(Event::INIT));
    if (gen != gen_) return;
    info_->dispatchEvent(make<Event>(Event::COMPLETE));
}

void Loader::close() {
    // Raised even when no fetch is running: queued file reads and loadBytes calls cannot be
    // withdrawn, and this number is what stops them.
    ++gen_;
    if (fetch_->loading()) fetch_->close();
}

void Loader::unload() {
    if (!info_->content_) return;
    // The local reference keeps the object alive while content_ is cleared. Clearing comes first,
    // so an UNLOAD listener sees null and a nested unload returns at once.
    Ref<DisplayObject> old = info_->content_;
    info_->content_ = nullptr;
    // Content that was moved to another container stays there.
    if (old->parent().get() == this) removeChild(old);
    info_->dispatchEvent(make<Event>(Event::UNLOAD));
}

void Loader::unloadAndStop(bool) {
    // Has to precede unload, which clears content_.
    if (auto clip = as<MovieClip>(info_->content_)) clip->stop();
    unload();
}

}  // namespace rt
