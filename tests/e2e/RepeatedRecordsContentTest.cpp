// The bundled replies read side by side: a ship, an officer or an item the login gives has the
// login's values in every reply that repeats it, and any record keeps its kind (item_id,
// ship_id, candidate_id) in every reply, so a local run never changes what the player saw by
// opening another window. A value may differ only where the reply's own action changes it
// (kActionChanges).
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

namespace {

namespace fs = std::filesystem;

const std::string kLogin = "login/getlogininfo";

// The replies whose action changes a value of the records they give, and that value (a field
// name, for every record of the reply): an integration makes another blessing, an inheritance
// hands a ship's experience to another.
const std::set<std::pair<std::string, std::string>> kActionChanges = {
    {"items/integrate_all_blessings", "item_id"}, {"items/integrate_all_preview", "item_id"},
    {"shipyard/inherit", "level"},                {"shipyard/inherit", "experience"},
    {"shipyard/inherit", "prev_exp"},             {"shipyard/inherit", "upgrade_exp"},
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

// Every value of every record the bundled replies give, reply by reply (by path).
std::vector<Seen> everyRecord() {
    const fs::path root = testsupport::bundledContent() / "server/replies";
    std::vector<fs::path> files;
    for (const auto& e : fs::recursive_directory_iterator(root))
        if (e.is_regular_file() && e.path().extension() == ".json") files.push_back(e.path());
    std::sort(files.begin(), files.end());
    std::vector<Seen> out;
    for (const auto& file : files) {
        const std::string reply = fs::relative(file, root).replace_extension().generic_string();
        rapidjson::Document doc;
        const std::string bytes = testsupport::readFileBytes(file);
        doc.Parse(bytes.data(), bytes.size());
        EXPECT_FALSE(doc.HasParseError()) << reply;
        if (!doc.HasParseError()) collect(doc, reply, out);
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

}  // namespace
