// Reading a ZIP archive of JSON tables (a few MB, made here) through ZipReader, and the same
// tables as GZIP members through GZIPBytesEncoder, against raw zlib inflate of the same entries
// into buffers of the known size. The ratio benchmarks report reader time / raw inflate time.
#include <benchmark/benchmark.h>
#include <zlib.h>

#include <chrono>
#include <string>
#include <vector>

#include "game/utils/gzip/GZIPBytesEncoder.h"
#include "game/utils/zip/ZipReader.h"
#include "game/utils/zip/ZipTestWriter.h"
#include "rt/ByteArray.h"
#include "BenchMain.h"

namespace {

// Holds the same 40 tables in three packed forms. The vectors run in parallel: index i of names,
// deflated, gzipped and sizes is one table, so a new table must be pushed to each of them.
struct Fixture {
    std::string archive;
    std::vector<std::string> names;
    std::vector<std::string> deflated;  // the entries' raw DEFLATE streams
    std::vector<rt::Ref<rt::ByteArray>> gzipped;  // the entries as GZIP members
    std::vector<std::size_t> sizes;
    // Uncompressed bytes of the whole set, the base for the throughput figures.
    std::size_t totalSize = 0;

    Fixture() {
        std::vector<ziptest::Entry> entries;
        for (int t = 0; t < 40; ++t) {
            std::string json = "[";
            for (int r = 0; r < 1200; ++r) {
                if (r) json += ",";
                // Ids stay distinct across tables because a table has fewer than 10000 rows: table
                // 3, row 5 gets 30005. The price wraps at 9999, so row 271 gives 10027 % 9999 =
                // 28.
                json += "{\"id\":" + std::to_string(t * 10000 + r) + ",\"name\":\"道具" + std::to_string(r) +
                        "\",\"price\":" + std::to_string((r * 37) % 9999) + ",\"desc\":\"item of table " +
                        std::to_string(t) + "\",\"type\":" + std::to_string(r % 7) + "}";
            }
            json += "]";
            entries.push_back({"table" + std::to_string(t) + ".gz", json, 8, ""});
            names.push_back(entries.back().name);
            auto b = rt::ByteArray::fromBytes(json);
            // Compresses b in place, so the view taken next is the packed stream and the plain
            // size has to come from json.
            b->deflate();
            deflated.emplace_back(b->view());
            sizes.push_back(json.size());
            gzipped.push_back(
                rt::make<game::utils::gzip::GZIPBytesEncoder>()->compressToByteArray(rt::ByteArray::fromBytes(json)));
            totalSize += json.size();
        }
        archive = ziptest::zipBytes(entries);
    }
};

const Fixture& fixture() {
    // Built on the first call and shared by every benchmark after that. Callers fetch it before
    // their timing loop, which keeps the building out of the measured time.
    static Fixture f;
    return f;
}

void readAllThroughZipReader(const Fixture& f) {
    // The reader is made anew on each pass, so opening the archive counts as reader time along
    // with unpacking the entries.
    auto zip = rt::make<game::utils::zip::ZipReader>(rt::ByteArray::fromBytes(f.archive));
    for (const std::string& n : f.names)
        benchmark::DoNotOptimize(zip->getFile(rt::String::fromUtf8(n))->length());
}

void readAllThroughGzip(const Fixture& f) {
    auto encoder = rt::make<game::utils::gzip::GZIPBytesEncoder>();
    for (const auto& member : f.gzipped) {
        // The same byte arrays are read again in every iteration, so each one is rewound before it
        // is decompressed.
        member->setPosition(0);
        benchmark::DoNotOptimize(encoder->uncompressToByteArray(member)->length());
    }
}

void inflateAllRaw(const Fixture& f) {
    std::vector<unsigned char> out;
    for (std::size_t i = 0; i < f.deflated.size(); ++i) {
        // One buffer serves all entries, sized to the exact output so that a single inflate call
        // can finish the stream.
        out.resize(f.sizes[i]);
        z_stream zs{};
        // Negative window bits tell zlib to expect raw DEFLATE with no header or checksum, here
        // with a 32 KB window.
        inflateInit2(&zs, -15);
        zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(f.deflated[i].data()));
        zs.avail_in = static_cast<uInt>(f.deflated[i].size());
        zs.next_out = out.data();
        zs.avail_out = static_cast<uInt>(out.size());
        benchmark::DoNotOptimize(inflate(&zs, Z_FINISH));
        inflateEnd(&zs);
        // Makes the compiler treat the bytes written to out as used, so the work is not optimized
        // away.
        benchmark::ClobberMemory();
    }
}

void BM_ZipReaderAllEntries(benchmark::State& state) {
    const Fixture& f = fixture();
    for (auto _ : state) readAllThroughZipReader(f);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * f.totalSize));
    state.counters["MB"] = static_cast<double>(f.totalSize) / (1 << 20);
}

void BM_RawInflateAllEntries(benchmark::State& state) {
    const Fixture& f = fixture();
    for (auto _ : state) inflateAllRaw(f);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * f.totalSize));
}

// Times read(f) against raw inflate of the same entries, alternating, and reports the ratio.
template <void (*read)(const Fixture&)>
void readerVsRaw(benchmark::State& state) {
    const Fixture& f = fixture();
    using Clock = std::chrono::steady_clock;
    Clock::duration reader{}, raw{};
    // Each iteration runs both sides, so the time the benchmark itself prints is their sum; the
    // comparison is in the counter.
    for (auto _ : state) {
        auto t0 = Clock::now();
        read(f);
        auto t1 = Clock::now();
        inflateAllRaw(f);
        auto t2 = Clock::now();
        reader += t1 - t0;
        raw += t2 - t1;
    }
    // A ratio of the summed times, not a mean of ratios: 30 ms against 20 ms gives 1.5. A zero raw
    // time gives 0 instead of a division by zero.
    state.counters["reader/raw"] = raw.count() ? static_cast<double>(reader.count()) / raw.count() : 0;
}

void BM_ZipReaderVsRawRatio(benchmark::State& state) { readerVsRaw<readAllThroughZipReader>(state); }
void BM_GzipVsRawRatio(benchmark::State& state) { readerVsRaw<readAllThroughGzip>(state); }

BENCHMARK(BM_ZipReaderAllEntries)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawInflateAllEntries)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZipReaderVsRawRatio)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GzipVsRawRatio)->Unit(benchmark::kMillisecond);

}  // namespace

NAVAL_BENCHMARK_MAIN()
