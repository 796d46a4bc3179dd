#include "support/LargeStaticData.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace testsupport {

namespace {

constexpr std::int64_t kKeyStep = 1'000'000;

bool isKeyName(std::string_view n) { return n == "id" || (n.size() > 3 && n.substr(n.size() - 3) == "_id"); }

// The members of an object by index: under C++20 two of rapidjson's member iterators compare
// ambiguously (clang warns), so no loop compares them.
template <class Fn>
void eachMember(rapidjson::Value& object, Fn fn) {
    for (rapidjson::SizeType i = 0; i < object.MemberCount(); ++i)
        if (fn(object.MemberBegin()[i])) return;
}

// The arrays of rows in a table: the table itself, or the arrays directly under its top object.
std::vector<rapidjson::Value*> rowArrays(rapidjson::Value& table) {
    std::vector<rapidjson::Value*> out;
    if (table.IsArray()) out.push_back(&table);
    if (table.IsObject())
        eachMember(table, [&](rapidjson::Value::Member& m) {
            if (m.value.IsArray()) out.push_back(&m.value);
            return false;
        });
    return out;
}

// Appends copies 1 .. times-1 of the array's original rows, each key moved by copy * kKeyStep.
void grow(rapidjson::Value& rows, std::size_t times, rapidjson::Document::AllocatorType& a) {
    const rapidjson::SizeType original = rows.Size();
    rows.Reserve(static_cast<rapidjson::SizeType>(original * times), a);
    for (std::size_t copy = 1; copy < times; ++copy) {
        for (rapidjson::SizeType i = 0; i < original; ++i) {
            rapidjson::Value row(rows[i], a);
            if (row.IsObject())
                eachMember(row, [&](rapidjson::Value::Member& m) {
                    if (!isKeyName(m.name.GetString()) || !m.value.IsInt64()) return false;
                    m.value.SetInt64(m.value.GetInt64() + static_cast<std::int64_t>(copy) * kKeyStep);
                    return true;
                });
            rows.PushBack(row, a);
        }
    }
}

struct Table {
    fs::path path;
    std::string original;
};

}  // namespace

LargeStaticData growStaticTables(const fs::path& contentDir, std::size_t minRows, std::size_t minBytes) {
    std::vector<Table> tables;
    std::size_t rows = 0;
    for (const auto& e : fs::directory_iterator(contentDir / "static")) {
        if (e.path().extension() != ".json") continue;
        tables.push_back({e.path(), readFileBytes(e.path())});
        rapidjson::Document d;
        d.Parse(tables.back().original.data(), tables.back().original.size());
        if (d.HasParseError()) throw std::runtime_error("not JSON: " + e.path().string());
        for (auto* r : rowArrays(d)) rows += r->Size();
    }
    std::sort(tables.begin(), tables.end(), [](const Table& x, const Table& y) { return x.path < y.path; });
    if (rows == 0) throw std::runtime_error("no rows under " + (contentDir / "static").string());

    std::size_t times = std::max<std::size_t>(1, (minRows + rows - 1) / rows);
    for (;;) {
        LargeStaticData made;
        std::vector<std::string> texts;
        for (const Table& t : tables) {
            rapidjson::Document d;
            d.Parse(t.original.data(), t.original.size());
            for (auto* r : rowArrays(d)) {
                grow(*r, times, d.GetAllocator());
                made.rows += r->Size();
            }
            rapidjson::StringBuffer out;
            rapidjson::Writer<rapidjson::StringBuffer> w(out);
            d.Accept(w);
            texts.emplace_back(out.GetString(), out.GetSize());
            made.bytes += out.GetSize();
        }
        if (made.bytes >= minBytes || made.rows == 0) {
            for (std::size_t i = 0; i < tables.size(); ++i) writeFileBytes(tables[i].path, texts[i]);
            return made;
        }
        // Compact text is smaller than the bundled tables' layout: grow by the bytes still missing.
        times = times * minBytes / std::max<std::size_t>(made.bytes, 1) + 1;
    }
}

}  // namespace testsupport
