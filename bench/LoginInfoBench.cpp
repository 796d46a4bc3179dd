// Applying a large login information reply (500 ships, 300 miracle categories, 2000 closed
// targets) to the configuration and the models, as LoginGetLoginInfoCommand's result does after
// the common update, against decoding the same text with rt::JSON::parse; prints the ratio.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

#include "game/commands/login/LoginGetLoginInfoCommand.h"
#include "game/model/FakeShipSource.h"
#include "rt/DynObject.h"
#include "rt/JSON.h"
#include "BenchMain.h"

namespace {

// Cycles its values by remainder, so the rows differ: ship ids run 1 to 7, levels 1 to 30 and
// category totals 0 to 8, and the closed targets are the numbers 100 to 2099.
std::string replyText() {
    std::string t = R"({"username":"captain@example","email":"c@example.org","is_goldship_exists":false,)"
                    R"("is_goldequip_exists":true,"chatkey":"K","chat_host":"chat.example","chat_port":9300,)"
                    R"("vip_url":"v","forum_url":"f","recharge_url":"r","gm_qq":"1","home_url":"h",)"
                    R"("keep_alive_seconds":60,"change_nickname_price":50,"ships":[)";
    for (int i = 0; i < 500; ++i)
        t += (i ? "," : "") + std::string(R"({"role_ship_id":"rs)") + std::to_string(i) + R"(","ship_id":)" +
             std::to_string(1 + i % 7) + R"(,"level":)" + std::to_string(1 + i % 30) + R"(,"sailors":120,"supplys":80})";
    t += R"(],"finding_categories":[)";
    for (int i = 0; i < 300; ++i)
        t += (i ? "," : "") + std::string(R"({"title":"Category )") + std::to_string(i) + R"(","total":)" +
             std::to_string(i % 9) + "}";
    t += R"(],"task_closed":[)";
    for (int i = 0; i < 2000; ++i) t += (i ? "," : "") + std::to_string(100 + i);
    t += "]}";
    return t;
}

// Built on the first call and then shared, so both benchmarks work from identical text and neither
// times its building, as each first asks for it before its loop.
const std::string& text() {
    static const std::string t = replyText();
    return t;
}

void DecodeReply(benchmark::State& state) {
    // The conversion from UTF-8 stays outside the loop: only the parse is timed.
    const rt::String source = rt::String::fromUtf8(text());
    for (auto _ : state) benchmark::DoNotOptimize(rt::JSON::parse(source));
}
BENCHMARK(DecodeReply);

// The ship source is installed before anything is applied. The reply is decoded once and the same
// object applied each time, so every iteration after the first works on models that an earlier one
// has already filled.
void ApplyLoginInfo(benchmark::State& state) {
    modeltest::FakeShipSource::install();
    const auto reply = rt::JSON::parse(rt::String::fromUtf8(text())).as<rt::DynObject>();
    for (auto _ : state) game::commands::login::LoginGetLoginInfoCommand::applyLoginInfo(reply);
}
BENCHMARK(ApplyLoginInfo);

// Prints the usual console rows and also keeps each benchmark's CPU time per iteration under its
// name, for main to divide. Aggregate rows and runs with no iterations are passed over; a repeated
// name keeps its last run.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration && r.iterations > 0) perIteration[r.benchmark_name()] = r.GetAdjustedCPUTime();
    }
    std::map<std::string, double> perIteration;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // A run filtered down to one benchmark lacks the other's entry, and then no ratio is printed.
    // Both use the same time unit, so it cancels: 3 ms applying over 2 ms decoding prints 1.50.
    // The exit code doesn't depend on the budget.
    auto a = reporter.perIteration.find("ApplyLoginInfo");
    auto b = reporter.perIteration.find("DecodeReply");
    if (a != reporter.perIteration.end() && b != reporter.perIteration.end() && b->second > 0)
        std::printf("applying / decoding the login information: %.2f (budget 2)\n", a->second / b->second);
    benchsupport::endRun();
    return 0;
}
