// The bundled replies' blocks against the value objects the client makes of them. A value object
// copies a block's keys by name (VOUtil::copyRow) and drops any its class does not declare, or
// reads the names its maker knows by hand, so a block written with other words (a ship's "exp"
// where a ship reads "experience") reaches the player empty without a word in any log.
//
// Every bundled reply (each file of content/server/replies, each answer of a sequence, each
// by-parameter answer) is handed to the client as the reply fuzz target wires it
// (fuzz/ReplyClient.h: the bundled layouts and static tables, the common update, and in turn each
// command that sends the action), and every block of it that a maker took is held to the
// class made of it, and to that class alone: a block copied by name gives members its class
// declares, names its maker skips to read itself, or names the class's own readers take by hand
// (the literals of its member functions handed a row, readersTake); a block a maker reads by hand
// (VOUtil::readByHand) gives only the latter. The few names read beside, by a command or a
// model, are rows of kBesideReads. The replies' own keys are the common update's and the
// commands'.
//
// Each bundled reply is also read whole: no step of the common update or of a command refuses a
// key of another shape (game/commands/common/ReplyStep.h) in it, for the client would keep what
// it held in its place.
//
// A block no maker took (a command, a model or a window reads it by hand, a window makes a value
// object of it later, or its maker does not tell of its rows) is held to the readers of its key
// in the client's sources (readersOf): the functions that read the key by name, or read the
// member of its parent's class that holds it, and for a few steps those their statements hand it
// on to (a function called with it, a member or a list kept of it, a handler named beside it, the
// callers it is returned to) give the names it may have: their u"name" texts, and the names the
// value objects they make read. A block whose key no function reads is read by nothing and fails
// as a misnamed key does; the few the client keeps as they came, reading nothing of them, are
// rows of kKeptUnread.
//
// A few blocks only a window turns into value objects, as it shows them (a voyage's report, an
// officer, a profession, a battle): the reply alone never reaches their makers, so each is named
// in kWindowBlocks with the reader its window hands it to, held the same way, and given the
// words the player reads of it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "ClientReaders.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/ReplyClient.h"
#include "game/utils/Log.h"
#include "game/vo/VOUtil.h"
#include "game/vo/battle/BattleReportVO.h"
#include "game/vo/information/report/ReportSimpleVO.h"
#include "game/vo/inn/BargirlVO.h"
#include "game/vo/main/CoolDownVO.h"
#include "game/vo/partners/PartnerSimpleVO.h"
#include "game/vo/task/CurrentProfessionVO.h"
#include "game/vo/war/WarDeclareInfoSimpleVO.h"
#include "rt/Array.h"
#include "rt/DynObject.h"
#include "rt/JSON.h"
#include "rt/LazyRef.h"
#include "rt/Reflection.h"
#include "support/LocalServer.h"
#include "support/ReplyTime.h"
#include "support/SourceDir.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// The C++ text of a source from its position at open (a "(" or "{") to the one closing it, with
// the comments, texts and characters between read past; npos when it never closes.
std::size_t closing(const std::string& text, std::size_t open) {
    const char close = text[open] == '(' ? ')' : '}';
    int depth = 0;
    for (std::size_t i = open; i < text.size(); ++i) {
        const char ch = text[i];
        if (ch == '/' && i + 1 < text.size() && text[i + 1] == '/') {
            i = text.find('\n', i);
            if (i == std::string::npos) return i;
        } else if (ch == '/' && i + 1 < text.size() && text[i + 1] == '*') {
            i = text.find("*/", i + 2);
            if (i == std::string::npos) return i;
            ++i;
        } else if (ch == '"' || (ch == '\'' && !(i > 0 && std::isdigit(static_cast<unsigned char>(text[i - 1]))))) {
            for (++i; i < text.size() && text[i] != ch; ++i)
                if (text[i] == '\\') ++i;
        } else if (ch == text[open]) {
            ++depth;
        } else if (ch == close && --depth == 0) {
            return i;
        }
    }
    return std::string::npos;
}

using testsupport::clientreaders::identifierChar;

// The names a class's own readers take from a row by hand, by the class's dotted name: the
// u"name" literals in the bodies of the member functions its sources define (Name::f(...) {...},
// in the folder of its package) that are handed a row (an rt::Value or rt::DynObject). Literals
// elsewhere in those files (another class's maker, a view of the class's own values, its class
// table) are not the class's reads.
const std::set<std::string>& readersTake(const std::string& dottedName) {
    static std::map<std::string, std::map<std::string, std::set<std::string>>> byFolder;  // folder -> dotted -> names
    static const std::set<std::string> none;
    const auto dot = dottedName.rfind('.');
    if (dot == std::string::npos) return none;
    std::string folder = dottedName.substr(0, dot);
    std::replace(folder.begin(), folder.end(), '.', '/');
    auto [found, fresh] = byFolder.try_emplace(folder);
    if (fresh) {
        const fs::path dir = testsupport::sourceDir() / "src" / folder;
        std::vector<std::string> texts;
        std::map<std::string, std::string> dotted;  // short name -> dotted name, of the classes the folder defines
        const std::regex definition(R"(RT_DEFINE_CLASS\(\s*(\w+)\s*,\s*"([\w.]+)\")");
        if (fs::is_directory(dir))
            for (const auto& entry : fs::directory_iterator(dir)) {
                if (entry.path().extension() != ".cpp") continue;
                texts.push_back(testsupport::readFileBytes(entry.path()));
                const std::string& text = texts.back();
                for (std::sregex_iterator it(text.begin(), text.end(), definition), end; it != end; ++it) dotted[(*it)[1]] = (*it)[2];
            }
        for (const std::string& text : texts)
            for (const auto& [shortName, name] : dotted) {
                const std::string owner = shortName + "::";
                for (std::size_t at = text.find(owner); at != std::string::npos; at = text.find(owner, at + owner.size())) {
                    if (at > 0 && identifierChar(text[at - 1])) continue;
                    std::size_t i = at + owner.size();
                    while (i < text.size() && identifierChar(text[i])) ++i;
                    if (i >= text.size() || text[i] != '(') continue;
                    const std::size_t paramsEnd = closing(text, i);
                    if (paramsEnd == std::string::npos) continue;
                    const std::string params = text.substr(i, paramsEnd - i);
                    // A definition: the parameters, its qualifiers, then its body.
                    std::size_t b = paramsEnd + 1;
                    for (;;) {
                        while (b < text.size() && std::isspace(static_cast<unsigned char>(text[b]))) ++b;
                        bool qualifier = false;
                        for (const char* word : {"const", "noexcept", "override"})
                            if (text.compare(b, std::strlen(word), word) == 0 && !identifierChar(text[b + std::strlen(word)])) {
                                b += std::strlen(word);
                                qualifier = true;
                            }
                        if (!qualifier) break;
                    }
                    if (b >= text.size() || text[b] != '{') continue;
                    if (params.find("Value") == std::string::npos && params.find("DynObject") == std::string::npos) continue;
                    const std::size_t bodyEnd = closing(text, b);
                    if (bodyEnd == std::string::npos) continue;
                    auto& names = found->second[name];
                    for (std::size_t q = text.find("u\"", b); q < bodyEnd; q = text.find("u\"", q + 2)) {
                        if (identifierChar(text[q - 1])) continue;
                        std::size_t e = q + 2;
                        while (e < bodyEnd && identifierChar(text[e])) ++e;
                        if (e > q + 2 && text[e] == '"') names.insert(text.substr(q + 2, e - q - 2));
                    }
                }
            }
    }
    const auto it = found->second.find(dottedName);
    return it == found->second.end() ? none : it->second;
}

// The names read from a block beside its class's own readers, by hand elsewhere (each with why).
const std::set<std::pair<std::string, std::string>> kBesideReads = {
    // The common update sets the run's total reward and its bonus records from these.
    {"game.vo.uncharted.UnchartedSimpleVO", "rewards"},
    {"game.vo.uncharted.UnchartedSimpleVO", "bonus_max"},
    {"game.vo.uncharted.UnchartedSimpleVO", "bonus_min"},
    // The story model's list reader gives each listed story's chest state to its static story.
    {"game.vo.story.StoryListStateVO", "story_chest"},
    // The corps model and its enter command take the battle's lists into maps of their own.
    {"game.vo.corps.CorpsInfoVO", "forts"},
    {"game.vo.corps.CorpsInfoVO", "ranks"},
    {"game.vo.corps.CorpsInfoVO", "members"},
    {"game.vo.corps.CorpsInfoVO", "roles"},
    {"game.vo.corps.CorpsInfoVO", "props"},
    {"game.vo.corps.CorpsInfoVO", "effects"},
    // Cool-downs whose records the commands of their replies take themselves: the world
    // activity's entries, the contest's sign-up, the officers' room, the enhancement's uses.
    {"game.vo.main.CoolDownVO", "uncharted_game"},
    {"game.vo.main.CoolDownVO", "kuafu_resign"},
    {"game.vo.main.CoolDownVO", "partner_capacity"},
    {"game.vo.main.CoolDownVO", "exp"},
};

// The names a class's readers take from a table of its own rather than by literal (the
// cool-downs: one record per kind of its key table).
bool tableReads(const rt::ClassInfo& c, const std::string& key) {
    if (c.name() != u"game.vo.main.CoolDownVO") return false;
    const auto& kinds = game::vo::main::CoolDownVO::keyTable();
    return std::any_of(kinds.begin(), kinds.end(), [&](const auto& kind) { return rt::String(kind.key).toUtf8() == key; });
}

// Whether key is a name the readers of the class, or of one of its bases, take by hand.
bool readersRead(const rt::ClassInfo& c, const std::string& key) {
    for (const rt::ClassInfo* k = &c; k; k = k->base())
        if (readersTake(k->name().toUtf8()).count(key) || tableReads(*k, key)) return true;
    return false;
}

// Whether a copy by name into the class reads key: a writable member of its class table, or a
// name its readers take by hand.
bool classReads(const rt::ClassInfo& c, const std::string& key) {
    const rt::MemberInfo* member = c.findMember(rt::String::fromUtf8(key));
    return (member && member->writable) || readersRead(c, key);
}

// Whether a block held to its readers (ClientReaders.h) may give the key: one of them reads it
// by hand, or a value object they make of it reads it.
using testsupport::clientreaders::Readers;
using testsupport::clientreaders::readersOf;
bool readsKey(const Readers& readers, const std::string& key) {
    return readers.readsByHand(key) ||
           std::any_of(readers.makes.begin(), readers.makes.end(), [&](const rt::ClassInfo* c) { return classReads(*c, key); });
}

// The object it stands in (null for a reply) and the key it stands under there ("enhance").
struct Block {
    std::string path;
    std::vector<std::string> keys;
    const rt::DynObject* parent = nullptr;
    std::string key;
};

void collect(const rt::Value& value, const std::string& path, std::map<const rt::DynObject*, Block>& out,
             const rt::DynObject* parent = nullptr, const std::string& key = "") {
    if (const auto list = value.as<rt::Array>()) {
        for (const rt::Value& row : list->items()) collect(row, path + "[]", out, parent, key);
        return;
    }
    const auto object = value.as<rt::DynObject>();
    if (!object) return;
    Block& block = out[object.get()];
    block.path = path;
    block.parent = parent;
    block.key = key;
    for (const rt::String& name : object->keys()) {
        block.keys.push_back(name.toUtf8());
        collect(object->get(name), path.empty() ? name.toUtf8() : path + "." + name.toUtf8(), out, object.get(), name.toUtf8());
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

// The request parameters a reply echoes ("${param:NAME}") filled in as the bundled server fills
// them for a request that sends 1 for each: the ids, counts and choices the client sends.
std::string withEchoedParams(const std::string& text) {
    static const std::regex param(R"(\$\{param:(\w+)\})");
    std::string body;
    for (std::sregex_iterator it(text.begin(), text.end(), param), end; it != end; ++it)
        body += (body.empty() ? "" : ",") + ("\"" + (*it)[1].str() + "\":1");
    return testsupport::echoParams(text, "{" + body + "}");
}

std::vector<Reply> bundledReplies() {
    std::vector<Reply> out;
    const fs::path dir = testsupport::bundledContent() / "server/replies";
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
        if (entry.path().extension() != ".json") continue;
        Reply r;
        r.file = fs::relative(entry.path(), dir).generic_string();
        r.action = fs::path(r.file).replace_extension().generic_string();
        // With the reply-time placeholders and the echoed parameters filled in, as the bundled
        // server sends them.
        const std::string text = withEchoedParams(testsupport::withReplyTime(testsupport::readFileBytes(entry.path()), 0));
        answersOf(rt::JSON::parse(std::string_view(text)), r.answers);
        out.push_back(std::move(r));
    }
    return out;
}

// What clients made of a reply's blocks: by row, the classes copied by name from it (with the
// names their makers skipped, reading them themselves) and the classes whose makers read it by
// hand, name by name.
struct Made {
    std::map<const rt::DynObject*, std::set<const rt::ClassInfo*>> copied, byHand;
    std::map<const rt::DynObject*, std::set<std::string>> skipped;

    void add(const Made& other) {
        for (const auto& [row, classes] : other.copied) copied[row].insert(classes.begin(), classes.end());
        for (const auto& [row, classes] : other.byHand) byHand[row].insert(classes.begin(), classes.end());
        for (const auto& [row, names] : other.skipped) skipped[row].insert(names.begin(), names.end());
    }
};

// Hears the value objects' makers into made while it lives.
class MakersHeard {
public:
    explicit MakersHeard(Made& made) {
        game::vo::VOUtil::onRowCopied(
            [&made](const rt::DynObject& row, const rt::ClassInfo& target, std::initializer_list<const char16_t*> skip) {
                made.copied[&row].insert(&target);
                for (const char16_t* name : skip) made.skipped[&row].insert(rt::String(name).toUtf8());
            });
        game::vo::VOUtil::onRowRead([&made](const rt::DynObject& row, const rt::ClassInfo& target) { made.byHand[&row].insert(&target); });
    }
    ~MakersHeard() {
        game::vo::VOUtil::onRowCopied(nullptr);
        game::vo::VOUtil::onRowRead(nullptr);
    }
    MakersHeard(const MakersHeard&) = delete;
    MakersHeard& operator=(const MakersHeard&) = delete;
};

// The file's answers, in turn, to a fresh client answering through command (or none).
Made madeOf(const Reply& reply, const game::common::ServiceList::Record& record,
            const rt::Ref<game::mvc::commands::CommandBase>& command) {
    Made made;
    MakersHeard heard(made);
    // The nested records a row waits with are made with it, so that they are heard here.
    const rt::LazyRefs::AtOnce atOnce;
    rt::EventLoop& loop = rt::EventLoop::current();
    for (const auto& answer : reply.answers) {
        try {
            fuzzsupport::answerReply(loop, record, answer, command);
        } catch (const std::exception&) {
            // A throw out of the handling is the reply fuzz target's to find; the blocks made so far count.
        }
    }
    return made;
}

// A block no reader in the client reads: the reply file and where it stands.
using Unread = std::set<std::pair<std::string, std::string>>;

// The blocks the client takes as they come and reads nothing of, by reply file and place (each
// with why): their keys are the server's, held to no reader.
const Unread kKeptUnread = {
    // An appointment's answer: that the reply holds the member sends for the members page again.
    {"guilds/set_office.json", "guild_member"},
    // The VIP dialog's figures, kept in the main model as they came; no window reads them.
    {"role/purchase_vip_dialog.json", "vipinfo"},
};

// What holding a reply's blocks found: how many were held to the value objects made of them,
// how many to the readers of their keys, the keys none of them reads, and the blocks nothing
// reads.
struct Audit {
    std::size_t held = 0, heldByReaders = 0;
    std::vector<std::string> faults;
    Unread unread;
};

// The blocks nothing in the client reads, for the reader of the test's output.
void printUnread(const Unread& unread) {
    std::printf("%zu blocks no reader in the client reads:\n", unread.size());
    for (const auto& [file, path] : unread) std::printf("  %s: %s\n", file.c_str(), path.c_str());
}

std::string where(const Block& block) { return block.path.empty() ? "the reply" : block.path; }

// Holds each of blocks that a maker took to its classes: a block copied by name gives only
// members its class declares or names its makers read; a block read by hand only names its
// makers read. Each other block is held to the readers of its key (readersOf), a parent before
// the blocks within it, for what its parent became tells which members stand for it.
void hold(const std::string& file, const std::map<const rt::DynObject*, Block>& blocks, const Made& made, Audit& audit) {
    std::vector<std::pair<const rt::DynObject*, const Block*>> order;
    for (const auto& [row, block] : blocks) order.emplace_back(row, &block);
    std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.second->path.size() < b.second->path.size(); });
    std::map<const rt::DynObject*, std::set<const rt::ClassInfo*>> became;  // what each block became, as far as known
    for (const auto* taken : {&made.copied, &made.byHand})  // the answers themselves too
        for (const auto& [row, classes] : *taken)
            if (!blocks.count(row)) became[row].insert(classes.begin(), classes.end());
    for (const auto& [row, blockRef] : order) {
        const Block& block = *blockRef;
        const auto copied = made.copied.find(row);
        const auto byHand = made.byHand.find(row);
        if (copied == made.copied.end() && byHand == made.byHand.end()) {
            const auto parent = became.find(block.parent);
            if (kKeptUnread.count({file, block.path})) continue;
            const Readers& readers = readersOf(block.key, parent == became.end() ? std::set<const rt::ClassInfo*>{} : parent->second);
            became[row] = readers.makes;
            if (!readers.any()) {
                audit.unread.emplace(file, block.path);
                continue;
            }
            ++audit.heldByReaders;
            for (const std::string& key : block.keys)
                if (!readsKey(readers, key))
                    audit.faults.push_back(file + ": \"" + key + "\" of " + where(block) + " is read by none of the " +
                                           std::to_string(readers.bodies.size()) + " readers of \"" + block.key + "\" (" +
                                           readers.firstFile() + ", ...)");
            continue;
        }
        ++audit.held;
        std::string names;
        auto& classes = became[row];
        for (const auto* taken : {copied != made.copied.end() ? &copied->second : nullptr, byHand != made.byHand.end() ? &byHand->second : nullptr})
            if (taken)
                for (const rt::ClassInfo* c : *taken) {
                    names += (names.empty() ? "" : ", ") + c->name().toUtf8();
                    classes.insert(c);
                }
        const auto skipped = made.skipped.find(row);
        for (const std::string& key : block.keys) {
            bool read = skipped != made.skipped.end() && skipped->second.count(key) > 0;
            if (copied != made.copied.end())
                for (const rt::ClassInfo* c : copied->second) read = read || classReads(*c, key) || kBesideReads.count({c->name().toUtf8(), key});
            if (byHand != made.byHand.end())
                for (const rt::ClassInfo* c : byHand->second) read = read || readersRead(*c, key) || kBesideReads.count({c->name().toUtf8(), key});
            if (!read)
                audit.faults.push_back(file + ": \"" + key + "\" of " + where(block) + " is read by no value object it becomes (" + names + ")");
        }
    }
}

// The blocks of a reply's answers, the answers themselves aside (their keys are the common
// update's and the commands').
std::map<const rt::DynObject*, Block> blocksOf(const Reply& reply) {
    std::map<const rt::DynObject*, Block> blocks;
    for (const auto& answer : reply.answers) collect(rt::Value(answer), "", blocks);
    for (const auto& answer : reply.answers) blocks.erase(answer.get());
    return blocks;
}

// The reply handed, on a client of its own, to each command that sends its action (an action no
// command sends, with a result that does nothing), and its blocks held; refused gets the shape
// failures its steps logged.
void auditReply(const Reply& reply, const game::common::ServiceList::Record& record, Audit& audit, std::vector<std::string>& refused) {
    const auto blocks = blocksOf(reply);
    Made made;
    for (std::size_t i = 0, turns = 1; i < turns; ++i) {
        rt::EventLoop& loop = fuzzsupport::freshClient();
        game::utils::Log::setTraceSink([&refused](const rt::String& line) {
            const std::string text = line.toUtf8();
            if (text.find("step failed:") != std::string::npos && text.find(" expected, met ") != std::string::npos)
                refused.push_back(text);
        });
        fuzzsupport::wireReplyClient(loop, testsupport::bundledContent());
        const auto commands = fuzzsupport::commandsOf(record);
        turns = std::max<std::size_t>(1, commands.size());
        made.add(madeOf(reply, record, commands.empty() ? nullptr : commands.at(i)));
    }
    game::utils::Log::setTraceSink(nullptr);
    hold(reply.file, blocks, made, audit);
}

// The faults and the blocks nothing reads, each a failure.
void expectWhole(const Audit& audit) {
    for (const std::string& fault : audit.faults) ADD_FAILURE() << fault;
    for (const auto& [file, path] : audit.unread) ADD_FAILURE() << file << ": " << path << " is read by nothing in the client";
}

TEST(ReplyBlocksContentTest, EveryKeyABundledBlockGivesIsOneItsValueObjectReads) {
    const auto replies = bundledReplies();
    ASSERT_GT(replies.size(), 200u) << "the bundled replies are not found";
    Audit audit;
    for (const Reply& reply : replies) {
        SCOPED_TRACE(reply.file);
        const auto* record = fuzzsupport::serviceRecordOf(reply.action);
        if (!record) continue;  // an action the client never sends (the local server's own checks say so)
        std::vector<std::string> refused;
        auditReply(reply, *record, audit, refused);
        EXPECT_EQ(refused, std::vector<std::string>{}) << reply.file << ": a key its steps read as another shape";
    }
    rt::Singletons::reset();
    EXPECT_GT(audit.held, 500u) << "the client copied few bundled blocks: the replies did not reach it";
    EXPECT_GT(audit.heldByReaders, 100u) << "few bundled blocks were held to the readers of their keys";
    expectWhole(audit);
    std::printf("%zu blocks held to their value objects, %zu to the readers of their keys\n", audit.held, audit.heldByReaders);
    printUnread(audit.unread);
}

// The audit of a reply of its own: a misnamed key in a block no maker takes (a cool-down queue,
// which a window makes a value object of; the market trends, whose maker does not tell; a buff
// handed from a command to a window's handler) fails, and so does a block nothing reads; the same
// blocks rightly named pass.
TEST(ReplyBlocksContentTest, AMisnamedKeyInABlockHeldByItsReadersFails) {
    struct Case {
        const char* action;
        const char* reply;
        const char* fault;   // what the one fault says ("": none)
        const char* unread;  // the one block read by nothing ("": none)
    };
    const Case cases[] = {
        {"exchange/get", R"({"cd": {"trade": {"left_time": 0, "bound_time": 1800, "queues": [{"ordinal": 1, "left_time": 0, "bound_time": 1800}]}}})",
         "", ""},
        {"exchange/get", R"({"cd": {"trade": {"left_time": 0, "bound_time": 1800, "queues": [{"ordinal": 1, "left_tme": 0, "bound_time": 1800}]}}})",
         "\"left_tme\" of cd.trade.queues[] is read by none of the", ""},
        {"exchange/auto_trade", R"({"markets": {"soareds": [], "slumps": []}})", "", ""},
        {"exchange/auto_trade", R"({"markets": {"soareds": [], "slumpz": []}})", "\"slumpz\" of markets is read by none of the", ""},
        {"exchange/auto_trade", R"({"markets": {"soareds": [], "slumps": []}, "harbour_gossip": {"line": "Fair winds"}})", "", "harbour_gossip"},
        // The inspire buff: the corsair model's setter, the sprite's handler, the tip's row it returns.
        {"corsair/getdata", R"({"buff": {"buff_level": 1, "buff_max_level": 5, "buff_left_time": 0, "buff_effects": [{"buff_level": 1, "buff_add": 5, "buff_gold": 10}]}})",
         "", ""},
        {"corsair/getdata", R"({"buff": {"buff_level": 1, "buff_max_level": 5, "buff_left_time": 0, "buff_effects": [{"buff_level": 1, "buff_ad": 5, "buff_gold": 10}]}})",
         "\"buff_ad\" of buff.buff_effects[] is read by none of the", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.action) + " " + c.reply);
        const auto* record = fuzzsupport::serviceRecordOf(c.action);
        ASSERT_TRUE(record);
        Reply reply{c.action, std::string(c.action) + ".json", {}};
        answersOf(rt::JSON::parse(std::string_view(c.reply)), reply.answers);
        Audit audit;
        std::vector<std::string> refused;
        auditReply(reply, *record, audit, refused);
        if (*c.fault) {
            ASSERT_EQ(audit.faults.size(), 1u);
            EXPECT_NE(audit.faults.front().find(c.fault), std::string::npos) << audit.faults.front();
        } else {
            EXPECT_EQ(audit.faults, std::vector<std::string>{});
        }
        const Unread unread = *c.unread ? Unread{{reply.file, c.unread}} : Unread{};
        EXPECT_EQ(audit.unread, unread);
    }
    rt::Singletons::reset();
}

// What a class takes, name by name: its members and its own readers' names, never a name of
// another class whose sources build it (a ship's maker builds its base, the main model's maker
// its ships).
TEST(ReplyBlocksContentTest, AClassTakesOnlyItsMembersAndTheNamesItsOwnReadersRead) {
    struct Case {
        const char* voClass;
        const char* key;
        bool copied;  // the copy by name reads it
        bool byHand;  // its readers read it by hand
    };
    const Case cases[] = {
        {"game.vo.shipyard.ShipBaseVO", "attack", true, false},
        {"game.vo.shipyard.ShipBaseVO", "experience", false, false},
        {"game.vo.shipyard.ShipBaseVO", "level", false, false},
        {"game.vo.shipyard.ShipBaseVO", "force", false, false},
        {"game.vo.shipyard.ShipBaseVO", "title", false, false},
        {"game.vo.shipyard.ShipSimpleVO", "prev_exp", true, false},
        {"game.vo.shipyard.ShipSimpleVO", "base", true, true},
        {"game.vo.shipyard.ShipSimpleVO", "lattice_vip", true, true},
        {"game.vo.shipyard.ShipSimpleVO", "harbors", false, false},
        {"game.vo.shipyard.ShipSimpleVO", "nowScene", false, false},
        {"game.vo.common.ResultVO", "changes", true, true},
        {"game.vo.common.ResultVO", "coins", false, false},
        {"game.vo.common.ResultVO", "itemNum", false, false},  // a getter, never copied
        {"game.vo.main.CoolDownVO", "trade", true, true},      // by its key table
        {"game.vo.main.CoolDownVO", "exchange", true, false},  // its record's property; a cd block is read by hand
        {"game.vo.information.report.ReportSimpleVO", "others", true, true},
        {"game.vo.information.report.ReportSimpleVO", "left", false, false},  // read of its own "others" only
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.voClass) + " " + c.key);
        const rt::ClassInfo* vo = rt::ClassRegistry::find(rt::String::fromUtf8(c.voClass));
        ASSERT_TRUE(vo);
        EXPECT_EQ(classReads(*vo, c.key), c.copied);
        EXPECT_EQ(readersRead(*vo, c.key), c.byHand);
    }
}

// The blocks only a window turns into value objects, as it shows them (a voyage's report, an
// officer, a profession, a battle): the reply, the block (a key path; "[]" takes each row of a
// list; "" the whole reply), the reader the window hands it to, and the keys every such block
// must give (the words shown).
struct WindowBlock {
    const char* reply;
    const char* path;
    void (*read)(const rt::Value& block);
    std::set<std::string> shown = {};
};

void readReport(const rt::Value& b) { game::vo::information::report::ReportSimpleVO::getInstanceByObject(b); }
void readPartner(const rt::Value& b) { game::vo::partners::PartnerSimpleVO::getInstanceByObject(b); }
void readProfession(const rt::Value& b) { game::vo::task::CurrentProfessionVO::getInstanceByObject(b); }
void readDeclaration(const rt::Value& b) { game::vo::war::WarDeclareInfoSimpleVO::getInstanceByObject(b); }
void readBargirl(const rt::Value& b) { game::vo::inn::BargirlVO::getInstanceByObject(b); }
void readBattle(const rt::Value& b) { game::vo::battle::BattleReportVO::getInstanceByObject(b, true); }

const std::vector<WindowBlock> kWindowBlocks = {
    // The voyage reports the home harbour and the sea chart open on arrival, and the reading
    // reply's report.
    {"navigate/sail", "report", readReport, {"subject", "body"}},
    {"discover/sail", "report", readReport, {"subject", "body"}},
    {"uncharted/exit", "report", readReport, {"subject", "body"}},
    {"mailbox/report_read", "", readReport, {"subject", "body"}},
    {"partners/set_job", "partner", readPartner},
    {"partners/enhance_preview", "partner", readPartner},
    {"tasks/profession", "profession", readProfession},
    {"tasks/set_profession", "profession", readProfession},
    {"war/get_data", "declare_info", readDeclaration},
    {"war/declare_war", "declare_info", readDeclaration},
    {"inn/girl_bribe", "girl", readBargirl},
    {"battle/show", "battle", readBattle},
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
    rt::EventLoop& loop = fuzzsupport::freshClient();
    game::utils::Log::setTraceSink([](const rt::String&) {});
    fuzzsupport::wireReplyClient(loop, testsupport::bundledContent());
    Audit audit;
    for (const WindowBlock& b : kWindowBlocks) {
        SCOPED_TRACE(std::string(b.reply) + " " + b.path);
        const auto reply = byAction.find(b.reply);
        ASSERT_NE(reply, byAction.end());
        std::vector<rt::Ref<rt::DynObject>> found;
        for (const auto& answer : reply->second.answers) objectsAt(rt::Value(answer), b.path, found);
        EXPECT_FALSE(found.empty()) << "the reply gives no such block: the row is out of date";
        for (const auto& block : found) {
            std::map<const rt::DynObject*, Block> blocks;
            collect(rt::Value(block), b.path, blocks);
            Made made;
            {
                MakersHeard heard(made);
                EXPECT_NO_THROW(b.read(rt::Value(block))) << "the window cannot read the bundled block";
            }
            const std::size_t before = audit.held;
            hold(reply->second.file, blocks, made, audit);
            EXPECT_GT(audit.held, before) << "the reader took nothing of the block";
            for (const std::string& key : b.shown)
                EXPECT_TRUE(block->hasOwn(rt::String::fromUtf8(key))) << "no \"" << key << "\": the player reads it empty";
        }
    }
    game::utils::Log::setTraceSink(nullptr);
    rt::Singletons::reset();
    expectWhole(audit);
    printUnread(audit.unread);
}

}  // namespace
