#include "ClientSources.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "rt/String.h"
#include "support/SourceDir.h"
#include "support/TempDir.h"

namespace testsupport::clientreaders {

namespace {
namespace fs = std::filesystem;
}  // namespace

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

namespace {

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


// The classes a source declares with a body (class X : public Base<...> {...}): each one's name
// and the span of its body; their bases are noted in s.derived.
std::vector<std::tuple<std::string, std::size_t, std::size_t>> classesOf(const std::vector<Token>& t, Sources& s) {
    static const std::set<std::string> access = {"public", "protected", "private", "virtual", "final"};
    std::vector<std::tuple<std::string, std::size_t, std::size_t>> out;
    for (std::size_t i = 0; i + 2 < t.size(); ++i) {
        if (!isName(t, i) || (t[i].text != "class" && t[i].text != "struct") || !isName(t, i + 1)) continue;
        if (i > 0 && isName(t, i - 1) && t[i - 1].text == "enum") continue;
        std::size_t open = i + 2;
        while (open < t.size() && !isMark(t, open, "{") && !isMark(t, open, ";") && !isMark(t, open, "(") && !isMark(t, open, ")")) ++open;
        if (!isMark(t, open, "{")) continue;
        // Its bases: the last name of each base's qualified name, the template arguments aside.
        for (std::size_t k = i + 2, angle = 0; k < open; ++k) {
            if (isMark(t, k, "<")) ++angle;
            else if (isMark(t, k, ">") && angle > 0) --angle;
            else if (angle == 0 && isName(t, k) && !access.count(t[k].text) && !isMark(t, k + 1, "::") && k > i + 2)
                s.derived[t[k].text].insert(t[i + 1].text);
        }
        out.emplace_back(t[i + 1].text, open, matching(t, open));
    }
    return out;
}

// The outermost function bodies of a source: a "{" after a parameter list (and its qualifiers),
// a class table (RT_DEFINE_CLASS) aside. One defined within its class's body is owned by it.
void bodiesOf(std::size_t file, Sources& s) {
    static const std::set<std::string> qualifiers = {"const", "noexcept", "override", "final", "mutable"};
    const std::vector<Token>& t = s.files[file].second;
    const auto classes = classesOf(t, s);
    s.classBodies.resize(s.files.size());
    for (const auto& [name, from, to] : classes) s.classBodies[file].emplace_back(from, to);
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
        if (body.owner.empty())
            for (const auto& [name, from, to] : classes)  // the innermost class holding it (the last to open)
                if (from < i && end < to) body.owner = name;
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

}  // namespace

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

}  // namespace testsupport::clientreaders
