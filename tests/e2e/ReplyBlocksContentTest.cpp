// The bundled replies' blocks against the value objects the client makes of them. A value object
// copies a block's keys by name (VOUtil::copyRow) and drops any its class does not declare, so a
// block written with other words (a ship's "exp" where a ship reads "experience") reaches the
// player empty without a word in any log.
//
// Every bundled reply (each file of content/server/replies, each answer of a sequence, each
// by-parameter answer) is handed to the client as the reply fuzz target wires it
// (fuzz/ReplyClient.h: the bundled layouts and static tables, the common update, and in turn each
// command that sends the action), and every block of it that a value object copies is held to
// that object's class: each key the block gives is a member the class declares (its class
// table), a name its maker skips to read itself, a name its makers read by hand (the
// value-object sources defining or building it), or one of the few a command reads by hand
// beside (kCommandReads). The keys of a block no value object copies are
// read by commands and views by hand and are not held here; nor are a reply's own keys, the
// common update's and the commands'.
//
// Each bundled reply is also read whole: no step of the common update or of a command refuses a
// key of another shape (game/commands/common/ReplyStep.h) in it, for the client would keep what
// it held in its place.
//
// A few blocks only a window turns into value objects, as it shows them (a voyage's report, an
// officer, a profession, a battle): the reply alone never reaches their makers, so each is named
// with its class in kWindowBlocks, held the same way, and given the words the player reads of it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "fuzz/FuzzSupport.h"
#include "fuzz/ReplyClient.h"
#include "game/utils/Log.h"
#include "game/vo/VOUtil.h"
#include "rt/Array.h"
#include "rt/DynObject.h"
#include "rt/JSON.h"
#include "rt/Reflection.h"
#include "support/SourceDir.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// The names a class's makers read by hand (their u"..." literals), by the class's dotted name:
// those of the value-object sources (src/game/vo) that define the class (RT_DEFINE_CLASS(Name,
// "dotted.Name"), with the header beside) or build it (Name::getInstanceByObject, a list's value
// object reading its rows).
const std::map<std::string, std::set<std::string>>& handReads() {
    static const std::map<std::string, std::set<std::string>> reads = [] {
        const std::regex definition(R"(RT_DEFINE_CLASS\(\s*(\w+)\s*,\s*"([\w.]+)\")");
        const std::regex literal(R"(u"([A-Za-z0-9_]+)\")");
        const std::regex build(R"(\b(\w+)::(?:getInstanceByObject|upDataInstanceByObject)\b)");
        struct Source {
            std::set<std::string> names, defines, builds;  // the literals, classes defined, classes built (short names)
        };
        std::vector<Source> sources;
        std::map<std::string, std::string> dotted;  // short name -> dotted name
        for (const auto& entry : fs::recursive_directory_iterator(testsupport::sourceDir() / "src/game/vo")) {
            if (entry.path().extension() != ".cpp") continue;
            fs::path header = entry.path();
            header.replace_extension(".h");
            const std::string text =
                testsupport::readFileBytes(entry.path()) + (fs::exists(header) ? testsupport::readFileBytes(header) : "");
            Source source;
            for (std::sregex_iterator it(text.begin(), text.end(), definition), end; it != end; ++it) {
                source.defines.insert((*it)[1]);
                dotted[(*it)[1]] = (*it)[2];
            }
            for (std::sregex_iterator it(text.begin(), text.end(), build), end; it != end; ++it) source.builds.insert((*it)[1]);
            for (std::sregex_iterator it(text.begin(), text.end(), literal), end; it != end; ++it) source.names.insert((*it)[1]);
            sources.push_back(std::move(source));
        }
        std::map<std::string, std::set<std::string>> out;
        for (const Source& source : sources)
            for (const auto* classes : {&source.defines, &source.builds})
                for (const std::string& c : *classes)
                    if (const auto it = dotted.find(c); it != dotted.end()) out[it->second].insert(source.names.begin(), source.names.end());
        return out;
    }();
    return reads;
}

// The keys commands read by hand from a block a value object is also made of (each with why).
const std::set<std::pair<std::string, std::string>> kCommandReads = {
    // The common update sets the run's total reward and its bonus records from these.
    {"game.vo.uncharted.UnchartedSimpleVO", "rewards"},
    {"game.vo.uncharted.UnchartedSimpleVO", "bonus_max"},
    {"game.vo.uncharted.UnchartedSimpleVO", "bonus_min"},
};

// One object of a reply: where it stands ("ship_briefs[].enhance") and its keys as bundled.
struct Block {
    std::string path;
    std::vector<std::string> keys;
};

void collect(const rt::Value& value, const std::string& path, std::map<const rt::DynObject*, Block>& out) {
    if (const auto list = value.as<rt::Array>()) {
        for (const rt::Value& row : list->items()) collect(row, path + "[]", out);
        return;
    }
    const auto object = value.as<rt::DynObject>();
    if (!object) return;
    Block& block = out[object.get()];
    block.path = path;
    for (const rt::String& key : object->keys()) {
        block.keys.push_back(key.toUtf8());
        collect(object->get(key), path.empty() ? key.toUtf8() : path + "." + key.toUtf8(), out);
    }
}

// The answers a reply file scripts: the file itself, each of a sequence, each by parameter
// (their sequences too).
void answersOf(const rt::Value& script, std::vector<rt::Ref<rt::DynObject>>& out) {
    const auto object = script.as<rt::DynObject>();
    if (!object) return;
    if (object->hasOwn(u"byParameter")) {
        if (const auto replies = object->get(u"replies").as<rt::DynObject>())
            for (const rt::String& value : replies->keys()) answersOf(replies->get(value), out);
    } else if (const auto sequence = object->get(u"sequence").as<rt::Array>(); object->hasOwn(u"sequence") && sequence) {
        for (const rt::Value& answer : sequence->items()) answersOf(answer, out);
    } else {
        out.push_back(object);
    }
}

struct Reply {
    std::string action;  // "fleet/enhance"
    std::string file;    // "fleet/enhance.json"
    std::vector<rt::Ref<rt::DynObject>> answers;
};

std::vector<Reply> bundledReplies() {
    std::vector<Reply> out;
    const fs::path dir = testsupport::bundledContent() / "server/replies";
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
        if (entry.path().extension() != ".json") continue;
        Reply r;
        r.file = fs::relative(entry.path(), dir).generic_string();
        r.action = fs::path(r.file).replace_extension().generic_string();
        const std::string text = testsupport::readFileBytes(entry.path());
        answersOf(rt::JSON::parse(std::string_view(text)), r.answers);
        out.push_back(std::move(r));
    }
    return out;
}

const game::common::ServiceList::Record* recordOf(const std::string& action) {
    for (const auto* record : game::common::ServiceList::all())
        if (record->actionText().toUtf8() == action) return record;
    return nullptr;
}

// What one client made of a file's answers: each copied block with the classes it went into
// and the names their makers skipped.
struct Copies {
    std::map<const rt::DynObject*, std::set<const rt::ClassInfo*>> classes;
    std::map<const rt::DynObject*, std::set<std::string>> skipped;
};

// The file's answers, in turn, to a fresh client answering through command (or none).
Copies copiesOf(const Reply& reply, const game::common::ServiceList::Record& record,
                const rt::Ref<game::mvc::commands::CommandBase>& command) {
    Copies copies;
    game::vo::VOUtil::onRowCopied(
        [&](const rt::DynObject& row, const rt::ClassInfo& target, std::initializer_list<const char16_t*> skip) {
            copies.classes[&row].insert(&target);
            for (const char16_t* name : skip) copies.skipped[&row].insert(rt::String(name).toUtf8());
        });
    rt::EventLoop& loop = rt::EventLoop::current();
    for (const auto& answer : reply.answers) {
        try {
            fuzzsupport::answerReply(loop, record, answer, command);
        } catch (const std::exception&) {
            // A throw out of the handling is the reply fuzz target's to find; the copies so far count.
        }
    }
    game::vo::VOUtil::onRowCopied(nullptr);
    return copies;
}

TEST(ReplyBlocksContentTest, EveryKeyABundledBlockGivesIsOneItsValueObjectReads) {
    const auto replies = bundledReplies();
    ASSERT_GT(replies.size(), 200u) << "the bundled replies are not found";
    std::size_t held = 0;
    std::vector<std::string> refused;  // the shape failures a reply's steps logged
    for (const Reply& reply : replies) {
        SCOPED_TRACE(reply.file);
        const auto* record = recordOf(reply.action);
        if (!record) continue;  // an action the client never sends (the local server's own checks say so)
        std::map<const rt::DynObject*, Block> blocks;
        for (const auto& answer : reply.answers) collect(rt::Value(answer), "", blocks);
        // The replies' own keys are the common update's and the commands'.
        for (const auto& answer : reply.answers) blocks.erase(answer.get());

        // Each command that sends the action on a client of its own (found again there); an action
        // no command sends, with a result that does nothing.
        std::map<const rt::DynObject*, std::set<const rt::ClassInfo*>> classes;
        std::map<const rt::DynObject*, std::set<std::string>> skipped;
        refused.clear();
        for (std::size_t i = 0, turns = 1; i < turns; ++i) {
            rt::EventLoop& loop = fuzzsupport::freshClient();
            game::utils::Log::setTraceSink([&refused](const rt::String& line) {
                const std::string text = line.toUtf8();
                if (text.find("step failed:") != std::string::npos && text.find(" expected, met ") != std::string::npos)
                    refused.push_back(text);
            });
            fuzzsupport::wireReplyClient(loop, testsupport::bundledContent());
            const auto commands = fuzzsupport::commandsOf(*record);
            turns = std::max<std::size_t>(1, commands.size());
            const Copies copies = copiesOf(reply, *record, commands.empty() ? nullptr : commands.at(i));
            for (const auto& [row, made] : copies.classes) classes[row].insert(made.begin(), made.end());
            for (const auto& [row, names] : copies.skipped) skipped[row].insert(names.begin(), names.end());
        }
        EXPECT_EQ(refused, std::vector<std::string>{}) << reply.file << ": a key its steps read as another shape";
        for (const auto& [row, made] : classes) {
            const auto it = blocks.find(row);
            if (it == blocks.end()) continue;
            ++held;
            std::string names;
            for (const rt::ClassInfo* c : made) names += (names.empty() ? "" : ", ") + c->name().toUtf8();
            for (const std::string& key : it->second.keys) {
                bool read = skipped[row].count(key) > 0;
                for (const rt::ClassInfo* c : made) {
                    const rt::MemberInfo* member = c->findMember(rt::String::fromUtf8(key));
                    const auto hand = handReads().find(c->name().toUtf8());
                    read = read || (member && member->writable) || (hand != handReads().end() && hand->second.count(key)) ||
                           kCommandReads.count({c->name().toUtf8(), key});
                }
                EXPECT_TRUE(read) << reply.file << ": \"" << key << "\" of " << (it->second.path.empty() ? "the reply" : it->second.path)
                                  << " is read by no value object it becomes (" << names << ")";
            }
        }
    }
    game::utils::Log::setTraceSink(nullptr);
    rt::Singletons::reset();
    EXPECT_GT(held, 500u) << "the client copied few bundled blocks: the replies did not reach it";
}

// The blocks only a window makes: the reply, the block (a key path; "[]" takes each row of a list;
// "" the whole reply), the class made of it, the keys its maker reads itself, and the keys every
// such block must give (the words shown).
struct WindowBlock {
    const char* reply;
    const char* path;
    const char* voClass;
    std::set<std::string> byHand = {};
    std::set<std::string> shown = {};
};

const char* const kReport = "game.vo.information.report.ReportSimpleVO";
// The officer's lists its maker turns into records of their own.
const std::set<std::string> kPartnerByHand = {"attributes", "captain_effects", "enhances", "max_attributes_add", "potential_info", "train"};

const std::vector<WindowBlock> kWindowBlocks = {
    // The voyage reports the home harbour and the sea chart open on arrival, and the reading
    // reply's report.
    {"navigate/sail", "report", kReport, {}, {"subject", "body"}},
    {"discover/sail", "report", kReport, {}, {"subject", "body"}},
    {"uncharted/exit", "report", kReport, {}, {"subject", "body"}},
    {"mailbox/report_read", "", kReport, {}, {"subject", "body"}},
    {"partners/set_job", "partner", "game.vo.partners.PartnerSimpleVO", kPartnerByHand},
    {"partners/enhance_preview", "partner", "game.vo.partners.PartnerSimpleVO", kPartnerByHand},
    {"tasks/profession", "profession", "game.vo.task.CurrentProfessionVO"},
    {"tasks/set_profession", "profession", "game.vo.task.CurrentProfessionVO"},
    {"war/get_data", "declare_info", "game.vo.war.WarDeclareInfoSimpleVO"},
    {"war/declare_war", "declare_info", "game.vo.war.WarDeclareInfoSimpleVO"},
    {"inn/girl_bribe", "girl", "game.vo.inn.BargirlVO"},
    {"battle/show", "battle", "game.vo.battle.BattleReportVO"},
};

// The objects at path in value.
void objectsAt(const rt::Value& value, const std::string& path, std::vector<rt::Ref<rt::DynObject>>& out) {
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
    if (!each) return objectsAt(inner, rest, out);
    if (const auto list = inner.as<rt::Array>())
        for (const rt::Value& row : list->items()) objectsAt(row, rest, out);
}

TEST(ReplyBlocksContentTest, EveryKeyABlockOnlyAWindowMakesGivesIsOneItsValueObjectReads) {
    std::map<std::string, Reply> byAction;
    for (Reply& r : bundledReplies()) byAction.emplace(r.action, std::move(r));
    for (const WindowBlock& b : kWindowBlocks) {
        SCOPED_TRACE(std::string(b.reply) + " " + b.path);
        const rt::ClassInfo* vo = rt::ClassRegistry::find(rt::String::fromUtf8(b.voClass));
        ASSERT_TRUE(vo) << b.voClass;
        const auto reply = byAction.find(b.reply);
        ASSERT_NE(reply, byAction.end());
        std::vector<rt::Ref<rt::DynObject>> found;
        for (const auto& answer : reply->second.answers) objectsAt(rt::Value(answer), b.path, found);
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
