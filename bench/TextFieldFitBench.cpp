// Cutting a 60-character label to 100 px in a GameTextField, against the same number of bare
// TextField text assignments each followed by a textWidth read (the floor of the fitting pass:
// one initial assignment, 17 growing steps to the overflow, 4 cutting steps).
#include <benchmark/benchmark.h>

#include <string>

#include "game/display/GameTextField.h"
#include "rt/Singletons.h"
#include "rt/TextField.h"
#include "BenchMain.h"

namespace {

const rt::String kLabel = rt::String(std::u16string(60, u'a'));

void BM_GameTextFieldCut(benchmark::State& state) {
    rt::Singletons::reset();
    auto field = rt::make<game::display::GameTextField>();
    field->setWidth(100);
    for (auto _ : state) {
        field->setText(kLabel);
        benchmark::DoNotOptimize(field->showText());
    }
    state.SetItemsProcessed(state.iterations());
    rt::Singletons::reset();
}
BENCHMARK(BM_GameTextFieldCut);

void BM_BareTextFieldAssignments(benchmark::State& state) {
    auto field = rt::make<rt::TextField>();
    field->setWidth(100);
    double sink = 0;
    for (auto _ : state) {
        // The texts the pass assigns: the whole label, its growing prefixes up to the 17 units
        // that overflow, then 16 down to 13 units with the marker.
        field->setText(kLabel);
        sink += field->textWidth();
        for (int i = 1; i <= 17; ++i) {
            field->setText(kLabel.slice(0, i));
            sink += field->textWidth();
        }
        for (int i = 16; i >= 13; --i) {
            field->setText(kLabel.slice(0, i) + u"...");
            sink += field->textWidth();
        }
        benchmark::DoNotOptimize(sink);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BareTextFieldAssignments);

}  // namespace

NAVAL_BENCHMARK_MAIN()
