#pragma once
// The rules that hold the player's figures and the captains' names to one story across the
// bundled replies (PlayerFiguresContentTest; RepeatedRecordsContentTest checks that every change
// kActionChanges names excuses a value of theirs): a captain's name is one captain's, every
// cool-down count is the login's, the player's damage and rank on the boss are one figure each,
// the player's company has one figure of coins, and a figure that follows another down a list
// keeps that list's order.
#include <rapidjson/document.h>

#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "BundledRecords.h"

namespace testsupport::records {

// A captain's name names one captain: wherever a reply gives another captain's nickname (beside
// his "uid" or "user_id", a text or a number, or a row's "PREFIX_nickname" beside its
// "PREFIX_id"), no other id bears it, so the name a ranking, a list, a war or a report shows is
// one captain's, whose profile it opens. (RepeatedRecordsContentTest holds each id to one name.)
inline std::set<std::string> namesOfTwoCaptains(const std::vector<Seen>& seen) {
    std::map<std::string, std::map<std::string, std::string>> bearers;  // name -> id -> the first reply giving it
    for (const Seen& s : seen)
        if (s.record.starts_with("captain ") && s.field == "nickname") bearers[s.value].try_emplace(s.record.substr(8), s.reply);
    std::set<std::string> faults;
    for (const auto& [name, ids] : bearers) {
        if (ids.size() < 2) continue;
        std::string all;
        for (const auto& [id, reply] : ids) all += (all.empty() ? "" : ", ") + id + " (" + reply + ")";
        faults.insert(name + " names captains " + all);
    }
    return faults;
}

// The cool-down counts the HUD's cool-down list, the purchase prompts and the windows show ("3/6"):
// each kind's "tokens" and "token_total" (0 where a record leaves one out, as the client reads it).
// A reply's "cd" replaces each kind it gives whole, so every kind a reply gives has the counts of
// the login's record of it (for a kind the login lacks, of the first answer that gives it, by
// path, that no action excuses), but where the reply's own action spends or buys a token
// (kActionChanges' "cd.KIND.tokens").
inline const std::vector<const char*> kCoolDownCounts = {"tokens", "token_total"};

inline Findings coolDownCounts(const Replies& replies, std::size_t& counts) {
    struct Given {
        std::string reply, entry, kind, count, value, excuse;
    };
    std::vector<Given> given;
    for (const auto& [reply, doc] : replies)
        eachAnswer(doc, reply, [&, reply = reply](const rapidjson::Value& answer, const std::string& entry) {
            const auto& cd = memberOf(answer, "cd");
            if (!cd.IsObject()) return;
            for (const auto& kind : cd.GetObject()) {
                if (!kind.value.IsObject()) continue;
                for (const char* count : kCoolDownCounts) {
                    const std::string change = std::string("cd.") + kind.name.GetString() + "." + count;
                    given.push_back({reply, entry, kind.name.GetString(), count, figureOf(kind.value, count),
                                     kActionChanges.contains({reply, change}) ? reply + " " + change : ""});
                }
            }
        });
    // The login's counts, else the first answer's that no action excuses, else the first answer's.
    std::map<std::pair<std::string, std::string>, const Given*> reference;
    const std::function<bool(const Given&)> passes[] = {[](const Given& g) { return g.reply == kLogin; },
                                                        [](const Given& g) { return g.excuse.empty(); },
                                                        [](const Given&) { return true; }};
    for (const auto& pass : passes)
        for (const Given& g : given)
            if (pass(g)) reference.try_emplace({g.kind, g.count}, &g);
    Findings found;
    for (const Given& g : given) {
        ++counts;
        const Given& ref = *reference.at({g.kind, g.count});
        if (g.value == ref.value) continue;
        if (g.excuse.empty())
            found.faults.insert(g.entry + " cd " + g.kind + " " + g.count + ": " + g.value + ", " + ref.value + " in " + ref.entry);
        else
            found.excused.insert(g.excuse);
    }
    return found;
}

// The player's figures on the harbour boss, each the boss record's field (the boss HUD's "My
// damage", the boss harbour tip's rank) beside what the player's row of the answer's boss ranking
// shows: his damage, and his place in the ranking (counted from 1).
struct BossFigure {
    const char* name;
    const char* field;
    std::string (*ofRow)(const rapidjson::Value& row, rapidjson::SizeType place);
};
inline const std::vector<BossFigure> kBossFigures = {
    {"damage", "bloods", [](const rapidjson::Value& row, rapidjson::SizeType) { return figureOf(row, "life"); }},
    {"rank", "rank", [](const rapidjson::Value&, rapidjson::SizeType place) { return std::to_string(place); }},
};

// Each figure is one wherever a reply gives it: in every answer giving the boss, its field and
// the player's ranking row agree, and they are the login's boss's but where the reply's action
// changes the field (an attack adds to the damage: kActionChanges' "boss.FIELD").
inline Findings playerBossFigures(const Replies& replies, std::size_t& figures) {
    Findings found;
    const auto& loginBoss = memberOf(replyIn(replies, kLogin), "boss");
    for (const auto& [reply, doc] : replies)
        eachAnswer(doc, reply, [&, reply = reply](const rapidjson::Value& answer, const std::string& entry) {
            const auto& boss = memberOf(answer, "boss");
            if (!boss.IsObject() || !boss.HasMember("boss_id")) return;
            const auto& ranks = memberOf(answer, "ranks");
            for (const BossFigure& f : kBossFigures) {
                std::vector<std::pair<std::string, std::string>> given = {
                    {std::string("the boss's ") + f.field, figureOf(boss, f.field)}};
                for (rapidjson::SizeType i = 0; i < lengthOf(ranks); ++i)
                    if (text(memberOf(ranks[i], "user_id")) == "\"${uid}\"")
                        given.emplace_back("the player's ranking row", f.ofRow(ranks[i], i + 1));
                const std::string change = std::string("boss.") + f.field, own = figureOf(loginBoss, f.field);
                for (const auto& [what, figure] : given) {
                    ++figures;
                    const std::string said = entry + ": the player's " + f.name + " " + figure + " in " + what + ", ";
                    if (figure != given.front().second) found.faults.insert(said + given.front().second + " in " + given.front().first);
                    if (reply == kLogin || figure == own) continue;
                    if (kActionChanges.contains({reply, change}))
                        found.excused.insert(reply + " " + change);
                    else
                        found.faults.insert(said + own + " in " + kLogin);
                }
            }
        });
    return found;
}


// The player's company (the company of the replies' "role_guild") shows one figure of coins: its
// record's "coins" (the company tab, the donation and skill panels, the company list) and the bid
// panel's "guild_coins" (a reply's "bidinfo") are one, the first that no action excuses, by path,
// being the reference; but where the reply's own action spends them (kActionChanges'
// "bidinfo.guild_coins", a bid).
inline Findings companyCoins(const Replies& replies, std::size_t& figures) {
    std::set<std::string> companies;
    for (const auto& [reply, doc] : replies)
        eachObject(doc, [&](const rapidjson::Value& o, const std::string& key) {
            if (key == "role_guild" && memberOf(o, "guild_id").IsString()) companies.insert(o["guild_id"].GetString());
        });
    struct Given {
        std::string entry, company, what, value, excuse;
    };
    std::vector<Given> given;
    for (const auto& [reply, doc] : replies)
        eachAnswer(doc, reply, [&, reply = reply](const rapidjson::Value& answer, const std::string& entry) {
            eachObject(answer, [&](const rapidjson::Value& o, const std::string& key) {
                const auto& id = memberOf(o, "guild_id");
                if (id.IsString() && companies.contains(id.GetString()) && o.HasMember("title") && o.HasMember("coins"))
                    given.push_back({entry, id.GetString(), "its record's coins", figureOf(o, "coins"), excuseOf(reply, key, "coins")});
                if (key == "bidinfo" && o.HasMember("guild_coins"))
                    for (const std::string& company : companies)
                        given.push_back({entry, company, "the bid panel's guild_coins", figureOf(o, "guild_coins"),
                                         excuseOf(reply, key, "guild_coins")});
            });
        });
    std::map<std::string, const Given*> reference;
    for (const bool any : {false, true})
        for (const Given& g : given)
            if (any || g.excuse.empty()) reference.try_emplace(g.company, &g);
    Findings found;
    for (const Given& g : given) {
        ++figures;
        const Given& ref = *reference.at(g.company);
        if (g.value == ref.value) continue;
        if (g.excuse.empty())
            found.faults.insert(g.entry + ": the company " + g.company + "'s coins " + g.value + " in " + g.what + ", " + ref.value +
                                " in " + ref.entry);
        else
            found.excused.insert(g.excuse);
    }
    return found;
}

// A list whose rows stand in the order of one figure, and a figure of each row that follows it:
// the shareholders, by their coins invested, hold shares that fall with them.
struct OrderedFigure {
    const char* folder;  // the replies' folder
    const char* list;
    const char* by;
    const char* follows;
};
inline const std::vector<OrderedFigure> kOrderedFigures = {
    {"governor/", "shareholders", "coins", "equity"},
};

// A row's figure, a number or a number's text ("12000"); NaN for anything else.
inline double figureIn(const rapidjson::Value& row, const char* key) {
    const auto& v = memberOf(row, key);
    if (v.IsNumber()) return v.GetDouble();
    if (!v.IsString() || !*v.GetString()) return std::nan("");
    const std::string s = v.GetString();
    return s.find_first_not_of("0123456789") == std::string::npos ? std::stod(s) : std::nan("");
}

// Down each such list the first figure never rises, and the one that follows it never rises
// while the first does not: a row out of that order stands out of the list a player reads.
inline std::set<std::string> figuresOutOfOrder(const Replies& replies, std::size_t& rows) {
    std::set<std::string> faults;
    for (const auto& [reply, doc] : replies)
        for (const OrderedFigure& f : kOrderedFigures) {
            if (!reply.starts_with(f.folder)) continue;
            eachAnswer(doc, reply, [&](const rapidjson::Value& answer, const std::string& entry) {
                const auto& list = memberOf(answer, f.list);
                for (rapidjson::SizeType i = 0; i < lengthOf(list); ++i) {
                    ++rows;
                    if (i == 0) continue;
                    const double by = figureIn(list[i], f.by), before = figureIn(list[i - 1], f.by),
                                 follows = figureIn(list[i], f.follows), above = figureIn(list[i - 1], f.follows);
                    const std::string at = entry + " " + f.list + " row " + std::to_string(i + 1) + ": ";
                    const auto of = [&](rapidjson::SizeType row, const char* key) { return text(memberOf(list[row], key)); };
                    if (by > before)
                        faults.insert(at + f.by + " " + of(i, f.by) + " after " + of(i - 1, f.by));
                    else if (follows > above)
                        faults.insert(at + f.follows + " " + of(i, f.follows) + " after " + of(i - 1, f.follows) + ", with " + f.by + " " +
                                      of(i, f.by) + " after " + of(i - 1, f.by));
                }
            });
        }
    return faults;
}

}  // namespace testsupport::records
