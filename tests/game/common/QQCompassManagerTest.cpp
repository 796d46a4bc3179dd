// The compass reports: the query of each report kind (decoded, order free), the trade actions
// that are reported, the world id, the domain flags and the platform facts before any reply.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "game/common/CommonNew.h"
#include "game/common/QQCompassManager.h"
#include "game/common/ServiceList.h"
#include "game/common/Version.h"
#include "game/model/MainModelLocator.h"
#include "game/vo/compass/QQCompassBasicVO.h"
#include "game/vo/compass/ReportExchangeCompass.h"
#include "game/vo/harbor/HarborSimpleVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "rt/DynObject.h"
#include "rt/JSON.h"
#include "support/SingletonChecks.h"

namespace {

using game::common::CommonNew;
using game::common::QQCompassManager;
using game::common::ServiceList;
using game::vo::compass::QQCompassBasicVO;
using Query = std::map<std::string, std::string>;

static_assert(ClosedSingleton<QQCompassManager>);

// The page and the decoded pairs of a report URL.
std::pair<std::string, Query> parse(const rt::String& url) {
    const int q = url.indexOf(u"?");
    EXPECT_GE(q, 0) << url.toUtf8();
    Query pairs;
    // Splits before decoding, so an encoded & or = inside a value stays part of it. The cut is at
    // the first =, and a repeated name keeps its last value.
    for (const rt::String& pair : url.substring(q + 1).split(u"&")) {
        const int eq = pair.indexOf(u"=");
        pairs[rt::decodeURIComponent(pair.substring(0, eq)).toUtf8()] = rt::decodeURIComponent(pair.substring(eq + 1)).toUtf8();
    }
    return {url.substring(0, q).toUtf8(), pairs};
}

rt::Ref<rt::DynObject> json(const char* text) { return rt::JSON::parse(std::string_view(text)).as<rt::DynObject>(); }

class QQCompassManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The 127 in this address is the worldid that the reports are expected to carry.
        CommonNew::service() = u"http://127.0.0.1:8081/";
        CommonNew::compass_url() = u"https://stats.example";
    }
    // The player's role and harbour in the main model.
    static void signedIn() {
        // The baseline that a trade reply is compared with: 100 gold and 500 coins. The harbour's
        // id of 7 comes back as reserve_1.
        auto role = rt::make<game::vo::main::RoleVO>();
        role->uid = u"10001";
        role->level = 12;
        role->gold = 100;
        role->coins = 500;
        const auto& main = game::model::MainModelLocator::getInstance()->main;
        main->role(role);
        auto harbor = rt::make<game::vo::harbor::HarborSimpleVO>();
        harbor->harbor_id = 7;
        main->harbor(harbor);
    }
    static const rt::Ref<QQCompassManager>& manager() { return QQCompassManager::getInstance(); }
};

// Each kind of report has a URL of its own, so all three are made first and read afterwards. The
// queries are compared whole, so a value too many fails just as a missing one does.
TEST_F(QQCompassManagerTest, EachReportKindCarriesItsPageAndItsValues) {
    signedIn();
    // Static values shared by the reports, so they have to be set before the first one is built.
    QQCompassBasicVO::APP_ID() = 900;
    QQCompassBasicVO::setDomain(2);
    QQCompassBasicVO::OP_OPEN_ID() = u"OPEN";
    QQCompassBasicVO::SOURCE() = u"src";
    const std::string version = std::to_string(game::common::Version::getIntVer());
    const Query common = {{"version", version}, {"appid", "900"},     {"domain", "2"},
                          {"worldid", "127"},   {"opuid", "10001"},   {"opopenid", "OPEN"}, {"source", "src"}};
    // Starts from the common pairs and adds those of one report; a name in both takes the report's
    // value.
    auto with = [&](Query more) {
        Query all = common;
        for (auto& [k, v] : more) all[k] = v;
        return all;
    };

    manager()->reportLogin();
    manager()->reportRegister();
    // From 100 gold and 500 coins to 130 and 450: gold is reported as coin, with 30 gained and 130
    // in total, and coins as fee, with -50 and 450.
    manager()->parseResponse(json(R"({"role":{"gold":130,"coins":450}})"), u"exchange/trade", 2);
    struct Case {
        const char* name;
        rt::String url;
        const char* page;
        Query query;
    };
    const Case cases[] = {
        {"login", QQCompassManager::REPORT_LOGIN(), "https://stats.example/stat/report_login.php",
         with({{"fullCommandName", "https://stats.example/stat/report_login.php"}, {"level", "12"}})},
        {"register", QQCompassManager::REPORT_REGISTER(), "https://stats.example/stat/report_register.php",
         with({{"fullCommandName", "https://stats.example/stat/report_register.php"}})},
        {"exchange", QQCompassManager::REPORT_EXCHANGE(), "https://stats.example/stat/report.php",
         with({{"fullCommandName", "https://stats.example/stat/report.php"},
               {"level", "12"},
               {"actionid", "10102"},
               {"reserve_6", "exchange/trade"},
               {"reserve_1", "7"},
               {"modifycoin", "30"},
               {"totalcoin", "130"},
               {"modifyfee", "-50"},
               {"totalfee", "450"}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto [page, query] = parse(c.url);
        EXPECT_EQ(page, c.page);
        EXPECT_EQ(query, c.query);
    }
}

// The source holds characters that would split or end a query: sent raw, it would bring a second
// appid pair and start a fragment at the #.
TEST_F(QQCompassManagerTest, EveryQueryValueIsPercentEncoded) {
    QQCompassBasicVO::SOURCE() = u"a&appid=1#x";
    QQCompassBasicVO::OP_OPEN_ID() = u"o p";
    manager()->reportLogin();
    const std::string url = QQCompassManager::REPORT_LOGIN().toUtf8();
    EXPECT_NE(url.find("source=a%26appid%3D1%23x"), std::string::npos) << url;
    EXPECT_NE(url.find("opopenid=o%20p"), std::string::npos) << url;
    // Still the 0 of APP_ID and not the 1 inside the source.
    EXPECT_EQ(parse(QQCompassManager::REPORT_LOGIN()).second.at("appid"), "0");
}

TEST_F(QQCompassManagerTest, OnlyTheFourTradeActionsAreReportedEachWithItsActionId) {
    signedIn();
    const std::pair<const ServiceList::Record*, const char*> trades[] = {
        {&ServiceList::EXCHANGE_TRADE, "10102"},
        {&ServiceList::EXCHANGE_AUTO_SELL, "10103"},
        {&ServiceList::EXCHANGE_AUTO_PURCHASE, "10104"},
        {&ServiceList::EXCHANGE_AUTO_TRADE, "10105"}};
    for (const auto& [record, actionid] : trades) {
        SCOPED_TRACE(record->actionText().toUtf8());
        // Cleared each time, since the URL of the trade before would otherwise be read again if no
        // report were made.
        QQCompassManager::REPORT_EXCHANGE() = u"";
        manager()->parseResponse(json("{}"), record->actionText(), record->moduleID());
        const Query query = parse(QQCompassManager::REPORT_EXCHANGE()).second;
        EXPECT_EQ(query.at("actionid"), actionid);
        // A reply without "role" leaves the four trade values not-a-number.
        for (const char* key : {"modifycoin", "totalcoin", "modifyfee", "totalfee"}) EXPECT_EQ(query.at(key), "NaN") << key;
    }
    QQCompassManager::REPORT_EXCHANGE() = u"";
    // This reply does carry a role, so it is not missing data that keeps the report from being
    // made.
    manager()->parseResponse(json(R"({"role":{"gold":1}})"), u"exchange/get_market", 1);
    EXPECT_EQ(QQCompassManager::REPORT_EXCHANGE().toUtf8(), "");
}

TEST_F(QQCompassManagerTest, WithoutARoleOrACompassBlockTheReportCarriesTheEmptyFacts) {
    // Not signed in: a trade reply's role is not compared with anything.
    manager()->reportExchange(json(R"({"role":{"gold":130}})"), u"exchange/trade", 2);
    const Query exchange = parse(QQCompassManager::REPORT_EXCHANGE()).second;
    EXPECT_EQ(exchange.at("modifycoin"), "NaN");
    EXPECT_EQ(exchange.at("reserve_1"), "0");
    manager()->reportLogin();
    const Query login = parse(QQCompassManager::REPORT_LOGIN()).second;
    // Numbers fall back to 0, while the two unset strings are written out as the text "null".
    const Query expected = {{"appid", "0"}, {"domain", "0"}, {"opopenid", "null"}, {"source", "null"},
                            {"opuid", "0"}, {"level", "0"}};
    for (const auto& [key, value] : expected) EXPECT_EQ(login.at(key), value) << key;
}

// The part before the first dot is searched for digits: s12 gives 12, and a host without digits
// gives 0. The port 8081 stands behind that dot and so adds nothing to the 127.
TEST_F(QQCompassManagerTest, TheWorldIdIsTheDigitsOfTheServiceAddressUpToItsFirstDot) {
    const std::pair<const char16_t*, std::uint32_t> cases[] = {
        {u"http://127.0.0.1:8081/", 127}, {u"http://game.example/", 0}, {u"http://s12.game.example/", 12}, {u"", 0}};
    for (const auto& [service, id] : cases) {
        CommonNew::service() = service;
        EXPECT_EQ(QQCompassBasicVO(u"report.php").worldid(), id) << rt::String(service).toUtf8();
    }
}

// On the platform, domain 1 raises yellow, 4 and 5 raise blue, and a change drops the other flag.
// Off it, the domain is stored but the flags keep their last state: the final step sets 1 and
// still finds the blue of the step before.
TEST_F(QQCompassManagerTest, TheDomainSetsExactlyOneFlagOnTheQQPlatformAndNoneElsewhere) {
    struct Step {
        bool qq;
        std::uint32_t domain;
        bool yellow, blue;
    };
    // Each step follows the one before.
    const Step steps[] = {
        {false, 4, false, false}, {true, 4, false, true}, {true, 1, true, false},
        {true, 5, false, true},   {false, 1, false, true},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(std::to_string(s.domain) + (s.qq ? " on QQ" : " off QQ"));
        // The platform comes first, so that setDomain() runs with the step's own setting.
        CommonNew::setIs_QQ(s.qq);
        QQCompassBasicVO::setDomain(s.domain);
        EXPECT_EQ(QQCompassBasicVO::DOMAIN(), s.domain);
        EXPECT_EQ(QQCompassBasicVO::isYellow(), s.yellow);
        EXPECT_EQ(QQCompassBasicVO::isBule(), s.blue);
    }
}

TEST_F(QQCompassManagerTest, WithoutAStatisticsHostTheAddressIsThePathAlone) {
    CommonNew::compass_url() = u"";
    manager()->reportRegister();
    // parse() cuts at the question mark alone, so an address without scheme and host still yields
    // its page.
    EXPECT_EQ(parse(QQCompassManager::REPORT_REGISTER()).first, "/stat/report_register.php");
}

}  // namespace
