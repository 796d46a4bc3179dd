#pragma once
// A static file server over a folder on 127.0.0.1 (port 0, own threads, stopped by the
// destructor), for content downloads. Queries are ignored; paths that would leave the folder
// get 404. Failures can be injected per path: the next N requests of a path get a status
// (500 by default), a truncated body, or wrong bytes of the file's own size, then the file is
// served again.
#include <atomic>
#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace testsupport {

class ContentServer {
public:
    struct Options {
        std::size_t maxConnections = 8;
        int keepAliveSeconds = 5;
    };

    explicit ContentServer(std::filesystem::path root);
    ContentServer(std::filesystem::path root, Options options);
    ~ContentServer();
    ContentServer(const ContentServer&) = delete;
    ContentServer& operator=(const ContentServer&) = delete;

    int port() const { return port_; }
    std::string baseUrl() const;                      // "http://127.0.0.1:PORT/"
    std::string url(const std::string& path) const;   // a leading "/" is dropped

    // The next `times` requests of path (with or without the leading "/") fail with status.
    void failNext(const std::string& path, int times, int status = 500);
    // The next `times` requests of path get the headers of the whole file and half the body.
    void truncateNext(const std::string& path, int times);
    // The next `times` requests of path get as many bytes as the file holds, each of them '<'
    // (no document, library or picture reads).
    void corruptNext(const std::string& path, int times);
    void clearFailures();

    // Requests per path so far (served or failed), and every requested path in order.
    int hits(const std::string& path) const;
    std::vector<std::string> requestedPaths() const;

    void stop();

private:
    struct Failure {
        int times = 0;
        int status = 500;
        bool truncate = false;
        bool corrupt = false;
    };
    static std::string norm(const std::string& path);
    void handle(const httplib::Request& req, httplib::Response& res);

    std::filesystem::path root_;
    Options options_;
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;

    mutable std::mutex mu_;
    std::map<std::string, Failure> failures_;
    std::map<std::string, int> hits_;
    std::vector<std::string> paths_;
};

}  // namespace testsupport
