// The bundled replies' blocks against the value objects the client makes of them: a value object
// copies a block's keys by name and drops any it does not declare, so a block written with other
// words (a report's "title" and "content" where the report reads "subject" and "body") reaches
// the player empty without a word in any log. Each row names a reply, the block (a key path;
// "[]" takes each row of a list; "" the whole reply) and the class made of it: every key the
// block gives is a member of that class or one its maker reads by hand, and every word the
// client shows of it is given.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "rt/Array.h"
#include "rt/DynObject.h"
#include "rt/JSON.h"
#include "rt/Reflection.h"
#include "support/SourceDir.h"
#include "support/TempDir.h"

namespace {

struct Block {
    const char* reply;  // the action: content/server/replies/<reply>.json
    const char* path;   // "report", "scopes[]", "markets.soareds[]", "" (the whole reply)
    const char* voClass;
    std::set<std::string> byHand = {};  // keys the maker reads itself
    std::set<std::string> shown = {};   // keys every such block must give (the words shown)
};

const char* const kReport = "game.vo.information.report.ReportSimpleVO";
// The officer's lists its maker turns into records of their own.
const std::set<std::string> kPartnerByHand = {"attributes", "captain_effects", "enhances", "max_attributes_add", "potential_info", "train"};

const std::vector<Block>& blocks() {
    static const std::vector<Block> rows = {
        // The voyage reports the home harbour and the sea chart open on arrival, the reading
        // reply's report and the report list's rows.
        {"navigate/sail", "report", kReport, {}, {"subject", "body"}},
        {"discover/sail", "report", kReport, {}, {"subject", "body"}},
        {"uncharted/exit", "report", kReport, {}, {"subject", "body"}},
        {"mailbox/report_read", "", kReport, {}, {"subject", "body"}},
        {"mailbox/get_reports", "reports[]", kReport},
        {"mailbox/get_mails", "mails[]", "game.vo.information.mail.MailSimpleVO"},
        // The discovery scene's and the sea chart's lists.
        {"discover/sail", "scopes[]", "game.vo.discover.DiscoverScopeItemVO"},
        {"navigate/get_harbors", "scopes[]", "game.vo.discover.DiscoverScopeItemVO"},
        {"navigate/get_harbors", "harbors[]", "game.vo.discover.DiscoverSimpleHarborVO"},
        {"navigate/get_harbors", "trades[]", "game.vo.discover.TradeSimpleVO"},
        {"navigate/get_harbors", "valid_trades[]", "game.vo.discover.TradeSimpleVO"},
        {"navigate/get_harbors", "champion", "game.vo.guild.GuildInfoVO"},
        {"navigate/auto_trade", "trades[]", "game.vo.discover.TradeSimpleVO"},
        {"navigate/auto_trade", "valid_trades[]", "game.vo.discover.TradeSimpleVO"},
        {"discover/sail", "markets.soareds[]", "game.vo.exchange.SoaredsItemVO"},
        {"discover/sail", "markets.slumps[]", "game.vo.exchange.SlumpsItemVO"},
        // Single records of other windows.
        {"guilds/get_info", "guild", "game.vo.guild.GuildInfoVO"},
        {"harbor/boss_upgrade_buff", "boss", "game.vo.boss.BossVO"},
        {"harbor/boss_killer_rank", "boss", "game.vo.boss.BossVO"},
        {"role/get_other", "role_info", "game.vo.main.RoleVO"},
        {"corps/use_props", "target", "game.vo.main.RoleVO"},
        {"partners/set_job", "partner", "game.vo.partners.PartnerSimpleVO", kPartnerByHand},
        {"partners/enhance_preview", "partner", "game.vo.partners.PartnerSimpleVO", kPartnerByHand},
        {"tasks/profession", "profession", "game.vo.task.CurrentProfessionVO"},
        {"tasks/set_profession", "profession", "game.vo.task.CurrentProfessionVO"},
        {"war/get_data", "declare_info", "game.vo.war.WarDeclareInfoSimpleVO"},
        {"war/declare_war", "declare_info", "game.vo.war.WarDeclareInfoSimpleVO"},
        {"governor/arena", "rival", "game.vo.governor.HarborArenaRankSimpleVO"},
        {"governor/get_invest", "harbor_economy", "game.vo.governor.HarborEconomyVO"},
        {"governor/get_invest", "investment", "game.vo.governor.InvestmentVO"},
        {"inn/girl_bribe", "girl", "game.vo.inn.BargirlVO"},
        {"items/purchase_design_weight", "design", "game.vo.item.ItemDesignVO"},
        {"items/inherit_preview", "equipment", "game.vo.fleet.EquipmentRoleSimpleVO"},
        {"mailbox/report_finding", "finding", "game.vo.information.finding.FindingSimpleVO"},
        {"battle/show", "battle", "game.vo.battle.BattleReportVO"},
    };
    return rows;
}

// The replies a file scripts: one, or each of a sequence.
std::vector<rt::Value> replies(const std::string& action) {
    const auto text = testsupport::readFileBytes(testsupport::bundledContent() / "server/replies" / (action + ".json"));
    const rt::Value whole = rt::JSON::parse(std::string_view(text));
    const auto object = whole.as<rt::DynObject>();
    std::vector<rt::Value> out;
    if (object && object->hasOwn(u"sequence")) {
        if (const auto list = object->get(u"sequence").as<rt::Array>())
            for (const rt::Value& reply : list->items()) out.push_back(reply);
    } else {
        out.push_back(whole);
    }
    return out;
}

// The objects at path in value.
void collect(const rt::Value& value, const std::string& path, std::vector<rt::Ref<rt::DynObject>>& out) {
    if (path.empty()) {
        if (auto object = value.as<rt::DynObject>()) out.push_back(object);
        return;
    }
    const auto dot = path.find('.');
    std::string head = path.substr(0, dot);
    const std::string rest = dot == std::string::npos ? "" : path.substr(dot + 1);
    const bool each = head.size() > 2 && head.compare(head.size() - 2, 2, "[]") == 0;
    if (each) head.resize(head.size() - 2);
    const auto object = value.as<rt::DynObject>();
    if (!object || !object->hasOwn(rt::String::fromUtf8(head))) return;
    const rt::Value inner = object->get(rt::String::fromUtf8(head));
    if (!each) return collect(inner, rest, out);
    if (const auto list = inner.as<rt::Array>())
        for (const rt::Value& row : list->items()) collect(row, rest, out);
}

TEST(ReplyBlocksContentTest, EveryKeyABundledBlockGivesIsOneItsValueObjectReads) {
    for (const Block& b : blocks()) {
        SCOPED_TRACE(std::string(b.reply) + " " + b.path);
        const rt::ClassInfo* vo = rt::ClassRegistry::find(rt::String::fromUtf8(b.voClass));
        ASSERT_TRUE(vo) << b.voClass;
        std::vector<rt::Ref<rt::DynObject>> found;
        for (const rt::Value& reply : replies(b.reply)) collect(reply, b.path, found);
        EXPECT_FALSE(found.empty()) << "the reply gives no such block: the row is out of date";
        for (const auto& block : found) {
            for (const rt::String& key : block->keys()) {
                const std::string k = key.toUtf8();
                const rt::MemberInfo* member = vo->findMember(key);
                EXPECT_TRUE((member && member->writable) || b.byHand.count(k)) << "\"" << k << "\" is not read by " << b.voClass;
            }
            for (const std::string& key : b.shown)
                EXPECT_TRUE(block->hasOwn(rt::String::fromUtf8(key))) << "no \"" << key << "\": the player reads it empty";
        }
    }
}

}  // namespace
