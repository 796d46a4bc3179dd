// The bundled replies read side by side, so that they tell one story: a ship, an officer, an
// item, another captain or a company has the values of the login, or of the reply that keeps
// its list, in every reply that repeats it, and any record keeps its kind (item_id, ship_id,
// candidate_id) and a ship its place in the formation in every reply, so a local run never
// changes what the player saw by opening another window. The player's role a reply gives is taken for the whole role, the
// harbour and the boss for the whole harbour and boss, a fleet or world game list for the whole
// list, so each has every key and entry of the login's, with the login's values; every ship a
// reply gives the fleet is one of the login's wearing what the login has it wear; every row of
// the player's carries the role's name, level and force. A value may differ only where the
// reply's own action changes it (kActionChanges, each with its reason). A reply asked about one
// record answers for that record, by the request's parameter; every count agrees with the list
// it counts. And the static tables the records name: every piece, design and officer a row of
// its table; every ship design with its values, cabins and skill; every harbour a reply names in
// the harbour table, the harbour list's on the world map, the bar girl in the one harbour whose
// inn has her.
#include <gtest/gtest.h>
#include <pugixml.hpp>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/common/Common.h"
#include "support/SourceDir.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

const std::string kLogin = "login/getlogininfo";

// The replies whose action changes a value of the records they give, and that value (a field
// name, for every record of the reply; "role.KEY" for the player's role, "harbor.KEY" for the
// harbour): an integration makes another blessing, an inheritance hands a ship's experience to
// another, a training adds to a ship's, a purchase spends gold or coins, a chest taken brings its
// coins, a voyage spends supplies and lands in another harbour, a celebration ends the harbour's,
// a formation set moves ships to other places and turns, a drill finished at once adds its
// experience (and the level it reaches), a blessing slot bought makes one more and the next
// dearer, a piece, a blessing or a captain put on a ship names that ship (a blessing its slot,
// the ship its captain), the officers' jobs handed out name their jobs, blessings integrated grow
// (and the fragments or the stack spent shrink), an attack on the boss takes its life, its buff
// raised costs more, a stage's reward taken is no longer to take, the bag asked again after an
// integration has the fragments spent, a piece's inheritance hands its level to another, a
// construction spends its materials, a purchase adds to the stack, an officer promoted is one,
// a potential raised raises the attributes' cap, an officer dismissed leaves its ship, a battle
// and a match's report show each captain on the ship it fought on, a piece strengthened,
// degraded or inheriting gets its new level (and the next strengthening costs more), a blessing
// integrated into another (one of its stack) grows, a route cancelled frees its officer.
const std::set<std::pair<std::string, std::string>> kActionChanges = {
    {"fleet/enhance_rapid", "level"},             {"fleet/enhance_rapid", "experience"},
    {"fleet/enhance_rapid", "prev_exp"},          {"fleet/enhance_rapid", "upgrade_exp"},
    {"fleet/purchase_blessing_lattice", "blessing_lattice"}, {"fleet/purchase_blessing_lattice", "lattice_golds"},
    {"fleet/put_on_equipment", "role_ship_id"},   {"fleet/put_on_blessing", "role_ship_id"},
    {"fleet/put_on_blessing", "lattice"},         {"fleet/put_on_blessing", "amount"},
    {"fleet/put_on_partner", "role_ship_id"},     {"fleet/put_on_partner", "role_partner_id"},
    {"fleet/auto_put_on", "role_ship_id"},        {"fleet/set_formation", "sort_slot"},
    {"partners/auto_set_job", "job_id"},
    {"items/integrate_all_blessings", "level"},   {"items/integrate_all_blessings", "experience"},
    {"items/integrate_all_blessings", "next_experience"}, {"items/integrate_all_preview", "level"},
    {"items/integrate_all_preview", "experience"}, {"items/integrate_all_preview", "next_experience"},
    {"items/integrateblessing", "level"},         {"items/integrateblessing", "experience"},
    {"items/integrate_blessing_fragments", "amount"}, {"items/integrate", "amount"},
    {"harbor/attack_boss", "boss.life"},          {"harbor/attack_boss", "boss.bloods"},
    {"harbor/boss_upgrade_buff", "boss.buff_level"}, {"harbor/boss_upgrade_buff", "boss.buff_upgrade_military"},
    {"harbor/boss_upgrade_buff", "boss.buff_upgrade_golds"}, {"harbor/boss_stage_reward", "boss.stages"},
    {"items/getitems", "amount"},                 {"items/inherit", "level"},
    {"shipyard/construct", "amount"},             {"items/purchase_stuff", "amount"},
    {"partners/superman", "is_superman"},         {"partners/potential_increase", "max_attributes_add"},
    {"partners/dismiss", "role_ship_id"},
    {"battle/show", "role_ship_id"},              {"kuafu/get_report", "role_ship_id"},
    {"items/strengthen_confim", "level"},         {"items/strengthen_confim", "upgrade_coins"},
    {"items/degrade", "level"},                   {"items/inherit_preview", "level"},
    {"items/integrate_blessing_preview", "level"}, {"items/integrate_blessing_preview", "experience"},
    {"items/integrate_blessing_preview", "next_experience"}, {"items/integrate_blessing_preview", "amount"},
    {"autotrade/cancel", "route_id"},
    {"items/integrate_all_blessings", "item_id"}, {"items/integrate_all_preview", "item_id"},
    {"shipyard/inherit", "level"},                {"shipyard/inherit", "experience"},
    {"shipyard/inherit", "prev_exp"},             {"shipyard/inherit", "upgrade_exp"},
    {"achieves/set_tag", "role.tag_id"},          {"assistant/take_game_chests", "role.gold"},
    {"autotrade/take", "role.coins"},             {"dock/supplies", "role.coins"},
    {"dock/supplies", "role.supplies"},           {"exchange/auto_purchase", "role.coins"},
    {"exchange/auto_sell", "role.coins"},         {"exchange/auto_trade", "role.coins"},
    {"exchange/trade", "role.coins"},             {"fleet/enhance_upgrade", "role.coins"},
    {"fleet/enhance_exp", "experience"},          {"harbor/celebrate", "harbor.celebration"},
    {"fleet/take_golden_boat", "role.gold"},      {"fleet/take_golden_equip", "role.gold"},
    {"governor/invest", "role.coins"},            {"harbor/celebrate", "role.coins"},
    {"items/takepack", "role.gold"},              {"navigate/auto_trade", "role.coins"},
    {"navigate/sail", "role.supplies"},           {"navigate/sail", "role.harbor_id"},
    {"partners/capacity_increase", "role.max_partners"},
    {"role/change_nickname", "role.nickname"},    {"role/change_nickname", "role.gold"},
    {"role/clear_cd", "role.gold"},               {"role/coins_purchase", "role.gold"},
    {"role/coins_purchase", "role.coins"},        {"role/purchase_cd_queue", "role.gold"},
    {"role/purchase_star", "role.gold"},          {"role/purchase_token", "role.gold"},
    {"role/purchase_vip", "role.gold"},           {"role/purchase_vip", "role.vip"},
    {"shipyard/auto_reform", "role.coins"},       {"shipyard/construct", "role.coins"},
    {"shipyard/inherit", "role.coins"},           {"shipyard/inherit", "role.gold"},
    {"shipyard/reform_add", "role.gold"},
    {"shipyard/reform_update", "role.coins"},     {"shipyard/ship_buy", "role.coins"},
    {"shipyard/ship_buy", "role.gold"},
    {"shipyard/ship_sell", "role.coins"},         {"spirit/change_card", "role.gold"},
    {"spirit/conversion", "role.spirit"},         {"spirit/feed_ship", "role.spirit"},
    {"spirit/refresh", "role.spirit"},            {"spirit/take_card", "role.spirit"},
    {"story/take_story_chest", "role.coins"},     {"story/take_buy_chest", "role.coins"},
    {"story/take_buy_chest", "role.gold"},        {"fleet/set_formation", "slot"},
};

// The replies that own the records the login does not give, in the order they are taken as the
// reference: the officers window's officers, the equipment tab's spares and captains, the
// church's warehouse of blessings, the bag, the forge's pieces.
const std::vector<std::string> kOwners = {kLogin,          "partners/getdata", "fleet/equipments", "fleet/blessings",
                                          "items/getitems", "items/getequips"};

// The record an object is, by its own id: an item (role_item_id), a ship (role_ship_id with its
// ship_id), an officer (role_partner_id, on no ship or route record), another captain (his
// user_id or uid, with his nickname) or a company (its guild_id, with its title); "" for none, a
// placeholder or an empty id ("0" is none).
std::pair<std::string, std::string> recordOf(const rapidjson::Value& o) {
    const auto id = [&](const char* key) -> std::string {
        const auto m = o.FindMember(key);
        if (m == o.MemberEnd() || !m->value.IsString()) return {};
        const std::string v = m->value.GetString();
        return v.empty() || v == "0" || v.find("${") != std::string::npos ? std::string() : v;
    };
    if (o.HasMember("role_item_id")) return {"item", id("role_item_id")};
    if (o.HasMember("role_ship_id") && o.HasMember("ship_id")) return {"ship", id("role_ship_id")};
    // A record of its own id (a route) names its ship and officer.
    if (o.HasMember("role_partner_id") && !o.HasMember("ship_id") && !o.HasMember("id")) return {"officer", id("role_partner_id")};
    if (o.HasMember("nickname")) {
        if (o.HasMember("user_id")) return {"captain", id("user_id")};
        if (o.HasMember("uid")) return {"captain", id("uid")};
    }
    if (o.HasMember("guild_id") && o.HasMember("title")) {
        const auto& g = o["guild_id"];
        return {"guild", g.IsString() ? id("guild_id") : g.IsUint() && g.GetUint() != 0 ? std::to_string(g.GetUint()) : ""};
    }
    return {};
}

// What a captain (another player) is wherever a ladder, a list or a report names him, and a
// company wherever a list or a war names it: the rest of the row is the list's own (a rank, a
// donation, a request, the members of the moment).
const std::set<std::string> kCaptainFields = {"nickname", "level", "force", "header", "equity"};
const std::set<std::string> kGuildFields = {"title", "level", "owner_nickname", "creator_nickname", "members_limit"};

std::string text(const rapidjson::Value& v) {
    rapidjson::StringBuffer b;
    rapidjson::Writer<rapidjson::StringBuffer> w(b);
    v.Accept(w);
    return b.GetString();
}

// One value of one record as a reply gives it: "ship rs1" "level" -> "3" from "fleet/formation".
struct Seen {
    std::string record, field, value, reply;
};

void collect(const rapidjson::Value& v, const std::string& reply, std::vector<Seen>& out) {
    if (v.IsArray()) {
        for (const auto& e : v.GetArray()) collect(e, reply, out);
        return;
    }
    if (!v.IsObject()) return;
    const auto [kind, id] = recordOf(v);
    if (!id.empty()) {
        const std::string own = kind == "item"   ? "role_item_id"
                                : kind == "ship" ? "role_ship_id"
                                : kind == "guild" ? "guild_id"
                                                  : "role_partner_id";
        for (const auto& m : v.GetObject()) {
            const std::string field = m.name.GetString();
            if (field == own || m.value.IsObject() || m.value.IsArray()) continue;
            if (kind == "captain" && !kCaptainFields.contains(field)) continue;
            if (kind == "guild" && !kGuildFields.contains(field)) continue;
            const std::string value = text(m.value);
            if (value.find("${") != std::string::npos || kActionChanges.contains({reply, field})) continue;
            out.push_back({kind + " " + id, field, value, reply});
        }
    }
    for (const auto& m : v.GetObject()) collect(m.value, reply, out);
}

// The bundled replies by path ("fleet/formation"), each read once.
const std::vector<std::pair<std::string, rapidjson::Document>>& bundledReplies() {
    static const auto replies = [] {
        const fs::path root = testsupport::bundledContent() / "server/replies";
        std::vector<fs::path> files;
        for (const auto& e : fs::recursive_directory_iterator(root))
            if (e.is_regular_file() && e.path().extension() == ".json") files.push_back(e.path());
        std::sort(files.begin(), files.end());
        std::vector<std::pair<std::string, rapidjson::Document>> out;
        for (const auto& file : files) {
            const std::string reply = fs::relative(file, root).replace_extension().generic_string();
            rapidjson::Document doc;
            const std::string bytes = testsupport::readFileBytes(file);
            doc.Parse(bytes.data(), bytes.size());
            EXPECT_FALSE(doc.HasParseError()) << reply;
            if (!doc.HasParseError()) out.emplace_back(reply, std::move(doc));
        }
        return out;
    }();
    return replies;
}

// Every value of every record the bundled replies give, reply by reply (by path).
std::vector<Seen> everyRecord() {
    std::vector<Seen> out;
    for (const auto& [reply, doc] : bundledReplies()) collect(doc, reply, out);
    return out;
}

// Each answer a reply file gives: the file's own, each entry of its sequence, each reply of a
// reply by parameter (and each entry of such a reply's sequence), named as everyGiven names them.
void eachAnswer(const rapidjson::Value& doc, const std::string& reply,
                const std::function<void(const rapidjson::Value&, const std::string&)>& take) {
    if (!doc.IsObject()) return;
    if (const auto by = doc.FindMember("replies"); doc.HasMember("byParameter") && by != doc.MemberEnd() && by->value.IsObject()) {
        for (const auto& m : by->value.GetObject())
            eachAnswer(m.value, reply + " [" + doc["byParameter"].GetString() + "=" + m.name.GetString() + "]", take);
        return;
    }
    if (const auto seq = doc.FindMember("sequence"); seq != doc.MemberEnd() && seq->value.IsArray()) {
        int n = 0;
        for (const auto& answer : seq->value.GetArray()) take(answer, reply + " [" + std::to_string(++n) + "]");
        return;
    }
    take(doc, reply);
}

// The whole record under `key` ("role", "harbor") each answer of each reply gives (named as
// eachAnswer names them).
struct GivenRecord {
    std::string reply, entry;
    const rapidjson::Value* record;
};

std::vector<GivenRecord> everyGiven(const char* key) {
    std::vector<GivenRecord> out;
    for (const auto& [reply, doc] : bundledReplies())
        eachAnswer(doc, reply, [&](const rapidjson::Value& answer, const std::string& entry) {
            if (!answer.IsObject()) return;
            const auto given = answer.FindMember(key);
            if (given != answer.MemberEnd()) out.push_back({reply, entry, &given->value});
        });
    return out;
}

// Where two values of one record's field disagree: "ship rs1 level: 3 in fleet/formation, 1 in
// login/getlogininfo".
std::string disagreement(const Seen& s, const Seen& ref) {
    return s.record + " " + s.field + ": " + s.value + " in " + s.reply + ", " + ref.value + " in " + ref.reply;
}

TEST(RepeatedRecordsContentTest, TheLoginsRecordsKeepTheirValuesAndEveryRecordItsKind) {
    const auto seen = everyRecord();
    // The scan finds what it looks for: the login's ships, their equipment, the officers, the
    // captains of the ladders and the company.
    const auto has = [&](const std::string& record, const std::string& reply) {
        return std::any_of(seen.begin(), seen.end(), [&](const Seen& s) { return s.record == record && s.reply == reply; });
    };
    EXPECT_TRUE(has("ship rs3", kLogin));
    EXPECT_TRUE(has("item e1", kLogin));
    EXPECT_TRUE(has("ship rs1", "fleet/formation"));
    EXPECT_TRUE(has("officer rp1", "fleet/equipments"));
    EXPECT_TRUE(has("captain gov-1", "governor/arena"));
    EXPECT_TRUE(has("captain u201", "guilds/get_members"));
    EXPECT_TRUE(has("guild g100", "guilds/get_info"));

    // The reference of a field: the login's value, else that of the reply that owns the record
    // (the list it is kept in); for a kind, or a ship's place in the formation, that neither
    // gives, and for a captain or a company, the first reply's (by path).
    const std::set<std::string> kinds = {"item_id", "ship_id", "candidate_id", "slot"};
    std::map<std::pair<std::string, std::string>, Seen> reference;
    for (const std::string& owner : kOwners)
        for (const Seen& s : seen)
            if (s.reply == owner) reference.try_emplace({s.record, s.field}, s);
    for (const Seen& s : seen)
        if (kinds.contains(s.field) || s.record.rfind("captain ", 0) == 0 || s.record.rfind("guild ", 0) == 0)
            reference.try_emplace({s.record, s.field}, s);
    std::set<std::string> disagreements;
    for (const Seen& s : seen) {
        const auto ref = reference.find({s.record, s.field});
        if (ref != reference.end() && s.value != ref->second.value) disagreements.insert(disagreement(s, ref->second));
    }
    EXPECT_EQ(disagreements, std::set<std::string>{});
}

// The client takes a reply's "role" for the player's whole role (a key it lacks reads as 0 or
// empty: no flagship, no harbour, no spirit), its "harbor" for the whole harbour (no scale,
// no top investor) and its "boss" for the whole harbour boss (its life bar, its buff's price),
// so every role a reply gives, and every harbour and boss it gives of the login's, has each key
// of the login's and the login's value for it, placeholders included, but where the reply's own
// action changes it. Keys of its own (a guild founded, a title set, a
// harbour's details) are the action's.
struct WholeRecord {
    const char* key;
    const char* identity;  // the field naming the login's record, or null: every one given is it
    std::vector<const char*> loginHas, givenBy;  // the scan finds what it looks for
};

TEST(RepeatedRecordsContentTest, EveryRoleAndHomeHarbourAReplyGivesIsTheLoginsWhole) {
    const std::vector<WholeRecord> rows = {
        {"role", nullptr, {"flagship_id", "spirit", "uid"}, {"role/clear_cd", "assistant/take_game_chests [2]"}},
        {"harbor", "harbor_id", {"scale", "top_user_id", "top_user_nickname"}, {"harbor/get", "harbor/celebrate"}},
        {"boss", "boss_id", {"life", "buff_upgrade_military"}, {"harbor/boss_killer_rank", "navigate/sail [target_id=28]"}},
    };
    for (const WholeRecord& row : rows) {
        SCOPED_TRACE(row.key);
        const auto records = everyGiven(row.key);
        const auto login =
            std::find_if(records.begin(), records.end(), [](const GivenRecord& r) { return r.reply == kLogin; });
        ASSERT_NE(login, records.end());
        ASSERT_TRUE(login->record->IsObject());
        const rapidjson::Value& whole = *login->record;
        for (const char* k : row.loginHas) EXPECT_TRUE(whole.HasMember(k)) << k;
        const auto given = [&](const std::string& entry) {
            return std::any_of(records.begin(), records.end(), [&](const GivenRecord& r) { return r.entry == entry; });
        };
        for (const char* entry : row.givenBy) EXPECT_TRUE(given(entry)) << entry;

        std::set<std::string> faults;
        for (const GivenRecord& r : records) {
            if (r.reply == kLogin) continue;
            if (!r.record->IsObject()) {
                faults.insert(r.entry + ": a " + row.key + " that is not an object");
                continue;
            }
            if (row.identity) {
                const auto own = r.record->FindMember(row.identity);
                if (own == r.record->MemberEnd() || text(own->value) != text(whole[row.identity])) continue;
            }
            std::string missing;
            for (const auto& key : whole.GetObject()) {
                const std::string name = key.name.GetString();
                const auto own = r.record->FindMember(key.name);
                if (own == r.record->MemberEnd()) {
                    missing += (missing.empty() ? "" : ", ") + name;
                } else if (text(own->value) != text(key.value) &&
                           !kActionChanges.contains({r.reply, std::string(row.key) + "." + name})) {
                    faults.insert(r.entry + " " + row.key + "." + name + ": " + text(own->value) + ", " +
                                  text(key.value) + " in " + kLogin);
                }
            }
            if (!missing.empty()) faults.insert(r.entry + " lacks " + missing);
        }
        EXPECT_EQ(faults, std::set<std::string>{});
    }
}

// Each ship a reply gives the fleet (a record with its role_ship_id and ship_id under the answer's
// "ship", "ships" or "ship_briefs"), with the answer's name and the key it stands under.
void eachFleetShip(const rapidjson::Value& doc, const std::string& reply,
                   const std::function<void(const std::string&, const char*, const rapidjson::Value&)>& take) {
    eachAnswer(doc, reply, [&](const rapidjson::Value& answer, const std::string& entry) {
        if (!answer.IsObject()) return;
        for (const char* key : {"ship", "ships", "ship_briefs"}) {
            const auto given = answer.FindMember(key);
            if (given == answer.MemberEnd()) continue;
            const auto one = [&](const rapidjson::Value& ship) {
                if (ship.IsObject() && ship.HasMember("role_ship_id") && ship.HasMember("ship_id")) take(entry, key, ship);
            };
            if (given->value.IsArray())
                for (const auto& ship : given->value.GetArray()) one(ship);
            else
                one(given->value);
        }
    });
}

// The replies whose action gives the fleet a ship the login lacks: a purchase, a construction,
// the golden boat taken.
const std::set<std::string> kShipsMade = {"shipyard/ship_buy", "shipyard/construct", "fleet/take_golden_boat"};

// A reply's "ship", "ships" and "ship_briefs" replace the fleet's records (the ship detail panel,
// the formation tab and the training tab read them), so each such ship has what the ship's
// screens draw: its base values (the sailors and supplies), its cabins, its experience and its
// sale price; and a ship of the login has each key of the login's record (its state of the spirit
// apart: the client keeps that one where a reply leaves it out). A ship the login lacks comes
// only from a reply that makes one: the fleet lists show the login's fleet.
TEST(RepeatedRecordsContentTest, EveryShipAReplyGivesTheFleetIsWhole) {
    const std::vector<std::string> shown = {"base", "spaces", "equipments", "experience", "upgrade_exp", "sell_price"};
    std::map<std::string, const rapidjson::Value*> login;
    for (const auto& [reply, doc] : bundledReplies())
        if (reply == kLogin)
            eachFleetShip(doc, reply, [&](const std::string&, const char*, const rapidjson::Value& ship) {
                login.emplace(text(ship["role_ship_id"]), &ship);
            });
    EXPECT_EQ(login.size(), 3u) << "the login's ships";
    std::set<std::string> faults;
    std::size_t checked = 0;
    for (const auto& [reply, doc] : bundledReplies()) {
        if (reply == kLogin) continue;
        eachFleetShip(doc, reply, [&](const std::string& entry, const char* key, const rapidjson::Value& ship) {
            ++checked;
            const std::string id = text(ship["role_ship_id"]);
            for (const auto& k : shown)
                if (!ship.HasMember(k.c_str())) faults.insert(entry + " " + key + " " + id + " lacks " + k);
            const auto own = login.find(id);
            if (own == login.end()) {
                if (!kShipsMade.contains(reply)) faults.insert(entry + " " + key + " " + id + ": a ship the login's fleet lacks");
                return;
            }
            for (const auto& m : own->second->GetObject())
                if (std::string(m.name.GetString()) != "spirit_info" && !ship.HasMember(m.name))
                    faults.insert(entry + " " + key + " " + id + " lacks the login's " + m.name.GetString());
        });
    }
    EXPECT_GT(checked, 50u) << "the scan finds the replies' ships";
    EXPECT_EQ(faults, std::set<std::string>{});
}

// The lists a reply gives in place of the login's (the fleet of "ships" and "ship_briefs": the
// ship detail, formation, training, spirit and refit tabs; the world games of "games": the HUD's
// activity icons and count-downs), read as the whole list: every ship and every world game of the
// login's stays in each (a ship bought or built joins it), and a world game keeps each key and
// value of the login's, but what the reply's own action changes. The guild's games, the war's
// and an inheritance's two ships are lists of their own.
TEST(RepeatedRecordsContentTest, EveryFleetAndWorldGameListAReplyGivesIsTheLoginsWhole) {
    struct WholeList {
        const char* key;
        const char* loginKey;  // the login's list it stands for
        const char* identity;
        bool values;  // each entry keeps the login's keys and values (a ship's: the tests above)
        std::set<std::string> ownLists;
    };
    const std::vector<WholeList> rows = {
        {"ships", "ships", "role_ship_id", false, {"shipyard/inherit"}},
        {"ship_briefs", "ships", "role_ship_id", false, {}},
        {"games", "games", "game_id", true, {"guilds/games", "war/get_data", "war/participate_data"}},
    };
    const auto& login = std::find_if(bundledReplies().begin(), bundledReplies().end(),
                                     [](const auto& r) { return r.first == kLogin; })->second;
    std::set<std::string> faults;
    std::size_t lists = 0;
    for (const WholeList& row : rows) {
        std::map<std::string, const rapidjson::Value*> whole;
        for (const auto& e : login[row.loginKey].GetArray()) whole.emplace(text(e[row.identity]), &e);
        EXPECT_GE(whole.size(), 3u) << row.loginKey;
        for (const auto& [reply, doc] : bundledReplies()) {
            if (reply == kLogin || row.ownLists.contains(reply)) continue;
            eachAnswer(doc, reply, [&](const rapidjson::Value& answer, const std::string& entry) {
                if (!answer.IsObject()) return;
                const auto list = answer.FindMember(row.key);
                if (list == answer.MemberEnd() || !list->value.IsArray()) return;
                ++lists;
                std::set<std::string> given;
                for (const auto& e : list->value.GetArray()) {
                    if (!e.IsObject() || !e.HasMember(row.identity)) continue;
                    const std::string id = text(e[row.identity]);
                    given.insert(id);
                    const auto own = whole.find(id);
                    if (!row.values || own == whole.end()) continue;
                    for (const auto& m : own->second->GetObject()) {
                        const std::string field = m.name.GetString();
                        const auto mine = e.FindMember(m.name);
                        if (mine == e.MemberEnd())
                            faults.insert(entry + " " + row.key + " " + id + " lacks the login's " + field);
                        else if (text(mine->value) != text(m.value) &&
                                 !kActionChanges.contains({reply, std::string(row.key) + "." + field}))
                            faults.insert(entry + " " + row.key + " " + id + " " + field + ": " + text(mine->value) +
                                          ", " + text(m.value) + " in " + kLogin);
                    }
                }
                for (const auto& [id, record] : whole)
                    if (!given.contains(id)) faults.insert(entry + " " + row.key + " lacks " + id);
            });
        }
    }
    EXPECT_GT(lists, 15u) << "the scan finds the lists";
    EXPECT_EQ(faults, std::set<std::string>{});
}

// The replies whose action removes the record asked about: they give the rest without it.
const std::set<std::string> kRecordRemoved = {"guilds/kick"};

// A reply asked about one record (a ship, an officer, a piece, a harbour by its id in the
// request) answers for that record: a record whose own id is the request's parameter
// ("${param:role_ship_id}") is the same body whatever was asked, so it gives nothing but ids and
// what the action sets; a reply chosen by a parameter that its records carry gives, under each
// value, a record of it (none, where the action removes it).
TEST(RepeatedRecordsContentTest, AReplyAskedAboutOneRecordAnswersForThatRecord) {
    std::set<std::string> faults;
    const std::function<void(const rapidjson::Value&, const std::string&)> bodies = [&](const rapidjson::Value& v,
                                                                                        const std::string& reply) {
        if (v.IsArray()) {
            for (const auto& e : v.GetArray()) bodies(e, reply);
            return;
        }
        if (!v.IsObject()) return;
        // Its own id: an item's, a ship's (with its design or level), an officer's (a record of
        // its own id, a route, names its ship and officer), a harbour's (with its name).
        const bool ship = v.HasMember("role_ship_id") && (v.HasMember("ship_id") || v.HasMember("level"));
        const char* own = v.HasMember("role_item_id")                           ? "role_item_id"
                          : ship                                                ? "role_ship_id"
                          : v.HasMember("role_partner_id") && !v.HasMember("id") ? "role_partner_id"
                          : v.HasMember("harbor_id") && v.HasMember("title")     ? "harbor_id"
                                                                                 : nullptr;
        if (own && v[own].IsString() && std::string(v[own].GetString()).find("${param:") != std::string::npos) {
            std::string fixed;
            for (const auto& m : v.GetObject()) {
                const std::string field = m.name.GetString();
                const bool id = field.size() > 3 && field.compare(field.size() - 3, 3, "_id") == 0 && field != "item_id" &&
                                field != "ship_id";
                if (id || m.value.IsObject() || m.value.IsArray() || text(m.value).find("${") != std::string::npos ||
                    kActionChanges.contains({reply, field}))
                    continue;
                fixed += (fixed.empty() ? "" : ", ") + field;
            }
            if (!fixed.empty()) faults.insert(reply + ": " + v[own].GetString() + " answers with one " + fixed);
        }
        for (const auto& m : v.GetObject()) bodies(m.value, reply);
    };
    // Whether a record of `v` carries `name` (with `value`, when one is given).
    const std::function<bool(const rapidjson::Value&, const std::string&, const std::string*)> carries =
        [&](const rapidjson::Value& v, const std::string& name, const std::string* value) {
            if (v.IsArray()) return std::any_of(v.Begin(), v.End(), [&](const rapidjson::Value& e) { return carries(e, name, value); });
            if (!v.IsObject()) return false;
            if (const auto m = v.FindMember(name.c_str()); m != v.MemberEnd())
                if (!value || (m->value.IsString() ? m->value.GetString() : text(m->value)) == *value) return true;
            return std::any_of(v.MemberBegin(), v.MemberEnd(), [&](const auto& m) { return carries(m.value, name, value); });
        };
    std::size_t chosen = 0;
    const std::function<void(const rapidjson::Value&, const std::string&, const std::string&)> byParameter =
        [&](const rapidjson::Value& doc, const std::string& reply, const std::string& entry) {
            if (!doc.IsObject() || !doc.HasMember("byParameter")) return;
            const std::string name = doc["byParameter"].GetString();
            const bool theirs = std::any_of(doc["replies"].MemberBegin(), doc["replies"].MemberEnd(),
                                            [&](const auto& m) { return carries(m.value, name, nullptr); });
            const bool removed = kRecordRemoved.contains(reply);
            for (const auto& m : doc["replies"].GetObject()) {
                const std::string value = m.name.GetString(), at = entry + " [" + name + "=" + value + "]";
                ++chosen;
                eachAnswer(m.value, at, [&](const rapidjson::Value& answer, const std::string& one) {
                    if (!answer.IsObject() || answer.HasMember("error") || answer.HasMember("byParameter")) return;
                    if (removed && carries(answer, name, &value)) faults.insert(one + ": still gives the record it removes");
                    if (theirs && !removed && !carries(answer, name, &value)) faults.insert(one + ": no record of it");
                });
                byParameter(m.value, reply, at);
            }
        };
    for (const auto& [reply, doc] : bundledReplies()) {
        // An answer's own ids echo the request (the piece taken, the captain put on).
        eachAnswer(doc, reply, [&](const rapidjson::Value& answer, const std::string&) {
            if (answer.IsObject())
                for (const auto& m : answer.GetObject()) bodies(m.value, reply);
        });
        byParameter(doc, reply, reply);
    }
    EXPECT_GT(chosen, 60u) << "the scan finds the replies by parameter";
    EXPECT_EQ(faults, std::set<std::string>{});
}

// Every record that names the player (a ranking's row, a shareholder: its "uid" or "user_id"
// the account's) gives the player's name, portrait, level and force as the login's role does.
TEST(RepeatedRecordsContentTest, EveryRecordOfThePlayerIsTheRoles) {
    const auto& login = std::find_if(bundledReplies().begin(), bundledReplies().end(),
                                     [](const auto& r) { return r.first == kLogin; })->second;
    const rapidjson::Value& role = login["role"];
    std::set<std::string> faults;
    std::size_t rows = 0;
    // An answer's own "role" is the whole role (the test above); any other row is the player's.
    const std::function<void(const rapidjson::Value&, const std::string&, const std::string&, bool)> scan =
        [&](const rapidjson::Value& v, const std::string& reply, const std::string& under, bool top) {
            if (v.IsArray()) {
                for (const auto& e : v.GetArray()) scan(e, reply, under, false);
                return;
            }
            if (!v.IsObject()) return;
            const auto mine = [&](const char* key) {
                const auto m = v.FindMember(key);
                return m != v.MemberEnd() && m->value.IsString() && std::string(m->value.GetString()) == "${uid}";
            };
            if (!top && (mine("uid") || mine("user_id"))) {
                ++rows;
                for (const char* key : {"nickname", "header", "gender", "level", "force", "vip"}) {
                    const auto given = v.FindMember(key), own = role.FindMember(key);
                    if (given != v.MemberEnd() && own != role.MemberEnd() && text(given->value) != text(own->value))
                        faults.insert(reply + " " + under + ": the player's " + key + " " + text(given->value) + ", " +
                                      text(own->value) + " in " + kLogin);
                }
            }
            for (const auto& m : v.GetObject()) scan(m.value, reply, m.name.GetString(), false);
        };
    for (const auto& [reply, doc] : bundledReplies())
        eachAnswer(doc, reply, [&](const rapidjson::Value& answer, const std::string&) {
            if (!answer.IsObject()) return;
            for (const auto& m : answer.GetObject()) scan(m.value, reply, m.name.GetString(), std::string(m.name.GetString()) == "role");
        });
    EXPECT_GT(rows, 5u) << "the scan finds the player's rows";
    EXPECT_EQ(faults, std::set<std::string>{});
}

// Every count agrees with what it counts. The company's member count (its record's "members",
// wherever the role's company is given) is the member list's "total", and that total is the
// members of all its pages (an expulsion gives one fewer); the role's company score is the score
// of the player's own row in the member list (a purchase in the company shop spends it). A
// harbour's equity is its invested and its won shares together, and the player's row in each
// governor ladder has it (an investment grows it). A boss ranking's damage stays within the life
// the boss has lost.
TEST(RepeatedRecordsContentTest, EveryCountAgreesWithTheListItCounts) {
    const auto& login = std::find_if(bundledReplies().begin(), bundledReplies().end(),
                                     [](const auto& r) { return r.first == kLogin; })->second;
    const auto reply = [](const std::string& name) -> const rapidjson::Value& {
        return std::find_if(bundledReplies().begin(), bundledReplies().end(),
                            [&](const auto& r) { return r.first == name; })->second;
    };
    std::set<std::string> faults;
    const auto number = [](const rapidjson::Value& o, const char* key) {
        const auto m = o.FindMember(key);
        return m != o.MemberEnd() && m->value.IsNumber() ? m->value.GetDouble() : -1.0;
    };
    const auto whole = [](double n) { return std::to_string(static_cast<long long>(n)); };

    // The member list, page by page.
    std::set<std::string> members;
    double total = -1, ownScore = -1;
    const rapidjson::Value& pages = reply("guilds/get_members");
    ASSERT_TRUE(pages.HasMember("byParameter"));
    for (const auto& page : pages["replies"].GetObject()) {
        const rapidjson::Value& list = page.value;
        if (total >= 0 && number(list, "total") != total) faults.insert("guilds/get_members: pages of other totals");
        total = number(list, "total");
        for (const auto& m : list["guild_members"].GetArray()) {
            members.insert(text(m["user_id"]));
            if (text(m["nickname"]) == "\"${nickname}\"") ownScore = number(m, "corps_score");
        }
    }
    EXPECT_EQ(static_cast<double>(members.size()), total) << "the member list's pages hold its total";
    ASSERT_GE(ownScore, 0.0) << "the player's own row";
    const std::set<std::string> kExpels = {"guilds/kick"}, kSpendsScore = {"guilds/exchange"};
    std::size_t counted = 0;
    for (const auto& [name, doc] : bundledReplies())
        eachAnswer(doc, name, [&](const rapidjson::Value& answer, const std::string& entry) {
            const std::function<void(const rapidjson::Value&, const std::string&)> scan = [&](const rapidjson::Value& v,
                                                                                           const std::string& key) {
                if (v.IsArray()) {
                    for (const auto& e : v.GetArray()) scan(e, key);
                    return;
                }
                if (!v.IsObject()) return;
                const auto guild = v.FindMember("guild_id");
                const bool own = guild != v.MemberEnd() && text(guild->value) == "\"g100\"";
                const double less = kExpels.contains(name) ? 1 : 0;
                if (own && v.HasMember("members")) {
                    ++counted;
                    if (number(v, "members") != total - less)
                        faults.insert(entry + ": the company's members " + text(v["members"]) + " of a list of " +
                                      whole(total));
                }
                if (v.HasMember("guild_members") && number(v, "total") != total - less)
                    faults.insert(entry + ": a member list of " + text(v["total"]) + " members");
                if (own && key == "role_guild" && !kSpendsScore.contains(name) && number(v, "score") != ownScore)
                    faults.insert(entry + ": the role's company score " + text(v["score"]) + ", " + whole(ownScore) +
                                  " in its member row");
                for (const auto& m : v.GetObject()) scan(m.value, m.name.GetString());
            };
            scan(answer, "");
        });
    EXPECT_GT(counted, 3u) << "the scan finds the company's records";

    // The player's rows in the ladders hold the home harbour's equity, which the client works out
    // from its two shares (a harbour record carries no equity of its own).
    const rapidjson::Value& home = login["harbor"];
    const double equity = number(home, "invest_equity") + number(home, "challenge_equity");
    EXPECT_GT(equity, 0.0);
    std::size_t rows = 0;
    for (const char* ladder : {"governor/get_invest", "governor/arena", "governor/invest"}) {
        const rapidjson::Value& doc = reply(ladder);
        for (const char* key : {"shareholders", "ranks"})
            if (doc.HasMember(key))
                for (const auto& r : doc[key].GetArray())
                    if (text(r["nickname"]) == "\"${nickname}\"") {
                        ++rows;
                        const double mine = number(r, "equity");
                        if (std::string(ladder) == "governor/invest" ? !(mine > equity) : mine != equity)
                            faults.insert(std::string(ladder) + ": the player's equity " + text(r["equity"]) + ", " +
                                          whole(equity) + " in the home harbour");
                    }
    }
    EXPECT_EQ(rows, 3u) << "the player's row in each ladder";

    // The boss rankings.
    std::size_t rankings = 0;
    for (const auto& [name, doc] : bundledReplies())
        eachAnswer(doc, name, [&](const rapidjson::Value& answer, const std::string& entry) {
            if (!answer.IsObject() || !answer.HasMember("ranks") || !answer["ranks"].IsArray()) return;
            const auto boss = answer.FindMember("boss");
            if (boss == answer.MemberEnd() || !boss->value.IsObject() || !boss->value.HasMember("total_life")) return;
            ++rankings;
            double damage = 0;
            for (const auto& r : answer["ranks"].GetArray()) damage += number(r, "life");
            const double lost = number(boss->value, "total_life") - number(boss->value, "life");
            if (damage > lost)
                faults.insert(entry + ": a ranking of " + whole(damage) + " damage, the boss lost " + whole(lost));
        });
    EXPECT_GE(rankings, 4u) << "the boss rankings";
    EXPECT_EQ(faults, std::set<std::string>{});
}

rapidjson::Document staticTable(const char* name) {
    rapidjson::Document doc;
    const std::string bytes = testsupport::readFileBytes(testsupport::bundledContent() / "static" / name);
    doc.Parse(bytes.data(), bytes.size());
    EXPECT_FALSE(doc.HasParseError()) << name;
    return doc;
}

// Every piece, ship and officer a record gives is a row of its static table, which the screens
// read its title, picture and values from: an item's item_id in one of the item table's lists, a
// ship's design (ship_id) in the ship table, an officer's candidate_id in the officer table.
TEST(RepeatedRecordsContentTest, EveryItemShipAndOfficerARecordNamesIsInItsTable) {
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
    const std::function<void(const rapidjson::Value&, const std::string&)> scan = [&](const rapidjson::Value& v,
                                                                                       const std::string& reply) {
        if (v.IsArray()) {
            for (const auto& e : v.GetArray()) scan(e, reply);
            return;
        }
        if (!v.IsObject()) return;
        for (const Kind& k : kinds)
            if (const auto row = v.FindMember(k.kind); v.HasMember(k.own) && row != v.MemberEnd() && row->value.IsNumber()) {
                ++named;
                if (!k.table.contains(text(row->value)))
                    faults.insert(reply + ": " + text(v[k.own]) + " of " + k.kind + " " + text(row->value) +
                                  ", no row of its table");
            }
        for (const auto& m : v.GetObject()) scan(m.value, reply);
    };
    for (const auto& [reply, doc] : bundledReplies()) scan(doc, reply);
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
TEST(RepeatedRecordsContentTest, EveryShipWearsEquipmentAndTheSameInEveryReply) {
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
        const std::function<void(const rapidjson::Value&)> scan = [&](const rapidjson::Value& v) {
            if (v.IsArray()) {
                for (const auto& e : v.GetArray()) scan(e);
                return;
            }
            if (!v.IsObject()) return;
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
            for (const auto& m : v.GetObject()) scan(m.value);
        };
        scan(doc);
    }
    EXPECT_GT(pieces, 20u) << "the scan finds the equipment lists";
    EXPECT_EQ(faults, std::set<std::string>{});
}

// Every design of the ship table (the market, the new-ship notice, the ship tips read it): its
// five base values, each within what the stat bars draw; its cabins, as many of each kind as its
// maxima say; its skill with its introduction; its own introduction and title.
TEST(RepeatedRecordsContentTest, EveryStaticShipHasItsValuesCabinsAndSkill) {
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
TEST(RepeatedRecordsContentTest, EveryHarbourAReplyNamesIsInTheStaticTableAndTheListsOnTheMap) {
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
TEST(RepeatedRecordsContentTest, EveryGameEndsWhenItsSecondsSayAndTheRungHoldsTheRoutes) {
    std::set<std::string> faults;
    std::size_t games = 0, routeLists = 0;
    rapidjson::SizeType routes = 0;
    const std::function<void(const rapidjson::Value&, const std::string&)> scan = [&](const rapidjson::Value& v,
                                                                                       const std::string& reply) {
        if (v.IsArray()) {
            for (const auto& e : v.GetArray()) scan(e, reply);
            return;
        }
        if (!v.IsObject()) return;
        if (v.HasMember("stop_time") && v.HasMember("left_seconds")) {
            ++games;
            const std::string wanted = "${nowSeconds+" + text(v["left_seconds"]) + "}";
            if (!v["stop_time"].IsString() || v["stop_time"].GetString() != wanted)
                faults.insert(reply + " " + text(v.HasMember("category") ? v["category"] : v["stop_time"]) + ": stop_time " +
                              text(v["stop_time"]) + " for " + text(v["left_seconds"]) + " seconds");
        }
        for (const auto& m : v.GetObject()) {
            if (reply.rfind("autotrade/", 0) == 0 && std::string(m.name.GetString()) == "routes" && m.value.IsArray()) {
                ++routeLists;
                routes = std::max(routes, m.value.Size());
            }
            scan(m.value, reply);
        }
    };
    for (const auto& [reply, doc] : bundledReplies()) scan(doc, reply);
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

}  // namespace
