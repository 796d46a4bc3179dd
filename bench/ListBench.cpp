// Lists are rebuilt on every data change: setting a 200-value map on a 20 x 10 list with a
// minimal renderer, against making and adding 200 bare Sprites. The target is a ratio of at most
// 3 (BM_ListSetData / BM_BareSprites, per iteration).
#include <benchmark/benchmark.h>

#include "game/components/velmarComponents/List.h"
#include "game/components/velmarComponents/abstract/ItemRendererBase.h"
#include "game/utils/HashData.h"
#include "game/utils/HashMap.h"
#include "rt/EventLoop.h"
#include "rt/Singletons.h"
#include "rt/Sprite.h"
#include "BenchMain.h"

namespace listbench {

// A renderer that only stands there.
class Minimal : public game::components::velmarComponents::abstract::ItemRendererBase {
    RT_CLASS(Minimal, game::components::velmarComponents::abstract::ItemRendererBase)
};
RT_DEFINE_CLASS(Minimal, "listbench.Minimal") { c.constructible(); }

}  // namespace listbench

namespace {

struct Fresh {
    Fresh() {
        rt::Singletons::reset();
        rt::EventLoop::installManual();
    }
    ~Fresh() { rt::Singletons::reset(); }
};

rt::Ref<game::utils::HashMap> values(int n) {
    auto map = rt::make<game::utils::HashMap>();
    for (int i = 0; i < n; ++i) map->add(rt::Ref<rt::Object>(rt::make<game::utils::HashData>(rt::Value(i))));
    return map;
}

void BM_ListSetData(benchmark::State& state) {
    Fresh fresh;
    auto map = values(200);
    auto list = rt::make<game::components::velmarComponents::List>(20, 10, &listbench::Minimal::staticClassInfo(), 2, 2);
    for (auto _ : state) {
        list->setData(map);
        benchmark::DoNotOptimize(list->numChildren());
    }
    state.SetItemsProcessed(state.iterations() * 200);
}
BENCHMARK(BM_ListSetData);

void BM_BareSprites(benchmark::State& state) {
    Fresh fresh;
    auto parent = rt::make<rt::Sprite>();
    for (auto _ : state) {
        parent->removeChildren();
        for (int i = 0; i < 200; ++i) parent->addChild(rt::make<rt::Sprite>());
        benchmark::DoNotOptimize(parent->numChildren());
    }
    state.SetItemsProcessed(state.iterations() * 200);
}
BENCHMARK(BM_BareSprites);

}  // namespace

NAVAL_BENCHMARK_MAIN()
