#include "rt/Http.h"

#include <curl/curl.h>

#include <algorithm>
#include <charconv>
#include <string_view>
#include <system_error>
#include <cmath>
#include <mutex>

#include "rt/ByteArray.h"
#include "rt/EventLoop.h"
#include "rt/Singletons.h"

namespace rt {

namespace detail {

class HttpMulti;

struct HttpTransfer {
    HttpMulti* multi = nullptr;  // null once finished, cancelled or dropped
    CURL* easy = nullptr;
    curl_slist* headerList = nullptr;
    HttpCallbacks cb;
    std::string requestBody;  // must outlive the transfer (POSTFIELDS is not copied)
    HttpResponse resp;
    // The body as it arrives, in blocks of kBlock bytes (the first one grows up to that size).
    std::vector<std::string> blocks;
    std::uint64_t received = 0;
    std::uint64_t maxBody = HttpRequest::kDefaultMaxBodyBytes;
    bool headOnly = false;
    std::string limitError;   // why the transfer was ended by the limit
    std::uint64_t reported = 0;
    bool opened = false;
    bool done = false;
    bool blocked = false;     // refused before start (scheme); fails on the next turn
    CURLcode code = CURLE_OK;
    char errbuf[CURL_ERROR_SIZE] = {};
};

namespace {

// A little under 1 MiB, so a block with its terminator and the allocator's header fills whole
// pages exactly.
constexpr std::size_t kBlock = (std::size_t(1) << 20) - 64;

// Ends the transfer for its size: the header or body callback returns this to libcurl.
std::size_t overLimit(HttpTransfer& t, std::string why) {
    t.resp.tooLarge = true;
    t.limitError = std::move(why);
    std::vector<std::string>().swap(t.blocks);
    t.received = 0;
    return 0;  // not the length given: libcurl ends the transfer with a write error
}

std::size_t onBody(char* data, std::size_t size, std::size_t n, void* user) {
    auto* t = static_cast<HttpTransfer*>(user);
    std::size_t len = size * n;
    if (t->resp.tooLarge) return 0;
    if (t->received + len > t->maxBody)
        return overLimit(*t, "the reply body grew past the limit of " + std::to_string(t->maxBody) + " bytes");
    t->received += len;
    while (len > 0) {
        if (t->blocks.empty() || t->blocks.back().size() >= kBlock) {
            t->blocks.emplace_back();
            if (t->blocks.size() > 1) t->blocks.back().reserve(kBlock);
        }
        std::string& b = t->blocks.back();
        const std::size_t take = std::min(len, kBlock - b.size());
        // A small reply keeps a small buffer; a larger one jumps to a whole block at once.
        if (b.size() + take > b.capacity() && b.size() + take > (std::size_t(64) << 10)) b.reserve(kBlock);
        b.append(data, take);
        data += take;
        len -= take;
    }
    return size * n;
}

// The body in one piece; each block is freed as soon as it is copied.
std::string joined(std::vector<std::string>& blocks, std::uint64_t total) {
    if (blocks.size() == 1) return std::move(blocks.front());
    std::string body;
    body.reserve(static_cast<std::size_t>(total));
    for (std::string& b : blocks) {
        body += b;
        std::string().swap(b);
    }
    blocks.clear();
    return body;
}

std::string trimmed(std::string_view s) {
    std::size_t b = 0, e = s.size();
    while (b < e && (s[b] == ' ' || s[b] == '\t')) ++b;
    while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t' || s[e - 1] == '\r' || s[e - 1] == '\n')) --e;
    return std::string(s.substr(b, e - b));
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// The Content-Length of the reply whose headers just ended, against the limit: refused before
// the body is read. The limit counts decoded bytes; an encoded (compressed) body is at least
// its length less the format's small overhead, so only a length beyond that is refused early
// (the body callback catches the rest). A length that does not parse is left to libcurl.
std::size_t checkAnnouncedLength(HttpTransfer& t, std::size_t len) {
    const std::string* value = nullptr;
    bool encoded = false;
    for (const auto& [name, v] : t.resp.headers) {
        if (equalsIgnoringCase(name, "content-length")) value = &v;
        if (equalsIgnoringCase(name, "content-encoding") && !equalsIgnoringCase(v, "identity")) encoded = true;
    }
    if (!value || t.headOnly) return len;
    std::uint64_t announced = 0;
    auto [end, ec] = std::from_chars(value->data(), value->data() + value->size(), announced);
    const std::uint64_t bound = encoded ? t.maxBody + t.maxBody / 4096 + 1024 : t.maxBody;
    if (ec == std::errc::result_out_of_range ||
        (ec == std::errc() && end == value->data() + value->size() && announced > bound))
        return overLimit(t, "the reply announced " + *value + " bytes, over the limit of " +
                                std::to_string(t.maxBody) + " bytes");
    return len;
}

std::size_t onHeader(char* data, std::size_t size, std::size_t n, void* user) {
    auto* t = static_cast<HttpTransfer*>(user);
    const std::size_t len = size * n;
    std::string_view line(data, len);
    if (line.starts_with("HTTP/")) {
        // A new reply (after a redirect or a 100 Continue): only the last one's headers count.
        t->resp.headers.clear();
    } else if (auto colon = line.find(':'); colon != std::string_view::npos) {
        t->resp.headers.emplace_back(trimmed(line.substr(0, colon)), trimmed(line.substr(colon + 1)));
    } else if (line == "\r\n" || line == "\n") {
        return checkAnnouncedLength(*t, len);
    }
    return len;
}

bool httpScheme(const std::string& url) {
    auto lower = [&](std::size_t n) {
        std::string s = url.substr(0, n);
        for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return s;
    };
    return lower(7) == "http://" || lower(8) == "https://";
}

double& safetyTimeout() {
    static double ms = Http::kDefaultSafetyTimeoutMs;
    return ms;
}

}  // namespace

class HttpMulti final : public IoSource {
public:
    explicit HttpMulti(EventLoop& loop) : serial_(loop.serial()) {
        static std::once_flag once;
        std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
        multi_ = curl_multi_init();
        share_ = curl_share_init();
        curl_share_setopt(share_, CURLSHOPT_SHARE, CURL_LOCK_DATA_COOKIE);
        curl_share_setopt(share_, CURLSHOPT_SHARE, CURL_LOCK_DATA_DNS);
        curl_share_setopt(share_, CURLSHOPT_SHARE, CURL_LOCK_DATA_SSL_SESSION);
        loop.addIoSource(this);
    }

    ~HttpMulti() override {
        // Only the loop this was made for knows this source; a replaced loop is gone already.
        if (EventLoop* loop = EventLoop::currentIfAny(); loop && loop->serial() == serial_)
            loop->removeIoSource(this);
        for (auto& t : transfers_) release(*t);
        transfers_.clear();
        curl_multi_cleanup(multi_);
        curl_share_cleanup(share_);
    }

    std::uint64_t serial() const { return serial_; }
    std::size_t size() const { return transfers_.size(); }
    bool active() const override { return !transfers_.empty(); }

    std::shared_ptr<HttpTransfer> add(HttpRequest&& req, HttpCallbacks&& cb) {
        auto t = std::make_shared<HttpTransfer>();
        t->multi = this;
        t->cb = std::move(cb);
        t->resp.url = req.url;
        t->maxBody = std::min<std::uint64_t>(req.maxBodyBytes, ByteArray::kMaxLength);
        t->headOnly = req.method == "HEAD";
        transfers_.push_back(t);
        if (!httpScheme(req.url)) {
            t->blocked = true;
            t->resp.blocked = true;
            t->done = true;
            t->resp.error = "only http and https addresses are loaded";
            return t;
        }
        CURL* e = curl_easy_init();
        t->easy = e;
        curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
        curl_easy_setopt(e, CURLOPT_URL, req.url.c_str());
        curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errbuf);
        curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &onBody);
        curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
        curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &onHeader);
        curl_easy_setopt(e, CURLOPT_HEADERDATA, t.get());
        curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, req.followRedirects ? 1L : 0L);
        curl_easy_setopt(e, CURLOPT_MAXREDIRS, Http::kMaxRedirects);
        curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");  // every encoding libcurl decodes
        curl_easy_setopt(e, CURLOPT_COOKIEFILE, "");       // the in-memory cookie engine
        curl_easy_setopt(e, CURLOPT_SHARE, share_);
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(safetyTimeout()));

        const std::string& m = req.method;
        if (m == "HEAD") {
            curl_easy_setopt(e, CURLOPT_NOBODY, 1L);
        } else if (m != "GET") {
            if (m != "POST") curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, m.c_str());
        }
        if (req.hasBody) {
            t->requestBody = std::move(req.body);
            curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE,
                             static_cast<curl_off_t>(t->requestBody.size()));
            curl_easy_setopt(e, CURLOPT_POSTFIELDS, t->requestBody.data());
        }
        for (const auto& [name, value] : req.headers)
            t->headerList = curl_slist_append(t->headerList, (name + ": " + value).c_str());
        t->headerList = curl_slist_append(t->headerList, "Expect:");  // no 100-continue round
        curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headerList);

        if (curl_multi_add_handle(multi_, e) != CURLM_OK) {
            t->done = true;
            t->code = CURLE_FAILED_INIT;
        }
        return t;
    }

    void cancel(HttpTransfer& t) {
        if (t.multi != this) return;
        release(t);
        std::erase_if(transfers_, [&](const auto& p) { return p.get() == &t; });
    }

    void poll(int maxWaitMs) override {
        if (transfers_.empty()) return;
        int running = 0;
        curl_multi_perform(multi_, &running);
        if (deliver() || transfers_.empty() || maxWaitMs <= 0) return;
        curl_multi_poll(multi_, nullptr, 0, maxWaitMs, nullptr);
        curl_multi_perform(multi_, &running);
        deliver();
    }

private:
    // Detaches and frees the easy handle; the transfer runs no callback after this.
    void release(HttpTransfer& t) {
        if (t.easy) {
            curl_multi_remove_handle(multi_, t.easy);
            curl_easy_cleanup(t.easy);
            t.easy = nullptr;
        }
        if (t.headerList) {
            curl_slist_free_all(t.headerList);
            t.headerList = nullptr;
        }
        t.multi = nullptr;
    }

    // Runs the callbacks due; true when any ran.
    bool deliver() {
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi_, &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            void* p = nullptr;
            curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &p);
            auto* t = static_cast<HttpTransfer*>(p);
            t->done = true;
            t->code = msg->data.result;
        }
        bool any = false;
        std::vector<std::shared_ptr<HttpTransfer>> snapshot = transfers_;
        for (const auto& t : snapshot) {
            if (t->multi != this) continue;  // cancelled by an earlier callback
            if (!t->opened && !t->blocked) {
                t->opened = true;
                any = true;
                if (t->cb.onOpen) t->cb.onOpen();
                if (t->multi != this) continue;
            }
            const std::uint64_t loaded = t->received;
            if (loaded != t->reported && t->easy) {
                t->reported = loaded;
                curl_off_t total = -1;
                curl_easy_getinfo(t->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
                any = true;
                if (t->cb.onProgress)
                    t->cb.onProgress(loaded, total > 0 ? static_cast<std::uint64_t>(total) : 0);
                if (t->multi != this) continue;
            }
            if (t->done) {
                any = true;
                finish(t);
            }
        }
        return any;
    }

    void finish(const std::shared_ptr<HttpTransfer>& t) {
        HttpResponse& r = t->resp;
        if (t->easy) {
            long status = 0, redirects = 0;
            char* url = nullptr;
            curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &status);
            curl_easy_getinfo(t->easy, CURLINFO_REDIRECT_COUNT, &redirects);
            curl_easy_getinfo(t->easy, CURLINFO_EFFECTIVE_URL, &url);
            r.status = static_cast<int>(status);
            r.redirected = redirects > 0;
            if (url) r.url = url;
            r.ok = t->code == CURLE_OK;
            r.timedOut = t->code == CURLE_OPERATION_TIMEDOUT;
            if (r.tooLarge) r.ok = false;
            if (r.tooLarge) r.error = t->limitError;
            else if (!r.ok) r.error = t->errbuf[0] ? t->errbuf : curl_easy_strerror(t->code);
        }
        r.body = joined(t->blocks, t->received);
        HttpCallbacks cb = std::move(t->cb);
        cancel(*t);  // out of the multi before user code runs
        if (cb.onDone) cb.onDone(r);
    }

    std::uint64_t serial_;
    CURLM* multi_ = nullptr;
    CURLSH* share_ = nullptr;
    std::vector<std::shared_ptr<HttpTransfer>> transfers_;
};

namespace {

// One multi handle per loop of this thread (not freed at thread exit: the loop may be gone).
thread_local HttpMulti* tlsMulti = nullptr;

void dropMulti() {
    delete tlsMulti;
    tlsMulti = nullptr;
}

HttpMulti* multiIfAny() {
    EventLoop* loop = EventLoop::currentIfAny();
    if (tlsMulti && (!loop || loop->serial() != tlsMulti->serial())) dropMulti();
    return tlsMulti;
}

HttpMulti& multiForCurrentLoop() {
    EventLoop& loop = EventLoop::current();
    if (multiIfAny()) return *tlsMulti;
    tlsMulti = new HttpMulti(loop);
    Singletons::onReset(&dropMulti);
    return *tlsMulti;
}

}  // namespace
}  // namespace detail

HttpHandle& HttpHandle::operator=(HttpHandle&& o) noexcept {
    if (this != &o) {
        cancel();
        t_ = std::move(o.t_);
    }
    return *this;
}

HttpHandle::~HttpHandle() { cancel(); }

bool HttpHandle::active() const {
    auto t = t_.lock();
    return t && t->multi != nullptr;
}

void HttpHandle::cancel() {
    if (auto t = t_.lock(); t && t->multi) t->multi->cancel(*t);
    t_.reset();
}

HttpHandle Http::start(HttpRequest request, HttpCallbacks callbacks) {
    auto& multi = detail::multiForCurrentLoop();
    return HttpHandle(multi.add(std::move(request), std::move(callbacks)));
}

double Http::safetyTimeoutMs() { return detail::safetyTimeout(); }

void Http::setSafetyTimeoutMs(double ms) {
    static bool hooked = false;
    detail::safetyTimeout() = (std::isnan(ms) || ms <= 0) ? kDefaultSafetyTimeoutMs : ms;
    if (!hooked) {
        hooked = true;
        Singletons::onReset([] {
            hooked = false;
            detail::safetyTimeout() = kDefaultSafetyTimeoutMs;
        });
    }
}

std::size_t Http::activeTransfers() {
    auto* m = detail::multiIfAny();
    return m ? m->size() : 0;
}

}  // namespace rt
