// The bundled replies read side by side, so that they tell one story: a ship, an officer, an
// item, another captain (named by a text id or a number) or a company has the values of the
// login, or of the reply that keeps its list, in every reply that repeats it, and any record
// keeps its kind (item_id, ship_id, candidate_id) and a ship its place in the formation in every
// reply, so a local run never changes what the player saw by opening another window. The
// player's role a reply gives is taken for the whole role, the harbour and the boss for the
// whole harbour and boss, so each has every key of the login's, with the login's values; an
// officer or a cool-down kind a reply puts in place of the held one has every key any other
// record of it has; each collection the client's readers keep whole from a reply (the world
// games, the fleet, the task lists) holds every entry of its owner's, a world game with the login's values; every ship a
// reply gives the fleet is one of the login's wearing what the login has it wear; every officer
// is one of the officers window's, on no ship or on one of the fleet's; every row of the
// player's carries the role's name, level and force. A value may differ only where the reply's
// own action changes it (kActionChanges, each with its reason, each excusing a change; the rules
// of the player's figures and the captains' names, PlayerFigureRules.h, excuse theirs). A reply asked about one record
// answers for that record, by the request's parameter; every count agrees with the list it
// counts. The static tables the records name are StaticTablesContentTest's.
#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "BundledRecords.h"
#include "PlayerFigureRules.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/ReplyClient.h"
#include "game/components/velmarComponents/abstract/IHashData.h"
#include "game/model/MainModelLocator.h"
#include "game/model/TaskModelLocator.h"
#include "game/utils/HashMap.h"
#include "game/utils/Log.h"
#include "game/vo/PageData.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/task/DailyTaskVO.h"
#include "game/vo/task/MainTaskVO.h"
#include "game/vo/task/ProfessionTaskVO.h"
#include "rt/DynObject.h"
#include "rt/JSON.h"
#include "support/ReplyTime.h"

namespace {

using namespace testsupport::records;

// The replies whose action gives the fleet a ship the login lacks: a purchase, a construction,
// the golden boat taken. Each owns the ships it makes, as the login owns its own.
const std::set<std::string> kShipsMade = {"shipyard/ship_buy", "shipyard/construct", "fleet/take_golden_boat"};

// Every record's value against its reference: the login's value, else that of the reply that
// owns the record (the list it is kept in, the reply that made the ship); for a kind, or a ship's
// place in the formation, that none gives, and for a captain or a company, the first reply's (by
// path). The owner's first value is the reference, its later ones (a sequence's) may be its
// action's; another value a change of its reply's action excuses is no reference.
Findings recordValues(const std::vector<Seen>& seen) {
    const std::set<std::string> kinds = {"item_id", "ship_id", "candidate_id", "slot"};
    std::map<std::pair<std::string, std::string>, Seen> reference;
    const auto refer = [&](const Seen& s) { reference.try_emplace({s.record, s.field}, s); };
    for (const std::string& owner : kOwners)
        for (const Seen& s : seen)
            if (s.reply == owner) refer(s);
    for (const std::string& maker : kShipsMade)
        for (const Seen& s : seen)
            if (s.reply == maker && s.record.starts_with("ship ")) refer(s);
    for (const Seen& s : seen)
        if (s.excuse.empty() && (kinds.contains(s.field) || s.record.starts_with("captain ") || s.record.starts_with("guild ")))
            refer(s);
    Findings found;
    for (const Seen& s : seen) {
        const auto ref = reference.find({s.record, s.field});
        if (ref == reference.end() || s.value == ref->second.value) continue;
        if (s.excuse.empty())
            found.faults.insert(disagreement(s, ref->second));
        else
            found.excused.insert(s.excuse);
    }
    return found;
}

TEST(RepeatedRecordsContentTest, TheLoginsRecordsKeepTheirValuesAndEveryRecordItsKind) {
    const auto seen = everyRecord(true);
    // The scan finds what it looks for: the login's ships, their equipment, the officers, the
    // captains of the ladders and the company.
    const auto has = [&](const std::string& record, const std::string& reply) {
        return std::any_of(seen.begin(), seen.end(), [&](const Seen& s) { return s.record == record && s.reply == reply; });
    };
    EXPECT_TRUE(has("ship rs3", kLogin));
    EXPECT_TRUE(has("item e1", kLogin));
    EXPECT_TRUE(has("ship rs1", "fleet/formation"));
    EXPECT_TRUE(has("ship rs105", "shipyard/ship_buy"));
    EXPECT_TRUE(has("ship rs105", "fleet/get_ship"));
    EXPECT_TRUE(has("officer p101", "fleet/equipments"));
    EXPECT_TRUE(has("captain gov-1", "governor/arena"));
    EXPECT_TRUE(has("captain u201", "guilds/get_members"));
    EXPECT_TRUE(has("guild g100", "guilds/get_info"));
    // A captain a row names by a number is read as one named by a text.
    EXPECT_TRUE(has("captain 100", "inn/girl_dialog"));
    EXPECT_EQ(recordValues(seen).faults, std::set<std::string>{});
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

const std::vector<WholeRecord> kWholeRecords = {
    {"role", nullptr, {"flagship_id", "spirit", "uid"}, {"role/clear_cd", "assistant/take_game_chests [2]"}},
    {"harbor", "harbor_id", {"scale", "top_user_id", "top_user_nickname"}, {"harbor/get", "harbor/celebrate"}},
    {"boss", "boss_id", {"life", "bloods", "buff_upgrade_military"}, {"harbor/boss_killer_rank", "navigate/sail [target_id=28]"}},
};

// Each record of the row that a reply gives against the login's.
Findings wholeRecord(const WholeRecord& row) {
    Findings found;
    std::set<std::string>& faults = found.faults;
    const auto records = everyGiven(row.key);
    const auto login = std::find_if(records.begin(), records.end(), [](const GivenRecord& r) { return r.reply == kLogin; });
    if (login == records.end() || !login->record->IsObject()) {
        faults.insert(std::string(kLogin) + " gives no " + row.key);
        return found;
    }
    const rapidjson::Value& whole = *login->record;
    for (const char* k : row.loginHas)
        if (!whole.HasMember(k)) faults.insert(std::string(kLogin) + " " + row.key + " lacks " + k + ": the scan is lost");
    for (const char* entry : row.givenBy)
        if (std::none_of(records.begin(), records.end(), [&](const GivenRecord& r) { return r.entry == entry; }))
            faults.insert(std::string(entry) + " gives no " + row.key + ": the scan is lost");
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
            } else if (text(own->value) != text(key.value)) {
                const std::string change = std::string(row.key) + "." + name;
                if (kActionChanges.contains({r.reply, change}))
                    found.excused.insert(r.reply + " " + change);
                else
                    faults.insert(r.entry + " " + change + ": " + text(own->value) + ", " + text(key.value) + " in " + kLogin);
            }
        }
        if (!missing.empty()) faults.insert(r.entry + " lacks " + missing);
    }
    return found;
}

TEST(RepeatedRecordsContentTest, EveryRoleAndHomeHarbourAReplyGivesIsTheLoginsWhole) {
    for (const WholeRecord& row : kWholeRecords) EXPECT_EQ(wholeRecord(row).faults, std::set<std::string>{}) << row.key;
}

// The records a reply's result puts in place of the one the client holds, keeping nothing of it:
// each kind of a reply's "cd" (each kind it names is built anew), and an officer of a reply's
// "partner" (posted, trained, awakened, dismissed or shown: the officers model takes it for the
// one it holds), of its "partners" list or of its posts' "jobs" (each list replaces the model's).
// Each such record, by its kind and id ("cd supply", "officer p101"), with the answer giving it.
struct ReplacedRecord {
    std::string entry, record;
    const rapidjson::Value* value;
    bool askedFor;  // its id is the request's ("${param:role_partner_id}"): it stands for any of its kind
};

std::vector<ReplacedRecord> recordsReplacedWhole(const Replies& replies) {
    std::vector<ReplacedRecord> out;
    const auto officer = [&](const std::string& entry, const rapidjson::Value& o) {
        const auto& id = memberOf(o, "role_partner_id");
        if (!id.IsString()) return;
        const std::string own = id.GetString();
        out.push_back({entry, "officer " + own, &o, own.find("${param:") != std::string::npos});
    };
    for (const auto& [reply, doc] : replies)
        eachAnswer(doc, reply, [&](const rapidjson::Value& answer, const std::string& entry) {
            const auto& cd = memberOf(answer, "cd");
            if (cd.IsObject())
                for (const auto& kind : cd.GetObject())
                    if (kind.value.IsObject()) out.push_back({entry, std::string("cd ") + kind.name.GetString(), &kind.value, false});
            officer(entry, memberOf(answer, "partner"));
            const auto& partners = memberOf(answer, "partners");
            for (rapidjson::SizeType i = 0; i < lengthOf(partners); ++i) officer(entry, partners[i]);
            const auto& jobs = memberOf(answer, "jobs");
            for (rapidjson::SizeType i = 0; i < lengthOf(jobs); ++i) officer(entry, memberOf(jobs[i], "partner"));
        });
    return out;
}

// The keys of a record only some replies' own action gives ("KIND KEY"): an officer's pending
// training result ("train") only the training's preview, which the result kept or dropped clears;
// the training options of each officer ("enhances") only the training tab's list.
const std::set<std::string> kActionsOwnKeys = {"officer train", "officer enhances"};

// Every record a reply replaces whole holds each key that any other bundled record of its kind
// and id holds (one standing for any of its kind, each key of any record of that kind), but
// those of kActionsOwnKeys, so the screens read nothing empty that another reply's record gave
// them: an officer posted keeps his name, portrait, rarity and attributes, a cool-down its prices
// and queues.
std::set<std::string> thinnerRecords(const Replies& replies, std::size_t& records) {
    const auto replaced = recordsReplacedWhole(replies);
    // Each key a record (and a kind) holds, with the first answer giving it.
    std::map<std::string, std::map<std::string, std::string>> byRecord, byKind;
    for (const ReplacedRecord& r : replaced)
        for (const auto& m : r.value->GetObject()) {
            if (kActionsOwnKeys.contains(r.record.substr(0, r.record.find(' ')) + " " + m.name.GetString())) continue;
            if (!r.askedFor) byRecord[r.record].try_emplace(m.name.GetString(), r.entry);
            byKind[r.record.substr(0, r.record.find(' '))].try_emplace(m.name.GetString(), r.entry);
        }
    std::set<std::string> faults;
    for (const ReplacedRecord& r : replaced) {
        ++records;
        const auto& fuller = r.askedFor ? byKind[r.record.substr(0, r.record.find(' '))] : byRecord[r.record];
        std::string missing;
        for (const auto& [key, entry] : fuller)
            if (!r.value->HasMember(key.c_str())) missing += (missing.empty() ? "" : ", ") + key + " (" + entry + ")";
        if (!missing.empty()) faults.insert(r.entry + " " + r.record + " lacks " + missing);
    }
    return faults;
}

TEST(RepeatedRecordsContentTest, EveryRecordAReplyReplacesWholeHoldsEveryKeyOfItsFullerRecord) {
    std::size_t records = 0;
    EXPECT_EQ(thinnerRecords(bundledReplies(), records), std::set<std::string>{});
    EXPECT_GE(records, 300u) << "the scan finds the cool-downs and the officers";
}

// The rule on a fixture: the officers window's officer and the login's supply cool-down, an
// officer posted and the supplies loaded.
TEST(RepeatedRecordsContentTest, TheWholeRecordRuleFindsAThinnerRecord) {
    const auto replies = [](const std::string& posted, const std::string& supply) {
        return fixtureReplies({
            {"partners/getdata", R"({"partners": [{"role_partner_id": "p1", "title": "Marco", "rare": 1, "job_id": 0}]})"},
            {"partners/set_job", R"({"partner": )" + posted + "}"},
            {kLogin, R"({"cd": {"supply": {"tokens": 3, "second_price": 1, "token_price": 10}}})"},
            {"dock/supplies", R"({"cd": {"supply": )" + supply + "}}"},
        });
    };
    const std::string whole = R"({"role_partner_id": "p1", "title": "Marco", "rare": 1, "job_id": 2})",
                      supplied = R"({"tokens": 2, "second_price": 1, "token_price": 10})";
    struct Case {
        const char* name;
        Replies replies;
        std::set<std::string> faults;
    };
    const Case cases[] = {
        {"whole records", replies(whole, supplied), {}},
        {"the asked officer whole", replies(R"({"role_partner_id": "${param:role_partner_id}", "title": "Marco", "rare": 1, "job_id": 2})",
                                           supplied),
         {}},
        {"the officer posted by his ids",
         replies(R"({"role_partner_id": "p1", "job_id": 2})", supplied),
         {"partners/set_job officer p1 lacks rare (partners/getdata), title (partners/getdata)"}},
        {"the asked officer by his ids",
         replies(R"({"role_partner_id": "${param:role_partner_id}", "job_id": "${param:job_id}"})", supplied),
         {"partners/set_job officer ${param:role_partner_id} lacks rare (partners/getdata), title (partners/getdata)"}},
        {"the loaded supply without its prices", replies(whole, R"({"tokens": 2})"),
         {"dock/supplies cd supply lacks second_price (login/getlogininfo), token_price (login/getlogininfo)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::size_t records = 0;
        EXPECT_EQ(thinnerRecords(c.replies, records), c.faults);
        EXPECT_EQ(records, 4u);
    }
}

// A reply's "ship", "ships" and "ship_briefs" replace the fleet's records (the ship detail panel,
// the formation tab and the training tab read them), so each such ship has what the ship's
// screens draw: its base values (the sailors and supplies), its cabins, its experience and its
// sale price; and a ship of the login has each key of the login's record (its state of the spirit
// apart: the client keeps that one where a reply leaves it out). A ship the login lacks comes
// only from a reply that makes one, or from an answer asked about that very ship, which has each
// key of the record that made it: the fleet lists show the login's fleet.
TEST(RepeatedRecordsContentTest, EveryShipAReplyGivesTheFleetIsWhole) {
    const std::vector<std::string> shown = {"base", "spaces", "equipments", "experience", "upgrade_exp", "sell_price"};
    std::map<std::string, const rapidjson::Value*> login, made;
    for (const auto& [reply, doc] : bundledReplies())
        if (reply == kLogin)
            eachFleetShip(doc, reply, [&](const std::string&, const char*, const rapidjson::Value& ship) {
                login.emplace(text(ship["role_ship_id"]), &ship);
            });
    EXPECT_EQ(login.size(), 3u) << "the login's ships";
    for (const auto& [reply, doc] : bundledReplies())
        if (kShipsMade.contains(reply))
            eachFleetShip(doc, reply, [&](const std::string&, const char*, const rapidjson::Value& ship) {
                if (!login.contains(text(ship["role_ship_id"]))) made.emplace(text(ship["role_ship_id"]), &ship);
            });
    EXPECT_GE(made.size(), 8u) << "the ships bought, built and given";
    std::set<std::string> faults;
    std::size_t checked = 0;
    for (const auto& [reply, doc] : bundledReplies()) {
        if (reply == kLogin) continue;
        eachFleetShip(doc, reply, [&](const std::string& entry, const char* key, const rapidjson::Value& ship) {
            ++checked;
            const std::string id = text(ship["role_ship_id"]);
            for (const auto& k : shown)
                if (!ship.HasMember(k.c_str())) faults.insert(entry + " " + key + " " + id + " lacks " + k);
            auto own = login.find(id);
            if (own == login.end()) {
                if (kShipsMade.contains(reply)) return;
                own = made.find(id);
                const bool asked = ship["role_ship_id"].IsString() &&
                                   entry.find(std::string("[role_ship_id=") + ship["role_ship_id"].GetString() + "]") != std::string::npos;
                if (own == made.end() || !asked) {
                    faults.insert(entry + " " + key + " " + id + ": a ship the login's fleet lacks");
                    return;
                }
            }
            for (const auto& m : own->second->GetObject())
                if (std::string(m.name.GetString()) != "spirit_info" && !ship.HasMember(m.name))
                    faults.insert(entry + " " + key + " " + id + " lacks the " + (login.contains(id) ? "login's " : "made ship's ") +
                                  m.name.GetString());
        });
    }
    EXPECT_GT(checked, 50u) << "the scan finds the replies' ships";
    EXPECT_EQ(faults, std::set<std::string>{});
}

// The replies that give another captain's officers (the posts of his fleet).
const std::set<std::string> kOthersOfficers = {"partners/get_other"};

// The officers window, the captain tab, the ships' captains, the routes and the battle reports
// read one set of officers: every officer a reply gives is one of the officers window's
// ("partners/getdata"), so it reads there as everywhere else (the first test), and sits on no
// ship or on one of the fleet's; every ship's captain is one of them, and the captain block a
// ship carries is the officer its captain id names, on that ship.
TEST(RepeatedRecordsContentTest, EveryOfficerIsOneOfTheOfficersWindowsOnAShipOfTheFleet) {
    const auto seen = everyRecord();
    const auto starts = [](const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; };
    const auto unquoted = [](const std::string& v) {
        return v.size() >= 2 && v.front() == '"' ? v.substr(1, v.size() - 2) : v;
    };
    const auto none = [](const std::string& id) { return id.empty() || id == "0"; };
    std::set<std::string> officers, ships;
    for (const Seen& s : seen) {
        if ((s.reply == kLogin || s.reply == "partners/getdata") && starts(s.record, "officer "))
            officers.insert(s.record.substr(8));
        if ((s.reply == kLogin || kShipsMade.contains(s.reply)) && starts(s.record, "ship ")) ships.insert(s.record.substr(5));
    }
    EXPECT_EQ(officers.size(), 6u) << "the officers window's";
    EXPECT_TRUE(ships.contains("rs1"));

    std::set<std::string> faults;
    std::size_t named = 0;
    for (const Seen& s : seen) {
        if (kOthersOfficers.contains(s.reply)) continue;
        const std::string value = unquoted(s.value);
        if (starts(s.record, "officer ")) {
            ++named;
            if (!officers.contains(s.record.substr(8))) faults.insert(s.reply + ": " + s.record + ", whom the officers window lacks");
            if (s.field == "role_ship_id" && !none(value) && !ships.contains(value))
                faults.insert(s.reply + ": " + s.record + " on ship " + value + ", which the fleet lacks");
        }
        if (starts(s.record, "ship ") && s.field == "role_partner_id" && !none(value) && !officers.contains(value))
            faults.insert(s.reply + ": " + s.record + "'s captain " + value + ", whom the officers window lacks");
    }
    EXPECT_GT(named, 100u) << "the scan finds the officers";

    // A ship's captain block (a captain put on gives one) against the ship's own ids.
    std::size_t captains = 0;
    for (const auto& [reply, doc] : bundledReplies())
        eachFleetShip(doc, reply, [&](const std::string& entry, const char*, const rapidjson::Value& ship) {
            const auto block = ship.FindMember("partner");
            if (block == ship.MemberEnd() || !block->value.IsObject()) return;
            ++captains;
            const auto id = [](const rapidjson::Value& o, const char* key) {
                const auto m = o.FindMember(key);
                return m == o.MemberEnd() ? std::string() : m->value.IsString() ? std::string(m->value.GetString()) : text(m->value);
            };
            const rapidjson::Value& captain = block->value;
            const std::string on = id(ship, "role_ship_id");
            if (id(captain, "role_partner_id") != id(ship, "role_partner_id"))
                faults.insert(entry + " " + on + ": captain " + id(ship, "role_partner_id") + " with the block of " +
                              id(captain, "role_partner_id"));
            if (id(captain, "role_ship_id") != on)
                faults.insert(entry + " " + on + ": its captain on ship " + id(captain, "role_ship_id"));
            if (!officers.contains(id(captain, "role_partner_id")))
                faults.insert(entry + " " + on + ": captain " + id(captain, "role_partner_id") + ", whom the officers window lacks");
        });
    EXPECT_GE(captains, 18u) << "each ship's answer for each officer put on";
    EXPECT_EQ(faults, std::set<std::string>{});
}

// Every ship a reply gives the fleet, the ones a purchase, a construction or the golden boat
// brings included, is one the replies asked about a ship (kAskedAboutAShip, each chosen by its
// "role_ship_id") answer for: its detail, its equipment, blessings and captain put on and taken
// off, its drills, its spirit and its refits. A ship made is made by one reply only: two gains of
// one id would be one ship.
TEST(RepeatedRecordsContentTest, EveryShipTheFleetIsGivenIsAnsweredByEveryReplyAskedAboutAShip) {
    std::set<std::string> ships, login;
    std::map<std::string, std::set<std::string>> makers;
    for (const auto& [reply, doc] : bundledReplies())
        eachFleetShip(doc, reply, [&](const std::string&, const char*, const rapidjson::Value& ship) {
            const std::string id = ship["role_ship_id"].IsString() ? ship["role_ship_id"].GetString() : text(ship["role_ship_id"]);
            ships.insert(id);
            if (reply == kLogin) login.insert(id);
            if (kShipsMade.contains(reply)) makers[id].insert(reply);
        });
    for (const char* id : {"rs1", "rs20", "rs21", "rs103", "rs108"}) EXPECT_TRUE(ships.contains(id)) << id;
    std::set<std::string> faults;
    for (const auto& [id, by] : makers)
        if (!login.contains(id) && by.size() > 1) faults.insert(id + ": made by " + std::to_string(by.size()) + " replies");
    std::size_t asked = 0;
    for (const auto& [reply, doc] : bundledReplies()) {
        const bool byShip = doc.IsObject() && doc.HasMember("byParameter") && text(doc["byParameter"]) == "\"role_ship_id\"";
        if (kAskedAboutAShip.contains(reply) && !byShip) faults.insert(reply + ": one answer whatever ship is asked");
        if (!byShip) continue;
        ++asked;
        for (const std::string& id : ships)
            if (!doc["replies"].HasMember(id.c_str())) faults.insert(reply + ": no answer for " + id);
    }
    EXPECT_EQ(asked, kAskedAboutAShip.size()) << "the replies asked about a ship";
    EXPECT_EQ(faults, std::set<std::string>{});
}

// The collections the client keeps whole from a reply (what its readers store in place of the
// one held): the world games (the HUD's activity icons and count-downs, from a reply's "games",
// the war data's or the company's "available_games"), the fleet (the ship detail, formation,
// training, spirit and refit tabs) and the task lists. Each has its reference, the list its
// owner's answer leaves, and the entries of a world game keep the login's values: a reply that
// gives a world game the login has gives it as the login does.
struct WholeCollection {
    const char* name;
    const char* owner;
    rt::Ref<game::utils::IHashMap> (*held)();
    bool values;
};
rt::Ref<game::utils::IHashMap> worldGames() {
    const auto& main = game::model::MainModelLocator::getInstance()->main;
    return main ? main->worldGameHashMap() : nullptr;
}
rt::Ref<game::utils::IHashMap> fleet() {
    const auto& main = game::model::MainModelLocator::getInstance()->main;
    return main ? main->ships() : nullptr;
}
template <class Tasks>
rt::Ref<game::utils::IHashMap> tasksOf(const rt::Ref<Tasks>& tasks) {
    return tasks && tasks->taskList ? tasks->taskList->showList() : nullptr;
}
const std::vector<WholeCollection> kWholeCollections = {
    {"the world games", kLogin.c_str(), worldGames, true},
    {"the fleet", kLogin.c_str(), fleet, false},
    {"the main tasks", "tasks/main", [] { return tasksOf(game::model::TaskModelLocator::getInstance()->main); }, false},
    {"the daily tasks", "tasks/daily", [] { return tasksOf(game::model::TaskModelLocator::getInstance()->daily); }, false},
    {"the profession tasks", "tasks/profession",
     [] { return tasksOf(game::model::TaskModelLocator::getInstance()->profession); }, false},
};

// The replies whose action gives a collection other entries, with the collection: a task handed
// in leaves its list.
const std::set<std::pair<std::string, std::string>> kCollectionChanges = {{"tasks/submit", "the main tasks"}};

// The members of the owner's entry (JSON text) that the given entry gives otherwise, those the
// owner leaves empty (null) apart: a reply may tell more of a game than the login does.
std::string otherwise(const std::string& given, const std::string& owner) {
    rapidjson::Document mine, theirs;
    mine.Parse(given.data(), given.size());
    theirs.Parse(owner.data(), owner.size());
    if (!mine.IsObject() || !theirs.IsObject()) return given == owner ? "" : given;
    std::string out;
    for (const auto& m : theirs.GetObject()) {
        if (m.value.IsNull()) continue;
        const auto own = mine.FindMember(m.name);
        const std::string value = own == mine.MemberEnd() ? "none" : text(own->value);
        if (value != text(m.value)) out += (out.empty() ? "" : ", ") + std::string(m.name.GetString()) + " " + value + " for " + text(m.value);
    }
    return out;
}

// A collection's entries by their key, each with its JSON text when `values`.
std::map<std::string, std::string> entriesOf(const rt::Ref<game::utils::IHashMap>& map, bool values) {
    using game::components::velmarComponents::abstract::IHashData;
    std::map<std::string, std::string> out;
    for (int i = 0; map && i < map->length(); ++i) {
        const rt::Value entry = map->getValueByIndex(i);
        const auto* keyed = dynamic_cast<const IHashData*>(entry.asObject().get());
        if (keyed) out.emplace(rt::JSON::stringifyUtf8(keyed->hashMapKey()), values ? rt::JSON::stringifyUtf8(entry) : "");
    }
    return out;
}

// The answers of a bundled reply, as the client reads them, with their names (eachAnswer's).
std::vector<std::pair<std::string, rt::Ref<rt::DynObject>>> clientAnswers(const rapidjson::Value& doc, const std::string& reply) {
    std::vector<std::pair<std::string, rt::Ref<rt::DynObject>>> out;
    eachAnswer(doc, reply, [&](const rapidjson::Value& answer, const std::string& entry) {
        // With the reply-time placeholders filled in, as the bundled server sends them.
        const std::string sent = testsupport::withReplyTime(text(answer), 0);
        if (const auto object = rt::JSON::parse(std::string_view(sent)).as<rt::DynObject>()) out.emplace_back(entry, object);
    });
    return out;
}

// Each answer of the reply to a client that holds the owners' collections, through the reply's
// command (the common update alone where no command sends it), with each collection the answer
// replaced: (answer, collection index, its entries).
struct Replaced {
    std::string entry;
    std::size_t collection;
    std::map<std::string, std::string> entries;
};
std::vector<Replaced> replacedBy(const std::string& reply, const rapidjson::Value& doc) {
    std::vector<Replaced> out;
    const auto* record = fuzzsupport::serviceRecordOf(reply);
    if (!record) return out;
    for (std::size_t turn = 0, turns = 1; turn < turns; ++turn) {
        rt::EventLoop& loop = fuzzsupport::freshClient();
        fuzzsupport::wireReplyClient(loop, testsupport::bundledContent());
        const auto answer = [&](const game::common::ServiceList::Record& action, const rt::Ref<rt::DynObject>& body) {
            const auto commands = fuzzsupport::commandsOf(action);
            try {
                fuzzsupport::answerReply(loop, action, body, commands.empty() ? nullptr : commands.front());
            } catch (const std::exception&) {
                // A throw out of the handling is the reply fuzz target's to find.
            }
        };
        std::set<std::string> primed;
        for (const WholeCollection& c : kWholeCollections) {
            if (!primed.insert(c.owner).second) continue;
            for (const auto& [name, owner] : bundledReplies())
                if (name == c.owner) answer(*fuzzsupport::serviceRecordOf(name), clientAnswers(owner, name).front().second);
        }
        std::vector<rt::Ref<game::utils::IHashMap>> held;
        for (const WholeCollection& c : kWholeCollections) held.push_back(c.held());
        const auto commands = fuzzsupport::commandsOf(*record);
        turns = std::max<std::size_t>(1, commands.size());
        for (const auto& [entry, body] : clientAnswers(doc, reply)) {
            try {
                fuzzsupport::answerReply(loop, *record, body, commands.empty() ? nullptr : commands.at(turn));
            } catch (const std::exception&) {
            }
            for (std::size_t i = 0; i < kWholeCollections.size(); ++i) {
                const auto now = kWholeCollections[i].held();
                if (now.get() == held[i].get()) continue;
                held[i] = now;
                out.push_back({entry, i, entriesOf(now, kWholeCollections[i].values)});
            }
        }
    }
    return out;
}

// Every collection a reply replaces holds each entry of its owner's (a ship bought or built, a
// game begun joins it), and a world game the values of the login's, but what the reply's own
// action changes (kCollectionChanges).
TEST(RepeatedRecordsContentTest, EveryCollectionAReplyReplacesHoldsItsOwnersWhole) {
    game::utils::Log::setTraceSink([](const rt::String&) {});
    std::vector<std::map<std::string, std::string>> reference(kWholeCollections.size());
    for (std::size_t i = 0; i < kWholeCollections.size(); ++i)
        for (const auto& [reply, doc] : bundledReplies())
            if (reply == kWholeCollections[i].owner)
                for (const Replaced& r : replacedBy(reply, doc))
                    if (r.collection == i && reference[i].empty()) reference[i] = r.entries;
    for (std::size_t i = 0; i < kWholeCollections.size(); ++i)
        EXPECT_FALSE(reference[i].empty()) << kWholeCollections[i].name << " of " << kWholeCollections[i].owner;

    std::set<std::string> faults;
    std::set<std::pair<std::string, std::string>> changed;
    std::map<std::size_t, std::size_t> replaced;
    for (const auto& [reply, doc] : bundledReplies()) {
        for (const Replaced& r : replacedBy(reply, doc)) {
            const WholeCollection& c = kWholeCollections[r.collection];
            if (reply == c.owner) continue;
            ++replaced[r.collection];
            std::set<std::string> found;
            for (const auto& [key, value] : reference[r.collection]) {
                const auto given = r.entries.find(key);
                if (given == r.entries.end())
                    found.insert(r.entry + ": " + c.name + " without " + key + " of " + c.owner);
                else if (const std::string other = c.values ? otherwise(given->second, value) : ""; !other.empty())
                    found.insert(r.entry + ": " + c.name + "' " + key + " with " + other + " in " + c.owner);
            }
            if (found.empty()) continue;
            if (kCollectionChanges.contains({reply, c.name}))
                changed.emplace(reply, c.name);
            else
                faults.merge(found);
        }
    }
    game::utils::Log::setTraceSink(nullptr);
    rt::Singletons::reset();
    // The scan finds the readers: the replies that give the world games, the fleet and a task list.
    for (std::size_t i = 0; i < kWholeCollections.size(); ++i) EXPECT_GE(replaced[i], 1u) << kWholeCollections[i].name;
    EXPECT_GE(replaced[0], 2u) << "the world games of the war data and of the popular goods";
    EXPECT_GE(replaced[1], 15u) << "the fleet";
    EXPECT_EQ(faults, std::set<std::string>{});
    EXPECT_EQ(changed, kCollectionChanges) << "a change that excuses nothing";
}

// The replies whose action removes the record asked about: they give the rest without it.
const std::set<std::string> kRecordRemoved = {"guilds/kick"};

// A record whose own id is the request's parameter ("${param:role_ship_id}") gives nothing but
// ids and what the action sets: its own id is an item's, a ship's (with its design or level), an
// officer's (a record of its own id, a route, names its ship and officer) or a harbour's (with
// its name).
Findings parameterBodies() {
    Findings found;
    const auto body = [&](const rapidjson::Value& v, const std::string& reply) {
        const bool ship = v.HasMember("role_ship_id") && (v.HasMember("ship_id") || v.HasMember("level"));
        const char* own = v.HasMember("role_item_id")                           ? "role_item_id"
                          : ship                                                ? "role_ship_id"
                          : v.HasMember("role_partner_id") && !v.HasMember("id") ? "role_partner_id"
                          : v.HasMember("harbor_id") && v.HasMember("title")     ? "harbor_id"
                                                                                 : nullptr;
        if (!own || !v[own].IsString() || std::string(v[own].GetString()).find("${param:") == std::string::npos) return;
        std::string fixed;
        for (const auto& m : v.GetObject()) {
            const std::string field = m.name.GetString();
            const bool id = field.size() > 3 && field.compare(field.size() - 3, 3, "_id") == 0 && field != "item_id" &&
                            field != "ship_id";
            if (id || m.value.IsObject() || m.value.IsArray() || text(m.value).find("${") != std::string::npos) continue;
            if (kActionChanges.contains({reply, field}))
                found.excused.insert(reply + " " + field);
            else
                fixed += (fixed.empty() ? "" : ", ") + field;
        }
        if (!fixed.empty()) found.faults.insert(reply + ": " + v[own].GetString() + " answers with one " + fixed);
    };
    // An answer's own ids echo the request (the piece taken, the captain put on).
    for (const auto& [reply, doc] : bundledReplies())
        eachAnswer(doc, reply, [&](const rapidjson::Value& answer, const std::string&) {
            if (answer.IsObject())
                for (const auto& m : answer.GetObject())
                    eachObject(m.value, [&](const rapidjson::Value& o, const std::string&) { body(o, reply); });
        });
    return found;
}

// A reply asked about one record (a ship, an officer, a piece, a harbour by its id in the
// request) answers for that record: a record whose own id is the request's parameter
// ("${param:role_ship_id}") is the same body whatever was asked, so it gives nothing but ids and
// what the action sets; a reply chosen by a parameter that its records carry gives, under each
// value, a record of it (none, where the action removes it). A reply asked about another captain
// (kAskedAbout: his profile, his posts) has an answer for each captain the rows that ask it name,
// and gives no captain's records in another's answer.
TEST(RepeatedRecordsContentTest, AReplyAskedAboutOneRecordAnswersForThatRecord) {
    std::set<std::string> faults = parameterBodies().faults;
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
    for (const auto& [reply, doc] : bundledReplies()) byParameter(doc, reply, reply);
    EXPECT_GT(chosen, 60u) << "the scan finds the replies by parameter";

    // A reply asked about another captain answers by the parameter naming him, for each captain
    // a row that asks it names, and no record in one captain's answer (an officer on his posts)
    // is in another's but the player's own.
    std::set<std::string> players;
    for (const Seen& s : everyRecord())
        if (std::find(kOwners.begin(), kOwners.end(), s.reply) != kOwners.end()) players.insert(s.record);
    const auto bundled = [](const std::string& name) -> const rapidjson::Value* {
        for (const auto& [reply, doc] : bundledReplies())
            if (reply == name) return &doc;
        return nullptr;
    };
    for (const AskedAbout& asked : kAskedAbout) {
        const rapidjson::Value* doc = bundled(asked.action);
        const auto by = doc ? doc->FindMember("byParameter") : rapidjson::Value::ConstMemberIterator();
        if (!doc || by == doc->MemberEnd() || !by->value.IsString() || std::string(by->value.GetString()) != asked.parameter) {
            faults.insert(std::string(asked.action) + ": one answer whoever is asked, not one by " + asked.parameter);
            continue;
        }
        const rapidjson::Value& answers = (*doc)["replies"];
        for (const std::string& from : asked.openedFrom) {
            std::vector<Seen> rows;
            if (const rapidjson::Value* list = bundled(from)) collect(*list, from, rows);
            if (rows.empty()) faults.insert(std::string(asked.action) + ": " + from + " names no captain");
            for (const Seen& row : rows)
                if (row.record.starts_with("captain ") && !answers.HasMember(row.record.substr(8).c_str()))
                    faults.insert(std::string(asked.action) + ": no answer for " + row.record + " of " + from);
        }
        std::map<std::string, std::string> answeredUnder;
        for (const auto& m : answers.GetObject()) {
            std::vector<Seen> given;
            collect(m.value, asked.action, given);
            for (const Seen& s : given) {
                if (players.contains(s.record)) continue;
                const auto [first, fresh] = answeredUnder.emplace(s.record, m.name.GetString());
                if (!fresh && first->second != m.name.GetString())
                    faults.insert(std::string(asked.action) + ": " + s.record + " in the answers for " + first->second +
                                  " and " + m.name.GetString());
            }
        }
    }
    EXPECT_EQ(faults, std::set<std::string>{});
}

// Every record that names the player (a ranking's row, a shareholder, a profile: its "uid" or
// "user_id" the account's, or its nickname the player's) gives the player's name, portrait, level
// and force as the login's role does.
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
            const auto mine = [&](const char* key, const char* own) {
                const auto m = v.FindMember(key);
                return m != v.MemberEnd() && m->value.IsString() && std::string(m->value.GetString()) == own;
            };
            if (!top && (mine("uid", "${uid}") || mine("user_id", "${uid}") || mine("nickname", "${nickname}"))) {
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
// the boss has lost. A paged list's page holds the rows its total leaves for that page.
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
            eachObject(answer, [&](const rapidjson::Value& v, const std::string& key) {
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
            });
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

    // A paged list's total is what the window counts its pages by: the page an answer gives holds
    // as many rows as the total leaves for it (a full page but on the last), so no flip shows a
    // page short of rows or a page the rows never fill.
    struct Paged {
        const char* replies;  // the replies' folder
        const char* list;
        double pageSize;  // the window's rows a page
    };
    const std::vector<Paged> paged = {
        {"rank/", "ranks", 8},           {"mailbox/", "mails", 4},  {"mailbox/", "reports", 4},
        {"mailbox/", "blacklist", 12},   {"mailbox/", "friends", 12}, {"guilds/", "guild_members", 8},
        {"guilds/", "guilds", 8},        {"guilds/", "guild_applicants", 9}, {"guilds/", "guild_skills", 10},
    };
    std::size_t pagesChecked = 0;
    for (const auto& [name, doc] : bundledReplies())
        eachAnswer(doc, name, [&](const rapidjson::Value& answer, const std::string& entry) {
            if (!answer.IsObject() || number(answer, "total") < 0) return;
            for (const Paged& p : paged) {
                const auto list = answer.FindMember(p.list);
                if (!name.starts_with(p.replies) || list == answer.MemberEnd() || !list->value.IsArray()) continue;
                ++pagesChecked;
                const double page = std::max({1.0, number(answer, "current_page"), number(answer, "page")});
                const double rows = std::clamp(number(answer, "total") - (page - 1) * p.pageSize, 0.0, p.pageSize);
                if (list->value.Size() != rows)
                    faults.insert(entry + ": page " + whole(page) + " of a total of " + text(answer["total"]) + " with " +
                                  std::to_string(list->value.Size()) + " " + p.list + ", " + whole(rows) + " a page of " +
                                  whole(p.pageSize) + " holds");
            }
        });
    EXPECT_GE(pagesChecked, 30u) << "the paged lists";
    EXPECT_EQ(faults, std::set<std::string>{});
}

// Every change kActionChanges names excuses a value its reply changes, in a record, a whole role,
// harbour or boss, or the body of a reply asked about one record: one that excuses nothing would
// hide the next contradiction its reply tells.
TEST(RepeatedRecordsContentTest, EveryActionChangeExcusesAValueItsReplyChanges) {
    std::set<std::string> excused = recordValues(everyRecord(true)).excused;
    for (const WholeRecord& row : kWholeRecords) excused.merge(wholeRecord(row).excused);
    excused.merge(parameterBodies().excused);
    std::size_t scanned = 0;
    excused.merge(coolDownCounts(bundledReplies(), scanned).excused);
    excused.merge(playerBossFigures(bundledReplies(), scanned).excused);
    excused.merge(companyCoins(bundledReplies(), scanned).excused);
    std::set<std::string> idle;
    for (const auto& [reply, change] : kActionChanges)
        if (!excused.contains(reply + " " + change)) idle.insert(reply + " " + change);
    EXPECT_EQ(idle, std::set<std::string>{});
}

}  // namespace
