#pragma once
// The bundled replies and their records, read side by side by the content tests that hold them
// to one story (RepeatedRecordsContentTest, PlayerFiguresContentTest, StaticTablesContentTest,
// BundledStoryContentTest):
// every reply file and its answers, each record with an id and the reply that gives it, each ship
// a reply gives the fleet, the actions whose own change of a record's value is no contradiction
// (kActionChanges, with its reasons), the replies asked about another captain with the rows that
// ask them (kAskedAbout) and those asked about one of the player's ships (kAskedAboutAShip).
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

namespace testsupport::records {

namespace fs = std::filesystem;

inline const std::string kLogin = "login/getlogininfo";

// The replies whose action changes a value of the records they give, and that value (a field name,
// for every record of the reply; "LIST.KEY" for the records under the reply's LIST only;
// "role.KEY" for the player's role, "harbor.KEY" for the harbour): an integration makes another
// blessing, an inheritance hands a ship's experience to another, a training adds to a ship's, a
// purchase spends gold or coins, a chest taken brings its coins, a voyage spends supplies and
// lands in another harbour, a celebration ends the harbour's, a formation set moves ships to other
// places and turns, a drill finished at once adds its experience (and the level it reaches), a
// blessing slot bought makes one more and the next dearer, a piece, a blessing or a captain put on
// a ship names that ship (the ship its captain), the officers' jobs handed out name their jobs,
// blessings integrated grow (and the fragments or the stack spent shrink), an attack on the boss
// takes its life, its buff raised costs more, a stage's reward taken is no longer to take, the bag
// asked again after an integration has the fragments spent, a piece's inheritance hands its level
// to another, fragments integrated into a piece are spent, a construction spends its materials, an
// officer promoted is one, a potential raised raises the attributes' cap, a battle and a match's
// report show each captain on the ship it fought on, a piece strengthened, degraded or inheriting
// gets its new level (and the next strengthening costs more), a blessing integrated into another
// (one of its stack) grows, a route cancelled frees its officer, an officer put on a post or
// taken off it names its job, a company's bid spends its coins. A trade (by hand or automatic),
// a drill, a supply load, a chest bought, an uncharted sea entered, a voyage of discovery, a
// challenge, a feast, an investment, a report to the governor, sailors or volunteers hired, coins
// bought, a spirit card rolled, a divination and a move in the fog bank each spend a token of
// their cool-down ("cd.KIND.tokens"), a token bought adds one, and the realm cup asked again after
// the sign-up holds its re-registration token. Each excuses a value its reply changes
// (RepeatedRecordsContentTest holds that).
inline const std::set<std::pair<std::string, std::string>> kActionChanges = {
    {"fleet/enhance_rapid", "level"},             {"fleet/enhance_rapid", "experience"},
    {"fleet/enhance_rapid", "prev_exp"},          {"fleet/enhance_rapid", "upgrade_exp"},
    {"fleet/purchase_blessing_lattice", "blessing_lattice"}, {"fleet/purchase_blessing_lattice", "lattice_golds"},
    {"fleet/put_on_equipment", "role_ship_id"},   {"fleet/put_on_blessing", "role_ship_id"},
    {"fleet/put_on_blessing", "amount"},
    {"fleet/put_on_partner", "role_ship_id"},     {"fleet/put_on_partner", "role_partner_id"},
    {"fleet/auto_put_on", "role_ship_id"},        {"fleet/set_formation", "sort_slot"},
    {"partners/auto_set_job", "job_id"},          {"partners/set_job", "job_id"},
    {"guilds/bid", "bidinfo.guild_coins"},
    {"items/integrate_all_blessings", "level"},   {"items/integrate_all_blessings", "experience"},
    {"items/integrate_all_blessings", "next_experience"}, {"items/integrate_all_preview", "level"},
    {"items/integrate_all_preview", "experience"}, {"items/integrate_all_preview", "next_experience"},
    {"items/integrateblessing", "level"},         {"items/integrateblessing", "experience"},
    {"items/integrate_blessing_fragments", "amount"}, {"items/integrate", "fragments.amount"},
    {"harbor/attack_boss", "boss.life"},          {"harbor/attack_boss", "boss.bloods"},
    {"harbor/boss_upgrade_buff", "boss.buff_level"}, {"harbor/boss_upgrade_buff", "boss.buff_upgrade_military"},
    {"harbor/boss_upgrade_buff", "boss.buff_upgrade_golds"}, {"harbor/boss_stage_reward", "boss.stages"},
    {"items/getitems", "fragments.amount"},       {"items/inherit", "level"},
    {"shipyard/construct", "stuffs.amount"},
    {"partners/superman", "is_superman"},         {"partners/potential_increase", "max_attributes_add"},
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
    {"exchange/trade", "cd.trade.tokens"},        {"exchange/auto_purchase", "cd.trade.tokens"},
    {"exchange/auto_sell", "cd.trade.tokens"},    {"exchange/auto_trade", "cd.trade.tokens"},
    {"navigate/auto_trade", "cd.trade.tokens"},   {"fleet/enhance_upgrade", "cd.ship.tokens"},
    {"fleet/enhance_exp", "cd.exp.tokens"},       {"dock/supplies", "cd.supply.tokens"},
    {"assistant/take_game_chests", "cd.chest_game.tokens"}, {"assistant/enter_uncharted", "cd.uncharted_game.tokens"},
    {"discover/sail", "cd.discover.tokens"},      {"governor/challenge", "cd.challenge.tokens"},
    {"governor/entertain", "cd.entertain.tokens"}, {"governor/invest", "cd.invest.tokens"},
    {"governor/report", "cd.report.tokens"},      {"inn/sailors", "cd.sailor.tokens"},
    {"inn/sailors", "cd.volunteers.tokens"},      {"role/coins_purchase", "cd.coins.tokens"},
    {"role/purchase_token", "cd.discover.tokens"}, {"spirit/refresh", "cd.spirit_refresh.tokens"},
    {"spirit/start_divine", "cd.divine.tokens"},  {"uncharted/move", "cd.move.tokens"},
    {"kuafu/get", "cd.kuafu_resign.tokens"},
};

// The replies that own the records the login does not give, in the order they are taken as the
// reference: the officers window's officers, the equipment tab's spares and captains, the
// church's warehouse of blessings, the bag, the forge's pieces.
inline const std::vector<std::string> kOwners = {kLogin,          "partners/getdata", "fleet/equipments", "fleet/blessings",
                                          "items/getitems", "items/getequips"};

// An id as a record names it, a text or a whole number ("u201", "100"); "" for none, a
// placeholder, an empty id or 0.
inline std::string idOf(const rapidjson::Value& v) {
    const std::string id = v.IsString() ? v.GetString() : v.IsUint64() ? std::to_string(v.GetUint64()) : "";
    return id == "0" || id.find("${") != std::string::npos ? std::string() : id;
}

// The record an object is, by its own id: an item (role_item_id), a ship (role_ship_id with its
// ship_id), an officer (role_partner_id, on no ship or route record), another captain (his
// user_id or uid, a text or a number, with his nickname; one a row names by a prefix is
// collectNamed's) or a company (its guild_id, with its title); "" for none.
inline std::pair<std::string, std::string> recordOf(const rapidjson::Value& o) {
    const auto id = [&](const char* key) -> std::string {
        const auto m = o.FindMember(key);
        if (m == o.MemberEnd() || !m->value.IsString()) return {};
        return idOf(m->value);
    };
    if (o.HasMember("role_item_id")) return {"item", id("role_item_id")};
    if (o.HasMember("role_ship_id") && o.HasMember("ship_id")) return {"ship", id("role_ship_id")};
    // A record of its own id (a route) names its ship and officer.
    if (o.HasMember("role_partner_id") && !o.HasMember("ship_id") && !o.HasMember("id")) return {"officer", id("role_partner_id")};
    if (o.HasMember("nickname"))
        for (const char* key : {"user_id", "uid"})
            if (o.HasMember(key)) return {"captain", idOf(o[key])};
    if (o.HasMember("guild_id") && o.HasMember("title")) {
        const auto& g = o["guild_id"];
        return {"guild", g.IsString() ? id("guild_id") : g.IsUint() && g.GetUint() != 0 ? std::to_string(g.GetUint()) : ""};
    }
    return {};
}

// What a captain (another player) is wherever a ladder, a list, a report or his profile names
// him, and a company wherever a list or a war names it: the rest of the row is the list's own (a
// rank, a donation, a request, the members of the moment).
inline const std::set<std::string> kCaptainFields = {"nickname", "level", "force", "header", "equity", "peerage_level",
                                                     "vip", "guild_id", "guild_title", "tag_id"};

// The replies asked about another captain, by the request's parameter that names him, and the
// replies whose rows open that question (a row's captain, by his id): the profile window's role
// for a ladder's, a list's or a report's captain, his posts for the profile's partners line, his
// formation for the profile's formation button. Each answers by that parameter, one answer for
// each captain the rows name.
struct AskedAbout {
    const char* action;
    const char* parameter;
    std::vector<std::string> openedFrom;
};
inline const std::vector<AskedAbout> kAskedAbout = {
    {"role/get_other",
     "uid",
     {"arena/getdata", "arena/get_reward", "governor/arena", "governor/get_invest", "governor/invest", "rank/roles",
      "mailbox/friends", "mailbox/friend_delete", "guilds/get_members", "guilds/kick", "guilds/get_applicants",
      "guilds/accept", "achieves/achieve_rank", "story/raiderinfo", "exchange/get_populars", "harbor/boss_killer_rank",
      "harbor/attack_boss", "navigate/sail", "harbor/get_nearby"}},
    {"partners/get_other", "uid", {"role/get_other"}},
    {"role/get_formation", "uid", {"role/get_other"}},
};

// The replies asked about one of the player's ships (their request's "role_ship_id"): its detail
// and its information shared in chat, its equipment, blessings and captain put on and taken off,
// its drills, its spirit fed, rolled and raised, and its refits. Each answers by that parameter.
inline const std::set<std::string> kAskedAboutAShip = {
    "fleet/get_ship",          "fleet/get_info",          "fleet/put_on_equipment",  "fleet/take_off_equipment",
    "fleet/take_off_all",      "fleet/auto_put_on",       "fleet/put_on_blessing",   "fleet/take_off_blessing",
    "fleet/purchase_blessing_lattice", "fleet/put_on_partner", "fleet/take_off_partner", "fleet/get_enhance_info",
    "fleet/enhance_upgrade",   "fleet/enhance_cancel",    "fleet/enhance_change",    "fleet/enhance_rapid",
    "spirit/feed_ship",        "spirit/refresh",          "spirit/upgrade",          "shipyard/reform_info",
    "shipyard/reform_add",     "shipyard/reform_update",  "shipyard/auto_reform",    "shipyard/auto_reform_preview",
};
inline const std::set<std::string> kGuildFields = {"title", "level", "owner_nickname", "creator_nickname", "members_limit"};

inline std::string text(const rapidjson::Value& v) {
    rapidjson::StringBuffer b;
    rapidjson::Writer<rapidjson::StringBuffer> w(b);
    v.Accept(w);
    return b.GetString();
}

// Each object within `v`, `v` itself included, each before the objects within it, with the key
// it stands under ("" for `v`; a list's rows take their list's key).
inline void eachObject(const rapidjson::Value& v,
                       const std::function<void(const rapidjson::Value&, const std::string& key)>& take,
                       const std::string& key = "") {
    if (v.IsArray()) {
        for (const auto& e : v.GetArray()) eachObject(e, take, key);
        return;
    }
    if (!v.IsObject()) return;
    take(v, key);
    for (const auto& m : v.GetObject()) eachObject(m.value, take, m.name.GetString());
}

// One value of one record as a reply gives it: "ship rs1" "level" -> "3" from "fleet/formation";
// with the change of kActionChanges that excuses it ("fleet/formation slot"), if any.
struct Seen {
    std::string record, field, value, reply, excuse;
};

// The change of kActionChanges that excuses the reply's value of field, for a record under the
// reply's key `under`: "REPLY FIELD" or "REPLY UNDER.FIELD", "" for none.
inline std::string excuseOf(const std::string& reply, const std::string& under, const std::string& field) {
    if (kActionChanges.contains({reply, field})) return reply + " " + field;
    if (!under.empty() && kActionChanges.contains({reply, under + "." + field})) return reply + " " + under + "." + field;
    return {};
}

// A row that names another captain beside its own record (a mail's sender, a company's owner, a
// fight's challenger): "PREFIX_id" with "PREFIX_nickname", and that captain's fields under the same
// prefix ("from_header"). Each such captain is a record of his own, read as his own fields.
inline void collectNamed(const rapidjson::Value& o, const std::string& reply, const std::string& under, std::vector<Seen>& out) {
    static const std::string kNickname = "_nickname";
    for (const auto& m : o.GetObject()) {
        const std::string name = m.name.GetString();
        if (name.size() <= kNickname.size() || !name.ends_with(kNickname)) continue;
        const std::string prefix = name.substr(0, name.size() - kNickname.size() + 1);
        const auto id = o.FindMember((prefix + "id").c_str());
        const std::string captain = id == o.MemberEnd() ? std::string() : idOf(id->value);
        if (captain.empty()) continue;
        for (const auto& f : o.GetObject()) {
            const std::string field = f.name.GetString();
            if (!field.starts_with(prefix) || !kCaptainFields.contains(field.substr(prefix.size()))) continue;
            const std::string value = text(f.value);
            if (value.find("${") == std::string::npos)
                out.push_back({"captain " + captain, field.substr(prefix.size()), value, reply, excuseOf(reply, under, field)});
        }
    }
}

// The values of the record the object `v` (under the reply's key `under`) is, and of the captains
// its row names.
inline void collectRecord(const rapidjson::Value& v, const std::string& reply, const std::string& under, std::vector<Seen>& out) {
    collectNamed(v, reply, under, out);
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
            if (value.find("${") == std::string::npos)
                out.push_back({kind + " " + id, field, value, reply, excuseOf(reply, under, field)});
        }
    }
}

// The values of every record within `v`, those a change of the reply's action excuses included
// (their excuse set) when `excused`.
inline void collect(const rapidjson::Value& v, const std::string& reply, std::vector<Seen>& out, bool excused = false) {
    const std::size_t from = out.size();
    eachObject(v, [&](const rapidjson::Value& o, const std::string& under) { collectRecord(o, reply, under, out); });
    if (!excused)
        out.erase(std::remove_if(out.begin() + static_cast<std::ptrdiff_t>(from), out.end(),
                                 [](const Seen& s) { return !s.excuse.empty(); }),
                  out.end());
}

// Replies by path ("fleet/formation"), in path order: the bundled ones, or a rule's own small
// fixture.
using Replies = std::vector<std::pair<std::string, rapidjson::Document>>;

// A rule's fixture: each reply's JSON text by its path, read as bundledReplies reads the files.
inline Replies fixtureReplies(const std::vector<std::pair<std::string, std::string>>& files) {
    Replies out;
    for (const auto& [reply, json] : files) {
        rapidjson::Document doc;
        doc.Parse(json.data(), json.size());
        EXPECT_FALSE(doc.HasParseError()) << reply;
        out.emplace_back(reply, std::move(doc));
    }
    std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return out;
}

// A value that stands for a reply or member there is none of.
inline const rapidjson::Value& noValue() {
    static const rapidjson::Value none;
    return none;
}

// The reply at `name`, or noValue().
inline const rapidjson::Value& replyIn(const Replies& replies, const std::string& name) {
    const auto found = std::find_if(replies.begin(), replies.end(), [&](const auto& r) { return r.first == name; });
    return found == replies.end() ? noValue() : found->second;
}

// The member `key` of an object, or noValue().
inline const rapidjson::Value& memberOf(const rapidjson::Value& v, const char* key) {
    if (!v.IsObject()) return noValue();
    const auto m = v.FindMember(key);
    return m == v.MemberEnd() ? noValue() : m->value;
}

// What a rule finds in the replies: its faults, and the changes of kActionChanges ("REPLY KEY")
// that excused a value it would have found at fault.
struct Findings {
    std::set<std::string> faults, excused;
};

// A number of an object as its text; "0" where it gives none, as the client reads it.
inline std::string figureOf(const rapidjson::Value& o, const char* key) {
    const auto& m = memberOf(o, key);
    return m.IsNumber() ? text(m) : std::string("0");
}

// A list's length; 0 for anything else.
inline unsigned lengthOf(const rapidjson::Value& v) { return v.IsArray() ? v.Size() : 0u; }

// A number as a whole number; 0 for anything else.
inline unsigned wholeOf(const rapidjson::Value& v) { return v.IsNumber() && v.GetDouble() > 0 ? static_cast<unsigned>(v.GetDouble()) : 0u; }

// The bundled replies by path ("fleet/formation"), each read once.
inline const Replies& bundledReplies() {
    static const auto replies = [] {
        const fs::path root = testsupport::bundledContent() / "server/replies";
        std::vector<fs::path> files;
        for (const auto& e : fs::recursive_directory_iterator(root))
            if (e.is_regular_file() && e.path().extension() == ".json") files.push_back(e.path());
        std::sort(files.begin(), files.end());
        Replies out;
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

// Every value of every record the bundled replies give, reply by reply (by path); those a change
// of the reply's action excuses too when `excused`.
inline std::vector<Seen> everyRecordIn(const Replies& replies, bool excused = false) {
    std::vector<Seen> out;
    for (const auto& [reply, doc] : replies) collect(doc, reply, out, excused);
    return out;
}
inline std::vector<Seen> everyRecord(bool excused = false) { return everyRecordIn(bundledReplies(), excused); }

// Each answer a reply file gives: the file's own, each entry of its sequence, each reply of a
// reply by parameter (and each entry of such a reply's sequence), named as everyGiven names them.
inline void eachAnswer(const rapidjson::Value& doc, const std::string& reply,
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

inline std::vector<GivenRecord> everyGiven(const char* key) {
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
inline std::string disagreement(const Seen& s, const Seen& ref) {
    return s.record + " " + s.field + ": " + s.value + " in " + s.reply + ", " + ref.value + " in " + ref.reply;
}

// Each ship a reply gives the fleet (a record with its role_ship_id and ship_id under the answer's
// "ship", "ships" or "ship_briefs"), with the answer's name and the key it stands under.
inline void eachFleetShip(const rapidjson::Value& doc, const std::string& reply,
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

// A JSON file of the bundled content, parsed: contentJson("static/items.json").
inline rapidjson::Document contentJson(const std::string& relative) {
    rapidjson::Document doc;
    const std::string bytes = testsupport::readFileBytes(testsupport::bundledContent() / relative);
    doc.Parse(bytes.data(), bytes.size());
    EXPECT_FALSE(doc.HasParseError()) << relative;
    return doc;
}

// What the role holds, as the screens that list it give it: the kinds (item ids) of its equipment
// (what the login's fleet wears, the forge's pieces, the equipment tab's spares, the bag's) and
// how many of those pieces are strengthened (a level above 0), the kinds of its blessings (the
// church's warehouse, those its ships wear), the designs (ship ids) of its ships, and its
// officers' names (the officers window's).
struct Holdings {
    std::set<std::string> equipment, blessings, ships, officers;
    unsigned strengthened = 0;
};

inline Holdings holdingsIn(const Replies& replies) {
    Holdings out;
    std::set<std::string> pieces;  // the strengthened ones, by their own id
    for (const char* reply : {kLogin.c_str(), "items/getequips", "fleet/equipments", "items/getitems", "fleet/blessings"})
        eachObject(replyIn(replies, reply), [&](const rapidjson::Value& o, const std::string& key) {
            if (!o.HasMember("role_item_id") || !o.HasMember("item_id")) return;
            const std::string kind = text(o["item_id"]);
            if (key == "equipments") {
                out.equipment.insert(kind);
                if (wholeOf(memberOf(o, "level")) > 0) pieces.insert(text(o["role_item_id"]));
            }
            if (key == "blessings") out.blessings.insert(kind);
        });
    out.strengthened = static_cast<unsigned>(pieces.size());
    const auto& ships = memberOf(replyIn(replies, kLogin), "ships");
    for (rapidjson::SizeType i = 0; i < lengthOf(ships); ++i) out.ships.insert(text(memberOf(ships[i], "ship_id")));
    const auto& officers = memberOf(replyIn(replies, "partners/getdata"), "partners");
    for (rapidjson::SizeType i = 0; i < lengthOf(officers); ++i)
        if (memberOf(officers[i], "title").IsString()) out.officers.insert(officers[i]["title"].GetString());
    return out;
}

// Each achievement row the achievement list's replies give (achieves/get_achieves, every
// category's answer), with the answer's name.
inline void eachAchievementRow(const Replies& replies, const std::function<void(const rapidjson::Value&, const std::string&)>& take) {
    eachAnswer(replyIn(replies, "achieves/get_achieves"), "achieves/get_achieves",
               [&](const rapidjson::Value& answer, const std::string& entry) {
                   const auto& rows = memberOf(answer, "achieves");
                   for (rapidjson::SizeType i = 0; i < lengthOf(rows); ++i) take(rows[i], entry);
               });
}

// The achievements whose condition the role's records judge, by task id, each with whether the
// role meets it. The static task table (its rows with a "subclass_id") gives each achievement's
// kind (target_type) and target; the role meets a piece's, a ship's or a blessing's achievement
// when it holds one of that kind, an officer's when the officer the officer table names is one of
// its officers, a level's when its level reaches the amount the achievement list asks. The other
// kinds (battles won, storms, fleets, activities, donations, materials gathered) no record of the
// role counts.
inline std::map<std::string, bool> achievementsMet(const Replies& replies, const rapidjson::Value& tasks,
                                                   const rapidjson::Value& partners) {
    const Holdings held = holdingsIn(replies);
    const unsigned level = wholeOf(memberOf(memberOf(replyIn(replies, kLogin), "role"), "level"));
    std::map<std::string, unsigned> amounts;  // task id -> the amount its row asks
    eachAchievementRow(replies, [&](const rapidjson::Value& row, const std::string&) {
        amounts[text(memberOf(row, "task_id"))] = wholeOf(memberOf(row, "amount"));
    });
    std::map<std::string, std::string> officerNames;  // candidate id -> name
    for (rapidjson::SizeType i = 0; i < lengthOf(partners); ++i)
        if (memberOf(partners[i], "title").IsString()) officerNames[text(partners[i]["candidate_id"])] = partners[i]["title"].GetString();
    struct Kind {
        std::set<std::string> types;
        std::function<bool(const std::string& task, const std::string& target)> met;
    };
    const std::vector<Kind> kinds = {
        {{"QA_WC", "QA_WA", "QA_WH", "QA_WP"}, [&](const std::string&, const std::string& t) { return held.equipment.contains(t); }},
        {{"QA_S"}, [&](const std::string&, const std::string& t) { return held.ships.contains(t); }},
        {{"QA_ZF"}, [&](const std::string&, const std::string& t) { return held.blessings.contains(t); }},
        {{"QA_P"},
         [&](const std::string&, const std::string& t) { return officerNames.contains(t) && held.officers.contains(officerNames[t]); }},
        {{"QA_T3"}, [&](const std::string& task, const std::string&) { return amounts.contains(task) && level >= amounts[task]; }},
    };
    std::map<std::string, bool> out;
    for (rapidjson::SizeType i = 0; i < lengthOf(tasks); ++i) {
        const rapidjson::Value& row = tasks[i];
        if (!row.HasMember("subclass_id") || !memberOf(row, "target_type").IsString()) continue;
        const std::string type = row["target_type"].GetString(), task = text(row["task_id"]),
                          target = row.HasMember("target_id") ? text(row["target_id"]) : "";
        for (const Kind& k : kinds)
            if (k.types.contains(type)) out[task] = k.met(task, target);
    }
    return out;
}

}  // namespace testsupport::records
