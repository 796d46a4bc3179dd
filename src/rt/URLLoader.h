#pragma once
// flash.net.URLLoader: loads one URLRequest at a time over HTTP(S) in the event loop.
//
// Events (all from loop turns, never inside load()):
//   Event.OPEN                       the turn after load() started the transfer;
//   ProgressEvent.PROGRESS           as bytes arrive (bytesLoaded, bytesTotal; 0 = unknown);
//   HTTPStatusEvent.HTTP_STATUS      before the end, with the status (0 without a reply);
//   Event.COMPLETE                   a 1xx-3xx reply arrived whole; `data` is set;
//   IOErrorEvent.IO_ERROR            status >= 400 (the body is kept in `data`), or a
//                                    transport failure (refused, reset, truncated, the safety
//                                    time-out); text "Error #2032: Stream Error. URL: <url>",
//                                    errorID 2032; a reply over maxBodyBytes adds why, e.g.
//                                    " (the reply body grew past the limit of 67108864 bytes)",
//                                    with `data` null;
//   SecurityErrorEvent.SECURITY_ERROR  a URL that is neither http nor https (errorID 2048).
// `data` by dataFormat: TEXT a String (UTF-8, a byte-order mark skipped), BINARY a ByteArray,
// VARIABLES a URLVariables (a reply that does not decode keeps its text in `data` and ends in
// IO_ERROR with the decode error's text).
//
// With bodyFile set, a load writes the reply body to that file as it arrives instead of
// keeping it (rt/Http.h, HttpRequest::bodyFile): `data` is null after the load whatever its
// format, bytesLoaded counts the bytes written, and a file that cannot be written ends the load
// in IO_ERROR. The file is the caller's, also after a failed load.
//
// load() while loading closes the running transfer first. close() aborts for real: the
// connection is dropped and no event of that load follows. close() with nothing loading
// throws IOError 2029, as the platform does (callers that do not care catch it).
// Transport behaviour (redirects, cookies, gzip, certificates, the safety time-out): rt/Http.h.
#include <cstdint>
#include <memory>

#include "rt/EventDispatcher.h"
#include "rt/Http.h"

namespace rt {

class File;
class URLRequest;

class URLLoader : public EventDispatcher {
    RT_CLASS(URLLoader, EventDispatcher)
public:
    // Starts loading at once when request is given.
    explicit URLLoader(const Ref<URLRequest>& request = nullptr);
    URLLoader(const URLLoader&) = delete;
    URLLoader& operator=(const URLLoader&) = delete;

    String dataFormat = u"text";
    Value data;
    std::uint32_t bytesLoaded = 0;
    std::uint32_t bytesTotal = 0;
    // The runtime's bound on a reply body (see rt/Http.h), for the loads started from now on.
    std::uint64_t maxBodyBytes = HttpRequest::kDefaultMaxBodyBytes;
    // Where the loads started from now on write their reply bodies (null: kept in `data`).
    Ref<File> bodyFile;

    // A null request throws TypeError 2007; a request header with an empty name or a line
    // break throws ArgumentError 2096.
    void load(const Ref<URLRequest>& request);
    void load(const URLRequest& request);
    void close();
    // Is a transfer running?
    bool loading() const;

private:
    void onOpen(std::uint64_t gen);
    void onProgress(std::uint64_t gen, std::uint64_t loaded, std::uint64_t total);
    void onDone(std::uint64_t gen, HttpResponse& r);
    bool current(std::uint64_t gen) const { return gen == gen_; }

    std::unique_ptr<HttpHandle> handle_;
    std::uint64_t gen_ = 0;      // bumped by every load and close: stale callbacks compare it
    String url_;                 // of the running load, for error texts
    bool toFile_ = false;        // the running load writes its body to bodyFile
};

}  // namespace rt
