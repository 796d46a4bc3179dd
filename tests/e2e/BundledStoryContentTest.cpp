// The bundled content read as a player meets it, screen by screen, so that what one screen says
// another does not deny: each construction design builds a ship of its own and is named after
// it; the popular goods' progress notice ends where the goods' replies stand; each achievement
// has a ranking of its own; each trade route is sailed by a free ship with its own officer; no
// mail comes from a captain the player has blacklisted; a captain the inn, the corsair map or an
// achievement ranking names is one captain everywhere, named like no other and no officer; every
// ship the fleet is given carries its force; the dock offers what the fleet lacks, at what the
// load costs; the realm cup's hall of glory is its bracket's order; and a button's text says what
// its button does.
#include <gtest/gtest.h>
#include <pugixml.hpp>
#include <rapidjson/document.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "BundledRecords.h"

namespace {

using namespace testsupport::records;

rapidjson::Document staticTable(const char* name) { return contentJson(std::string("static/") + name); }

const rapidjson::Value& reply(const std::string& name) {
    const auto& all = bundledReplies();
    const auto found = std::find_if(all.begin(), all.end(), [&](const auto& r) { return r.first == name; });
    if (found == all.end()) {
        ADD_FAILURE() << "no bundled reply " << name;
        static const rapidjson::Value none;
        return none;
    }
    return found->second;
}

// A string or a number as its text ("100" for 100); "" for anything else.
std::string idText(const rapidjson::Value& v) {
    if (v.IsString()) return v.GetString();
    if (v.IsNumber()) return text(v);
    return {};
}

// The construction tab lists each design by the title of the ship it builds: two designs of one
// ship read as one ship twice, and a design whose title names another ship builds what its title
// denies.
TEST(BundledStoryContentTest, EveryDesignBuildsAShipOfItsOwnAndIsNamedAfterIt) {
    std::map<std::string, std::string> shipTitles;
    const auto ships = staticTable("ships.json");
    for (const auto& row : ships.GetArray()) shipTitles[text(row["ship_id"])] = row["title"].GetString();
    const auto items = staticTable("items.json");
    std::map<std::string, std::string> designOf;  // ship id -> the design that builds it
    std::set<std::string> faults;
    for (const auto& design : items["designs"].GetArray()) {
        const std::string id = text(design["item_id"]), ship = text(design["ship_id"]), title = design["title"].GetString();
        if (const auto [at, fresh] = designOf.emplace(ship, id); !fresh)
            faults.insert("designs " + at->second + " and " + id + " both build ship " + ship);
        const auto shipTitle = shipTitles.find(ship);
        if (shipTitle == shipTitles.end())
            faults.insert("design " + id + " builds ship " + ship + ", no row of the ship table");
        else if (!title.starts_with(shipTitle->second + " "))
            faults.insert("design " + id + " \"" + title + "\" builds a " + shipTitle->second);
    }
    EXPECT_GE(designOf.size(), 3u) << "the scan finds the designs";
    EXPECT_EQ(faults, std::set<std::string>{});
}

// The chat server's popular-goods progress notice ("NOTIFY_GAME_PROCESS@TOTAL|SOLD|SOLD...")
// moves the HUD's count to TOTAL less what was sold; the goods' own tab then shows the left of
// the replies' popular game, so the notice ends where every reply has the game stand.
TEST(BundledStoryContentTest, APopularGoodsProgressNoticeEndsWhereThePopularGameStands) {
    const auto notices = contentJson("server/chat/notices.json");
    ASSERT_TRUE(notices.IsObject() && notices.HasMember("notices"));
    std::map<std::string, std::string> lefts;  // answer -> the popular game's left
    for (const auto& [name, doc] : bundledReplies())
        eachAnswer(doc, name, [&](const rapidjson::Value& answer, const std::string& entry) {
            if (!answer.IsObject()) return;
            const auto games = answer.FindMember("games");
            if (games == answer.MemberEnd() || !games->value.IsArray()) return;
            for (const auto& g : games->value.GetArray())
                if (g.IsObject() && g.HasMember("category") && g["category"] == "GAME_CATEGORY_POPULAR" && g.HasMember("left"))
                    lefts[entry] = text(g["left"]);
        });
    ASSERT_TRUE(lefts.contains(kLogin)) << "the login's popular game";
    static const std::string kProcess = "NOTIFY_GAME_PROCESS@";
    std::size_t seen = 0;
    std::set<std::string> faults;
    for (const auto& notice : notices["notices"].GetArray()) {
        const std::string body = notice["body"].GetString();
        const auto at = body.find(kProcess);
        if (at == std::string::npos) continue;
        ++seen;
        std::vector<long> figures;
        std::string rest = body.substr(at + kProcess.size()) + "|";
        for (std::size_t bar; (bar = rest.find('|')) != std::string::npos; rest.erase(0, bar + 1))
            figures.push_back(std::stol(rest.substr(0, bar)));
        long left = figures.front();
        for (std::size_t i = 1; i < figures.size(); ++i) {
            if (figures[i] <= 0) faults.insert(body + ": a sale of " + std::to_string(figures[i]));
            left -= figures[i];
        }
        for (const auto& [entry, given] : lefts)
            if (given != std::to_string(left))
                faults.insert(body + " ends at " + std::to_string(left) + ", " + entry + " has " + given + " left");
    }
    EXPECT_EQ(seen, 1u) << "the scan finds the notice";
    EXPECT_EQ(faults, std::set<std::string>{});
}

// The achievement tab shows, for the achievement picked, who completed it first and fastest:
// the ranking answers by the picked "task_id", one ranking for each achievement the lists
// offer, and no two achievements share one.
TEST(BundledStoryContentTest, EveryAchievementTheListsOfferHasARankingOfItsOwn) {
    const auto& ranks = reply("achieves/achieve_rank");
    ASSERT_TRUE(ranks.IsObject() && ranks.HasMember("byParameter")) << "one ranking for every achievement";
    EXPECT_EQ(std::string(ranks["byParameter"].GetString()), "task_id");
    std::set<std::string> offered;
    eachAnswer(reply("achieves/get_achieves"), "achieves/get_achieves", [&](const rapidjson::Value& answer, const std::string&) {
        if (answer.IsObject() && answer.HasMember("achieves"))
            for (const auto& a : answer["achieves"].GetArray()) offered.insert(text(a["task_id"]));
    });
    EXPECT_GE(offered.size(), 10u) << "the scan finds the achievements";
    std::map<std::string, std::string> rankingOf;  // a ranking's text -> its first achievement
    std::set<std::string> faults;
    for (const std::string& id : offered) {
        const auto answer = ranks["replies"].FindMember(id.c_str());
        if (answer == ranks["replies"].MemberEnd()) {
            faults.insert("achievement " + id + " has no ranking");
            continue;
        }
        if (const auto [at, fresh] = rankingOf.emplace(text(answer->value), id); !fresh)
            faults.insert("achievements " + at->second + " and " + id + " share one ranking");
    }
    EXPECT_EQ(faults, std::set<std::string>{});
}

// A trade route is a ship and an officer trading by themselves: the route window and the route
// map name its ship and officer while the fleet, the church and the officers window show them
// on that route. So every route of a reply is sailed by one of the fleet's ships in no formation
// slot and led by an officer, neither on another route, each (where the reply gives it) on this
// route, unless the reply's own action has just set the route; and every harbour a reply marks
// with a route is on one of the reply's routes.
TEST(BundledStoryContentTest, EveryTradeRouteIsSailedByAFreeShipWithItsOwnOfficer) {
    const std::set<std::string> kSetsARoute = {"autotrade/set", "autotrade/autoset"};
    std::set<std::string> fleet;
    for (const auto& ship : reply(kLogin)["ships"].GetArray()) fleet.insert(ship["role_ship_id"].GetString());
    std::set<std::string> standing;  // the routes the player has before setting one
    for (const auto& r : reply("autotrade/getdata")["routes"].GetArray()) standing.insert(text(r["id"]));
    const auto placeholder = [](const std::string& id) { return id.find("${") != std::string::npos; };
    std::size_t routes = 0;
    std::set<std::string> faults;
    for (const auto& [name, doc] : bundledReplies())
        eachAnswer(doc, name, [&, name = name](const rapidjson::Value& answer, const std::string& entry) {
            if (!answer.IsObject()) return;
            const auto list = answer.FindMember("routes");
            if (list == answer.MemberEnd() || !list->value.IsArray()) return;
            // The route a record of the reply (a ship, an officer) is on, by its id.
            const auto routeOf = [&](const char* key, const char* idKey) {
                std::map<std::string, std::string> out;
                if (const auto given = answer.FindMember(key); given != answer.MemberEnd() && given->value.IsArray())
                    for (const auto& r : given->value.GetArray())
                        if (r.IsObject() && r.HasMember(idKey))
                            out[r[idKey].GetString()] = r.HasMember("route_id") ? text(r["route_id"]) : "0";
                return out;
            };
            const auto shipRoutes = routeOf("ships", "role_ship_id"), officerRoutes = routeOf("partners", "role_partner_id");
            std::map<std::string, std::string> slots;
            if (const auto ships = answer.FindMember("ships"); ships != answer.MemberEnd() && ships->value.IsArray())
                for (const auto& s : ships->value.GetArray())
                    slots[s["role_ship_id"].GetString()] = s.HasMember("slot") ? text(s["slot"]) : "0";
            std::set<std::string> ids, shipsUsed, officersUsed;
            for (const auto& route : list->value.GetArray()) {
                // A trade route names its ship (the corsair map's routes are other players').
                if (!route.IsObject() || !route.HasMember("role_ship_id")) continue;
                ++routes;
                const std::string id = text(route["id"]), ship = idText(route["role_ship_id"]),
                                  officer = route.HasMember("role_partner_id") ? idText(route["role_partner_id"]) : "",
                                  at = entry + " route " + id;
                ids.insert(id);
                if (placeholder(ship) || placeholder(officer)) continue;
                if (!fleet.contains(ship)) faults.insert(at + ": ship \"" + ship + "\" is none of the fleet's");
                if (!shipsUsed.insert(ship).second) faults.insert(at + ": ship " + ship + " sails another route too");
                if (officer.empty() || officer == "0") faults.insert(at + ": no officer");
                else if (!officersUsed.insert(officer).second) faults.insert(at + ": officer " + officer + " leads another route too");
                if (const auto slot = slots.find(ship); slot != slots.end() && slot->second != "0")
                    faults.insert(at + ": ship " + ship + " is in formation slot " + slot->second);
                // The route just set: its ship and officer are the fleet's of a moment ago.
                if (kSetsARoute.contains(name) && !standing.contains(id)) continue;
                if (const auto on = shipRoutes.find(ship); on != shipRoutes.end() && on->second != id)
                    faults.insert(at + ": ship " + ship + " is on route " + on->second);
                if (const auto on = officerRoutes.find(officer); on != officerRoutes.end() && on->second != id)
                    faults.insert(at + ": officer " + officer + " is on route " + on->second);
            }
            if (const auto harbours = answer.FindMember("harbors"); harbours != answer.MemberEnd() && harbours->value.IsArray())
                for (const auto& h : harbours->value.GetArray())
                    if (const std::string route = text(h["route_id"]); route != "0" && !ids.contains(route))
                        faults.insert(entry + " harbour " + text(h["harbor_id"]) + " is on route " + route +
                                      ", none of the reply's");
        });
    EXPECT_GE(routes, 5u) << "the scan finds the routes";
    EXPECT_EQ(faults, std::set<std::string>{});
}

// A captain on the player's blacklist sends the player nothing, and a friend request comes from
// a captain who is no friend yet: no mail of the mailbox's replies is from a blacklisted
// captain, and no friend request from a friend.
TEST(BundledStoryContentTest, NoMailComesFromABlacklistedCaptainNorAFriendRequestFromAFriend) {
    const auto idsOf = [](const rapidjson::Value& answer, const char* key) {
        std::set<std::string> out;
        for (const auto& row : answer[key].GetArray()) out.insert(idText(row["uid"]));
        return out;
    };
    const auto blacklisted = idsOf(reply("mailbox/blacklist"), "blacklist");
    const auto friends = idsOf(reply("mailbox/friends"), "friends");
    ASSERT_FALSE(blacklisted.empty() || friends.empty());
    std::size_t mails = 0;
    std::set<std::string> faults;
    for (const auto& [name, doc] : bundledReplies()) {
        if (!name.starts_with("mailbox/")) continue;
        eachObject(doc, [&, name = name](const rapidjson::Value& o, const std::string&) {
            if (!o.HasMember("mail_id") || !o.HasMember("from_id")) return;
            ++mails;
            const std::string from = idText(o["from_id"]), mail = name + " mail " + text(o["mail_id"]);
            if (blacklisted.contains(from)) faults.insert(mail + " from " + from + ", on the player's blacklist");
            if (o.HasMember("category") && o["category"] == "RELATION" && friends.contains(from))
                faults.insert(mail + ": a friend request from " + from + ", a friend already");
        });
    }
    EXPECT_GE(mails, 5u) << "the scan finds the mails";
    EXPECT_EQ(faults, std::set<std::string>{});
}

// The bar girl's ranking, the corsair map's routes and wanted list and the achievement rankings
// name captains by their ids, as numbers or texts, and open their profiles. Such a captain is
// one captain in every bundled reply that gives him: one name, level and force, a name no other
// captain and no officer or recruit has, and a force that a captain of his level has (every
// other captain of the replies has at least 100 a level).
TEST(BundledStoryContentTest, ACaptainTheInnTheCorsairMapOrARankingNamesIsOneCaptain) {
    const std::set<std::string> kNaming = {"inn/girl_dialog", "inn/girl_bribe", "corsair/getdata", "achieves/achieve_rank"};
    struct Captain {
        std::map<std::string, std::set<std::string>> values;  // field -> each value given
    };
    std::map<std::string, Captain> captains;                // id -> what the replies give him
    std::map<std::string, std::set<std::string>> idsNamed;  // nickname -> the ids that bear it
    std::set<std::string> named;                            // the ids kNaming's replies name
    for (const auto& [name, doc] : bundledReplies())
        eachObject(doc, [&, name = name](const rapidjson::Value& o, const std::string&) {
            const auto nickname = o.FindMember("nickname");
            if (nickname == o.MemberEnd() || !nickname->value.IsString()) return;
            std::string id;
            for (const char* key : {"user_id", "uid"})
                if (id.empty() && o.HasMember(key)) id = idText(o[key]);
            if (id.empty() || id == "0" || id.find("${") != std::string::npos) return;
            const std::string nick = nickname->value.GetString();
            idsNamed[nick].insert(id);
            if (kNaming.contains(name)) named.insert(id);
            for (const char* field : {"nickname", "level", "force"})
                if (o.HasMember(field)) captains[id].values[field].insert(idText(o[field]));
        });
    std::set<std::string> officers;  // the officers' and the inn's recruits' names
    const auto partners = staticTable("partners.json");
    for (const auto& row : partners.GetArray()) officers.insert(row["title"].GetString());
    for (const auto& [name, doc] : bundledReplies())
        eachObject(doc, [&](const rapidjson::Value& o, const std::string&) {
            if ((o.HasMember("role_partner_id") || o.HasMember("candidate_id")) && o.HasMember("title") && o["title"].IsString())
                officers.insert(o["title"].GetString());
        });
    EXPECT_GE(named.size(), 15u) << "the scan finds the captains";
    std::set<std::string> faults;
    for (const std::string& id : named) {
        const auto& values = captains[id].values;
        for (const auto& [field, given] : values)
            if (given.size() > 1) {
                std::string all;
                for (const auto& v : given) all += (all.empty() ? "" : ", ") + v;
                faults.insert("captain " + id + " " + field + ": " + all);
            }
        for (const std::string& nick : values.at("nickname")) {
            for (const std::string& other : idsNamed[nick])
                if (other != id) faults.insert("captain " + id + " \"" + nick + "\" is captain " + other + "'s name too");
            if (officers.contains(nick)) faults.insert("captain " + id + " \"" + nick + "\" is an officer's name");
        }
        if (values.contains("level") && values.contains("force"))
            for (const std::string& level : values.at("level"))
                for (const std::string& force : values.at("force"))
                    if (std::stod(force) < 100 * std::stod(level))
                        faults.insert("captain " + id + " of level " + level + " has force " + force);
    }
    EXPECT_EQ(faults, std::set<std::string>{});
}

// Every ship a reply gives the fleet (bought, built, given or the login's) shows its force on
// the fleet's screens: each carries a force above 0.
TEST(BundledStoryContentTest, EveryShipTheFleetIsGivenCarriesItsForce) {
    std::size_t ships = 0;
    std::set<std::string> faults;
    for (const auto& [name, doc] : bundledReplies())
        eachFleetShip(doc, name, [&](const std::string& entry, const char* key, const rapidjson::Value& ship) {
            ++ships;
            const auto force = ship.FindMember("force");
            if (force == ship.MemberEnd() || !force->value.IsNumber() || force->value.GetDouble() <= 0)
                faults.insert(entry + " " + key + " " + idText(ship["role_ship_id"]) + " carries no force");
        });
    EXPECT_GT(ships, 500u) << "the scan finds the ships";
    EXPECT_EQ(faults, std::set<std::string>{});
}

// The dock panel offers what the fleet lacks and what loading it costs, and the load fills the
// fleet for that.
TEST(BundledStoryContentTest, TheDockOffersWhatTheFleetLacksAtWhatTheLoadCosts) {
    const auto& role = reply(kLogin)["role"];
    const auto& offer = reply("dock/supply_dialog");
    const auto& loaded = reply("dock/supplies")["role"];
    EXPECT_EQ(offer["supplies"].GetDouble(), role["max_supplies"].GetDouble() - role["supplies"].GetDouble())
        << "what the fleet lacks";
    EXPECT_EQ(loaded["supplies"].GetDouble(), role["supplies"].GetDouble() + offer["supplies"].GetDouble());
    EXPECT_EQ(loaded["coins"].GetDouble(), role["coins"].GetDouble() - offer["coins"].GetDouble()) << "the load's cost";
}

// The realm cup's hall of glory (the glory tab shows its last cup's ranking, the first entry
// featured as the champion) and that cup's bracket (the tab's link opens it) tell one cup: the
// bracket's champion (its round-4 entry) stands first, and every captain of the bracket stands in
// the ranking, by his id and name, at a place of the round he fell in (the final's loser second,
// the semi-finals' third and fourth, then fifth to eighth, ninth to sixteenth); the ranking names
// no captain the bracket lacks.
std::set<std::string> cupFaults(const Replies& replies) {
    std::set<std::string> faults;
    eachAnswer(replyIn(replies, "kuafu/get_history"), "kuafu/get_history", [&](const rapidjson::Value& bracket, const std::string& cup) {
        struct Fell {
            int round = -1;
            std::string name;
        };
        std::map<std::string, Fell> fell;  // uid -> the last round he played, his name
        const auto& match = memberOf(bracket, "match");
        for (rapidjson::SizeType i = 0; i < lengthOf(match); ++i) {
            const auto& role = memberOf(match[i], "role");
            Fell& f = fell[idText(memberOf(role, "uid"))];
            f.round = std::max(f.round, static_cast<int>(wholeOf(memberOf(match[i], "round"))));
            f.name = idText(memberOf(role, "nickname"));
        }
        if (fell.empty()) faults.insert(cup + ": no bracket");
        eachAnswer(replyIn(replies, "kuafu/glory_history"), "kuafu/glory_history", [&](const rapidjson::Value& hall, const std::string& entry) {
            const auto& glory = memberOf(hall, "glory");
            std::set<std::string> ranked;
            for (rapidjson::SizeType i = 0; i < lengthOf(glory); ++i) {
                const std::string uid = idText(memberOf(glory[i], "user_id")), name = idText(memberOf(glory[i], "nickname"));
                const unsigned rank = wholeOf(memberOf(glory[i], "rank"));
                ranked.insert(uid);
                const auto f = fell.find(uid);
                if (f == fell.end()) {
                    faults.insert(entry + ": " + name + " (" + uid + "), whom the bracket of " + cup + " lacks");
                    continue;
                }
                if (name != f->second.name) faults.insert(entry + ": " + uid + " named " + name + ", " + f->second.name + " in " + cup);
                const int round = std::min(f->second.round, 4);
                const unsigned lo = round == 4 ? 1u : (1u << (3 - round)) + 1, hi = round == 4 ? 1u : 1u << (4 - round);
                if (rank < lo || rank > hi)
                    faults.insert(entry + ": " + name + " ranks " + std::to_string(rank) + ", where round " + std::to_string(round) +
                                  " of " + cup + " places him " + std::to_string(lo) + (lo == hi ? "" : " to " + std::to_string(hi)));
                if (i == 0 && round != 4) faults.insert(entry + ": " + name + " first, not the champion of " + cup);
            }
            for (const auto& [uid, f] : fell)
                if (!ranked.contains(uid)) faults.insert(entry + ": no " + f.name + " (" + uid + ") of " + cup);
        });
    });
    return faults;
}

TEST(BundledStoryContentTest, TheRealmCupsHallOfGloryIsItsBracketsOrder) {
    EXPECT_GE(lengthOf(memberOf(reply("kuafu/glory_history"), "glory")), 16u) << "the scan finds the ranking";
    EXPECT_EQ(cupFaults(bundledReplies()), std::set<std::string>{});
}

// The rule on a fixture: a final (Nat beating Dan) and its hall of glory.
TEST(BundledStoryContentTest, TheCupRuleFindsAHallOfGloryOfAnotherCup) {
    const std::string bracket = R"({"match": [{"round": 3, "is_win": true, "role": {"uid": "h1", "nickname": "Nat"}},
                                              {"round": 3, "is_win": false, "role": {"uid": "h2", "nickname": "Dan"}},
                                              {"round": 4, "is_win": true, "role": {"uid": "h1", "nickname": "Nat"}}]})";
    const auto row = [](const char* rank, const char* uid, const char* name) {
        return std::string(R"({"rank": )") + rank + R"(, "user_id": ")" + uid + R"(", "nickname": ")" + name + R"("})";
    };
    struct Case {
        const char* name;
        std::string glory;
        std::set<std::string> faults;
    };
    const std::string at = "kuafu/glory_history: ";
    const Case cases[] = {
        {"the bracket's order", row("1", "h1", "Nat") + ", " + row("2", "h2", "Dan"), {}},
        {"the finalists swapped", row("1", "h2", "Dan") + ", " + row("2", "h1", "Nat"),
         {at + "Dan ranks 1, where round 3 of kuafu/get_history places him 2", at + "Dan first, not the champion of kuafu/get_history",
          at + "Nat ranks 2, where round 4 of kuafu/get_history places him 1"}},
        {"a champion of another cup", row("1", "g1", "Hal") + ", " + row("2", "h2", "Dan"),
         {at + "Hal (g1), whom the bracket of kuafu/get_history lacks", at + "no Nat (h1) of kuafu/get_history"}},
        {"a finalist of another name", row("1", "h1", "Nat") + ", " + row("2", "h2", "Hook"),
         {at + "h2 named Hook, Dan in kuafu/get_history"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Replies replies = fixtureReplies({{"kuafu/get_history", bracket}, {"kuafu/glory_history", R"({"glory": [)" + c.glory + "]}"}});
        EXPECT_EQ(cupFaults(replies), c.faults);
    }
}

// A button's text says what the button does: the role panel's information button opens the
// mailbox, so its tip is the mailbox window's title; the company's mail-all button and the mail
// writer's recipient entry for the whole company (one text) speak of mail.
TEST(BundledStoryContentTest, AButtonsTextSaysWhatItDoes) {
    const auto textOf = [](const pugi::xml_document& table, const char* id) {
        return std::string(table.select_node(("//item[@id='" + std::string(id) + "']").c_str()).node().child_value());
    };
    struct Language {
        const char* name;
        const char* mailWord;
    };
    for (const Language& language : {Language{"en", "mail"}, Language{"zh_cn", "邮件"}}) {
        SCOPED_TRACE(language.name);
        pugi::xml_document table;
        const auto file = testsupport::bundledContent() / "assets/language" / language.name / "xml/Language.xml";
        ASSERT_TRUE(table.load_file(file.c_str()));
        EXPECT_EQ(textOf(table, "040119"), textOf(table, "190000")) << "the information button's tip, the mailbox's title";
        std::string mailAll = textOf(table, "200093");
        std::transform(mailAll.begin(), mailAll.end(), mailAll.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        EXPECT_NE(mailAll.find(language.mailWord), std::string::npos) << textOf(table, "200093");
    }
}

}  // namespace
