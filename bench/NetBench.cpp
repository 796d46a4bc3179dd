// One loopback POST round trip through URLLoader (multi handle polled by the event loop)
// against a bare libcurl easy POST to the same server; prints the ratio at the end.
#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "rt/Event.h"
#include "rt/EventLoop.h"
#include "rt/IOErrorEvent.h"
#include "rt/URLLoader.h"
#include "rt/URLRequest.h"
#include "rt/URLRequestMethod.h"
#include "support/HttpTestServer.h"

namespace {

testsupport::HttpTestServer* server = nullptr;
const std::string kBody = R"({"guild_id":"123","passkey":"k","s_ver":"1","system":"linux","mute":true})";

void URLLoaderPost(benchmark::State& state) {
    rt::EventLoop& loop = rt::EventLoop::current();
    auto loader = rt::make<rt::URLLoader>();
    bool done = false, failed = false;
    loader->addEventListener(rt::Event::COMPLETE, [&](rt::Event&) { done = true; });
    loader->addEventListener(rt::IOErrorEvent::IO_ERROR, [&](rt::Event&) { done = failed = true; });
    auto request = rt::make<rt::URLRequest>(rt::String::fromUtf8(server->url("/guilds/cancel_join?1")));
    request->setMethod(rt::URLRequestMethod::POST);
    request->data = rt::String::fromUtf8(kBody);
    for (auto _ : state) {
        done = false;
        loader->load(request);
        loop.runUntil([&] { return done; }, 5000);
        if (failed || !done) {
            state.SkipWithError("the request failed");
            break;
        }
    }
}
BENCHMARK(URLLoaderPost)->UseRealTime();

std::size_t sink(char* data, std::size_t size, std::size_t n, void* user) {
    static_cast<std::string*>(user)->assign(data, size * n);
    return size * n;
}

void CurlEasyPost(benchmark::State& state) {
    CURL* e = curl_easy_init();
    std::string url = server->url("/guilds/cancel_join?1");
    std::string reply;
    curl_slist* headers = curl_slist_append(nullptr, "Content-Type: application/x-www-form-urlencoded");
    headers = curl_slist_append(headers, "Expect:");
    curl_easy_setopt(e, CURLOPT_URL, url.c_str());
    curl_easy_setopt(e, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(e, CURLOPT_POSTFIELDS, kBody.c_str());
    curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE, static_cast<long>(kBody.size()));
    curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &sink);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &reply);
    for (auto _ : state) {
        if (curl_easy_perform(e) != CURLE_OK) {
            state.SkipWithError("the request failed");
            break;
        }
    }
    curl_slist_free_all(headers);
    curl_easy_cleanup(e);
}
BENCHMARK(CurlEasyPost)->UseRealTime();

// The console report plus the real time per iteration of each benchmark.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration && r.iterations > 0)
                perIteration[r.benchmark_name()] = r.GetAdjustedRealTime();
    }
    std::map<std::string, double> perIteration;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    testsupport::HttpTestServer srv;
    srv.setDefault("/guilds/cancel_join", testsupport::HttpReply::json(R"({"result":{"ok":1},"time":1718000000})"));
    server = &srv;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    auto a = reporter.perIteration.find("URLLoaderPost/real_time");
    auto b = reporter.perIteration.find("CurlEasyPost/real_time");
    if (a != reporter.perIteration.end() && b != reporter.perIteration.end() && b->second > 0)
        std::printf("URLLoader / bare libcurl round trip: %.2f\n", a->second / b->second);
    benchmark::Shutdown();
    return 0;
}
