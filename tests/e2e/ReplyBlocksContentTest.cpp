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

// ---- the client's readers of a block -------------------------------------------------------
//
// A block no value object's maker took (its maker does not tell of its rows, or a command, a
// model or a window reads it by hand, or a window makes a value object of it later) is held to
// the readers of its key in the client's sources: each function body of src/game that reads the
// key by name (u"queues"), or, when the block stands in a member its parent's class declares,
// reads that member (cd->queues); with the functions of their own file those bodies call. The
// names such a block may give are the names those bodies read by hand (their u"name" texts) and
// the names every value object they make (X::getInstanceByObject, listOf<X>, make<X>) reads.

// A token of a C++ source: a name, a u"text" (its text), another literal, or a mark ("->", "::").
struct Token {
    enum Kind { Name, Text, Literal, Mark } kind;
    std::string text;
};

// The tokens of a C++ source, past its comments and preprocessor lines.
std::vector<Token> tokensOf(const std::string& s) {
    std::vector<Token> out;
    const auto quoted = [&](std::size_t& i) {  // at an opening quote; leaves i past the closing one
        const char q = s[i];
        const std::size_t from = ++i;
        while (i < s.size() && s[i] != q) i += s[i] == '\\' ? 2 : 1;
        const std::size_t to = std::min(i, s.size());
        ++i;
        return s.substr(from, to - from);
    };
    bool lineStart = true;
    for (std::size_t i = 0; i < s.size();) {
        const char ch = s[i];
        if (ch == '\n') {
            lineStart = true;
            ++i;
        } else if (std::isspace(static_cast<unsigned char>(ch))) {
            ++i;
        } else if (ch == '#' && lineStart) {
            while (i < s.size() && s[i] != '\n') i += s[i] == '\\' ? 2 : 1;
        } else if (s.compare(i, 2, "//") == 0) {
            i = std::min(s.find('\n', i), s.size());
        } else if (s.compare(i, 2, "/*") == 0) {
            i = std::min(s.find("*/", i + 2), s.size() - 2) + 2;
        } else if (identifierChar(ch) && !std::isdigit(static_cast<unsigned char>(ch))) {
            std::size_t e = i;
            while (e < s.size() && identifierChar(s[e])) ++e;
            const std::string word = s.substr(i, e - i);
            i = e;
            if (i < s.size() && s[i] == '"' && !word.empty() && word.back() == 'R') {  // a raw text
                const std::size_t paren = s.find('(', i);
                const std::string end = ")" + s.substr(i + 1, paren - i - 1) + "\"";
                const std::size_t close = s.find(end, paren);
                out.push_back({Token::Literal, s.substr(paren + 1, close - paren - 1)});
                i = std::min(close, s.size() - end.size()) + end.size();
            } else if (i < s.size() && (s[i] == '"' || s[i] == '\'') && (word == "u" || word == "u8" || word == "U" || word == "L")) {
                const bool text = word == "u" && s[i] == '"';
                out.push_back({text ? Token::Text : Token::Literal, quoted(i)});
            } else {
                out.push_back({Token::Name, word});
            }
        } else if (std::isdigit(static_cast<unsigned char>(ch))) {
            while (i < s.size() && (identifierChar(s[i]) || s[i] == '.' || s[i] == '\'')) ++i;
            out.push_back({Token::Literal, ""});
        } else if (ch == '"' || ch == '\'') {
            out.push_back({Token::Literal, quoted(i)});
        } else if (s.compare(i, 2, "->") == 0 || s.compare(i, 2, "::") == 0) {
            out.push_back({Token::Mark, s.substr(i, 2)});
            i += 2;
        } else {
            out.push_back({Token::Mark, std::string(1, ch)});
            ++i;
        }
        if (ch != '\n' && !std::isspace(static_cast<unsigned char>(ch))) lineStart = false;
    }
    return out;
}

bool isMark(const std::vector<Token>& t, std::size_t i, const char* mark) {
    return i < t.size() && t[i].kind == Token::Mark && t[i].text == mark;
}
bool isName(const std::vector<Token>& t, std::size_t i) { return i < t.size() && t[i].kind == Token::Name; }

// The token closing the bracket opened at open ("(", "{" or "<"), or t.size().
std::size_t matching(const std::vector<Token>& t, std::size_t open) {
    const std::string o = t[open].text, c = o == "(" ? ")" : o == "{" ? "}" : ">";
    int depth = 0;
    for (std::size_t i = open; i < t.size(); ++i) {
        if (t[i].kind != Token::Mark) continue;
        if (t[i].text == o) ++depth;
        else if (t[i].text == c && --depth == 0) return i;
        else if (o == "<" && (t[i].text == ";" || t[i].text == "{")) return t.size();  // a comparison
    }
    return t.size();
}

// One function body of the client's sources: its tokens, its parameters' names, and what it
// reads.
struct Body {
    std::size_t file = 0, begin = 0, end = 0;  // tokens [begin, end) of the file's
    std::string name, owner;                   // "setCdExps", "EnhanceTab" (or "")
    std::set<std::string> params;
    std::set<std::string> names;    // the names it uses
    std::set<std::string> texts;    // the u"name" texts it reads
    std::set<std::string> makes;    // the value-object classes it makes, by short name
};

struct Sources {
    std::vector<std::pair<std::string, std::vector<Token>>> files;
    std::vector<Body> bodies;
    // By the texts they read, the members they read (x->name, or a getter x->name()), their
    // names ("setCdExps") and their qualified names ("EnhanceTab::setCdExps").
    std::map<std::string, std::vector<std::size_t>> byText, byMember, byName, byQualified, byOwner, byUse;
    std::vector<std::vector<std::size_t>> byFile;  // the bodies of each file
    std::map<std::string, std::set<const rt::ClassInfo*>> valueObjects;  // short name -> classes
};

// The value-object classes the client registers, by short name (one name may stand for a
// class in each of several packages).
void registeredValueObjects(const std::vector<Token>& t, Sources& out) {
    for (std::size_t i = 0; i + 4 < t.size(); ++i)
        if (t[i].kind == Token::Name && t[i].text == "RT_DEFINE_CLASS" && isMark(t, i + 1, "(") && isName(t, i + 2) &&
            t[i + 4].kind == Token::Literal &&
            (t[i + 4].text.rfind("game.vo.", 0) == 0 || t[i + 2].text.ends_with("VO") || t[i + 2].text.ends_with("Vo")))
            if (const rt::ClassInfo* c = rt::ClassRegistry::find(rt::String::fromUtf8(t[i + 4].text)))
                out.valueObjects[t[i + 2].text].insert(c);
}

bool isMember(const std::vector<Token>& t, std::size_t k) { return k > 0 && (isMark(t, k - 1, ".") || isMark(t, k - 1, "->")); }

// The outermost function bodies of a source: a "{" after a parameter list (and its qualifiers),
// a class table (RT_DEFINE_CLASS) aside.
void bodiesOf(std::size_t file, Sources& s) {
    static const std::set<std::string> qualifiers = {"const", "noexcept", "override", "final", "mutable"};
    const std::vector<Token>& t = s.files[file].second;
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (!isMark(t, i, "{")) continue;
        std::size_t j = i;
        while (j > 0 && t[j - 1].kind == Token::Name && qualifiers.count(t[j - 1].text)) --j;
        if (j == 0 || !isMark(t, j - 1, ")")) continue;
        std::size_t open = j - 1;  // the "(" of the list
        for (int depth = 0; open > 0; --open) {
            if (isMark(t, open, ")")) ++depth;
            else if (isMark(t, open, "(") && --depth == 0) break;
        }
        const std::size_t end = matching(t, i);
        if (open == 0 || end == t.size()) continue;
        if (t[open - 1].kind == Token::Name && t[open - 1].text == "RT_DEFINE_CLASS") {
            i = end;
            continue;
        }
        Body body;
        body.file = file;
        body.begin = open - 1;  // its name and parameters, and the base a constructor hands its own
        body.end = end;
        if (t[open - 1].kind == Token::Name) body.name = t[open - 1].text;
        if (open >= 3 && isMark(t, open - 2, "::") && isName(t, open - 3)) body.owner = t[open - 3].text;
        // A parameter's name: the last name before a "," or the closing ")" (or its default).
        for (std::size_t k = open + 1, depth = 0; k < j; ++k) {
            if (isMark(t, k, "(") || isMark(t, k, "<")) ++depth;
            else if ((isMark(t, k, ")") || isMark(t, k, ">")) && depth > 0) --depth;
            if (depth == 0 && (isMark(t, k, ",") || k + 1 == j || isMark(t, k, "=")) && isName(t, k - 1)) body.params.insert(t[k - 1].text);
        }
        for (std::size_t k = open + 1; k < end; ++k) {
            if (t[k].kind == Token::Text) body.texts.insert(t[k].text);
            if (t[k].kind != Token::Name) continue;
            body.names.insert(t[k].text);
            // X::getInstanceByObject(...), listOf<X>(...), make<X>(), append<X>(...)
            if (s.valueObjects.count(t[k].text) && ((isMark(t, k + 1, "::") && isName(t, k + 2) && isMark(t, k + 3, "(")) ||
                                                    (isMark(t, k + 1, ">") && isMark(t, k + 2, "("))))
                body.makes.insert(t[k].text);
        }
        s.bodies.push_back(std::move(body));
        i = end;
    }
}

const Sources& clientSources() {
    static const Sources sources = [] {
        Sources s;
        const fs::path root = testsupport::sourceDir() / "src" / "game";
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            const auto ext = entry.path().extension();
            if (ext != ".cpp" && ext != ".h") continue;
            s.files.emplace_back(fs::relative(entry.path(), root).generic_string(), tokensOf(testsupport::readFileBytes(entry.path())));
            registeredValueObjects(s.files.back().second, s);
        }
        std::sort(s.files.begin(), s.files.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (std::size_t f = 0; f < s.files.size(); ++f) bodiesOf(f, s);
        s.byFile.resize(s.files.size());
        for (std::size_t i = 0; i < s.bodies.size(); ++i) {
            const Body& b = s.bodies[i];
            const std::vector<Token>& t = s.files[b.file].second;
            std::set<std::string> members;
            for (std::size_t k = b.begin; k < b.end; ++k)
                if (t[k].kind == Token::Name && isMember(t, k) && (!isMark(t, k + 1, "(") || isMark(t, k + 2, ")"))) members.insert(t[k].text);
            for (const std::string& text : b.texts) s.byText[text].push_back(i);
            for (const std::string& member : members) s.byMember[member].push_back(i);
            s.byFile[b.file].push_back(i);
            for (const std::string& name : b.names) s.byUse[name].push_back(i);
            if (!b.name.empty()) s.byName[b.name].push_back(i);
            if (!b.owner.empty()) s.byQualified[b.owner + "::" + b.name].push_back(i);
            if (!b.owner.empty()) s.byOwner[b.owner].push_back(i);
        }
        return s;
    }();
    return sources;
}

// The name a chain of members, calls and subscripts before the member called at i starts from
// (_teamData in _teamData[round].push_back(row)), not before from; t.size() when there is none.
std::size_t receiverOf(const std::vector<Token>& t, std::size_t from, std::size_t i) {
    std::size_t r = i;
    while (r >= from + 2 && (isMark(t, r - 1, ".") || isMark(t, r - 1, "->"))) {
        std::size_t q = r - 2;
        while (q > from && (isMark(t, q, "]") || isMark(t, q, ")"))) {  // back to its opening bracket
            const std::string close = t[q].text, open = close == "]" ? "[" : "(";
            for (int depth = 0; q > from; --q) {
                if (isMark(t, q, close.c_str())) ++depth;
                else if (isMark(t, q, open.c_str()) && --depth == 0) break;
            }
            if (q == from) return t.size();
            --q;
        }
        if (!isName(t, q)) break;
        r = q;
    }
    return r == i ? t.size() : r;
}

// The statement of a body that holds token k: from the ";" (or the "{" or "}" of its block)
// before it to the ";" closing it, the brackets within it (a lambda's body) passed over.
std::pair<std::size_t, std::size_t> statementAt(const std::vector<Token>& t, const Body& b, std::size_t k) {
    std::size_t from = k;
    for (int depth = 0; from > b.begin; --from) {
        const Token& p = t[from - 1];
        if (p.kind != Token::Mark) continue;
        if (p.text == ")" || p.text == "}") {
            if (p.text == "}" && depth == 0) break;
            ++depth;
        } else if (p.text == "(") {
            --depth;
        } else if (p.text == "{") {
            if (depth <= 0) break;
            --depth;
        } else if (p.text == ";" && depth <= 0) {
            break;
        }
    }
    std::size_t to = k;
    for (int depth = 0; to < b.end; ++to) {
        const Token& n = t[to];
        if (n.kind != Token::Mark) continue;
        if (n.text == "(" || n.text == "{") ++depth;
        else if (n.text == ")") --depth;
        else if (n.text == "}" && --depth < 0) break;
        else if (n.text == ";" && depth <= 0) break;
    }
    return {from, to};
}

// The readers of a block under key, in a parent made into the classes parents (none when the
// parent is the reply or no class): the bodies that read the key by name, or read that member
// of a parent's class; and, for a few steps, where the statements reading it hand it on (the
// functions they call, the members they set, the handlers they name, the locals they keep it
// in). What those bodies read by hand, and the classes they make, are what the block may give.
struct Readers {
    std::set<std::size_t> bodies;
    std::set<const rt::ClassInfo*> makes;

    bool any() const { return !bodies.empty(); }
    bool read(const std::string& key) const {
        const Sources& s = clientSources();
        for (const std::size_t b : bodies)
            if (s.bodies[b].texts.count(key)) return true;
        return std::any_of(makes.begin(), makes.end(), [&](const rt::ClassInfo* c) { return classReads(*c, key); });
    }
};

bool declares(const rt::ClassInfo& c, const std::string& member) { return c.findMember(rt::String::fromUtf8(member)) != nullptr; }

Readers followReaders(const std::string& key, const std::set<const rt::ClassInfo*>& parents);

// The same, once for each key and parents.
const Readers& readersOf(const std::string& key, const std::set<const rt::ClassInfo*>& parents) {
    static std::map<std::pair<std::string, std::set<const rt::ClassInfo*>>, Readers> known;
    auto [it, fresh] = known.try_emplace({key, parents});
    if (fresh) it->second = followReaders(key, parents);
    return it->second;
}

Readers followReaders(const std::string& key, const std::set<const rt::ClassInfo*>& parents) {
    // A function is followed by its name when few functions have it (a handler, a setter of one
    // window), a member when few functions read it; common names (get, push) would reach all.
    constexpr std::size_t kFewFunctions = 4, kFewReaders = 12, kFewCallers = 40;
    constexpr int kSteps = 5;
    static const std::set<std::string> kPuts = {"push_back", "emplace_back", "push", "insert", "emplace", "add", "setValue", "append"};
    const Sources& s = clientSources();
    using Seeds = std::map<std::size_t, std::set<std::string>>;  // body -> the names that hold the block there
    Seeds seeds;
    // A helper many functions call (a number's format, a text's lookup) is handed everything: it
    // tells nothing of the block.
    const auto helper = [&](const std::string& name) {
        const auto it = s.byUse.find(name);
        return it != s.byUse.end() && it->second.size() > kFewCallers;
    };
    const auto byName = [&](const std::string& name, bool sameFileOnly, std::size_t file, Seeds& into) {  // by its parameters
        const auto it = s.byName.find(name);
        if (it == s.byName.end() || helper(name) || (!sameFileOnly && it->second.size() > kFewFunctions)) return;
        for (const std::size_t d : it->second)
            if (!sameFileOnly || s.bodies[d].file == file) into[d].insert(s.bodies[d].params.begin(), s.bodies[d].params.end());
    };
    const auto keptIn = [&](const std::string& name, std::size_t file, Seeds& into) {  // a member of the file's class (_name)
        if (name.empty() || name[0] != '_') return;
        for (const std::size_t d : s.byFile[file])
            if (s.bodies[d].names.count(name)) into[d].insert(name);
    };
    const auto byProperty = [&](const std::string& name, bool member, Seeds& into) {  // its readers by text, by member
        for (const auto* index : {&s.byText, member ? &s.byMember : nullptr})
            if (index)
                if (const auto it = index->find(name); it != index->end() && it->second.size() <= kFewReaders)
                    for (const std::size_t d : it->second) into[d].insert(name);
    };
    if (const auto it = s.byText.find(key); it != s.byText.end())
        for (const std::size_t d : it->second) seeds[d].insert(key);
    for (const rt::ClassInfo* c : parents) {
        if (!declares(*c, key)) continue;
        byProperty(key, true, seeds);
        // The class's own functions read it as a member of their own.
        const std::string dotted = c->name().toUtf8(), shortName = dotted.substr(dotted.rfind('.') + 1);
        for (std::size_t d = 0; d < s.bodies.size(); ++d)
            if (s.bodies[d].owner == shortName && s.bodies[d].names.count(key)) seeds[d].insert(key);
    }
    Readers r;
    for (int step = 0; step < kSteps && !seeds.empty(); ++step) {
        Seeds next;
        for (const auto& [b, names] : seeds) {
            if (!r.bodies.insert(b).second) continue;
            const Body& body = s.bodies[b];
            const std::vector<Token>& t = s.files[body.file].second;
            std::set<std::string> held = names;  // grows by the locals a statement keeps the block in
            std::set<std::pair<std::size_t, std::size_t>> done;
            for (std::size_t k = body.begin; k < body.end; ++k) {
                const bool seed = (t[k].kind == Token::Text || t[k].kind == Token::Name) && held.count(t[k].text);
                if (!seed) continue;
                const auto [from, to] = statementAt(t, body, k);
                if (!done.emplace(from, to).second) continue;
                // Whether tokens [a, b) name the block.
                const auto holds = [&](std::size_t first, std::size_t last) {
                    for (std::size_t j = first; j < last; ++j)
                        if ((t[j].kind == Token::Text || t[j].kind == Token::Name) && held.count(t[j].text)) return true;
                    return false;
                };
                for (std::size_t i = from; i < to; ++i) {
                    if (isMark(t, i, "]") && isMark(t, i + 1, "(")) {  // a lambda's parameters take what it is handed
                        const std::size_t close = matching(t, i + 1);
                        for (std::size_t j = i + 2; j < close; ++j)
                            if (isName(t, j) && (isMark(t, j + 1, ",") || j + 1 == close)) held.insert(t[j].text);
                        continue;
                    }
                    if (t[i].kind != Token::Name) continue;
                    const bool qualified = isMark(t, i - 1, "::") && isName(t, i - 2);
                    const bool handler = qualified && isMark(t, i - 3, "&");
                    const bool handedOn = isMark(t, i + 1, "(") && holds(i + 2, matching(t, i + 1));
                    // open<Panel>(value): the class named hands it to its own functions.
                    if (const std::size_t close = isMark(t, i + 1, "<") ? matching(t, i + 1) : t.size();
                        close < to && isMark(t, close + 1, "(") && holds(close + 2, matching(t, close + 1)))
                        if (const auto it = s.byOwner.find(t[close - 1].text); it != s.byOwner.end())
                            for (const std::size_t d : it->second) next[d].insert(s.bodies[d].params.begin(), s.bodies[d].params.end());
                    if (handedOn || handler) {  // a call the block is handed to, or a handler named beside it
                        byName(t[i].text, false, body.file, next);  // few of that name in the client
                        byName(t[i].text, true, body.file, next);   // its file's own
                        if (qualified)
                            if (const auto it = s.byQualified.find(t[i - 2].text + "::" + t[i].text); it != s.byQualified.end())
                                for (const std::size_t d : it->second) next[d].insert(s.bodies[d].params.begin(), s.bodies[d].params.end());
                        if (isMember(t, i)) byProperty(t[i].text, true, next);  // a bindable's setter: its getter's readers
                        if (handedOn && kPuts.count(t[i].text))  // put in a list, a map: its holder keeps it
                            if (const std::size_t holder = receiverOf(t, from, i); holder != t.size()) {
                                held.insert(t[holder].text);
                                keptIn(t[holder].text, body.file, next);
                            }
                    } else if (isMark(t, i + 1, ":") && holds(i + 2, to)) {  // a row of it, in a loop over it
                        held.insert(t[i].text);
                    } else if (isMark(t, i + 1, "=") && !isMark(t, i + 2, "=") && holds(i + 2, to)) {  // kept in a member, a local
                        if (isMember(t, i)) {
                            byProperty(t[i].text, true, next);
                        } else {
                            held.insert(t[i].text);
                            keptIn(t[i].text, body.file, next);
                        }
                    }
                }
                // Returned: its callers take it where they call the function.
                for (std::size_t j = from; j < to && !body.name.empty(); ++j)
                    if (isName(t, j) && t[j].text == "return" && holds(j + 1, to))
                        if (const auto it = s.byUse.find(body.name); it != s.byUse.end() && it->second.size() <= kFewReaders)
                            for (const std::size_t d : it->second) next[d].insert(body.name);
            }
        }
        seeds = std::move(next);
    }
    for (const std::size_t b : r.bodies)
        for (const std::string& name : s.bodies[b].makes) r.makes.insert(s.valueObjects.at(name).begin(), s.valueObjects.at(name).end());
    return r;
}

// One object of a reply: where it stands ("ship_briefs[].enhance") and its keys as bundled.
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
                if (!readers.read(key))
                    audit.faults.push_back(file + ": \"" + key + "\" of " + where(block) + " is read by none of the " +
                                           std::to_string(readers.bodies.size()) + " readers of \"" + block.key + "\" (" +
                                           clientSources().files[clientSources().bodies[*readers.bodies.begin()].file].first + ", ...)");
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
        const auto* record = recordOf(reply.action);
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
        const auto* record = recordOf(c.action);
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
