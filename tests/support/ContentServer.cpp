/*
 * Serves the files under a folder over HTTP on a loopback port, from a thread of its own, and can
 * spoil the next answers for a chosen path. The constructor binds, starts the thread and waits for
 * it to run; stop() undoes this. Tests set failures and read counts while workers run handle(), so
 * those maps and the path list are guarded by mu_. Paths are keyed without their leading slash.
 */
#include "support/ContentServer.h"

#include <algorithm>

#include <httplib.h>

#include "support/HttpTestServer.h"

#include <chrono>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace testsupport {

namespace {

std::string contentTypeFor(const std::filesystem::path& p) {
    // The comparison is case-sensitive, so ".PNG" is sent as application/octet-stream.
    const std::string ext = p.extension().string();
    if (ext == ".json") return "application/json";
    if (ext == ".xml") return "text/xml";
    if (ext == ".txt") return "text/plain";
    if (ext == ".html" || ext == ".htm") return "text/html";
    if (ext == ".png") return "image/png";
    if (ext == ".jpg" || ext == ".jpeg") return "image/jpeg";
    if (ext == ".mp3") return "audio/mpeg";
    return "application/octet-stream";
}

// A relative path that stays inside the folder: no "..", no empty or absolute parts.
bool safeRelative(const std::string& rel) {
    if (rel.empty() || rel.find('\0') != std::string::npos || rel.find('\\') != std::string::npos) return false;
    std::size_t start = 0;
    // The bound includes rel.size() so that a trailing slash is seen: "a/" yields "a" and then an
    // empty part, which is refused.
    while (start <= rel.size()) {
        std::size_t end = rel.find('/', start);
        if (end == std::string::npos) end = rel.size();
        std::string part = rel.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

}  // namespace

ContentServer::ContentServer(std::filesystem::path root) : ContentServer(std::move(root), Options{}) {}

ContentServer::ContentServer(std::filesystem::path root, Options options)
    : root_(std::move(root)), options_(options) {
    server_ = std::make_unique<httplib::Server>();
    // A connection kept alive holds its worker, so this number limits how many are served at once;
    // it is at least 1, since a pool without threads would answer nobody.
    const std::size_t workers = std::max<std::size_t>(1, options_.maxConnections);
    server_->new_task_queue = [workers] { return new httplib::ThreadPool(workers); };
    server_->set_keep_alive_timeout(options_.keepAliveSeconds);
    server_->set_tcp_nodelay(true);  // headers and body go out without waiting for an ACK
    // Limits a request's body to 1 MiB; the files sent out are not affected.
    server_->set_payload_max_length(1 << 20);
    server_->Get(".*", [this](const httplib::Request& req, httplib::Response& res) { handle(req, res); });
    // The system picks a free port, so servers can run side by side. Binding comes before the
    // thread starts, so port_ is set once the constructor returns.
    port_ = server_->bind_to_any_port("127.0.0.1");
    if (port_ <= 0) throw std::runtime_error("ContentServer: cannot bind 127.0.0.1");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // Waits for the listening loop, at most 5000 sleeps of 1 ms, so that a stop() right after
    // construction meets a running server.
    for (int i = 0; i < 5000 && !server_->is_running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

ContentServer::~ContentServer() { stop(); }

void ContentServer::stop() {
    // After the first stop the thread is no longer joinable, so the destructor's call does
    // nothing.
    if (!thread_.joinable()) return;
    server_->stop();
    // Idle keep-alive connections would hold their worker until the keep-alive time-out.
    shutdownConnectionsOnPort(port_);
    thread_.join();
}

std::string ContentServer::baseUrl() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

std::string ContentServer::url(const std::string& path) const { return baseUrl() + norm(path); }

// Takes off one slash at most: "/a.json" and "a.json" share a key, while "//a.json" keeps a slash
// and is refused later by safeRelative().
std::string ContentServer::norm(const std::string& path) { return path.starts_with("/") ? path.substr(1) : path; }

void ContentServer::failNext(const std::string& path, int times, int status) {
    std::lock_guard lock(mu_);
    // Replaces whatever failure was set for the path, of any kind; the times do not add up.
    failures_[norm(path)] = Failure{times, status, false};
}

void ContentServer::truncateNext(const std::string& path, int times) {
    std::lock_guard lock(mu_);
    failures_[norm(path)] = Failure{times, 200, true};
}

void ContentServer::corruptNext(const std::string& path, int times) {
    std::lock_guard lock(mu_);
    failures_[norm(path)] = Failure{times, 200, false, true};
}

void ContentServer::clearFailures() {
    // Hit counts and recorded paths stay.
    std::lock_guard lock(mu_);
    failures_.clear();
}

// Counts requests as they arrive, so injected failures and 404 answers are included.
int ContentServer::hits(const std::string& path) const {
    std::lock_guard lock(mu_);
    auto it = hits_.find(norm(path));
    return it == hits_.end() ? 0 : it->second;
}

std::vector<std::string> ContentServer::requestedPaths() const {
    std::lock_guard lock(mu_);
    return paths_;
}

void ContentServer::handle(const httplib::Request& req, httplib::Response& res) {
    const std::string rel = norm(req.path);  // the query is not part of req.path
    Failure failure;
    {
        // Looking up a failure and using it up happen under one lock, so two requests at once
        // cannot both take the last one. The lock ends before any file is read.
        std::lock_guard lock(mu_);
        ++hits_[rel];
        paths_.push_back(rel);
        if (auto it = failures_.find(rel); it != failures_.end() && it->second.times > 0) {
            // Copied before the count drops: with times 1 this request sees 1 and fails, and the
            // next finds 0 and is served as usual.
            failure = it->second;
            --it->second.times;
        }
    }
    // Comes before the path and file checks, so a status can be injected for a file that does not
    // exist; truncation and corruption need a real one.
    if (failure.times > 0 && !failure.truncate && !failure.corrupt) {
        res.status = failure.status;
        res.set_content("injected failure", "text/plain");
        return;
    }
    if (!safeRelative(rel)) {
        res.status = 404;
        return;
    }
    const std::filesystem::path file = root_ / rel;
    std::error_code ec;
    // The error_code form reports a problem as false instead of throwing; a folder gets 404 too.
    if (!std::filesystem::is_regular_file(file, ec)) {
        res.status = 404;
        return;
    }
    res.status = 200;
    if (failure.times == 0) {
        // Read from the file as it goes out, so a large file is never held whole here.
        const std::uint64_t size = std::filesystem::file_size(file, ec);
        // The provider runs after handle() has returned and is stored in a copyable function, so
        // the stream is held by a shared pointer.
        auto in = std::make_shared<std::ifstream>(file, std::ios::binary);
        res.set_content_provider(static_cast<std::size_t>(ec ? 0 : size), contentTypeFor(file),
                                 [in](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                                     char buf[64 << 10];
                                     in->seekg(static_cast<std::streamoff>(offset));
                                     // Sends 64 KiB at most and is called again with the next
                                     // offset: 150000 bytes go out as 65536, 65536 and 18928.
                                     // Reading nothing returns false, which ends the transfer.
                                     const std::size_t want = std::min(length, sizeof buf);
                                     in->read(buf, static_cast<std::streamsize>(want));
                                     const std::streamsize got = in->gcount();
                                     return got > 0 && sink.write(buf, static_cast<std::size_t>(got));
                                 });
        return;
    }
    std::ifstream in(file, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    auto body = std::make_shared<std::string>(ss.str());
    // Length and content type stay right, so a client can notice the damage just by looking at the
    // content.
    if (failure.times > 0 && failure.corrupt) body->assign(body->size(), '<');
    if (failure.times > 0 && failure.truncate) {
        // Announces the full length, sends half (500 of 1001 bytes) and returns false, so the
        // client sees the body break off early.
        res.set_content_provider(body->size(), contentTypeFor(file),
                                 [body](std::size_t, std::size_t, httplib::DataSink& sink) {
                                     sink.write(body->data(), body->size() / 2);
                                     return false;
                                 });
        return;
    }
    res.set_content(*body, contentTypeFor(file));
}

}  // namespace testsupport
