// The bundled replies read side by side: a ship, an officer or an item the login gives has the
// login's values in every reply that repeats it, and any record keeps its kind (item_id,
// ship_id, candidate_id) in every reply, so a local run never changes what the player saw by
// opening another window. The player's role a reply gives is taken for the whole role, and the
// harbour it gives for the whole harbour, so each has every key of the login's, with the login's
// values. A value may differ only where the reply's own action changes it (kActionChanges).
#include <gtest/gtest.h>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "support/SourceDir.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

const std::string kLogin = "login/getlogininfo";

// The replies whose action changes a value of the records they give, and that value (a field
// name, for every record of the reply; "role.KEY" for the player's role, "harbor.KEY" for the
// harbour): an integration makes another blessing, an inheritance hands a ship's experience to
// another, a purchase spends gold or coins, a voyage spends supplies and lands in another
// harbour, a celebration ends the harbour's.
const std::set<std::pair<std::string, std::string>> kActionChanges = {
    {"items/integrate_all_blessings", "item_id"}, {"items/integrate_all_preview", "item_id"},
    {"shipyard/inherit", "level"},                {"shipyard/inherit", "experience"},
    {"shipyard/inherit", "prev_exp"},             {"shipyard/inherit", "upgrade_exp"},
    {"achieves/set_tag", "role.tag_id"},          {"assistant/take_game_chests", "role.gold"},
    {"autotrade/take", "role.coins"},             {"dock/supplies", "role.coins"},
    {"dock/supplies", "role.supplies"},           {"exchange/auto_purchase", "role.coins"},
    {"exchange/auto_sell", "role.coins"},         {"exchange/auto_trade", "role.coins"},
    {"exchange/trade", "role.coins"},             {"fleet/enhance_upgrade", "role.coins"},
    {"harbor/celebrate", "harbor.celebration"},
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
    {"shipyard/inherit", "role.coins"},           {"shipyard/reform_add", "role.gold"},
    {"shipyard/reform_update", "role.coins"},     {"shipyard/ship_buy", "role.coins"},
    {"shipyard/ship_sell", "role.coins"},         {"spirit/change_card", "role.gold"},
    {"spirit/conversion", "role.spirit"},         {"spirit/feed_ship", "role.spirit"},
    {"spirit/refresh", "role.spirit"},            {"spirit/take_card", "role.spirit"},
};

// The record an object is, by its own id: an item (role_item_id), a ship (role_ship_id with its
// ship_id) or an officer (role_partner_id, on no ship record); "" for none, a placeholder or an
// empty id ("0" is none).
std::pair<std::string, std::string> recordOf(const rapidjson::Value& o) {
    const auto id = [&](const char* key) -> std::string {
        const auto m = o.FindMember(key);
        if (m == o.MemberEnd() || !m->value.IsString()) return {};
        const std::string v = m->value.GetString();
        return v.empty() || v == "0" || v.find("${") != std::string::npos ? std::string() : v;
    };
    if (o.HasMember("role_item_id")) return {"item", id("role_item_id")};
    if (o.HasMember("role_ship_id") && o.HasMember("ship_id")) return {"ship", id("role_ship_id")};
    if (o.HasMember("role_partner_id") && !o.HasMember("ship_id")) return {"officer", id("role_partner_id")};
    return {};
}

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
        const std::string own = kind == "item" ? "role_item_id" : kind == "ship" ? "role_ship_id" : "role_partner_id";
        for (const auto& m : v.GetObject()) {
            const std::string field = m.name.GetString();
            if (field == own || m.value.IsObject() || m.value.IsArray()) continue;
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

// The whole record under `key` ("role", "harbor") each reply gives: its own, or that of each
// entry of its sequence ("navigate/sail" and its own name for the reply, "navigate/sail [2]" for
// the entry).
struct GivenRecord {
    std::string reply, entry;
    const rapidjson::Value* record;
};

std::vector<GivenRecord> everyGiven(const char* key) {
    std::vector<GivenRecord> out;
    const auto take = [&](const rapidjson::Value& answer, const std::string& reply, const std::string& entry) {
        if (!answer.IsObject()) return;
        const auto given = answer.FindMember(key);
        if (given != answer.MemberEnd()) out.push_back({reply, entry, &given->value});
    };
    for (const auto& [reply, doc] : bundledReplies()) {
        const auto sequence = doc.IsObject() ? doc.FindMember("sequence") : doc.MemberEnd();
        if (doc.IsObject() && sequence != doc.MemberEnd() && sequence->value.IsArray()) {
            int n = 0;
            for (const auto& answer : sequence->value.GetArray())
                take(answer, reply, reply + " [" + std::to_string(++n) + "]");
        } else {
            take(doc, reply, reply);
        }
    }
    return out;
}

// Where two values of one record's field disagree: "ship rs1 level: 3 in fleet/formation, 1 in
// login/getlogininfo".
std::string disagreement(const Seen& s, const Seen& ref) {
    return s.record + " " + s.field + ": " + s.value + " in " + s.reply + ", " + ref.value + " in " + ref.reply;
}

TEST(RepeatedRecordsContentTest, TheLoginsRecordsKeepTheirValuesAndEveryRecordItsKind) {
    const auto seen = everyRecord();
    // The scan finds what it looks for: the login's ships, their equipment, the officers.
    const auto has = [&](const std::string& record, const std::string& reply) {
        return std::any_of(seen.begin(), seen.end(), [&](const Seen& s) { return s.record == record && s.reply == reply; });
    };
    EXPECT_TRUE(has("ship rs3", kLogin));
    EXPECT_TRUE(has("item e1", kLogin));
    EXPECT_TRUE(has("ship rs1", "fleet/formation"));
    EXPECT_TRUE(has("officer rp1", "fleet/equipments"));

    // The reference of a field: the login's value; for a kind that the login does not give, the
    // first reply's (by path).
    const std::set<std::string> kinds = {"item_id", "ship_id", "candidate_id"};
    std::map<std::pair<std::string, std::string>, Seen> reference;
    for (const Seen& s : seen)
        if (s.reply == kLogin) reference.try_emplace({s.record, s.field}, s);
    for (const Seen& s : seen)
        if (kinds.contains(s.field)) reference.try_emplace({s.record, s.field}, s);
    std::set<std::string> disagreements;
    for (const Seen& s : seen) {
        const auto ref = reference.find({s.record, s.field});
        if (ref != reference.end() && s.value != ref->second.value) disagreements.insert(disagreement(s, ref->second));
    }
    EXPECT_EQ(disagreements, std::set<std::string>{});
}

// The client takes a reply's "role" for the player's whole role (a key it lacks reads as 0 or
// empty: no flagship, no harbour, no spirit) and its "harbor" for the whole harbour (no scale,
// no top investor), so every role a reply gives, and every harbour it gives of the login's
// harbour, has each key of the login's and the login's value for it, placeholders included,
// but where the reply's own action changes it. Keys of its own (a guild founded, a title set, a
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

}  // namespace
