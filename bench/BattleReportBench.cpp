// Turning a battle report of 30 rounds and 18 ships into its tree (the fetch's road: the reply
// text decoded, then every record read by its rules) beside decoding the same text alone; both
// figures and their ratio are printed (budget 4x).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "game/vo/battle/BattleReportVO.h"
#include "rt/Array.h"
#include "rt/JSON.h"
#include "rt/Singletons.h"
#include "FigureReporter.h"
#include "BenchMain.h"

namespace {

std::string num(int v) { return std::to_string(v); }

// The values move with the round but stay in range for the 30 rounds used: sailors fall from 390
// to 100, supply from 59 to 30, and mp wraps within 0 to 100 (slot 101 in round 1 gives 108 % 101
// = 7). Slots divisible by three carry two effects, the others an empty list.
std::string shipState(int slot, int round) {
    return R"({"slot":)" + num(slot) + R"(,"mp":)" + num((round * 7 + slot) % 101) + R"(,"grade":3,"sailors":)" +
           num(400 - round * 10) + R"(,"supply":)" + num(60 - round) +
           R"(,"attack":50,"trick_attack":20,"defence":40,"trick_defence":10,"effects":[)" +
           (slot % 3 == 0 ? R"("FIRE","CHAOS")" : "") + "]}";
}

// The hit text goes into the JSON unescaped, so it must hold no quotes or backslashes. An empty
// one is used for the additional target.
std::string target(int slot, const char* hit) {
    return R"({"slot":)" + num(slot) + R"(,"mp":30,"sailors":250,"supply":40,"effect_mp":10,"effect_sailors":-35,)"
           R"("effect_supply":-2,"hit":")" + hit + R"("})";
}

// Nine ships a side; each round a line-up, an attack on two targets with one additional target
// and every ship's state, and an answering attack.
std::string report() {
    std::string ships, rounds;
    // Maps the index 0 to 17 to a slot: 0 to 8 become 1 to 9 on one side, 9 to 17 become 101 to
    // 109 on the other.
    auto slotOf = [](int i) { return i < 9 ? i + 1 : 101 + (i - 9); };
    for (int i = 0; i < 18; ++i) {
        if (i) ships += ",";
        ships += R"({"slot":)" + num(slotOf(i)) + R"(,"level":20,"attack":50,"defence":40,"sailors":400,)"
                 R"("full_sailors":400,"supply":60,"full_supply":60,"mp":10,"grade":3,"role_ship_id":"rs)" +
                 num(i) + R"(","model":"M_0001","title":"Sloop","caption":"","magic":""})";
    }
    // The count of 30 is checked again in ReportTextIntoTree, so the two must change together.
    for (int r = 1; r <= 30; ++r) {
        // Nine places apart among eighteen means always on opposite sides: round 1 has slot 2
        // against 102, round 10 has 102 against 2.
        const int attacker = slotOf(r % 18), defender = slotOf((r + 9) % 18);
        std::string states;
        // All eighteen states go into the attack, while the answering attack carries two, which
        // makes 20 ship states a round and 600 in the report.
        for (int i = 0; i < 18; ++i) states += (i ? "," : "") + shipState(slotOf(i), r);
        if (r > 1) rounds += ",";
        rounds += R"({"round":)" + num(r) + R"(,"lineup":{"slot":)" + num(attacker) +
                  R"(,"sailors":10,"supply":1,"mp":5,"effects":[{"slot":)" + num(attacker) +
                  R"(,"sailors":10,"supply":1,"mp":5,"label":"SUPPLY"}],"dialogs":[]},)"
                  R"("attack":{"slot":)" + num(attacker) +
                  R"(,"magic":"Broadside","magic_name":"A_011","buff":"","type":"1","targets":[)" +
                  target(defender, "CRIT") + "," + target(slotOf((r + 10) % 18), "HIT") + R"(],"addTargets":[)" +
                  target(attacker, "") + R"(],"ships":[)" + states +
                  R"(],"dialogs":[],"captain":{"magic":"Volley","magic_name":"C_030","talk":"Now"}},)"
                  R"("backs":[{"slot":)" + num(defender) + R"(,"magic":"","buff":"","type":"NORMAL","targets":[)" +
                  target(attacker, "MISS") + R"(],"ships":[)" + shipState(attacker, r) + "," + shipState(defender, r) +
                  R"(],"dialogs":[]}]})";
    }
    return R"({"version":"1","type":"ARENA","scene":"Sea1|Sea1","battle_loss_rate":10,"reportUrl":"",)"
           R"("original":{"left":{"nickname":"Ann","header":"h","peerage":"p","portrait":"","title":""},)"
           R"("right":{"nickname":"Bob","header":"h","peerage":"p","portrait":"","title":""},"ships":[)" +
           ships + R"(]},"dialogs":[{"slot":1,"actor":"Ann","head":"h","talk":"Fire!"}],"battles":[)" + rounds +
           R"(],"result":{"winner":"LEFT","extent":2,"left":{"loss_rate":0.1},"right":{"loss_rate":1},)"
           R"("estimate":{"skill":80,"equip":60,"force":100}}})";
}

// Built at the first call and kept until exit, so both benchmarks read the same bytes and the
// string views taken of it stay valid.
const std::string& text() {
    static const std::string t = report();
    return t;
}

void DecodeReportText(benchmark::State& state) {
    for (auto _ : state) {
        rt::Value decoded = rt::JSON::parse(std::string_view(text()));
        benchmark::DoNotOptimize(decoded);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text().size()));
}
BENCHMARK(DecodeReportText)->Unit(benchmark::kMicrosecond);

// Includes the same decoding that DecodeReportText measures alone, so a ratio of 4 means that
// building the tree takes three times as long as the decoding.
void ReportTextIntoTree(benchmark::State& state) {
    for (auto _ : state) {
        auto report = game::vo::battle::BattleReportVO::getInstanceByObject(rt::JSON::parse(std::string_view(text())), true);
        benchmark::DoNotOptimize(report);
    }
    // One more tree is built after the timed loop to check that every round arrived; a tree with
    // rounds missing would make the figure look better than it is.
    auto report = game::vo::battle::BattleReportVO::getInstanceByObject(rt::JSON::parse(std::string_view(text())), true);
    if (report->battles->length() != 30) state.SkipWithError("not 30 rounds");
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text().size()));
}
BENCHMARK(ReportTextIntoTree)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchsupport::FigureReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    rt::Singletons::reset();
    // The names must match the registered functions, and their order sets the ratio: the tree's
    // figure comes first and is divided by the decoding's. Without a pair of figures nothing is
    // printed. The budget is only shown, since the exit code is 0 whatever the ratio.
    const auto figures = reporter.both("ReportTextIntoTree", "DecodeReportText");
    if (figures)
        std::printf("report of %zu bytes: text into its tree %.1f us, decoding alone %.1f us: %.2fx (budget 4x)\n",
                    text().size(), figures->first, figures->second, figures->first / figures->second);
    benchsupport::endRun();
    return 0;
}
