// The bundled layouts' column heads stand over their own columns: for each list with heads, the
// head (a fixed text by its text id, or a part placed by name) starts inside the column of the
// row it names, the list's place counted, so a head cannot drift over a neighbour's figures. The
// trade information's cargo strip is the head row of its price columns: goods k of the strip (a
// cell 56 on from the one before) stands over price k of a harbour row (56 apart from x 120 of
// the row). A value's caption on its row is the nearest part before the value on that line.
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "support/SourceDir.h"

namespace {

// A placed part: its x and, where the layout gives it, its width.
struct Box {
    double x = 0, width = 0;
};

std::optional<double> number(const std::string& json, const char* key) {
    std::smatch m;
    if (!std::regex_search(json, m, std::regex(std::string("\"") + key + "\"\\s*:\\s*(-?[0-9.]+)"))) return std::nullopt;
    return std::stod(m[1].str());
}

Box boxOf(const pugi::xml_node& node) {
    const std::string json = node.attribute("property").as_string();
    return {number(json, "x").value_or(0), number(json, "width").value_or(0)};
}

double yOf(const pugi::xml_node& node) { return number(node.attribute("property").as_string(), "y").value_or(0); }

pugi::xml_node element(const pugi::xml_document& doc, const std::string& path) {
    return doc.document_element().first_element_by_path(path.c_str());
}

// The element of `parent` a head or column is: a child named by its `name` attribute, a fixed
// text by its text id ("#id"), or a child element of that tag.
pugi::xml_node part(const pugi::xml_node& parent, const std::string& key) {
    for (const auto& child : parent.children()) {
        if (key[0] == '#' ? std::string(child.attribute("textID").as_string()) == key.substr(1)
                          : std::string(child.attribute("name").as_string()) == key || child.name() == key)
            return child;
    }
    return {};
}

struct Heads {
    const char* document;                            // under content/assets/xml/UIConfigs/
    const char* tab;                                 // the element holding the heads and the list
    const char* list;                                // the list's element in the tab
    const char* row;                                 // the row's element
    std::vector<std::pair<std::string, std::string>> heads;  // head -> the row's column it heads
};

TEST(ColumnHeadsContentTest, EachHeadStartsInsideItsColumn) {
    const std::vector<Heads> tables = {
        {"Arena.xml", "personalRanking", "list", "rankingItem",
         {{"#810402", "rankNumText"}, {"#810404", "userName"}, {"levelText", "roleLevelText"},
          {"reputationText", "reputationText"}, {"militaryText", "militaryText"}, {"coinsText", "coinsText"},
          {"#110805", "guildText"}}},
        {"Arena.xml", "arenaTab", "list", "arenaItem",
         {{"#810402", "rankNumText"}, {"#810404", "userName"}, {"#050437", "levelText"}, {"#710087", "waitText"}}},
        {"Governor.xml", "investTab", "list", "investItem",
         {{"#810402", "rankText"}, {"#810404", "nicknameText"}, {"#200917", "coinsText"}, {"#200916", "equityText"}}},
        {"Governor.xml", "harborArenaTab", "rankList", "harborArenaRankItem",
         {{"#810402", "rankText"}, {"#810404", "nicknameText"}, {"#050437", "levelText"}, {"#200916", "equityText"}}},
        {"Governor.xml", "peeragesTab", "list", "reportItem", {{"#209910", "militaryText"}, {"#201213", "reputationText"}}},
        {"Guild.xml", "guildList", "list", "guildItem",
         {{"#200090", "guildName"}, {"#110824", "guildLevelText"}, {"#200078", "guildLeader"}, {"#200068", "guildNumText"}}},
        {"Guild.xml", "guildPlayerList", "list", "playerItem",
         {{"#810404", "guildName"}, {"#190204", "guildTitleText"}, {"#110824", "guildLevelText"},
          {"#3000065", "guildDonationsText"}, {"#3000071", "guildScoreText"}, {"#200092", "guildOffice"}}},
        {"Story.xml", "storyRaiderInfoPanel", "list", "storyRaiderItem", {{"#810404", "nameText"}, {"#050437", "forceText"}}},
        {"Guild.xml", "GuildRequestPlayerList", "list", "requestPlayerItem",
         {{"#810404", "guildName"}, {"#110824", "guildLevelText"}, {"#200094", "guildTimeText"}}},
        {"Navigate.xml", "navigateOperationRecordsInfo/navigateExchangeRecordsInfo", "list",
         "navigateOperationRecordsInfo/navigateExchangeRecordsInfo/exchangeRecordItem",
         {{"#209922", "purchaseHarborText"}, {"#209923", "sellHarborText"}, {"#1500103", "commoditiesText"},
          {"#209924", "profitText"}}},
        {"Navigate.xml", "navigateOperationRecordsInfo/navigateInvestRecordsInfo", "list",
         "navigateOperationRecordsInfo/navigateInvestRecordsInfo/investRecordItem",
         {{"#0020155", "harborNameText"}, {"#110802", "investEquityText"}, {"#201004", "challengeEquityText"},
          {"#209920", "totalText"}}},
    };
    for (const auto& t : tables) {
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_file((testsupport::bundledContent() / "assets/xml/UIConfigs" / t.document).c_str())) << t.document;
        const auto tab = element(doc, t.tab), row = element(doc, t.row);
        ASSERT_TRUE(tab && row) << t.document << " " << t.tab << " " << t.row;
        const auto list = part(tab, t.list);
        ASSERT_TRUE(list) << t.tab << " " << t.list;
        const double listX = boxOf(list).x;
        for (const auto& [headKey, columnKey] : t.heads) {
            SCOPED_TRACE(std::string(t.tab) + ": " + headKey + " over " + columnKey);
            const auto head = part(tab, headKey), column = part(row, columnKey);
            ASSERT_TRUE(head && column);
            const Box h = boxOf(head), c = boxOf(column);
            ASSERT_GT(c.width, 0) << "a column gives its width";
            EXPECT_GE(h.x, listX + c.x - 2);
            EXPECT_LT(h.x, listX + c.x + c.width / 2);
        }
    }
}

TEST(ColumnHeadsContentTest, TheCargoStripStandsOverThePriceColumns) {
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file((testsupport::bundledContent() / "assets/xml/UIConfigs/Exchange.xml").c_str()));
    const auto tab = element(doc, "exchangeInformationTab");
    ASSERT_TRUE(tab);
    const double strip = boxOf(part(tab, "shipList")).x, rows = boxOf(part(tab, "harborList")).x;
    // A cell is its background's width (skin.bg.Bg50X50, 52) plus the list's column gap, 4: the
    // prices' step.
    constexpr double cell = 52, step = 56, firstPrice = 120, priceWidth = 30;
    for (int k = 0; k < 9; ++k) {
        const double cellLeft = strip + step * k, price = rows + firstPrice + step * k;
        EXPECT_GE(price, cellLeft) << "goods " << k;
        EXPECT_LE(price + priceWidth, cellLeft + cell) << "goods " << k;
    }
}

TEST(ColumnHeadsContentTest, EachRowCaptionIsTheNearestPartBeforeItsValue) {
    struct Captions {
        const char* document;
        const char* tab;
        std::vector<std::pair<std::string, std::string>> rows;  // caption -> the value it names
    };
    const std::vector<Captions> tables = {
        {"Governor.xml", "promotionPeerageTab",
         {{"#201206", "NTopText"}, {"#201207", "NShipText"}, {"#201208", "NPartnerText"}, {"#201209", "NRouteNumText"},
          {"#201206", "PTopText"}, {"#201207", "PShipText"}, {"#201208", "PPartnerText"}, {"#201209", "PRouteNumText"}}},
        {"Guild.xml", "guildSkillList", {{"#3000065", "guildSkillExpText"}}},
        {"Fleet.xml", "enhance", {{"#201325", "enhanceText"}}},
        {"Fleet.xml", "spiritTab",
         {{"#1400385", "spiritLevelText"}, {"#1400400", "shipSpiritValueText"}, {"#1500204", "addValueText"}}},
        {"Shipyard.xml", "shipDetailTab",
         {{"#110824", "levelText"}, {"#201325", "tejiText"}, {"#380208", "maxSailorText"}, {"#380211", "maxAltText"},
          {"#380209", "maxSupplyText"}, {"#380210", "maxCargoText"}}},
        {"Shipyard.xml", "shipDetail",
         {{"#200208", "levelText"}, {"#380097", "tejiText"}, {"#380208", "maxSailorText"}, {"#380211", "maxAltText"},
          {"#380209", "maxSupplyText"}, {"#380210", "maxCargoText"}}},
        {"Shipyard.xml", "shipSkillSprite",
         {{"#710042", "attackText"}, {"#710043", "defendText"}, {"#1400324", "speedText"}, {"#1400321", "supplyText"},
          {"#1400320", "sailorText"}}},
        {"Shipyard.xml", "shipCreateTab", {{"#1400321", "supplyText"}, {"#1400328", "weightText"}}},
        {"Governor.xml", "investTab", {{"#200910", "developmentalText"}, {"#1500305", "cdText"}}},
        {"Governor.xml", "harborArenaTab", {{"#1500305", "cdText"}}},
        {"Exchange.xml", "exchangeTab", {{"#1500108", "_limitNum"}}},
        {"Partners.xml", "trainingTab/trainPotentialPanel", {{"#610129", "numText"}}},
        {"GameUI.xml", "guildBattle/guildBattleInfoPanel", {{"#3000180", "applyTimeText"}, {"#3000181", "startTimeText"}}},
        {"Kuafu.xml", "uesrinfopanel", {{"#110825", "serverText"}}},
        {"Kuafu.xml", "billboard", {{"#3000024", "scoreTxt"}}},
    };
    for (const auto& t : tables) {
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_file((testsupport::bundledContent() / "assets/xml/UIConfigs" / t.document).c_str())) << t.document;
        const auto tab = element(doc, t.tab);
        ASSERT_TRUE(tab) << t.document << " " << t.tab;
        for (const auto& [captionKey, valueKey] : t.rows) {
            SCOPED_TRACE(std::string(t.tab) + ": " + captionKey + " before " + valueKey);
            const auto value = part(tab, valueKey);
            ASSERT_TRUE(value);
            const double x = boxOf(value).x, y = yOf(value);
            // The caption of a value is the text or part whose left edge is the closest before the
            // value's on the value's line.
            pugi::xml_node nearest;
            for (const auto& child : tab.children()) {
                if (child == value || !child.attribute("property") || yOf(child) != y) continue;
                const double cx = boxOf(child).x;
                if (cx < x && (!nearest || cx > boxOf(nearest).x)) nearest = child;
            }
            ASSERT_TRUE(nearest) << "no caption before the value";
            const std::string id = captionKey.substr(1);
            EXPECT_EQ(std::string(nearest.attribute("textID").as_string()), id);
        }
    }
}

}  // namespace
