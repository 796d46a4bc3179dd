// The static tables the bundled records name, read beside the replies: every piece, design and
// officer a record gives is a row of its table; every ship design has its values, cabins and
// skill; every ship wears equipment, the same in every reply; every harbour a reply names is in
// the harbour table, the harbour list's on the world map, the bar girl in the one harbour whose
// inn has her; every game ends when its seconds say, the route rung holds the replies' routes;
// every game target the login's role has met is shown done and every other open, and every
// achievement whose condition its records meet is drawn done and no other one of its kind.
#include <gtest/gtest.h>
#include <pugixml.hpp>
#include <rapidjson/document.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "BundledRecords.h"

namespace {

using namespace testsupport::records;

rapidjson::Document staticTable(const char* name) { return contentJson(std::string("static/") + name); }

// Every piece, ship and officer a record gives is a row of its static table, which the screens
// read its title, picture and values from: an item's item_id in one of the item table's lists, a
// ship's design (ship_id) in the ship table, an officer's candidate_id in the officer table.
TEST(StaticTablesContentTest, EveryItemShipAndOfficerARecordNamesIsInItsTable) {
    std::set<std::string> items, ships, officers;
    const auto itemTable = staticTable("items.json");
    for (const auto& list : itemTable.GetObject())
        for (const auto& row : list.value.GetArray()) items.insert(text(row["item_id"]));
    const auto shipTable = staticTable("ships.json");
    for (const auto& row : shipTable.GetArray()) ships.insert(text(row["ship_id"]));
    const auto officerTable = staticTable("partners.json");
    for (const auto& row : officerTable.GetArray()) officers.insert(text(row["candidate_id"]));
    struct Kind {
        const char* own;   // the record's own id
        const char* kind;  // the key naming its row
        const std::set<std::string>& table;
    };
    const Kind kinds[] = {
        {"role_item_id", "item_id", items}, {"role_ship_id", "ship_id", ships}, {"role_partner_id", "candidate_id", officers}};
    std::set<std::string> faults;
    std::size_t named = 0;
    const auto scan = [&](const rapidjson::Value& v, const std::string& reply) {
        for (const Kind& k : kinds)
            if (const auto row = v.FindMember(k.kind); v.HasMember(k.own) && row != v.MemberEnd() && row->value.IsNumber()) {
                ++named;
                if (!k.table.contains(text(row->value)))
                    faults.insert(reply + ": " + text(v[k.own]) + " of " + k.kind + " " + text(row->value) +
                                  ", no row of its table");
            }
    };
    for (const auto& [reply, doc] : bundledReplies())
        eachObject(doc, [&](const rapidjson::Value& v, const std::string&) { scan(v, reply); });
    EXPECT_GT(named, 500u) << "the scan finds the records";
    EXPECT_EQ(faults, std::set<std::string>{});
}

// The replies whose action changes what a ship wears: a piece put on or taken off, all of them
// put on or taken off at once.
const std::set<std::string> kWearChanges = {"fleet/put_on_equipment", "fleet/take_off_equipment", "fleet/auto_put_on",
                                            "fleet/take_off_all"};

// The item table's equipment by item id (the ship's equipment tab, the forge and the ship tips
// read a worn piece's place, title and effects from it): each effect's value at level 0 and its
// gain per level.
using Effects = std::map<std::string, std::pair<double, double>>;
std::map<std::string, Effects> equipmentKinds() {
    const auto items = staticTable("items.json");
    std::map<std::string, Effects> kinds;
    for (const auto& e : items["equipments"].GetArray()) {
        Effects& effects = kinds[text(e["item_id"])];
        for (const auto& effect : e["effects"].GetArray())
            effects[effect["effect"].GetString()] = {effect["add"].GetDouble(), effect["next_add"].GetDouble()};
    }
    return kinds;
}

// Every piece a ship wears is equipment of the item table, and every ship of the login wears in
// each reply what the login has it wear; every equipment record that names its ship
// (role_ship_id: the forge's and the equipment tab's lists) names the one the login has wear it,
// or none for a piece no ship wears. Only a reply that puts pieces on or takes them off changes it.
// A piece with its level and effects has its kind's effects at that level (the table's value
// and a level's gain for each level).
TEST(StaticTablesContentTest, EveryShipWearsEquipmentAndTheSameInEveryReply) {
    const auto kinds = equipmentKinds();
    ASSERT_TRUE(kinds.contains("5001"));
    const auto worn = [](const rapidjson::Value& ship) {
        std::set<std::string> ids;
        if (const auto e = ship.FindMember("equipments"); e != ship.MemberEnd() && e->value.IsArray())
            for (const auto& piece : e->value.GetArray())
                if (piece.IsObject() && piece.HasMember("role_item_id")) ids.insert(text(piece["role_item_id"]));
        return ids;
    };
    const auto list = [](const std::set<std::string>& ids) {
        std::string out;
        for (const auto& id : ids) out += (out.empty() ? "" : " ") + id;
        return "[" + out + "]";
    };
    std::map<std::string, std::set<std::string>> login;  // ship -> the pieces it wears
    std::map<std::string, std::string> wearer;            // piece -> the ship wearing it
    for (const auto& [reply, doc] : bundledReplies())
        if (reply == kLogin)
            eachFleetShip(doc, reply, [&](const std::string&, const char*, const rapidjson::Value& ship) {
                const std::string id = ship["role_ship_id"].GetString();
                login[id] = worn(ship);
                for (const auto& piece : login[id]) wearer[piece] = id;
            });
    EXPECT_EQ(login["rs1"], std::set<std::string>{"\"e1\""}) << "the login's flagship wears a piece";

    std::set<std::string> faults;
    std::size_t pieces = 0;
    for (const auto& [reply, doc] : bundledReplies()) {
        eachFleetShip(doc, reply, [&](const std::string& entry, const char* key, const rapidjson::Value& ship) {
            const std::string id = ship["role_ship_id"].GetString();
            if (const auto e = ship.FindMember("equipments"); e != ship.MemberEnd() && e->value.IsArray())
                for (const auto& piece : e->value.GetArray())
                    if (piece.IsObject() && piece.HasMember("item_id") && !kinds.contains(text(piece["item_id"])))
                        faults.insert(entry + " " + key + " " + id + " wears item " + text(piece["item_id"]) +
                                      ", no equipment of the item table");
            const auto own = login.find(id);
            if (reply == kLogin || own == login.end() || kWearChanges.contains(reply)) return;
            if (worn(ship) != own->second)
                faults.insert(entry + " " + key + " " + id + " wears " + list(worn(ship)) + ", " + list(own->second) +
                              " in " + kLogin);
        });
        if (kWearChanges.contains(reply)) continue;
        eachObject(doc, [&](const rapidjson::Value& v, const std::string&) {
            const auto ship = v.FindMember("role_ship_id");
            if (v.HasMember("role_item_id") && v.HasMember("item_id") && kinds.contains(text(v["item_id"])) &&
                ship != v.MemberEnd() && ship->value.IsString() && text(ship->value).find("${") == std::string::npos) {
                ++pieces;
                const std::string piece = text(v["role_item_id"]), on = ship->value.GetString();
                const auto level = v.FindMember("level");
                const auto effects = v.FindMember("effects");
                if (level != v.MemberEnd() && level->value.IsNumber() && effects != v.MemberEnd() && effects->value.IsArray()) {
                    const Effects& kind = kinds.at(text(v["item_id"]));
                    std::set<std::string> given;
                    for (const auto& effect : effects->value.GetArray()) {
                        const std::string name = effect["effect"].GetString();
                        given.insert(name);
                        const auto row = kind.find(name);
                        const double wanted =
                            row == kind.end() ? -1 : row->second.first + level->value.GetDouble() * row->second.second;
                        if (!effect["add"].IsNumber() || effect["add"].GetDouble() != wanted)
                            faults.insert(reply + ": piece " + piece + " (item " + text(v["item_id"]) + ", level " +
                                          text(level->value) + ") " + name + " " + text(effect["add"]));
                    }
                    for (const auto& [name, value] : kind)
                        if (!given.contains(name)) faults.insert(reply + ": piece " + piece + " lacks " + name);
                }
                // A piece a reply echoes (the one the player asked about) may be any.
                if (piece.find("${") != std::string::npos) return;
                const auto by = wearer.find(piece);
                const std::string wanted = by == wearer.end() ? "" : by->second;
                if ((on == "0" ? "" : on) != wanted && (login.contains(on) || !wanted.empty()))
                    faults.insert(reply + ": piece " + piece + " on \"" + on + "\", on \"" + wanted + "\" in " + kLogin);
            }
        });
    }
    EXPECT_GT(pieces, 20u) << "the scan finds the equipment lists";
    EXPECT_EQ(faults, std::set<std::string>{});
}

// Every design of the ship table (the market, the new-ship notice, the ship tips read it): its
// five base values, each within what the stat bars draw; its cabins, as many of each kind as its
// maxima say; its skill with its introduction; its own introduction and title.
TEST(StaticTablesContentTest, EveryStaticShipHasItsValuesCabinsAndSkill) {
    const auto ships = staticTable("ships.json");
    ASSERT_TRUE(ships.IsArray());
    EXPECT_EQ(ships.Size(), 54u);
    std::set<std::string> faults;
    const auto number = [](const rapidjson::Value& o, const char* key) {
        const auto m = o.FindMember(key);
        return m != o.MemberEnd() && m->value.IsNumber() ? m->value.GetDouble() : -1.0;
    };
    for (const auto& ship : ships.GetArray()) {
        const std::string id = "ship " + text(ship["ship_id"]) + " ";
        for (const char* key : {"title", "introduction", "magic", "magic_intro", "source"})
            if (!ship.HasMember(key) || !ship[key].IsString() || ship[key].GetStringLength() == 0) faults.insert(id + "lacks " + key);
        const auto base = ship.FindMember("base");
        if (base == ship.MemberEnd() || !base->value.IsObject()) {
            faults.insert(id + "lacks base");
        } else {
            // The stat bars' maxima (ShipSimpleVO): sailors and supplies 1500, attack and defence
            // 100, speed 9 to 25.
            const struct {
                const char* key;
                double low, high;
            } values[] = {{"sailors", 1, 1500}, {"supplies", 1, 1500}, {"attack", 1, 100}, {"defence", 1, 100}, {"speed", 9, 25}};
            for (const auto& v : values) {
                const double n = number(base->value, v.key);
                if (n < v.low || n > v.high) faults.insert(id + "base " + v.key + " " + std::to_string(n));
            }
        }
        std::map<std::string, double> cabins;
        const auto original = ship.FindMember("original");
        if (original != ship.MemberEnd() && original->value.IsObject() && original->value.HasMember("spaces") &&
            original->value["spaces"].IsArray())
            for (const auto& space : original->value["spaces"].GetArray())
                if (space.IsObject() && space.HasMember("category") && space["category"].IsString()) ++cabins[space["category"].GetString()];
        double all = 0;
        for (const auto& [kind, n] : cabins) all += n;
        const struct {
            const char* category;
            const char* maximum;
        } kinds[] = {{"SAILOR", "max_sailor_room"}, {"ARTILLERY", "max_artilleries"}, {"SUPPLY", "max_supply_space"}, {"CARGO", "max_cargo_space"}};
        for (const auto& k : kinds)
            if (cabins[k.category] < 1 || cabins[k.category] != number(ship, k.maximum))
                faults.insert(id + k.category + " cabins " + std::to_string(cabins[k.category]) + ", " + k.maximum + " " +
                              std::to_string(number(ship, k.maximum)));
        if (all != number(ship, "max_space")) faults.insert(id + "cabins " + std::to_string(all) + " of max_space " + std::to_string(number(ship, "max_space")));
    }
    EXPECT_EQ(faults, std::set<std::string>{});
}

// A harbour's scale as the login and the notice board give it, a level in decimal ("3"), which
// every screen shows as it stands ("Lv.3", "Scale: 3").
bool scaleLevel(const rapidjson::Value& v) {
    if (!v.IsString() || v.GetStringLength() == 0) return false;
    const std::string t = v.GetString();
    return std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Every harbour a reply names (a "harbor_id", a list of found harbours) is a row of the static
// harbour table, which the screens read its name from; a harbour record a reply gives keeps the
// table's title and sea; every scale is a level; every specialty a harbour record lists carries its stock. Every harbour of the harbour list has a point on the world map, so a
// found one can be shown there. The bar girl stands in the one harbour whose inn has her, and
// that harbour lies in the home sea, where the inn shows its tavern tab.
TEST(StaticTablesContentTest, EveryHarbourAReplyNamesIsInTheStaticTableAndTheListsOnTheMap) {
    const auto harbours = staticTable("harbors.json");
    ASSERT_TRUE(harbours.IsArray());
    std::map<std::uint32_t, const rapidjson::Value*> table;
    std::set<std::string> faults;
    // The harbour tip reads what is left of each specialty, its "max_quantity" less its "quantity".
    const auto stock = [&](const rapidjson::Value& h, const std::string& who) {
        const auto list = h.FindMember("specialties");
        if (list == h.MemberEnd() || !list->value.IsArray()) return;
        for (const auto& s : list->value.GetArray()) {
            const auto max = s.FindMember("max_quantity"), held = s.FindMember("quantity");
            if (max == s.MemberEnd() || held == s.MemberEnd() || !max->value.IsNumber() || !held->value.IsNumber() ||
                max->value.GetDouble() <= 0 || held->value.GetDouble() > max->value.GetDouble())
                faults.insert(who + ": specialty " + text(s["id"]) + " without its stock");
        }
    };
    for (const auto& h : harbours.GetArray()) {
        table.emplace(h["harbor_id"].GetUint(), &h);
        if (!scaleLevel(h["scale"])) faults.insert("static harbour " + text(h["harbor_id"]) + " scale " + text(h["scale"]));
        stock(h, "static harbour " + text(h["harbor_id"]));
    }
    std::set<std::uint32_t> named;
    const std::function<void(const rapidjson::Value&, const std::string&, bool)> scan =
        [&](const rapidjson::Value& v, const std::string& reply, bool harbourRecord) {
            if (v.IsArray()) {
                for (const auto& e : v.GetArray()) scan(e, reply, harbourRecord);
                return;
            }
            if (!v.IsObject()) return;
            if (const auto id = v.FindMember("harbor_id"); id != v.MemberEnd() && id->value.IsUint() && id->value.GetUint() != 0) {
                const std::uint32_t h = id->value.GetUint();
                named.insert(h);
                const auto row = table.find(h);
                if (row == table.end()) {
                    faults.insert(reply + ": harbour " + std::to_string(h) + " is not in the table");
                } else if (harbourRecord) {
                    for (const char* key : {"title", "region_id", "template", "introduction", "scale"})
                        if (v.HasMember(key) && text(v[key]) != text((*row->second)[key]))
                            faults.insert(reply + ": harbour " + std::to_string(h) + " " + key + " " + text(v[key]));
                    if (v.HasMember("scale") && !scaleLevel(v["scale"]))
                        faults.insert(reply + ": harbour " + std::to_string(h) + " scale " + text(v["scale"]));
                    stock(v, reply + ": harbour " + std::to_string(h));
                }
            }
            for (const auto& m : v.GetObject()) {
                const std::string key = m.name.GetString();
                if (key == "harbors" && m.value.IsArray())
                    for (const auto& e : m.value.GetArray())
                        if (e.IsUint()) {
                            named.insert(e.GetUint());
                            if (!table.contains(e.GetUint()))
                                faults.insert(reply + ": found harbour " + std::to_string(e.GetUint()) + " is not in the table");
                        }
                scan(m.value, reply, key == "harbor" || key == "harbors");
            }
        };
    for (const auto& [reply, doc] : bundledReplies()) scan(doc, reply, false);
    EXPECT_TRUE(named.contains(12u)) << "the discovery voyage's harbour";

    pugi::xml_document city;
    ASSERT_TRUE(city.load_file((testsupport::bundledContent() / "assets/xml/UIConfigs/MainCity.xml").c_str()));
    std::set<std::uint32_t> points;
    for (const auto& h : city.child("MainCity").child("worldMapNew").children("harbor")) points.insert(h.attribute("id").as_uint());
    ASSERT_FALSE(points.empty());
    for (const auto& [reply, doc] : bundledReplies())
        if (reply == "navigate/get_harbors")
            for (const auto& h : doc["harbors"].GetArray())
                if (!points.contains(h["harbor_id"].GetUint()))
                    faults.insert("harbour " + std::to_string(h["harbor_id"].GetUint()) + " of the harbour list has no map point");

    std::vector<std::uint32_t> withGirl;
    for (const auto& [id, row] : table)
        if ((*row)["bargirl_id"].GetUint() != 0) withGirl.push_back(id);
    EXPECT_EQ(withGirl, std::vector<std::uint32_t>{game::common::Common::BARGIRL_HARBOR_ID()});
    ASSERT_TRUE(table.contains(game::common::Common::BARGIRL_HARBOR_ID()));
    EXPECT_EQ((*table[game::common::Common::BARGIRL_HARBOR_ID()])["region_id"].GetUint(),
              game::common::Common::MEDITERRANEAN_REGION_ID);
    EXPECT_EQ(faults, std::set<std::string>{});
}

// A world game that gives its end gives the one its seconds left say (a ten-minute boss ends ten
// minutes after the reply, "${nowSeconds+600}"), so the count-downs of the HUD and the activity
// list agree. And the bundled role's rung (peerage 0 without a "peerage_level") allows as many
// trade routes as the automatic trade replies give ("Routes: 2/3").
TEST(StaticTablesContentTest, EveryGameEndsWhenItsSecondsSayAndTheRungHoldsTheRoutes) {
    std::set<std::string> faults;
    std::size_t games = 0, routeLists = 0;
    rapidjson::SizeType routes = 0;
    const auto scan = [&](const rapidjson::Value& v, const std::string& reply) {
        if (v.HasMember("stop_time") && v.HasMember("left_seconds")) {
            ++games;
            const std::string wanted = "${nowSeconds+" + text(v["left_seconds"]) + "}";
            if (!v["stop_time"].IsString() || v["stop_time"].GetString() != wanted)
                faults.insert(reply + " " + text(v.HasMember("category") ? v["category"] : v["stop_time"]) + ": stop_time " +
                              text(v["stop_time"]) + " for " + text(v["left_seconds"]) + " seconds");
        }
        for (const auto& m : v.GetObject())
            if (reply.rfind("autotrade/", 0) == 0 && std::string(m.name.GetString()) == "routes" && m.value.IsArray()) {
                ++routeLists;
                routes = std::max(routes, m.value.Size());
            }
    };
    for (const auto& [reply, doc] : bundledReplies())
        eachObject(doc, [&](const rapidjson::Value& v, const std::string&) { scan(v, reply); });
    EXPECT_GT(games, 3u);
    EXPECT_GT(routeLists, 3u);

    const auto& login = std::find_if(bundledReplies().begin(), bundledReplies().end(),
                                     [](const auto& r) { return r.first == kLogin; })->second;
    const auto rungOf = login["role"].FindMember("peerage_level");
    const unsigned rung = rungOf == login["role"].MemberEnd() ? 0 : rungOf->value.GetUint();
    const auto peerages = staticTable("peerages.json");
    bool found = false;
    for (const auto& row : peerages.GetArray())
        if (row["level"].GetUint() == rung) {
            found = true;
            EXPECT_GE(row["max_traderoute"].GetUint(), routes) << "the rung's routes against the replies' " << routes;
        }
    EXPECT_TRUE(found) << "the role's rung " << rung;
    EXPECT_EQ(faults, std::set<std::string>{});
}

// The game targets the task list ticks, and the HUD's target line names the first of those not
// passed: a target is shown done when the login closes its task and the role has its level. Each
// target's title names a deed the role's records show and the number it asks (a level, ships
// owned, harbours visited, a company joined, an officer hired, goods bought at the exchange, a
// skill learnt, story forts won, a design built, a piece strengthened, a daily task finished, a
// title earned, shares bought in the home harbour, every open place of the formation filled), so
// the login closes a target the role has done and leaves open one it has not: the chairman's line
// names what he has still to do. A title no deed reads is a fault too, since nothing would judge it.
struct Deed {
    const char* title;  // the title's words before the number it asks ("Reach level 15", "Own two ships")
    std::function<unsigned(const Replies&)> done;  // how many the records show
    // How many the target asks when its title names no number (null: the title's number, or one).
    std::function<unsigned(const Replies&)> asked = nullptr;
};

const rapidjson::Value& loginOf(const Replies& r) { return replyIn(r, kLogin); }
unsigned roleLevel(const Replies& r) { return wholeOf(memberOf(memberOf(loginOf(r), "role"), "level")); }
// A sequence's first answer, or the reply itself: what a window shows when it opens.
const rapidjson::Value& firstAnswer(const rapidjson::Value& doc) {
    const auto& sequence = memberOf(doc, "sequence");
    return lengthOf(sequence) > 0 ? sequence[0] : doc;
}
unsigned countOf(const rapidjson::Value& list, const std::function<bool(const rapidjson::Value&)>& counted) {
    unsigned n = 0;
    for (rapidjson::SizeType i = 0; i < lengthOf(list); ++i) n += counted(list[i]) ? 1 : 0;
    return n;
}
bool isTrue(const rapidjson::Value& v) { return v.IsTrue() || (v.IsString() && std::string(v.GetString()) == "true"); }
// The formation in use (fleet/formation): the ships in its places, and its open places.
const rapidjson::Value& formationOf(const Replies& r) { return replyIn(r, "fleet/formation"); }
unsigned shipsInFormation(const Replies& r) {
    return countOf(memberOf(formationOf(r), "ship_briefs"), [](const rapidjson::Value& s) { return wholeOf(memberOf(s, "slot")) > 0; });
}
unsigned openPlaces(const Replies& r) {
    const auto& used = memberOf(formationOf(r), "formation_id");
    unsigned open = 0;
    const auto& formations = memberOf(formationOf(r), "formations");
    for (rapidjson::SizeType i = 0; i < lengthOf(formations); ++i)
        if (text(memberOf(formations[i], "formation_id")) == text(used))
            open += countOf(memberOf(formations[i], "slots"), [](const rapidjson::Value& s) { return isTrue(memberOf(s, "open")); });
    return std::max(open, 1u);
}

const std::vector<Deed> kDeeds = {
    {"Reach level ", roleLevel},
    {"Own ", [](const Replies& r) { return lengthOf(memberOf(loginOf(r), "ships")); }},
    {"Visit ", [](const Replies& r) { return lengthOf(memberOf(replyIn(r, "navigate/get_harbors"), "role_harbors")); }},
    {"Join a company",
     [](const Replies& r) {
         return idOf(memberOf(memberOf(replyIn(r, "guilds/get_info"), "role_guild"), "guild_id")).empty() ? 0u : 1u;
     }},
    {"Hire a partner", [](const Replies& r) { return lengthOf(memberOf(replyIn(r, "partners/getdata"), "partners")); }},
    {"Invest in a harbour", [](const Replies& r) { return wholeOf(memberOf(memberOf(loginOf(r), "harbor"), "invest_equity")) > 0 ? 1u : 0u; }},
    // Goods in the hold bought at a price (the exchange's cargo list shows "Bought at").
    {"Trade at the exchange",
     [](const Replies& r) {
         return countOf(memberOf(replyIn(r, "exchange/get"), "cargoes"), [](const rapidjson::Value& c) {
             return wholeOf(memberOf(c, "cost")) > 0 && wholeOf(memberOf(c, "amount")) > 0;
         });
     }},
    // A skill of any category at a level.
    {"Learn a captain skill",
     [](const Replies& r) {
         unsigned n = 0;
         eachAnswer(replyIn(r, "skills/getdata"), "", [&](const rapidjson::Value& answer, const std::string&) {
             n += countOf(memberOf(answer, "skills"), [](const rapidjson::Value& k) { return wholeOf(memberOf(k, "level")) > 0; });
         });
         return n;
     }},
    // The forts the fort map shows won as it opens.
    {"Win ",
     [](const Replies& r) {
         return countOf(memberOf(firstAnswer(replyIn(r, "story/getdata")), "status"),
                        [](const rapidjson::Value& f) { return memberOf(f, "victory").IsTrue(); });
     }},
    // A design the construction tab shows "Built" (not available: built, offered for re-construction).
    {"Build a ship",
     [](const Replies& r) {
         return countOf(memberOf(replyIn(r, "shipyard/design_info"), "designs"),
                        [](const rapidjson::Value& d) { return memberOf(d, "available").IsFalse(); });
     }},
    {"Strengthen an equipment", [](const Replies& r) { return holdingsIn(r).strengthened; }},
    // The daily tab's tasks finished today.
    {"Finish a daily task", [](const Replies& r) { return wholeOf(memberOf(firstAnswer(replyIn(r, "tasks/daily")), "completed")); }},
    // A completed title achievement: the title tab offers it as the role's title.
    {"Earn a title",
     [](const Replies& r) {
         const auto& titles = memberOf(memberOf(memberOf(replyIn(r, "achieves/get_achieves"), "replies"), "TITLE"), "achieves");
         return countOf(titles, [](const rapidjson::Value& a) { return text(memberOf(a, "status")) == "\"COMPLETED\""; });
     }},
    {"Command a full fleet", shipsInFormation, openPlaces},
};

struct TargetJudgement {
    std::set<std::string> faults;
    std::size_t judged = 0, met = 0;
};

// Each target of the static table against the role's records.
TargetJudgement judgeTargets(const Replies& replies, const rapidjson::Value& targets) {
    std::set<unsigned> closed = {0};  // a target without a task passes on its level alone
    const auto& ids = memberOf(loginOf(replies), "task_closed");
    for (rapidjson::SizeType i = 0; i < lengthOf(ids); ++i) closed.insert(wholeOf(ids[i]));
    const unsigned level = roleLevel(replies);
    const std::map<std::string, unsigned> numbers = {{"a", 1}, {"an", 1}, {"two", 2}, {"three", 3}, {"four", 4}, {"five", 5}};
    const auto numberIn = [&](const std::string& rest) {
        const std::string word = rest.substr(0, rest.find(' '));
        if (const auto named = numbers.find(word); named != numbers.end()) return named->second;
        const bool digits = !word.empty() && std::all_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; });
        return digits ? static_cast<unsigned>(std::stoul(word)) : 1u;
    };
    TargetJudgement out;
    for (rapidjson::SizeType i = 0; i < lengthOf(targets); ++i) {
        const rapidjson::Value& target = targets[i];
        const std::string title = memberOf(target, "title").IsString() ? target["title"].GetString() : "";
        const std::string named = "\"" + title + "\" (task " + text(memberOf(target, "task_id")) + ")";
        const auto deed = std::find_if(kDeeds.begin(), kDeeds.end(), [&](const Deed& d) { return title.starts_with(d.title); });
        if (deed == kDeeds.end()) {
            out.faults.insert(named + ": no record judges it");
            continue;
        }
        ++out.judged;
        const unsigned asked = deed->asked ? deed->asked(replies) : numberIn(title.substr(std::string(deed->title).size()));
        const bool atLevel = level >= wholeOf(memberOf(target, "role_level"));
        const bool done = deed->done(replies) >= asked && atLevel;
        const bool shown = closed.contains(wholeOf(memberOf(target, "task_id"))) && atLevel;
        out.met += done ? 1 : 0;
        if (done != shown)
            out.faults.insert(named + " shown " + (shown ? "done" : "open") + ", the role has " + (done ? "" : "not ") + "done it");
    }
    return out;
}

TEST(StaticTablesContentTest, EveryTargetTheLoginsRoleMeetsIsShownDone) {
    const auto targets = staticTable("targets.json");
    const TargetJudgement judged = judgeTargets(bundledReplies(), targets);
    EXPECT_EQ(judged.judged, targets.Size()) << "every target judged";
    EXPECT_GE(judged.met, 15u) << "the level-35 role's targets met";
    EXPECT_EQ(judged.faults, std::set<std::string>{});
}

// The rule on a fixture: one target of each deed, and a role that has done each once (a level-35
// role with two ships, two harbours, a company, an officer, goods bought at a price, a skill, a
// fort won, a design built, a piece strengthened, a daily task finished, a title and shares, its
// one open place filled), or none (a level-1 role). A login that closes no task shows each done
// one open; a login that closes them all shows each undone one done; a title of no deed is
// judged by none.
TEST(StaticTablesContentTest, TheTargetRuleFindsATargetShownOtherwiseThanTheRoleStands) {
    const std::vector<std::string> titles = {"Reach level 30",     "Own two ships",        "Visit two harbours",
                                             "Join a company",     "Hire a partner",       "Invest in a harbour",
                                             "Trade at the exchange", "Learn a captain skill", "Win a story fort",
                                             "Build a ship",       "Strengthen an equipment", "Finish a daily task",
                                             "Earn a title",       "Command a full fleet"};
    std::string table, all;
    for (std::size_t i = 0; i < titles.size(); ++i) {
        table += (i ? "," : "") + std::string(R"({"task_id": )") + std::to_string(i + 1) + R"(, "role_level": 1, "title": ")" +
                 titles[i] + "\"}";
        all += (i ? "," : "") + std::to_string(i + 1);
    }
    rapidjson::Document targets;
    targets.Parse(("[" + table + R"(, {"task_id": 99, "role_level": 1, "title": "Sail round the world"}])").c_str());
    ASSERT_FALSE(targets.HasParseError());
    const auto role = [](const std::string& level, const std::string& closed, bool deeds) {
        const std::string login = R"({"role": {"level": )" + level + R"(}, "task_closed": [)" + closed + "]" +
                                  (deeds ? R"(, "ships": [{"ship_id": 1}, {"ship_id": 2}], "harbor": {"invest_equity": 6})" : "") + "}";
        std::vector<std::pair<std::string, std::string>> files = {{kLogin, login}};
        if (!deeds) return fixtureReplies(files);
        const std::vector<std::pair<std::string, std::string>> done = {
            {"navigate/get_harbors", R"({"role_harbors": [{"harbor_id": 1}, {"harbor_id": 2}]})"},
            {"guilds/get_info", R"({"role_guild": {"guild_id": "g1"}})"},
            {"partners/getdata", R"({"partners": [{"title": "Ines"}]})"},
            {"exchange/get", R"({"cargoes": [{"id": 102, "cost": 40, "amount": 3}, {"id": 103, "cost": 0, "amount": 5}]})"},
            {"skills/getdata", R"({"byParameter": "category", "replies": {"SN": {"skills": [{"level": 0}]}, "SM": {"skills": [{"level": 1}]}}})"},
            {"story/getdata", R"({"sequence": [{"status": [{"fort_id": 1, "victory": true}]}, {"status": []}]})"},
            {"shipyard/design_info", R"({"designs": [{"available": true}, {"available": false}]})"},
            {"items/getequips", R"({"equipments": [{"role_item_id": "e1", "item_id": 5001, "level": 2}]})"},
            {"tasks/daily", R"({"completed": 1})"},
            {"achieves/get_achieves", R"({"byParameter": "category", "replies": {"TITLE": {"achieves": [{"task_id": 1311, "status": "COMPLETED"}]}}})"},
            {"fleet/formation",
             R"({"formation_id": 1, "formations": [{"formation_id": 1, "slots": [{"slot": 1, "open": "true"}, {"slot": 8, "open": "false"}]}],
                 "ship_briefs": [{"slot": 1}, {"slot": 0}]})"},
        };
        files.insert(files.end(), done.begin(), done.end());
        return fixtureReplies(files);
    };
    const std::string unjudged = "\"Sail round the world\" (task 99): no record judges it";
    struct Case {
        const char* name;
        Replies replies;
        const char* shown;  // how each judged target is shown at fault, or null for none
    };
    const Case cases[] = {
        {"every deed done, no task closed", role("35", "", true), "shown open, the role has done it"},
        {"every deed done, every task closed", role("35", all, true), nullptr},
        {"no deed done, every task closed", role("1", all, false), "shown done, the role has not done it"},
        {"no deed done, no task closed", role("1", "", false), nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::set<std::string> wanted = {unjudged};
        for (std::size_t i = 0; c.shown && i < titles.size(); ++i)
            wanted.insert("\"" + titles[i] + "\" (task " + std::to_string(i + 1) + ") " + c.shown);
        const TargetJudgement judged = judgeTargets(c.replies, targets);
        EXPECT_EQ(judged.judged, titles.size());
        EXPECT_EQ(judged.faults, wanted);
    }
}

// The achievement list draws a completed achievement in colour and the others grey, so every
// achievement whose condition the role's records meet (a piece, ship or blessing of its kind held,
// its officer hired, its level reached) is completed, and no other one of those kinds is.
std::set<std::string> achievementFaults(const Replies& replies, const rapidjson::Value& tasks, const rapidjson::Value& partners,
                                        std::size_t& judged) {
    const auto met = achievementsMet(replies, tasks, partners);
    std::set<std::string> faults;
    eachAchievementRow(replies, [&](const rapidjson::Value& row, const std::string& entry) {
        const std::string task = text(memberOf(row, "task_id"));
        const auto condition = met.find(task);
        if (condition == met.end()) return;
        ++judged;
        const bool shown = text(memberOf(row, "status")) == "\"COMPLETED\"";
        if (shown != condition->second)
            faults.insert(entry + " " + task + " drawn " + (shown ? "done" : "grey") + ", the role " +
                          (condition->second ? "meets" : "does not meet") + " it");
    });
    return faults;
}

TEST(StaticTablesContentTest, EveryAchievementTheRolesRecordsMeetIsCompleted) {
    std::size_t judged = 0;
    EXPECT_EQ(achievementFaults(bundledReplies(), staticTable("tasks.json"), staticTable("partners.json"), judged),
              std::set<std::string>{});
    EXPECT_GE(judged, 11u) << "the pieces', ships', blessing's, officer's and level's achievements";
}

// The rule on a fixture: a role of level 35 whose ship (of design 2) wears an iron cannon, with a
// blessing of kind 6003 in the church and Ines among its officers, against achievements of each
// kind, all grey or all done. An achievement of a kind no record counts (battles won) is judged
// by none.
TEST(StaticTablesContentTest, TheAchievementRuleFindsAnAchievementDrawnOtherwiseThanTheRoleStands) {
    rapidjson::Document tasks, partners;
    tasks.Parse(R"([{"task_id": 1, "subclass_id": 11, "target_type": "QA_WC", "target_id": 5001},
                    {"task_id": 2, "subclass_id": 11, "target_type": "QA_WC", "target_id": 5002},
                    {"task_id": 3, "subclass_id": 21, "target_type": "QA_S", "target_id": 2},
                    {"task_id": 4, "subclass_id": 41, "target_type": "QA_ZF", "target_id": 6003},
                    {"task_id": 5, "subclass_id": 42, "target_type": "QA_P", "target_id": 6},
                    {"task_id": 6, "subclass_id": 42, "target_type": "QA_P", "target_id": 7},
                    {"task_id": 7, "subclass_id": 33, "target_type": "QA_T3"},
                    {"task_id": 8, "subclass_id": 31, "target_type": "QA_T1"},
                    {"task_id": 9, "target_type": "QA_WC", "target_id": 5001}])");
    partners.Parse(R"([{"candidate_id": 6, "title": "Ines"}, {"candidate_id": 7, "title": "Pablo"}])");
    ASSERT_FALSE(tasks.HasParseError() || partners.HasParseError());
    const auto shown = [](const char* status) {
        std::string rows;
        for (int id = 1; id <= 9; ++id)
            rows += (id > 1 ? "," : "") + std::string(R"({"task_id": )") + std::to_string(id) + R"(, "status": ")" + status +
                    R"(", "amount": )" + (id == 7 ? "30" : "1") + "}";
        return fixtureReplies({
            {kLogin, R"({"role": {"level": 35}, "ships": [{"ship_id": 2, "equipments": [{"role_item_id": "e1", "item_id": 5001}]}]})"},
            {"fleet/blessings", R"({"blessings": [{"role_item_id": "rb3", "item_id": 6003}]})"},
            {"partners/getdata", R"({"partners": [{"title": "Ines"}]})"},
            {"achieves/get_achieves", R"({"byParameter": "category", "replies": {"EQUIP": {"achieves": [)" + rows + "]}}}"},
        });
    };
    const std::string at = "achieves/get_achieves [category=EQUIP] ";
    struct Case {
        const char* status;
        std::set<std::string> faults;
    };
    const Case cases[] = {
        {"ACCEPT",
         {at + "1 drawn grey, the role meets it", at + "3 drawn grey, the role meets it", at + "4 drawn grey, the role meets it",
          at + "5 drawn grey, the role meets it", at + "7 drawn grey, the role meets it"}},
        {"COMPLETED", {at + "2 drawn done, the role does not meet it", at + "6 drawn done, the role does not meet it"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        std::size_t judged = 0;
        EXPECT_EQ(achievementFaults(shown(c.status), tasks, partners, judged), c.faults);
        EXPECT_EQ(judged, 7u);
    }
}

}  // namespace
