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
// A few blocks only a window turns into value objects, as it shows them (a voyage's report, an
// officer, a profession, a battle): the reply alone never reaches their makers, so each is named
// in kWindowBlocks with the reader its window hands it to, held the same way, and given the
// words the player reads of it. The blocks no maker took are printed at the end of each test.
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
#include "rt/Reflection.h"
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

bool identifierChar(char ch) { return std::isalnum(static_cast<unsigned char>(ch)) || ch == '_'; }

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
        // With the reply-time placeholders filled in, as the bundled server sends them.
        const std::string text = testsupport::withReplyTime(testsupport::readFileBytes(entry.path()), 0);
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

// A block no value object's maker took: the reply file and where it stands.
using Unheld = std::set<std::pair<std::string, std::string>>;

// The blocks no maker took, for the reader of the test's output: read by commands and views by
// hand, or made by a maker that does not tell of its rows.
void printUnheld(const Unheld& unheld) {
    std::printf("%zu blocks no value object's maker took (not held):\n", unheld.size());
    for (const auto& [file, path] : unheld) std::printf("  %s: %s\n", file.c_str(), path.c_str());
}

// Holds each of blocks that a maker took to its classes: a block copied by name gives only
// members its class declares or names its makers read; a block read by hand only names its
// makers read. The others go to unheld. Returns how many were held.
std::size_t hold(const std::string& file, const std::map<const rt::DynObject*, Block>& blocks, const Made& made, Unheld& unheld) {
    std::size_t held = 0;
    for (const auto& [row, block] : blocks) {
        const auto copied = made.copied.find(row);
        const auto byHand = made.byHand.find(row);
        if (copied == made.copied.end() && byHand == made.byHand.end()) {
            unheld.emplace(file, block.path);
            continue;
        }
        ++held;
        std::string names;
        for (const auto* classes : {copied != made.copied.end() ? &copied->second : nullptr, byHand != made.byHand.end() ? &byHand->second : nullptr})
            if (classes)
                for (const rt::ClassInfo* c : *classes) names += (names.empty() ? "" : ", ") + c->name().toUtf8();
        const auto skipped = made.skipped.find(row);
        for (const std::string& key : block.keys) {
            bool read = skipped != made.skipped.end() && skipped->second.count(key) > 0;
            if (copied != made.copied.end())
                for (const rt::ClassInfo* c : copied->second) read = read || classReads(*c, key) || kBesideReads.count({c->name().toUtf8(), key});
            if (byHand != made.byHand.end())
                for (const rt::ClassInfo* c : byHand->second) read = read || readersRead(*c, key) || kBesideReads.count({c->name().toUtf8(), key});
            EXPECT_TRUE(read) << file << ": \"" << key << "\" of " << (block.path.empty() ? "the reply" : block.path)
                              << " is read by no value object it becomes (" << names << ")";
        }
    }
    return held;
}

TEST(ReplyBlocksContentTest, EveryKeyABundledBlockGivesIsOneItsValueObjectReads) {
    const auto replies = bundledReplies();
    ASSERT_GT(replies.size(), 200u) << "the bundled replies are not found";
    std::size_t held = 0;
    Unheld unheld;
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
        Made made;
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
            made.add(madeOf(reply, *record, commands.empty() ? nullptr : commands.at(i)));
        }
        EXPECT_EQ(refused, std::vector<std::string>{}) << reply.file << ": a key its steps read as another shape";
        held += hold(reply.file, blocks, made, unheld);
    }
    game::utils::Log::setTraceSink(nullptr);
    rt::Singletons::reset();
    EXPECT_GT(held, 500u) << "the client copied few bundled blocks: the replies did not reach it";
    printUnheld(unheld);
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
    Unheld unheld;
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
            EXPECT_GT(hold(reply->second.file, blocks, made, unheld), 0u) << "the reader took nothing of the block";
            for (const std::string& key : b.shown)
                EXPECT_TRUE(block->hasOwn(rt::String::fromUtf8(key))) << "no \"" << key << "\": the player reads it empty";
        }
    }
    game::utils::Log::setTraceSink(nullptr);
    rt::Singletons::reset();
    printUnheld(unheld);
}

}  // namespace
