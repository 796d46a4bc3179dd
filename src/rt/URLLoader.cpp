/*
 * Runs one HTTP request at a time and reports its course through events. load() builds the
 * request, closes an earlier load and starts the new one with callbacks into onOpen, onProgress
 * and onDone. onDone settles the byte counts and data, sends HTTP_STATUS, then COMPLETE or
 * IO_ERROR; a blocked request gets SECURITY_ERROR alone. gen_ ties callbacks to their load: load()
 * and close() both raise it, and each callback checks the number it was given before it touches
 * the loader.
 */
#include "rt/URLLoader.h"

#include "rt/ByteArray.h"
#include "rt/File.h"
#include "rt/HTTPStatusEvent.h"
#include "rt/Http.h"
#include "rt/IOErrorEvent.h"
#include "rt/ProgressEvent.h"
#include "rt/SecurityErrorEvent.h"
#include "rt/URLLoaderDataFormat.h"
#include "rt/URLRequest.h"
#include "rt/URLRequestHeader.h"
#include "rt/URLVariables.h"

namespace rt {

RT_DEFINE_CLASS(URLLoader, "flash.net.URLLoader") {
    c.var(u"dataFormat", &URLLoader::dataFormat)
        .var(u"data", &URLLoader::data)
        .var(u"bytesLoaded", &URLLoader::bytesLoaded)
        .var(u"bytesTotal", &URLLoader::bytesTotal)
        .constructible();
}

namespace {

// Larger counts stop at 4294967295 instead of wrapping round to a small number.
std::uint32_t clampU32(std::uint64_t n) {
    return n > 0xffffffffu ? 0xffffffffu : static_cast<std::uint32_t>(n);
}

// Reply bytes as text: UTF-8 (a byte-order mark skipped) unless a UTF-16 mark says otherwise.
String replyText(const std::string& body) {
    // The casts matter where char is signed: there a 0xFF byte would read as -1 and never match.
    if (body.size() >= 2 && ((static_cast<unsigned char>(body[0]) == 0xFF &&
                              static_cast<unsigned char>(body[1]) == 0xFE) ||
                             (static_cast<unsigned char>(body[0]) == 0xFE &&
                              static_cast<unsigned char>(body[1]) == 0xFF)))
        return ByteArray::fromBytes(body)->toString();
    std::string_view v(body);
    if (v.starts_with("\xEF\xBB\xBF")) v.remove_prefix(3);
    return String::fromUtf8(v);
}

// A line break would end the header line early and make the rest of the text a separate header.
bool badHeaderText(const String& s) {
    for (char16_t c : s.view())
        if (c == u'\r' || c == u'\n' || c == 0) return true;
    return false;
}

}  // namespace

// A null request leaves the loader idle here, while load() throws for one.
URLLoader::URLLoader(const Ref<URLRequest>& request) {
    if (request) load(request);
}

bool URLLoader::loading() const { return handle_ && handle_->active(); }

void URLLoader::load(const Ref<URLRequest>& request) {
    if (!request) throw TypeError(u"Parameter request must be non-null.", 2007);
    load(*request);
}

void URLLoader::load(const URLRequest& request) {
    HttpRequest req;
    req.method = request.method().toUtf8();
    req.followRedirects = request.followRedirects;
    req.maxBodyBytes = maxBodyBytes;
    if (bodyFile) req.bodyFile = bodyFile->nativePathUtf8();
    // onDone reads this to know that the body went to the file and data must be null.
    toFile_ = !req.bodyFile.empty();
    if (request.sendsBody()) {
        req.hasBody = true;
        req.body = request.bodyBytes();
        req.headers.emplace_back("Content-Type", request.effectiveContentType().toUtf8());
    }
    // Null entries are skipped. A refused header throws before handle_ is reset, so it does not
    // close a load already under way.
    for (const auto& h : request.requestHeaders) {
        if (!h) continue;
        if (h->name.isEmpty() || badHeaderText(h->name) || badHeaderText(h->value) ||
            h->name.contains(u":"))
            throw ArgumentError(u"The HTTP request header " + h->name +
                                    u" cannot be set by the client.",
                                2096);
        req.headers.emplace_back(h->name.toUtf8(), h->value.toUtf8());
    }
    const String url = request.effectiveURL();
    req.url = url.toUtf8();

    handle_.reset();  // closes a running load first (no event of it follows)
    const std::uint64_t gen = ++gen_;
    // url_ is kept for the error texts, where a missing URL shows as the word null.
    url_ = url.isNull() ? String(u"null") : url;
    bytesLoaded = bytesTotal = 0;
    HttpCallbacks cb;
    cb.onOpen = [this, gen] { onOpen(gen); };
    cb.onProgress = [this, gen](std::uint64_t loaded, std::uint64_t total) { onProgress(gen, loaded, total); };
    cb.onDone = [this, gen](HttpResponse& r) { onDone(gen, r); };
    handle_ = std::make_unique<HttpHandle>(Http::start(std::move(req), std::move(cb)));
}

void URLLoader::close() {
    // Closing is an error unless a load is active. No event follows a close, and data keeps what
    // it had.
    if (!loading()) throw IOError(u"This URLStream object does not have a stream opened.", 2029);
    handle_.reset();
    ++gen_;
}

void URLLoader::onOpen(std::uint64_t gen) {
    if (!current(gen)) return;
    // A listener may drop the last outside reference to the loader; keep holds it until the
    // handler returns, as in the other two callbacks.
    Ref<URLLoader> keep = self<URLLoader>();
    dispatchEvent(make<Event>(Event::OPEN));
}

void URLLoader::onProgress(std::uint64_t gen, std::uint64_t loaded, std::uint64_t total) {
    if (!current(gen)) return;
    Ref<URLLoader> keep = self<URLLoader>();
    bytesLoaded = clampU32(loaded);
    // For example, 300 of 1200 bytes gives a total of 1200, while 300 bytes with a reported total
    // of 0 gives 0.
    bytesTotal = total > loaded ? clampU32(total) : 0;  // 0: not known
    dispatchEvent(make<ProgressEvent>(ProgressEvent::PROGRESS, false, false,
                                      static_cast<double>(bytesLoaded),
                                      static_cast<double>(bytesTotal)));
}

void URLLoader::onDone(std::uint64_t gen, HttpResponse& r) {
    if (!current(gen)) return;
    Ref<URLLoader> keep = self<URLLoader>();
    if (r.blocked) {
        dispatchEvent(make<SecurityErrorEvent>(
            SecurityErrorEvent::SECURITY_ERROR, false, false,
            u"Error #2048: Security sandbox violation: cannot load data from " + url_ + u".", 2048));
        return;
    }
    // A load that breaks off at 400 of 1000 bytes keeps 1000 as its total; if the total was
    // unknown (0), it becomes 400.
    bytesLoaded = clampU32(r.bodyBytes);
    // A whole reply is its own total (a Content-Length counts encoded bytes when compressed).
    if (r.ok || bytesTotal < bytesLoaded) bytesTotal = bytesLoaded;

    String failure;  // the IO_ERROR text, or null for COMPLETE
    // An error status counts as a failure even when the transfer itself went through: a 404 ends
    // in IO_ERROR.
    if (!r.ok || r.status >= 400) failure = u"Error #2032: Stream Error. URL: " + url_;
    if (r.tooLarge) {
        failure = failure + u" (" + String::fromUtf8(r.error) + u")";
        data = null;  // nothing of this reply is kept, and nothing of an earlier one stays
    }
    if (toFile_ && !r.ok && !r.tooLarge && !r.error.empty()) failure = failure + u" (" + String::fromUtf8(r.error) + u")";
    // With status 0 and no file, neither branch stores anything, so data keeps its earlier value
    // unless the reply was too large.
    if (toFile_) {
        data = null;  // the body is in the file
    } else if (r.status > 0 && !r.tooLarge) {
        // The reply body is kept on errors too, so callers can log it.
        if (dataFormat == String(URLLoaderDataFormat::BINARY)) {
            // The body is moved out, so r.body must not be read after this.
            data = Value(ByteArray::fromBytes(std::move(r.body)));
        } else if (dataFormat == String(URLLoaderDataFormat::VARIABLES)) {
            String text = replyText(r.body);
            // Text that does not parse as variables stays in data as plain text and turns a good
            // reply into an IO_ERROR. A failure already set, such as a 404, keeps its own text.
            try {
                data = Value(make<URLVariables>(text));
            } catch (const Error& e) {
                data = text;
                if (failure.isNull()) failure = u"Error #" + numberToString(e.errorID()) + u": " + e.message();
            }
        } else {
            data = replyText(r.body);
        }
    }

    auto status = make<HTTPStatusEvent>(HTTPStatusEvent::HTTP_STATUS, false, false, r.status,
                                        r.redirected);
    status->responseURL = String::fromUtf8(r.url);
    for (const auto& [name, value] : r.headers)
        status->responseHeaders.emplace_back(String::fromUtf8(name), String::fromUtf8(value));
    // Data and byte counts are final by now, so a listener for the status already sees them.
    dispatchEvent(status);
    if (!current(gen)) return;  // a listener closed or started another load

    if (failure.isNull())
        dispatchEvent(make<Event>(Event::COMPLETE));
    else
        dispatchEvent(make<IOErrorEvent>(IOErrorEvent::IO_ERROR, false, false, failure, 2032));
}

}  // namespace rt
