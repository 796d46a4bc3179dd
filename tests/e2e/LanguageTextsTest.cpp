// The bundled language tables against the client that reads them: every text id the code names
// by a literal and every id attribute of the bundled layouts is in every bundled table (one
// failure per missing id, naming where it is named); every text of a table reaches the client as
// the file writes it, the spaces at its ends included; and after an app start the chat shows its
// start-up notice with the home page, and no "error id" line.
//
// The static tables and the scripted replies carry their texts as plain text: none of their
// fields is looked up in the language table, so they name no text id to check here.
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "e2e/BundledClient.h"
#include "game/common/CommonNew.h"
#include "game/common/interfaces/IConfig.h"
#include "game/module/gameUI/chatnew/ChatItem.h"
#include "game/module/gameUI/chatnew/ChatNew.h"
#include "game/module/gameUI/chatnew/rtf/RichTextField.h"
#include "rt/DisplayObjectContainer.h"
#include "rt/Sprite.h"
#include "rt/String.h"
#include "support/LocalServer.h"
#include "support/SourceDir.h"
#include "support/SymbolFixture.h"

namespace {

namespace fs = std::filesystem;
using testsupport::LocalServer;

// Where an id is named: "src/game/common/AppManager.cpp:416" or "AutoTrade.xml
// autoTradeRoute/staticText@textID".
using Uses = std::map<std::string, std::vector<std::string>>;

// Six- to eight-digit literals of the code that are not text ids: colours and fixed codes.
struct NotAnId {
    const char* value;
    const char* what;
};
const NotAnId kNotIds[] = {
    {"000000", "black (a rarity's colour, the spirit timer's)"},
    {"383838", "dark grey (guild titles, the ship detail's figures)"},
    {"437897", "an inn event line's blue"},
    {"606060", "the guild award line's grey"},
    {"708499", "the common skills' colour"},
    {"0000000", "an order number's padding"},
    {"0000001", "a bank's item id"},
};

// Every u"<6 to 8 digits>" literal of the client's code outside comment lines, with its places;
// the literals of kNotIds are left out, and seen records which of them the scan met.
Uses codeIds(std::set<std::string>& seen) {
    const fs::path src = testsupport::sourceDir() / "src";
    std::vector<fs::path> files;
    for (const auto& e : fs::recursive_directory_iterator(src))
        if (e.is_regular_file() && (e.path().extension() == ".cpp" || e.path().extension() == ".h"))
            files.push_back(e.path());
    std::sort(files.begin(), files.end());
    const std::regex literal(R"re(\bu"([0-9]{6,8})")re");
    Uses out;
    for (const fs::path& file : files) {
        const std::string rel = fs::relative(file, src).generic_string();
        std::ifstream in(file);
        int number = 0;
        for (std::string line; std::getline(in, line);) {
            ++number;
            const auto code = line.find_first_not_of(" \t");
            if (code == std::string::npos || line.compare(code, 2, "//") == 0 || line.compare(code, 1, "*") == 0)
                continue;
            for (std::sregex_iterator m(line.begin(), line.end(), literal), end; m != end; ++m) {
                const std::string value = (*m)[1].str();
                const auto skip = std::find_if(std::begin(kNotIds), std::end(kNotIds),
                                               [&](const NotAnId& n) { return value == n.value; });
                if (skip != std::end(kNotIds)) {
                    seen.insert(value);
                    continue;
                }
                out[value].push_back("src/" + rel + ":" + std::to_string(number));
            }
        }
    }
    return out;
}

// The layout attributes that hold a text id: a fixed text's text and tip, a button's label, a
// building's name (the guide's documents and the movie lines are layouts too).
bool holdsTextId(const std::string& attribute) {
    return attribute == "textID" || attribute == "labelID" || attribute == "toolTipID" || attribute == "buildingTipID";
}

void layoutIdsIn(const pugi::xml_node& node, const std::string& file, Uses& out) {
    for (const auto& a : node.attributes())
        if (holdsTextId(a.name()) && *a.value()) out[a.value()].push_back(file + " " + node.path().substr(1) + "@" + a.name());
    for (const auto& child : node.children()) layoutIdsIn(child, file, out);
}

Uses layoutIds() {
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(testsupport::bundledContent() / "assets/xml/UIConfigs"))
        if (e.path().extension() == ".xml") files.push_back(e.path());
    std::sort(files.begin(), files.end());
    Uses out;
    for (const fs::path& file : files) {
        pugi::xml_document doc;
        const auto read = doc.load_file(file.c_str());
        EXPECT_TRUE(read) << file << ": " << read.description();
        layoutIdsIn(doc.document_element(), file.filename().string(), out);
    }
    return out;
}

// The bundled language tables: the language code and its file, by code.
std::map<std::string, fs::path> languageTables() {
    std::map<std::string, fs::path> out;
    for (const std::string& language : testsupport::bundledLanguages())
        out[language] = testsupport::bundledContent() / "assets/language" / language / "xml/Language.xml";
    return out;
}

// A table's texts by id exactly as the file writes them: every character of an item's text and
// CDATA, spaces included (the first item of a repeated id).
std::map<std::string, std::string> writtenTexts(const fs::path& table) {
    pugi::xml_document doc;
    const auto read = doc.load_file(table.c_str(), pugi::parse_default | pugi::parse_ws_pcdata);
    EXPECT_TRUE(read) << table << ": " << read.description();
    std::map<std::string, std::string> out;
    for (const auto& item : doc.document_element().children("item")) {
        std::string text;
        for (const auto& part : item.children())
            if (part.type() == pugi::node_pcdata || part.type() == pugi::node_cdata) text += part.value();
        out.try_emplace(item.attribute("id").value(), text);
    }
    return out;
}

class LanguageTextsTest : public BundledClientFixture {};

TEST_F(LanguageTextsTest, EveryTextIdOfTheCodeAndTheLayoutsIsInEveryTable) {
    std::set<std::string> notIdsSeen;
    const Uses code = codeIds(notIdsSeen), layouts = layoutIds();
    // The scans find what they look for: a call's id, an id in a code table, a layout's label.
    ASSERT_TRUE(code.count("200898")) << "AppManager::startupNotifyApp's notice";
    ASSERT_TRUE(code.count("710035")) << "ItemBasicVO's rarity texts";
    ASSERT_TRUE(layouts.count("200502")) << "the route window's fixed text";
    for (const NotAnId& n : kNotIds)
        EXPECT_TRUE(notIdsSeen.count(n.value)) << n.value << " (" << n.what << ") is gone from the code: drop its row";
    Uses named = code;
    for (const auto& [id, where] : layouts) named[id].insert(named[id].end(), where.begin(), where.end());

    const auto tables = languageTables();
    std::vector<std::string> languages;
    for (const auto& t : tables) languages.push_back(t.first);
    ASSERT_EQ(languages, (std::vector<std::string>{"en", "zh_cn"})) << "the languages LanguageTableTest reads";
    for (const auto& [language, file] : tables) {
        const auto texts = writtenTexts(file);
        ASSERT_GT(texts.size(), 1000u) << language;
        for (const auto& [id, where] : named) {
            const auto found = texts.find(id);
            if (found != texts.end() && !found->second.empty()) continue;
            std::string places;
            for (const std::string& w : where) places += (places.empty() ? "" : ", ") + w;
            ADD_FAILURE() << language << " has no text for id " << id << ", named at " << places;
        }
    }
}

// Each bundled table through the client started in its language: what the client's lookup gives
// for every id is the file's text ("[br]" a line break), so a text ending in a space before a
// value ("Market refresh in ") keeps it.
class LanguageTableTest : public BundledClientFixture, public ::testing::WithParamInterface<const char*> {};

TEST_P(LanguageTableTest, EveryTextReachesTheClientAsTheTableWritesIt) {
    const std::string language = GetParam();
    const auto tables = languageTables();
    ASSERT_TRUE(tables.count(language));
    LocalServer server(bundledServer());
    auto client = start(server, [&](client::Settings& s) { s.language = language; });
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    const auto config = game::common::CommonNew::config();
    ASSERT_TRUE(config);
    std::size_t edged = 0;
    for (const auto& [id, written] : writtenTexts(tables.at(language))) {
        if (written.empty()) continue;
        std::string expected = written;
        for (std::size_t at = expected.find("[br]"); at != std::string::npos; at = expected.find("[br]", at + 1))
            expected.replace(at, 4, "\n");
        EXPECT_EQ(config->getLanguage(rt::String::fromUtf8(id)).toUtf8(), expected) << "text id " << id;
        edged += written.front() == ' ' || written.back() == ' ';
    }
    EXPECT_GT(edged, 0u) << "the table has texts with spaces at their ends";
    EXPECT_EQ(config->getLanguage(u"1500125").toUtf8().back(), ' ') << "the exchange's refresh line";
}

// Every bundled table (the first test checks that these are all).
INSTANTIATE_TEST_SUITE_P(Bundled, LanguageTableTest, ::testing::Values("en", "zh_cn"));

// What the chat shows after an app start: the start-up notice with the region's home page, and
// no line of a missing text.
TEST_F(LanguageTextsTest, TheChatAfterAnAppStartShowsTheStartUpNoticeAndNoMissingText) {
    using game::module::gameUI::chatnew::ChatItem;
    using game::module::gameUI::chatnew::ChatNew;
    LocalServer server(bundledServer());
    auto client = start(server);
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    const auto shown = [] {
        // The chat window's lines and the app build's lines under its bar.
        std::vector<std::string> lines;
        const auto chat = ChatNew::getInstance();
        for (const rt::Sprite* box : {chat->msgContainer().get(), chat->appChatCentent().get()})
            for (std::int32_t i = 0; box && i < box->numChildren(); ++i)
                if (const auto item = rt::as<ChatItem>(box->getChildAt(i))) {
                    std::string line;
                    for (const auto* part : {&item->mChannel, &item->mName, &item->mBody})
                        if (*part) line += (*part)->text().toUtf8();
                    lines.push_back(line);
                }
        return lines;
    };
    const std::string home = server.platformUrl();
    const bool noticed = settle([&] {
        const auto lines = shown();
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(home) != std::string::npos; });
    });
    std::string all;
    for (const std::string& line : shown()) {
        EXPECT_EQ(line.find("error id"), std::string::npos) << line;
        all += "\n  " + line;
    }
    EXPECT_TRUE(noticed) << "the start-up notice names the home page " << home << "; the chat shows:" << all;
}

}  // namespace
