// Costs of the runtime's value core on the paths a large JSON reply takes: making and copying
// values, building row objects with about twenty members and reading them back by name,
// and growing lists.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "rt/Array.h"
#include "rt/DynObject.h"
#include "rt/Value.h"
#include "BenchMain.h"

namespace {

using rt::Value;

// Gives field_name_0 up to field_name_(n-1). The callers build the names before their timed loops,
// so formatting and converting the text stays out of the figures.
std::vector<rt::String> memberNames(int n) {
    std::vector<rt::String> names;
    for (int i = 0; i < n; ++i) names.push_back(rt::String::fromUtf8("field_name_" + std::to_string(i)));
    return names;
}

void BM_ValueConstructNumber(benchmark::State& state) {
    double d = 1.0;
    for (auto _ : state) {
        Value v(d);
        benchmark::DoNotOptimize(v);
        // Changes the number on each pass, so the value built is not the same constant every time.
        d += 1;
    }
}
BENCHMARK(BM_ValueConstructNumber);

void BM_ValueConstructString(benchmark::State& state) {
    const rt::String s(u"a member value of modest length");
    for (auto _ : state) {
        Value v(s);
        benchmark::DoNotOptimize(v);
    }
}
BENCHMARK(BM_ValueConstructString);

void BM_ValueCopy(benchmark::State& state) {
    // The benchmark's argument is an index into this list: 0 a number, 1 a string, 2 an object. A
    // new kind needs both an entry here and an Arg below; an Arg past the end would read outside
    // the vector.
    const std::vector<Value> kinds{Value(42.5), Value(rt::String(u"text")), Value(rt::make<rt::DynObject>())};
    // Bound by reference, so the copy in the loop is the one being measured.
    const Value& src = kinds[static_cast<std::size_t>(state.range(0))];
    for (auto _ : state) {
        Value copy(src);
        benchmark::DoNotOptimize(copy);
    }
}
BENCHMARK(BM_ValueCopy)->Arg(0)->Arg(1)->Arg(2)->ArgNames({"kind"});

void BM_DynObjectConstruct(benchmark::State& state) {
    const auto names = memberNames(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // A new object for each pass, so making it, adding the members one by one and releasing it
        // are all in the time.
        auto o = rt::make<rt::DynObject>();
        for (std::size_t i = 0; i < names.size(); ++i) o->set(names[i], static_cast<double>(i));
        benchmark::DoNotOptimize(o);
    }
    // An item is one member set, which lets the runs with 5 and with 20 members be compared per
    // member.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_DynObjectConstruct)->Arg(5)->Arg(20)->ArgNames({"members"});

void BM_DynObjectLookup(benchmark::State& state) {
    const auto names = memberNames(static_cast<int>(state.range(0)));
    rt::DynObject o;
    for (std::size_t i = 0; i < names.size(); ++i) o.set(names[i], static_cast<double>(i));
    std::size_t i = 0;
    for (auto _ : state) {
        Value v = o.get(names[i]);
        benchmark::DoNotOptimize(v);
        // Steps through the names in turn and wraps at the end by comparison, which spares the
        // loop a division. It needs at least one name, as names[i] is read before the check.
        if (++i == names.size()) i = 0;
    }
}
BENCHMARK(BM_DynObjectLookup)->Arg(5)->Arg(20)->ArgNames({"members"});

void BM_DynObjectLookupAbsent(benchmark::State& state) {
    const auto names = memberNames(20);
    rt::DynObject o;
    for (std::size_t i = 0; i < names.size(); ++i) o.set(names[i], static_cast<double>(i));
    // Has 12 characters, as many as field_name_0 to field_name_9, so its length alone does not
    // tell it from the members.
    const rt::String missing(u"not_a_member");
    for (auto _ : state) {
        Value v = o.get(missing);
        benchmark::DoNotOptimize(v);
    }
}
BENCHMARK(BM_DynObjectLookupAbsent);

void BM_ArrayPush(benchmark::State& state) {
    const auto n = state.range(0);
    for (auto _ : state) {
        // Starts empty on each pass with nothing reserved, so the cost of growing is part of the
        // figure.
        rt::Array a;
        for (std::int64_t i = 0; i < n; ++i) a.push(static_cast<double>(i));
        // Handing over the data pointer keeps the compiler from dropping the pushes as unused.
        benchmark::DoNotOptimize(a.items().data());
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_ArrayPush)->Arg(1000)->Arg(100000);

}  // namespace

NAVAL_BENCHMARK_MAIN()
