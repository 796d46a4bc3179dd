// The send text of a 120-character line with 3 emoticons beside assigning the same line to the
// field's text (which lays it out when read); both figures and their ratio are printed
// (budget 1x: sending costs at most the assignment).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "assets/SymbolRegistry.h"
#include "game/module/gameUI/chatnew/rtf/RichTextField.h"
#include "rt/Singletons.h"
#include "rt/TextField.h"
#include "support/SymbolFixture.h"
#include "FigureReporter.h"
#include "BenchMain.h"

namespace {

using game::module::gameUI::chatnew::rtf::RichTextField;

void setUp() {
    rt::Singletons::reset();
    assets::SymbolRegistry::install();
    testsupport::defineSymbols(R"([{"name": "eip{1..25,98,99}", "kind": "MovieClip", "bounds": [0, 0, 24, 24]}])");
}

rt::String line() {
    std::u16string s;
    while (s.size() < 120) s += u"a chat line of words ";
    s.resize(120);
    return rt::String(s.data(), s.size());
}

void SendContent(benchmark::State& state) {
    setUp();
    auto field = rt::make<RichTextField>();
    field->setSize(400, 200);
    field->append(line(), {{u"eip5", 10}, {u"eip12", 60}, {u"eip25", 119}});
    for (auto _ : state) benchmark::DoNotOptimize(field->sendContent());
}
BENCHMARK(SendContent);

void AssignText(benchmark::State& state) {
    setUp();
    auto field = rt::make<RichTextField>();
    field->setSize(400, 200);
    const auto text = line();
    for (auto _ : state) {
        field->textfield()->setText(text);
        benchmark::DoNotOptimize(field->textfield()->textHeight());
    }
}
BENCHMARK(AssignText);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchsupport::FigureReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    rt::Singletons::reset();
    const auto figures = reporter.both("SendContent", "AssignText");
    if (figures)
        std::printf("sendContent %.2f us, text assignment %.2f us: %.2fx (budget 1x)\n", figures->first * 1e-3,
                    figures->second * 1e-3, figures->first / figures->second);
    benchsupport::endRun();
    return 0;
}
