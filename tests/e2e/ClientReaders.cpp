#include "ClientReaders.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <iterator>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

#include "rt/String.h"
#include "support/SourceDir.h"
#include "support/TempDir.h"

namespace testsupport::clientreaders {

namespace {

namespace fs = std::filesystem;

// A token of a C++ source: a name, a u"text" (its text), another literal, or a mark ("->", "::").
struct Token {
    enum Kind { Name, Text, Literal, Mark } kind;
    std::string text;
    std::size_t line = 0;  // its line in the source, from 1
};

// The tokens of a C++ source, past its comments and preprocessor lines.
std::vector<Token> tokensOf(const std::string& s) {
    std::vector<Token> out;
    // Each token's line: 1 and the line breaks before where it starts, counted on from the last.
    std::size_t counted = 0, line = 1;
    const auto lineAt = [&](std::size_t at) {
        for (; counted < at; ++counted) line += s[counted] == '\n';
        return line;
    };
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
        const std::size_t start = i, before = out.size();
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
        if (out.size() > before) out.back().line = lineAt(start);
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

// The sources of files (their paths under src/game, and their texts), read.
Sources sourcesOf(const std::vector<SourceFile>& files) {
    Sources s;
    for (const SourceFile& file : files) {
        s.files.emplace_back(file.path, tokensOf(file.text));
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
}

// The client's source files, read once.
const std::vector<SourceFile>& clientFiles() {
    static const std::vector<SourceFile> files = [] {
        std::vector<SourceFile> out;
        const fs::path root = testsupport::sourceDir() / "src" / "game";
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            const auto ext = entry.path().extension();
            if (ext != ".cpp" && ext != ".h") continue;
            out.push_back({fs::relative(entry.path(), root).generic_string(), testsupport::readFileBytes(entry.path())});
        }
        return out;
    }();
    return files;
}

const Sources& clientSources() {
    static const Sources sources = sourcesOf(clientFiles());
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

bool declares(const rt::ClassInfo& c, const std::string& member) { return c.findMember(rt::String::fromUtf8(member)) != nullptr; }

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

// The texts a call fills with numbered values (filledTexts).

// A u"text" of six to eight digits: a language text's id.
bool isTextId(const Token& token) {
    return token.kind == Token::Text && token.text.size() >= 6 && token.text.size() <= 8 &&
           std::all_of(token.text.begin(), token.text.end(), [](char ch) { return std::isdigit(static_cast<unsigned char>(ch)); });
}

// The ids of tokens [from, to).
std::vector<std::string> idsIn(const std::vector<Token>& t, std::size_t from, std::size_t to) {
    std::vector<std::string> out;
    for (std::size_t k = from; k < to; ++k)
        if (isTextId(t[k])) out.push_back(t[k].text);
    return out;
}

// Where an expression starting at from ends: at a "," or ";" outside its brackets, or at the
// bracket closing one it stands in.
std::size_t expressionEnd(const std::vector<Token>& t, std::size_t from, std::size_t limit) {
    int depth = 0;
    for (std::size_t k = from; k < limit; ++k) {
        if (t[k].kind != Token::Mark) continue;
        const std::string& m = t[k].text;
        if (m == "(" || m == "[" || m == "{") ++depth;
        else if ((m == ")" || m == "]" || m == "}") && --depth < 0) return k;
        else if ((m == "," || m == ";") && depth == 0) return k;
    }
    return limit;
}

// The arguments of the call whose "(" stands at open: each one's tokens [first, second).
std::vector<std::pair<std::size_t, std::size_t>> argumentsOf(const std::vector<Token>& t, std::size_t open) {
    const std::size_t close = matching(t, open);
    std::vector<std::pair<std::size_t, std::size_t>> out;
    if (close == t.size() || close == open + 1) return out;
    for (std::size_t from = open + 1; from < close;) {
        const std::size_t end = expressionEnd(t, from, close);
        out.emplace_back(from, end);
        from = end + 1;
    }
    return out;
}

// The ids a text argument [from, to) names: its own, or else those of what each local it reads
// is set to in the body holding it (name = ...).
std::vector<std::string> idsOfText(const std::vector<Token>& t, const Body* body, std::size_t from, std::size_t to) {
    std::vector<std::string> out = idsIn(t, from, to);
    if (!out.empty() || !body) return out;
    for (std::size_t k = from; k < to; ++k) {
        if (!isName(t, k) || isMember(t, k) || isMark(t, k - 1, "::") || isMark(t, k + 1, "(") || isMark(t, k + 1, "::") ||
            isMark(t, k + 1, ".") || isMark(t, k + 1, "->"))
            continue;
        for (std::size_t j = body->begin; j + 2 < body->end; ++j)
            if (isName(t, j) && t[j].text == t[k].text && !isMember(t, j) && isMark(t, j + 1, "=") && !isMark(t, j + 2, "=")) {
                const auto set = idsIn(t, j + 2, expressionEnd(t, j + 2, body->end));
                out.insert(out.end(), set.begin(), set.end());
            }
    }
    return out;
}

// The values a substitute call hands (its arguments after the text, or the elements of a
// std::vector<rt::Value>{...} handed alone), each with the placeholders that show it: the same
// expression handed again is the same value.
std::vector<std::set<int>> valuesOf(const std::vector<Token>& t, const std::vector<std::pair<std::size_t, std::size_t>>& args) {
    std::vector<std::pair<std::size_t, std::size_t>> handed(args.begin() + 1, args.end());
    if (args.size() == 2 && isName(t, args[1].first) && t[args[1].first].text == "std" && isMark(t, args[1].second - 1, "}")) {
        std::size_t open = args[1].first;
        while (open < args[1].second && !isMark(t, open, "{")) ++open;
        handed.clear();
        for (std::size_t from = open + 1, close = args[1].second - 1; from < close;) {
            const std::size_t end = expressionEnd(t, from, close);
            handed.emplace_back(from, end);
            from = end + 1;
        }
    }
    const auto same = [&](const std::pair<std::size_t, std::size_t>& a, const std::pair<std::size_t, std::size_t>& b) {
        return a.second - a.first == b.second - b.first &&
               std::equal(t.begin() + static_cast<std::ptrdiff_t>(a.first), t.begin() + static_cast<std::ptrdiff_t>(a.second),
                          t.begin() + static_cast<std::ptrdiff_t>(b.first),
                          [](const Token& x, const Token& y) { return x.kind == y.kind && x.text == y.text; });
    };
    std::vector<std::set<int>> out;
    std::vector<std::size_t> firsts;  // the argument each value was first handed as
    for (std::size_t n = 0; n < handed.size(); ++n) {
        std::size_t v = 0;
        while (v < firsts.size() && !same(handed[firsts[v]], handed[n])) ++v;
        if (v == firsts.size()) {
            firsts.push_back(n);
            out.emplace_back();
        }
        out[v].insert(static_cast<int>(n));
    }
    return out;
}

// A "{n}" text's n, or -1.
int placeholderOf(const Token& token) {
    const std::string& x = token.text;
    if (token.kind != Token::Text || x.size() < 3 || x.front() != '{' || x.back() != '}') return -1;
    if (!std::all_of(x.begin() + 1, x.end() - 1, [](char ch) { return std::isdigit(static_cast<unsigned char>(ch)); })) return -1;
    return std::stoi(x.substr(1, x.size() - 2));
}

// The records the sources define (const ReplyRecord ROLE{u"uid", Naming::Text,
// &vo::main::RoleVO::staticClassInfo}): each record's name, and the short name of its value
// object's class. A record named by no field (SHIP_BASE{nullptr, ...}) is one a record holds,
// read within that record's shape, never one a reply is made of by itself: it is left out.
std::map<std::string, std::string> recordsOf(const Sources& s) {
    std::map<std::string, std::string> out;
    for (const auto& [path, t] : s.files)
        for (std::size_t i = 0; i < t.size(); ++i) {
            if (t[i].kind != Token::Name || t[i].text != "ReplyRecord") continue;
            std::size_t j = i + 1;  // past the owner of a member (DiscoverGetHarborsCommand::HARBOUR)
            while (isName(t, j) && isMark(t, j + 1, "::")) j += 2;
            if (!isName(t, j) || !isMark(t, j + 1, "{")) continue;
            const std::size_t close = matching(t, j + 1);
            if (isName(t, j + 2) && t[j + 2].text == "nullptr") continue;
            for (std::size_t k = j + 2; k + 2 < close; ++k)
                if (isName(t, k) && isMark(t, k + 1, "::") && isName(t, k + 2) && t[k + 2].text == "staticClassInfo")
                    out[t[j].text] = t[k].text;
        }
    return out;
}

// Which record value objects each function makes of what it is handed, outside the record's
// shape, with the calls that make them. A function is followed into the functions it hands what
// it holds (a model's reader of a list, a helper of its file); a value object's maker only for
// the records it makes of the rows of a list (TradesVO's routes, not the role within a raider):
// what a record's own maker makes of it is the record's.
class RecordCheck {
public:
    explicit RecordCheck(const Sources& sources) : s(sources), records(recordsOf(sources)) {
        for (const auto& [name, made] : records) classes.insert(made);
    }

    std::vector<UncheckedRecord> faults() {
        std::vector<UncheckedRecord> out;
        const auto report = [&](std::size_t b, const Made& made, const std::string& kept) {
            const Body& body = s.bodies[b];
            for (const auto& [c, through] : made)
                out.push_back({(body.owner.empty() ? "" : body.owner + "::") + body.name, c, through, s.files[body.file].first, kept});
        };
        for (std::size_t b = 0; b < s.bodies.size(); ++b) {
            const Body& body = s.bodies[b];
            const std::string& file = s.files[body.file].first;
            if (file.rfind("commands/", 0) != 0 || (body.name != "result" && body.name != "execute")) continue;
            report(b, unchecked(b, false), "");
        }
        // What the handling kept in a model's member is applied where that member is read (a view's
        // start-up applying the reply a command kept): each reader is followed from the member, and
        // what it keeps in turn after it. A member many functions read tells nothing of one reply.
        constexpr std::size_t kFewReaders = 12;
        for (std::size_t next = 0; next < keptOrder.size(); ++next) {
            const std::string member = keptOrder[next];
            const auto it = s.byMember.find(member);
            if (it == s.byMember.end() || it->second.size() > kFewReaders) continue;
            for (const std::size_t d : it->second) report(d, unchecked(d, false, member), member);
        }
        return out;
    }

private:
    using Made = std::map<std::string, std::string>;  // class -> the calls that make it

    // A name standing for itself (not a member, not a qualifier).
    static bool plainName(const std::vector<Token>& t, std::size_t k) {
        return isName(t, k) && !isMember(t, k) && !isMark(t, k + 1, "::");
    }
    // Whether the bracket at open only wraps what it holds: rt::Value(x), rt::as<X>(x).
    static bool wraps(const std::vector<Token>& t, std::size_t open) {
        if (isName(t, open - 1)) return t[open - 1].text == "Value";
        if (!isMark(t, open - 1, ">")) return false;
        for (std::size_t k = open - 1; k > 0; --k)
            if (isMark(t, k, "<")) return isName(t, k - 1) && t[k - 1].text == "as";
        return false;
    }
    // The record classes the record names in tokens [a, b) stand for.
    std::set<std::string> named(const std::vector<Token>& t, std::size_t a, std::size_t b) const {
        std::set<std::string> out;
        for (std::size_t k = a; k < b && k < t.size(); ++k)
            if (t[k].kind == Token::Name)
                if (const auto it = records.find(t[k].text); it != records.end()) out.insert(it->second);
        return out;
    }
    // The spans of a function's loop bodies (for (...) statement).
    static std::vector<std::pair<std::size_t, std::size_t>> loops(const std::vector<Token>& t, const Body& body) {
        std::vector<std::pair<std::size_t, std::size_t>> out;
        for (std::size_t k = body.begin; k + 1 < body.end; ++k) {
            if (!isName(t, k) || t[k].text != "for" || !isMark(t, k + 1, "(")) continue;
            const std::size_t header = matching(t, k + 1);
            const std::size_t end = isMark(t, header + 1, "{") ? matching(t, header + 1) : expressionEnd(t, header + 1, body.end);
            out.emplace_back(header, end);
        }
        return out;
    }

    // The functions a call at k of a function of file reaches: X::f by its qualified name; a
    // member function x->f by its name when one class has functions of it; f (or ns::f, a
    // function of a namespace) by its name, its file's own first, else when few functions have it
    // and few call it.
    std::vector<std::size_t> callees(const std::vector<Token>& t, std::size_t k, std::size_t file) const {
        constexpr std::size_t kFewFunctions = 4, kFewCallers = 40;
        const std::string& name = t[k].text;
        if (isMark(t, k - 1, "::") && isName(t, k - 2))
            if (const auto it = s.byQualified.find(t[k - 2].text + "::" + name); it != s.byQualified.end()) return it->second;
        const auto it = s.byName.find(name);
        if (it == s.byName.end()) return {};
        const auto used = s.byUse.find(name);
        if (used != s.byUse.end() && used->second.size() > kFewCallers) return {};
        if (isMember(t, k)) {
            const std::string& owner = s.bodies[it->second.front()].owner;
            const bool one = !owner.empty() && std::all_of(it->second.begin(), it->second.end(),
                                                           [&](std::size_t d) { return s.bodies[d].owner == owner; });
            return one ? it->second : std::vector<std::size_t>{};
        }
        std::vector<std::size_t> own;
        for (const std::size_t d : it->second)
            if (s.bodies[d].file == file) own.push_back(d);
        if (!own.empty()) return own;
        return it->second.size() <= kFewFunctions ? it->second : std::vector<std::size_t>{};
    }

    // A reply, or what was read of it, kept in a model's member (x->member = value): the records
    // it was read as wherever it was kept (the records all of them read it as).
    void keep(const std::string& member, const std::set<std::string>& as) {
        const auto [it, fresh] = keptAs.try_emplace(member, as);
        if (fresh) {
            keptOrder.push_back(member);
            return;
        }
        std::set<std::string> both;
        std::set_intersection(it->second.begin(), it->second.end(), as.begin(), as.end(), std::inserter(both, both.end()));
        it->second = std::move(both);
    }

    // What function b makes of what it is handed (kept: of what a reply's handling kept in that
    // member of a model, which the function reads); rows: only the records it makes in its loops
    // (a value object's maker), following no call.
    const Made& unchecked(std::size_t b, bool rows, const std::string& kept = "") {
        static const Made none;
        const auto key = std::make_tuple(b, rows, kept);
        if (const auto it = memo.find(key); it != memo.end()) return it->second;
        if (!busy.insert(key).second) return none;
        const Body& body = s.bodies[b];
        const std::vector<Token>& t = s.files[body.file].second;
        const auto loopBodies = rows ? loops(t, body) : std::vector<std::pair<std::size_t, std::size_t>>{};
        // The names holding what it was handed.
        std::set<std::string> held = kept.empty() ? body.params : std::set<std::string>{kept};
        std::map<std::string, std::set<std::string>> read;  // a held local: the records it was read as
        if (!kept.empty()) read[kept] = keptAs[kept];
        // Whether token k holds what it was handed: a held name standing for itself, or the
        // member it was kept in, read (x->member, not a call of a function of that name).
        const auto holdsAt = [&](std::size_t k) {
            if (!isName(t, k) || !held.count(t[k].text)) return false;
            return plainName(t, k) || (t[k].text == kept && isMember(t, k) && !isMark(t, k + 1, "("));
        };
        std::vector<std::set<std::string>> within;          // the records each open bracket names
        std::map<std::string, std::set<std::string>> shapes;  // a local shape of records (rowsOf(SHIP))
        // The record classes tokens [a, e) name, by their records or local shapes.
        const auto namedIn = [&](std::size_t a, std::size_t e) {
            std::set<std::string> out = named(t, a, e);
            for (std::size_t k = a; k < e && k < t.size(); ++k)
                if (const auto it = shapes.find(t[k].text); t[k].kind == Token::Name && it != shapes.end())
                    out.insert(it->second.begin(), it->second.end());
            return out;
        };
        Made made;
        // The held names a call's arguments [a, e) hand it (not those within a call among them).
        const auto handed = [&](std::size_t a, std::size_t e) {
            std::set<std::string> out;
            int depth = 0;
            std::vector<bool> opened;
            for (std::size_t k = a; k < e; ++k) {
                if (isMark(t, k, "(")) {
                    opened.push_back(!wraps(t, k));
                    depth += opened.back();
                } else if (isMark(t, k, ")") && !opened.empty()) {
                    depth -= opened.back();
                    opened.pop_back();
                } else if (depth == 0 && holdsAt(k)) {
                    out.insert(t[k].text);
                }
            }
            return out;
        };
        const auto checked = [&](const std::string& c, const std::set<std::string>& args) {
            for (const auto& open : within)
                if (open.count(c)) return true;
            return std::all_of(args.begin(), args.end(), [&](const std::string& h) { return read[h].count(c) > 0; });
        };
        const auto add = [&](const std::string& c, const std::string& through, const std::set<std::string>& args) {
            if (classes.count(c) && !checked(c, args) && !made.count(c)) made[c] = through;
        };
        for (std::size_t k = body.begin; k < body.end; ++k) {
            if (isMark(t, k, "(") || isMark(t, k, "{") || isMark(t, k, "[")) {
                within.push_back(isMark(t, k, "(") ? namedIn(k, matching(t, k)) : std::set<std::string>{});
                continue;
            }
            if ((isMark(t, k, ")") || isMark(t, k, "}") || isMark(t, k, "]")) && !within.empty()) {
                within.pop_back();
                if (isMark(t, k, "]") && isMark(t, k + 1, "(")) {  // a lambda's parameters take what it is handed
                    const std::size_t close = matching(t, k + 1);
                    for (std::size_t j = k + 2; j < close; ++j)
                        if (isName(t, j) && (isMark(t, j + 1, ",") || j + 1 == close)) held.insert(t[j].text);
                }
                continue;
            }
            // A local kept of what it holds (x = ..., or a row of it in a loop over it), or a
            // model's member it is kept in for later (model->reply = ...).
            const bool assigned = isMark(t, k + 1, "=") && !isMark(t, k + 2, "=");
            const bool intoMember = isName(t, k) && isMember(t, k) && assigned;
            if ((plainName(t, k) && (assigned || isMark(t, k + 1, ":"))) || intoMember) {
                const std::size_t e = expressionEnd(t, k + 2, body.end);
                // A member keeps the reply, or a part of it, as it is (not a figure made of it).
                std::set<std::string> from = intoMember ? handed(k + 2, e) : std::set<std::string>{};
                for (std::size_t j = k + 2; j < e && !intoMember; ++j)
                    if (holdsAt(j)) from.insert(t[j].text);
                if (from.empty() && !intoMember && !held.count(t[k].text))
                    if (std::set<std::string> shape = namedIn(k + 2, e); !shape.empty()) shapes[t[k].text] = shape;
                if (!from.empty()) {
                    std::set<std::string> as = namedIn(k + 2, e);
                    for (const auto& open : within) as.insert(open.begin(), open.end());  // kept within a record's step
                    for (const std::string& c : read[*from.begin()])
                        if (std::all_of(from.begin(), from.end(), [&](const std::string& h) { return read[h].count(c) > 0; })) as.insert(c);
                    if (intoMember) {
                        keep(t[k].text, as);
                    } else {
                        held.insert(t[k].text);
                        read[t[k].text] = as;
                    }
                }
                continue;
            }
            // X::f(...), make<X>(...), or a call of a function, handed what it holds.
            const bool call = isName(t, k) && isMark(t, k + 1, "(");
            const bool maker = isMark(t, k, ">") && isName(t, k - 1) && isMark(t, k + 1, "(") && s.valueObjects.count(t[k - 1].text);
            if (!call && !maker) continue;
            const std::size_t close = matching(t, k + 1);
            const std::set<std::string> args = handed(k + 2, close);
            if (args.empty()) continue;
            const bool inLoop = std::any_of(loopBodies.begin(), loopBodies.end(), [&](const auto& l) { return l.first < k && k < l.second; });
            const std::string vo = maker ? t[k - 1].text : isMark(t, k - 1, "::") && isName(t, k - 2) ? t[k - 2].text : "";
            if (rows) {
                if (inLoop && !vo.empty() && s.valueObjects.count(vo) && (maker || t[k].text.rfind("getInstance", 0) == 0))
                    add(vo, vo + (maker ? "<>" : "::" + t[k].text), args);
                continue;
            }
            if (maker) {
                add(vo, vo + "<>", args);
                continue;
            }
            const std::string calls = (vo.empty() ? "" : vo + "::") + t[k].text;
            const bool valueObject = !vo.empty() && s.valueObjects.count(vo);
            const bool makes = valueObject && t[k].text.rfind("getInstance", 0) == 0;  // getInstanceByObject, getInstance
            if (makes) add(vo, calls, args);
            if (makes && classes.count(vo)) continue;  // what a record's maker makes is the record's
            for (const std::size_t d : callees(t, k, body.file)) {
                if (d == b) continue;
                for (const auto& [c, through] : unchecked(d, valueObject)) add(c, calls + " > " + through, args);
            }
        }
        busy.erase(key);
        return memo[key] = made;
    }

    const Sources& s;
    std::map<std::string, std::string> records;  // record -> class
    std::set<std::string> classes;
    std::map<std::tuple<std::size_t, bool, std::string>, Made> memo;
    std::set<std::tuple<std::size_t, bool, std::string>> busy;
    std::map<std::string, std::set<std::string>> keptAs;  // a model's member a reply was kept in: the records it was read as
    std::vector<std::string> keptOrder;                   // those members, in the order they were found
};

}  // namespace

bool Readers::readsByHand(const std::string& key) const {
    const Sources& s = clientSources();
    for (const std::size_t b : bodies)
        if (s.bodies[b].texts.count(key)) return true;
    return false;
}

const std::string& Readers::firstFile() const { return clientSources().files[clientSources().bodies[*bodies.begin()].file].first; }

// The same, once for each key and parents.
const Readers& readersOf(const std::string& key, const std::set<const rt::ClassInfo*>& parents) {
    static std::map<std::pair<std::string, std::set<const rt::ClassInfo*>>, Readers> known;
    auto [it, fresh] = known.try_emplace({key, parents});
    if (fresh) it->second = followReaders(key, parents);
    return it->second;
}

const std::vector<FilledText>& filledTexts() {
    static const std::vector<FilledText> found = [] {
        const Sources& s = clientSources();
        std::vector<FilledText> out;
        for (std::size_t f = 0; f < s.files.size(); ++f) {
            const std::vector<Token>& t = s.files[f].second;
            const auto bodyAt = [&](std::size_t k) -> const Body* {
                for (const std::size_t b : s.byFile[f])
                    if (s.bodies[b].begin <= k && k < s.bodies[b].end) return &s.bodies[b];
                return nullptr;
            };
            const auto add = [&](const std::vector<std::string>& ids, const std::vector<std::set<int>>& values, std::size_t k) {
                if (values.empty()) return;
                for (const std::string& id : ids)
                    out.push_back({id, values, "src/game/" + s.files[f].first + ":" + std::to_string(t[k].line)});
            };
            for (std::size_t k = 0; k + 1 < t.size(); ++k) {
                if (!isName(t, k) || !isMark(t, k + 1, "(")) continue;
                if (t[k].text == "substitute") {
                    const auto args = argumentsOf(t, k + 1);
                    if (args.empty()) continue;
                    add(idsOfText(t, bodyAt(k), args[0].first, args[0].second), valuesOf(t, args), k);
                } else if (t[k].text == "replaceAll" && isMark(t, k - 1, ".") && k + 2 < t.size() && placeholderOf(t[k + 2]) >= 0) {
                    // Back along the chain of replaceAll calls to the call of the text itself.
                    std::size_t close = k - 2;
                    while (isMark(t, close, ")")) {
                        std::size_t open = close;
                        for (int depth = 0; open > 0; --open) {
                            if (isMark(t, open, ")")) ++depth;
                            else if (isMark(t, open, "(") && --depth == 0) break;
                        }
                        if (!isName(t, open - 1) || t[open - 1].text != "replaceAll") {
                            add(idsIn(t, open + 1, close), {std::set<int>{placeholderOf(t[k + 2])}}, k);
                            break;
                        }
                        close = open - 3;
                    }
                }
            }
        }
        return out;
    }();
    return found;
}

const std::vector<UncheckedRecord>& recordsReadUnchecked() {
    static const std::vector<UncheckedRecord> faults = RecordCheck(clientSources()).faults();
    return faults;
}

std::vector<UncheckedRecord> recordsReadUnchecked(const std::vector<SourceFile>& files) {
    std::vector<SourceFile> all;
    for (const SourceFile& file : clientFiles())
        if (std::none_of(files.begin(), files.end(), [&](const SourceFile& own) { return own.path == file.path; })) all.push_back(file);
    all.insert(all.end(), files.begin(), files.end());
    const Sources sources = sourcesOf(all);
    return RecordCheck(sources).faults();
}

}  // namespace testsupport::clientreaders
