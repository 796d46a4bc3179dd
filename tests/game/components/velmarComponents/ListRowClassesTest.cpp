// A list makes its rows from the class it is given, by the class table: a row class that cannot
// be made by the table gives a list with no rows at all, which no compiler notices. Every row
// class the client's code hands over by its class info must be one the table can make.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "game/components/velmarComponents/abstract/ItemRendererBase.h"
#include "rt/Reflection.h"
#include "support/SourceDir.h"
#include "support/TempDir.h"

namespace {

using game::components::velmarComponents::abstract::ItemRendererBase;

// The short names of the client's code written as Name::staticClassInfo(), with the first file
// that names each.
std::map<std::string, std::string> namedByClassInfo() {
    namespace fs = std::filesystem;
    static const std::string use = "::staticClassInfo()";
    const auto isName = [](char ch) { return std::isalnum(static_cast<unsigned char>(ch)) || ch == '_'; };
    std::map<std::string, std::string> named;
    const fs::path src = testsupport::sourceDir() / "src";
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        const auto ext = entry.path().extension();
        if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
        const std::string text = testsupport::readFileBytes(entry.path());
        for (auto at = text.find(use); at != std::string::npos; at = text.find(use, at + use.size())) {
            std::size_t begin = at;
            while (begin > 0 && isName(text[begin - 1])) --begin;
            if (begin < at) named.emplace(text.substr(begin, at - begin), fs::relative(entry.path(), src).string());
        }
    }
    return named;
}

TEST(ListRowClasses, EveryRowClassTheCodeNamesCanBeMadeByTheTable) {
    const rt::ClassInfo& row = ItemRendererBase::staticClassInfo();
    std::map<std::string, std::vector<const rt::ClassInfo*>> rows;  // short name -> row classes
    for (const auto* c : rt::ClassRegistry::all())
        if (c->isA(row) && c->name().startsWith(u"game.")) rows[c->shortName().toUtf8()].push_back(c);
    ASSERT_FALSE(rows.empty()) << "no row class is registered";

    const auto named = namedByClassInfo();
    // The scan finds a list's own row class, one a kind-row helper takes, one a mailbox tab's
    // builder takes and one a monitor tab's constructor takes.
    for (const char* known : {"VipTipItem", "ItemRaido", "MailRenderer", "NetItem"})
        EXPECT_TRUE(named.count(known) && rows.count(known)) << known << ": the scan misses it";

    for (const auto& [name, file] : named) {
        auto found = rows.find(name);
        if (found == rows.end()) continue;
        for (const rt::ClassInfo* c : found->second) {
            // What a made row is, the class hierarchy test checks for every class the table makes.
            if (!c->constructible())
                ADD_FAILURE() << c->name().toUtf8() << " (named in " << file
                              << ") cannot be made by the class table: a list of it shows no rows";
        }
    }
}

}  // namespace
