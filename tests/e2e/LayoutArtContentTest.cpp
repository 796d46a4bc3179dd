// Every part the client's code takes from a bundled layout for its art is there, naming a symbol a
// bundled catalogue defines; else the view shows an unseen stand-in where its art should be.
//
// The test reads the sources (src/, comments left out) for every read of a `view`:
//   layout.view(u"entry", ...)            an instance of the class the entry's `view` names
//   layout.viewInto(field, u"entry", ...) the same into a field
//   layout.key(u"view")                   the class name itself, of any layout (`.entry(...)` on
//                                          one, a variable, a member, a helper's, a parameter's)
//   node->attribute(u"view")              the same from a raw element of a layout document
//   key(style, u"view"), style->get(u"view"), rt::getProperty(style, u"view")
//                                          a style object's (Component.xml, `getStyle`), or a JSON
//                                          object a layout attribute holds
//   f(u"view")                            a helper handing the key to one of the reads above
//   Layout::missing(field)                a part `build` stores in a field of the class table
//                                          (from a child element whose `name` is the field's)
//   and `build` itself: a display-object field of the class table that no element fills and no
//   code makes is the layout's invisible stand-in.
// A site's layout (`Layout::of(Constants::UIC_X(), u"path")`, a document's elements, `.entry(...)`
// on it, a variable, a member, a helper returning one, a parameter given at its calls) and its entry
// name (a literal, the literals of a ternary, a braced list walked by a loop, a table, a helper's
// returns, a named constant, a parameter) are followed through the file, a parameter of a function
// also through the other sources that name its class. Every other `u"view"` of the sources fails,
// as does a site the scan cannot follow: write it so it can, or teach the scan. A symbol counts
// when a compiled class or a shared library defines it; a symbol of a per-language library (under
// assets/language/<language>/) only when every bundled language's copy of the library defines it.
//
// The scanner is proved on small fixtures of source and layout text (ScannerTest): for each form,
// the fixture passes, and without its `view` the finding names the part.
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "rt/DynObject.h"
#include "rt/JSON.h"
#include "rt/Reflection.h"
#include "rt/String.h"
#include "support/SourceDir.h"
#include "support/SymbolFixture.h"

namespace {

namespace fs = std::filesystem;

// Parts that may be absent, each with its reason: "Document.xml path/of/entry" (for a stand-in
// of `build`, the element's path and the field's name).
struct Allowed {
    std::string part, reason;
};
const std::vector<Allowed> kAllowedAbsent = {
    {"Church.xml fragmentComposeTab/blessImage",
     "the fragment tab's blessing picture: no asset library names its art"},
    {"Fleet.xml captainTab/captainItem/exclamation", "a captain row's mark: no asset library of the fleet window names its art"},
    {"Fleet.xml captainTab/captainItem/ask", "a captain row's mark: no asset library of the fleet window names its art"},
    {"Fleet.xml captainTab/captainItem/postIcon", "a captain row's mark: no asset library of the fleet window names its art"},
    {"GameUI.xml cdList/skills/skillIcon", "the skill cool-down row's icon: no asset library names its art"},
    {"GameUI.xml cdList/discover/skillIcon | GameUI.xml cdList/enhance/skillIcon | GameUI.xml cdList/exchange/skillIcon | "
     "GameUI.xml cdList/navigate/skillIcon | GameUI.xml cdList/report/skillIcon | GameUI.xml cdList/skills/skillIcon | "
     "GameUI.xml cdList/story/skillIcon | GameUI.xml cdList/upgrade/skillIcon",
     "the skill cool-down row's icon, which every cool-down row declares: no asset library names its art"},
    {"GameUI.xml chatNew/channel/channelText", "the channel tab's caption is a text the tab makes itself"},
    {"Information.xml PublicMailUI/ReportInfo/rewardBG", "the report's reward block background: no asset library names its art"},
    {"Information.xml PublicMailUI/ReportInfo/titleBG", "the report's reward title background: no asset library names its art"},
    {"Inn.xml starPartnerItem/exclamation", "a partner row's mark: no asset library of the inn names its art"},
    {"Partners.xml postItem/cross", "a post row's mark: no asset library of the partners window names its art"},
    {"Partners.xml postItem/exclamation", "a post row's mark: no asset library of the partners window names its art"},
    {"Partners.xml postItem/ask", "a post row's mark: no asset library of the partners window names its art"},
    {"Shipyard.xml shipCreateTab/shipHover", "the construction tab's hover frame: no asset library names its art"},
    {"Shipyard.xml shipCreateTab/reCreateBtn", "the construction tab's rebuild button: no asset library names its art"},
};

// ---- the sources ------------------------------------------------------------------------------

// A source file without its comments (strings and characters kept, line breaks kept), its header
// before it.
struct Source {
    std::string rel;   // src/... .cpp
    std::string text;  // header + "\n" + file
    std::size_t fileStart = 0;
    const Source* original = nullptr;  // a helper's body given a call's arguments: the file as written
    // There, the caller's variables handed over as arguments: where they are followed.
    std::map<std::string, std::pair<const Source*, std::size_t>> foreign;
    int line(std::size_t pos) const {
        const auto from = pos < fileStart ? 0 : fileStart;
        pos = std::min(pos, text.size());
        return static_cast<int>(std::count(text.begin() + static_cast<std::ptrdiff_t>(from),
                                           text.begin() + static_cast<std::ptrdiff_t>(pos), '\n')) +
               1;
    }
    std::string where(std::size_t pos) const {
        return (pos < fileStart ? rel.substr(0, rel.size() - 4) + ".h" : rel) + ":" + std::to_string(line(pos));
    }
};

std::string withoutComments(const std::string& t) {
    std::string out;
    out.reserve(t.size());
    for (std::size_t i = 0; i < t.size();) {
        if (t.compare(i, 2, "//") == 0) {
            i = t.find('\n', i);
            if (i == std::string::npos) break;
        } else if (t.compare(i, 2, "/*") == 0) {
            const auto end = t.find("*/", i + 2);
            for (std::size_t j = i; j < std::min(end, t.size()); ++j)
                if (t[j] == '\n') out += '\n';
            i = end == std::string::npos ? t.size() : end + 2;
        } else if (t[i] == '"') {
            std::size_t j = i + 1;
            while (j < t.size() && t[j] != '"' && t[j] != '\n') j += t[j] == '\\' ? 2 : 1;
            out.append(t, i, j + 1 - i);
            i = j + 1;
        } else if (t[i] == '\'' && i + 2 < t.size() && (t[i + 2] == '\'' || (t[i + 1] == '\\' && t[i + 3] == '\''))) {
            const std::size_t n = t[i + 1] == '\\' ? 4 : 3;  // a character; a digit separator stays
            out.append(t, i, n);
            i += n;
        } else {
            out += t[i++];
        }
    }
    return out;
}

std::string readFile(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

Source sourceOf(const std::string& rel, const std::string& header, const std::string& body) {
    Source s;
    s.rel = rel;
    if (!header.empty()) s.text = withoutComments(header) + "\n";
    s.fileStart = s.text.size();
    s.text += withoutComments(body);
    return s;
}

// ---- reading expressions ----------------------------------------------------------------------

bool word(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

std::string trim(const std::string& s) {
    const auto a = s.find_first_not_of(" \t\n");
    if (a == std::string::npos) return "";
    return s.substr(a, s.find_last_not_of(" \t\n") + 1 - a);
}

std::size_t skipString(const std::string& t, std::size_t i) {
    std::size_t j = i + 1;
    while (j < t.size() && t[j] != '"') j += t[j] == '\\' ? 2 : 1;
    return j + 1;
}

// Where the expression from i ends: at the first ";" or "," outside brackets, or at an unmatched closer.
std::size_t exprEnd(const std::string& t, std::size_t i) {
    int depth = 0;
    std::size_t j = i;
    while (j < t.size()) {
        const char c = t[j];
        if (c == '"') {
            j = skipString(t, j);
            continue;
        }
        if (c == '(' || c == '[' || c == '{') ++depth;
        if (c == ')' || c == ']' || c == '}') {
            if (depth == 0) break;
            --depth;
        }
        if ((c == ';' || c == ',') && depth == 0) break;
        ++j;
    }
    return std::min(j, t.size());
}

// The arguments of the call whose "(" ends just before i, and the position of its ")".
std::pair<std::vector<std::string>, std::size_t> readArgs(const std::string& t, std::size_t i) {
    std::vector<std::string> out;
    for (std::size_t start = i; start < t.size();) {
        const std::size_t j = exprEnd(t, start);
        const std::string arg = trim(t.substr(start, j - start));
        if (j < t.size() && t[j] == ',') {
            out.push_back(arg);
            start = j + 1;
            continue;
        }
        if (j >= t.size()) break;
        if (!arg.empty() || !out.empty()) out.push_back(arg);
        return {out, j};
    }
    return {out, t.size()};
}

// The expression from i to the first ";" or "," outside brackets (or an unmatched closer).
std::string readExpr(const std::string& t, std::size_t i) { return trim(t.substr(i, exprEnd(t, i) - i)); }

// The braced block that opens at i ("{"), its braces included.
std::string readBraces(const std::string& t, std::size_t i) {
    int depth = 0;
    for (std::size_t j = i; j < t.size();) {
        if (t[j] == '"') {
            j = skipString(t, j);
            continue;
        }
        if (t[j] == '{') ++depth;
        if (t[j] == '}' && --depth == 0) return t.substr(i, j + 1 - i);
        ++j;
    }
    return t.substr(i);
}

// Where the bracket pair that closes just before i opens (t[i - 1] is close).
std::size_t backOver(const std::string& t, std::size_t i, char open, char close) {
    int depth = 0;
    std::size_t j = i;
    while (j > 0) {
        --j;
        if (t[j] == close) ++depth;
        if (t[j] == open && --depth == 0) break;
    }
    return j;
}

// The receiver chain before the "." (or "->") at dot: "config", "layout()", "Layout::of(...).entry(u\"a\")".
std::string receiverBefore(const std::string& t, std::size_t dot) {
    std::size_t i = dot;
    while (true) {
        while (i > 0 && std::isspace(static_cast<unsigned char>(t[i - 1]))) --i;
        if (i > 0 && t[i - 1] == ')') {  // a call: back over its arguments, and a template's: make<X>(...)
            i = backOver(t, i, '(', ')');
            std::size_t k = i;
            while (k > 0 && std::isspace(static_cast<unsigned char>(t[k - 1]))) --k;
            if (k > 0 && t[k - 1] == '>') i = backOver(t, k, '<', '>');
        }
        while (i > 0 && (word(t[i - 1]) || t[i - 1] == ':')) --i;
        std::size_t k = i;
        while (k > 0 && std::isspace(static_cast<unsigned char>(t[k - 1]))) --k;
        if (k > 0 && t[k - 1] == '.' && !(k > 1 && t[k - 2] == '.')) {
            i = k - 1;
            continue;
        }
        if (k > 1 && t[k - 1] == '>' && t[k - 2] == '-') {
            i = k - 2;
            continue;
        }
        break;
    }
    return trim(t.substr(i, dot - i));
}

bool startsWith(const std::string& s, const std::string& p) { return s.compare(0, p.size(), p) == 0; }
bool endsWith(const std::string& s, const std::string& p) {
    return s.size() >= p.size() && s.compare(s.size() - p.size(), p.size(), p) == 0;
}

// A conditional's branches ("c ? a : b" -> a, b; nested ones whole), or nothing.
std::optional<std::pair<std::string, std::string>> branches(const std::string& e) {
    int depth = 0, open = 0;
    std::size_t question = std::string::npos;
    for (std::size_t i = 0; i < e.size(); ++i) {
        const char c = e[i];
        if (c == '"') {
            i = skipString(e, i) - 1;
            continue;
        }
        if (c == '(' || c == '[' || c == '{') ++depth;
        if (c == ')' || c == ']' || c == '}') --depth;
        if (depth != 0) continue;
        if (c == '?') {
            if (question == std::string::npos) question = i;
            else ++open;
        }
        const bool scope = c == ':' && ((i + 1 < e.size() && e[i + 1] == ':') || (i > 0 && e[i - 1] == ':'));
        if (c == ':' && !scope && question != std::string::npos) {
            if (open-- == 0) return std::pair{trim(e.substr(question + 1, i - question - 1)), trim(e.substr(i + 1))};
        }
    }
    return std::nullopt;
}

// A value that is no layout, element or style: the empty branch of a conditional.
bool nothing(const std::string& e) {
    static const std::regex none(
        R"re(nullptr|rt::null|rt::undefined|\{\}|(?:rt::)?Value\(\s*(?:rt::undefined)?\s*\)|(?:ui::)?Layout\s*(?:\{\}|\(\))|(?:rt::)?String\(\s*(?:u"")?\s*\))re");
    return std::regex_match(e, none);
}

// The last call of one of ops on a chain ("base.op(args)" or "base->op(args)" ending e).
struct Step {
    std::string base, op;
    std::vector<std::string> args;
};
std::optional<Step> lastStep(const std::string& e, const std::set<std::string>& ops) {
    static const std::regex step(R"re((?:\.|->)\s*(\w+)\s*(?:<[^<>;()]*>)?\s*\()re");
    std::optional<Step> out;
    for (std::sregex_iterator m(e.begin(), e.end(), step), end; m != end; ++m) {
        if (!ops.count((*m)[1].str())) continue;
        const auto open = static_cast<std::size_t>(m->position() + m->length());
        const auto [args, close] = readArgs(e, open);
        if (close + 1 == e.size()) out = Step{trim(e.substr(0, static_cast<std::size_t>(m->position()))), (*m)[1].str(), args};
    }
    return out;
}

// ---- names ------------------------------------------------------------------------------------

struct Name {
    std::string text;
    bool prefix = false;  // u"partner" + n: every entry so named
    bool operator<(const Name& o) const { return std::tie(text, prefix) < std::tie(o.text, o.prefix); }
};

// ---- layouts ----------------------------------------------------------------------------------

// A layout element: its document ("Information") and path of steps ("" the root); unknown when
// the scan could not follow the path. A step is a name (the first child so named), "name*" (every
// child whose name starts so), "*" (every child), "**name" (the first descendant so named,
// "**name*" every descendant whose name starts so) or "name[attribute=value]" (the first child
// of that name with that attribute).
struct Element {
    std::string document, path;
    bool known = true;
    bool operator<(const Element& o) const { return std::tie(document, path, known) < std::tie(o.document, o.path, o.known); }
};

std::string join(const std::string& path, const std::string& name) {
    if (name.empty()) return path;
    return path.empty() ? name : path + "/" + name;
}
std::string stepOf(const Name& n) { return n.text + (n.prefix ? "*" : ""); }

// The sources, layouts, styles and catalogues the scan reads: the repository's, or a fixture's.
struct Corpus {
    std::vector<Source> sources;
    std::map<std::string, std::string> slots;                   // UIC_INFORMATION -> Information
    std::function<std::string(const std::string&)> layoutText;  // a document's text ("" none)
    std::string components;                                     // the styles' document
    std::function<bool(const std::string&)> defined;            // a symbol a catalogue defines

    // The elements of e in its document (none when it is not there).
    std::vector<pugi::xml_node> nodes(const Element& e) const {
        auto& doc = docs_[e.document];
        if (!doc) {
            doc = std::make_unique<pugi::xml_document>();
            const std::string text = layoutText(e.document);
            if (!text.empty()) {
                EXPECT_TRUE(doc->load_string(text.c_str())) << e.document;
            }
        }
        std::vector<pugi::xml_node> at{doc->document_element()};
        if (!at[0]) return {};
        std::stringstream path(e.path);
        for (std::string step; !at.empty() && std::getline(path, step, '/');) {
            std::vector<pugi::xml_node> next;
            for (const auto& n : at) expand(n, step, next);
            at = next;
        }
        return at;
    }
    bool exists(const Element& e) const { return e.known && !nodes(e).empty(); }

private:
    static void expand(const pugi::xml_node& n, std::string step, std::vector<pugi::xml_node>& out) {
        std::string attribute, value;
        if (const auto open = step.find('['); open != std::string::npos && endsWith(step, "]")) {
            const auto eq = step.find('=', open);
            attribute = step.substr(open + 1, eq - open - 1);
            value = step.substr(eq + 1, step.size() - eq - 2);
            step = step.substr(0, open);
        }
        const bool below = startsWith(step, "**");
        if (below) step = step.substr(2);
        const bool every = step == "*";
        const bool prefix = !every && endsWith(step, "*");
        if (prefix) step.pop_back();
        auto matches = [&](const pugi::xml_node& c) {
            if (c.type() != pugi::node_element) return false;
            if (!every && (prefix ? !startsWith(c.name(), step) : step != c.name())) return false;
            return attribute.empty() || value == c.attribute(attribute.c_str()).value();
        };
        const bool all = every || prefix;
        if (below) {
            std::vector<pugi::xml_node> found;
            std::function<void(const pugi::xml_node&)> walk = [&](const pugi::xml_node& p) {
                for (auto c : p.children()) {
                    if (matches(c)) found.push_back(c);
                    walk(c);
                }
            };
            walk(n);
            if (!all && found.size() > 1) found.resize(1);
            out.insert(out.end(), found.begin(), found.end());
            return;
        }
        for (auto c : n.children())
            if (matches(c)) {
                out.push_back(c);
                if (!all) return;
            }
    }
    mutable std::map<std::string, std::unique_ptr<pugi::xml_document>> docs_;
};

// UIC_INFORMATION -> Information, as the configuration's table loads them.
std::map<std::string, std::string> slotsOf(const std::string& config) {
    std::map<std::string, std::string> out;
    static const std::regex row(R"re(\{u"(\w+)",\s*&Constants::(UIC_\w+)\})re");
    for (std::sregex_iterator m(config.begin(), config.end(), row), end; m != end; ++m) out[(*m)[2].str()] = (*m)[1].str();
    return out;
}

// ---- following names and layouts --------------------------------------------------------------

// The function or lambda enclosing pos that declares a parameter v: its name and the parameter's
// index, the position of its signature, and its default (from any declaration of the function).
struct ParamSite {
    std::string function;
    std::size_t index = 0, required = 0, count = 0, at = 0;
    std::string fallback;  // the default value ("" none)
};


std::vector<std::string> paramsOf(const std::string& list) {
    std::vector<std::string> params;
    std::stringstream in(list);
    for (std::string p; std::getline(in, p, ',');) params.push_back(trim(p));
    return params;
}

// The function signatures (and lambdas) of a text, and its declarations, in order: read once per text.
struct Signature {
    std::string function;
    std::vector<std::string> params;
    std::size_t at = 0;
};
struct Signatures {
    std::vector<Signature> definitions, declarations;
};
const Signatures& signaturesOf(const std::string& t) {
    static std::map<std::size_t, Signatures> cache;
    auto& out = cache[std::hash<std::string>{}(t)];
    if (!out.definitions.empty() || !out.declarations.empty()) return out;
    // Each "name(params)" (no bracket or ";" inside): a definition when a body follows (after
    // const, override, "-> type" or an initialiser list), a declaration when ";", "{" or ":" does;
    // "name = [...](params) {" a lambda.
    const std::size_t n = t.size();
    auto skipSpace = [&](std::size_t a) {
        while (a < n && std::isspace(static_cast<unsigned char>(t[a]))) ++a;
        return a;
    };
    auto identifierBefore = [&](std::size_t k) -> std::pair<std::string, std::size_t> {
        while (k > 0 && std::isspace(static_cast<unsigned char>(t[k - 1]))) --k;
        const std::size_t end = k;
        while (k > 0 && word(t[k - 1])) --k;
        return {t.substr(k, end - k), k};
    };
    for (std::size_t i = t.find('('); i != std::string::npos; i = t.find('(', i + 1)) {
        std::size_t j = i + 1;
        while (j < n && std::string_view("(){};").find(t[j]) == std::string_view::npos) ++j;
        if (j >= n || t[j] != ')') continue;
        std::size_t k = i;
        while (k > 0 && std::isspace(static_cast<unsigned char>(t[k - 1]))) --k;
        bool lambda = false;
        if (k > 0 && t[k - 1] == '>') {  // name<T>(
            std::size_t a = k - 1;
            while (a > 0 && std::string_view("<>;{}").find(t[a - 1]) == std::string_view::npos) --a;
            if (a == 0 || t[a - 1] != '<') continue;
            k = a - 1;
        } else if (k > 0 && t[k - 1] == ']') {  // v = [...](
            std::size_t a = k - 1;
            while (a > 0 && t[a - 1] != '[' && t[a - 1] != ']') --a;
            if (a == 0 || t[a - 1] != '[') continue;
            a = a - 1;
            while (a > 0 && std::isspace(static_cast<unsigned char>(t[a - 1]))) --a;
            if (a == 0 || t[a - 1] != '=') continue;
            k = a - 1;
            lambda = true;
        }
        const auto [name, at] = identifierBefore(k);
        if (name.empty() || std::isdigit(static_cast<unsigned char>(name[0]))) continue;
        std::size_t a = skipSpace(j + 1);
        if (!lambda) {
            if (t.compare(a, 5, "const") == 0 && (a + 5 >= n || !word(t[a + 5]))) a = skipSpace(a + 5);
            if (t.compare(a, 8, "override") == 0 && (a + 8 >= n || !word(t[a + 8]))) a = skipSpace(a + 8);
        }
        if (a >= n) continue;
        const char c = t[a];
        const auto params = paramsOf(t.substr(i + 1, j - i - 1));
        if (!lambda && (c == ';' || c == '{' || c == ':')) out.declarations.push_back({name, params, at});
        bool body = c == '{';
        if (!body && ((c == '-' && a + 1 < n && t[a + 1] == '>') || (c == ':' && !lambda))) {
            const std::size_t b = t.find_first_of("{;", a);
            body = b != std::string::npos && t[b] == '{';
        }
        if (body) out.definitions.push_back({name, params, at});
    }
    out.declarations.push_back({});  // (a text with none is read once too)
    return out;
}

// Whether a parameter declaration declares v ("const rt::String& v = u\"x\"").
bool declares(const std::string& param, const std::string& v) {
    if (param == v) return false;  // an argument, no declaration
    std::string p = param.substr(0, param.find('='));
    p = trim(p);
    if (p.size() <= v.size() || p.compare(p.size() - v.size(), v.size(), v) != 0) return false;
    const char c = p[p.size() - v.size() - 1];
    return c == ' ' || c == '\t' || c == '\n' || c == '&' || c == '*';
}

std::optional<ParamSite> paramSite(const std::string& t, const std::string& v, std::size_t pos) {
    const Signatures& all = signaturesOf(t);
    std::optional<ParamSite> best;
    for (const Signature& sig : all.definitions) {
        if (sig.at >= pos || (best && sig.at <= best->at)) continue;
        std::size_t required = 0;
        for (const auto& p : sig.params) required += p.find('=') == std::string::npos ? 1 : 0;
        for (std::size_t k = 0; k < sig.params.size(); ++k)
            if (declares(sig.params[k], v)) best = ParamSite{sig.function, k, required, sig.params.size(), sig.at, ""};
    }
    if (!best) return best;
    // A default of a declaration (the header's): "name(..., const T& v = u"x")".
    for (const Signature& d : all.declarations) {
        if (d.function != best->function || d.params.size() != best->count) continue;
        const auto eq = d.params[best->index].find('=');
        if (eq == std::string::npos) continue;
        best->fallback = trim(d.params[best->index].substr(eq + 1));
        best->required = std::min(best->required, best->index);
    }
    return best;
}

// The arguments at index k of the calls of function (a plain call or rt::make<function>), each
// with its position (a call leaving it out gives the default); a declaration's own list is left out.
std::vector<std::pair<std::string, std::size_t>> callArgs(const std::string& t, const ParamSite& site) {
    std::vector<std::pair<std::string, std::size_t>> out;
    if (t.find(site.function) == std::string::npos) return out;
    const std::regex call("(?:(?:^|[^\\w.:>])(?:\\w+::)*" + site.function + R"re(\s*(?:<[^<>;]*>)?|make<(?:\w+::)*)re" + site.function + ">)\\(");
    static const std::regex declared(R"re((?:const\s+)?[\w:<>]+(?:\s*[&*]\s*|\s+)\w+(?:\s*=[\s\S]*)?)re");
    for (std::sregex_iterator m(t.begin(), t.end(), call), end; m != end; ++m) {
        const std::size_t open = static_cast<std::size_t>(m->position() + m->length());
        const auto [args, close] = readArgs(t, open);
        if (std::any_of(args.begin(), args.end(), [](const std::string& a) { return std::regex_match(a, declared); }))
            continue;
        if (args.size() > site.count) continue;
        if (site.index < args.size()) out.emplace_back(args[site.index], open);
        else if (!site.fallback.empty() && args.size() >= site.required) out.emplace_back(site.fallback, open);
    }
    return out;
}

// A function's definition in t: its parameters and its body (from "{").
struct Definition {
    std::vector<std::string> params;
    std::size_t body = 0;
};
std::vector<Definition> definitionsOf(const std::string& t, const std::string& function) {
    std::vector<Definition> out;
    const std::regex def("(?:^|[^\\w.>])" + function + R"re(\s*\(([^(){};]*)\)\s*(?:const\s*)?\{)re");
    for (std::sregex_iterator d(t.begin(), t.end(), def), end; d != end; ++d) {
        std::vector<std::string> params;
        for (const auto& p : paramsOf((*d)[1].str())) {
            static const std::regex last(R"re((\w+)\s*(?:=[\s\S]*)?$)re");
            std::smatch pm;
            params.push_back(std::regex_search(p, pm, last) ? pm[1].str() : "");
        }
        out.push_back({params, static_cast<std::size_t>(d->position() + d->length()) - 1});
    }
    return out;
}

// The file as written (a helper's substituted body's).
const Source& asWritten(const Source& file) { return file.original ? *file.original : file; }

// text with the word name (outside strings, not a member) replaced by value.
std::string replaceWord(const std::string& text, const std::string& name, const std::string& value) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == '"') {
            const std::size_t j = std::min(skipString(text, i), text.size());
            out.append(text, i, j - i);
            i = j;
            continue;
        }
        const bool starts = text.compare(i, name.size(), name) == 0 && (i + name.size() >= text.size() || !word(text[i + name.size()])) &&
                            (i == 0 || (!word(text[i - 1]) && text[i - 1] != '.' && !(text[i - 1] == '>' && i > 1 && text[i - 2] == '-')));
        if (starts) {
            out += value;
            i += name.size();
        } else {
            out += text[i++];
        }
    }
    return out;
}

// The file as written with a definition's parameters replaced by a call's arguments in its body:
// where a helper's reads are followed for that call. The body's start is at the same place.
Source substituted(const Source& file, const Definition& d, const std::vector<std::string>& args, std::size_t at) {
    const Source& written = asWritten(file);
    const std::string original = readBraces(written.text, d.body);
    std::string body = original;
    std::map<std::string, std::pair<const Source*, std::size_t>> foreign;
    static const std::regex variable(R"re([A-Za-z_]\w*)re");
    for (std::size_t k = 0; k < d.params.size() && k < args.size(); ++k)
        if (!d.params[k].empty() && d.params[k] != args[k]) {
            body = replaceWord(body, d.params[k], args[k]);
            if (std::regex_match(args[k], variable)) foreign[args[k]] = {&file, at};
        } else if (!d.params[k].empty()) {
            foreign[args[k]] = {&file, at};
        }
    Source out{written.rel, written.text.substr(0, d.body) + body + written.text.substr(d.body + original.size()),
               written.fileStart, &written, foreign};
    return out;
}

// One step deeper into a chain of definitions for as long as it lives; a chain of more than 24
// is given up.
class Deeper {
public:
    explicit Deeper(int& depth) : _depth(++depth) {}
    ~Deeper() { --_depth; }
    Deeper(const Deeper&) = delete;
    Deeper& operator=(const Deeper&) = delete;
    bool tooDeep() const { return _depth > 24; }

private:
    int& _depth;
};

struct Scan {
    const Corpus& corpus;
    const Source& file;
    int depth = 0;

    // The nearest definition of v before pos ("v = ...", "v{...}"), after the position after.
    std::optional<std::pair<std::string, std::size_t>> local(const std::string& v, std::size_t pos,
                                                             std::size_t after) const {
        const std::regex def("(?:^|[^\\w.])" + v + R"re(\s*(=(?!=)|\{))re");
        std::optional<std::pair<std::string, std::size_t>> out;
        const std::string& t = file.text;
        pos = std::min(pos, t.size());
        for (std::sregex_iterator m(t.begin() + static_cast<std::ptrdiff_t>(after), t.begin() + static_cast<std::ptrdiff_t>(pos), def), end;
             m != end; ++m) {
            const std::size_t at = after + static_cast<std::size_t>(m->position() + m->length());
            const std::string e = (*m)[1].str() == "{" ? readBraces(t, at - 1) : readExpr(t, at);
            out = std::pair{e, at};
        }
        return out;
    }

    // Where a variable used at pos is looked for: from its function's signature when it is a
    // parameter, else a stretch before pos.
    std::size_t scopeOf(const std::optional<ParamSite>& param, std::size_t pos) const {
        return param ? param->at : (pos > 4000 ? pos - 4000 : 0);
    }

    // The string value of a named constant: "utils::SimpleUIUtil::DISPLAY_OBJECT" -> "displayObject".
    std::optional<std::string> constant(const std::string& owner, const std::string& name) const {
        const std::regex def("\\b" + name + R"re(\s*=\s*u"([^"]*)")re");
        for (const Source& s : corpus.sources) {
            if (!owner.empty() && !endsWith(s.rel, "/" + owner + ".cpp") && &s != &file) continue;
            std::smatch m;
            if (std::regex_search(s.text, m, def)) return m[1].str();
        }
        return std::nullopt;
    }

    std::vector<Name> namesOf(const std::string& expr, std::size_t pos) {
        const Deeper deeper(depth);
        if (deeper.tooDeep()) return {};
        std::vector<Name> out;
        static const std::regex joined(R"re(^(?:rt::String\()?u"([^"]*)"\)?\s*\+[\s\S]*)re");
        std::smatch m;
        if (std::regex_match(expr, m, joined)) return {{m[1].str(), true}};  // u"cash" + n + ...
        static const std::regex literal(R"re(u"([^"]*)"(\s*\+)?)re");
        for (std::sregex_iterator l(expr.begin(), expr.end(), literal), end; l != end; ++l) {
            const std::string s = (*l)[1].str();
            if (!s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
                continue;  // a text id beside the names
            out.push_back({s, (*l)[2].matched});
        }
        if (!out.empty() || expr.find("u\"") != std::string::npos) return out;
        const std::string& t = file.text;
        static const std::regex named(R"re((?:\w+::)*?(?:(\w+)::)?([A-Z][A-Z0-9_]+))re");
        if (std::regex_match(expr, m, named))
            if (auto value = constant(m[1].str(), m[2].str())) return {{*value}};
        static const std::regex ident(R"re((?:rt::String\()?\s*\*?([A-Za-z_]\w*)(?:\.(\w+))?\s*\)?)re");
        static const std::regex callOf(R"re(([A-Za-z_]\w*)\s*\(([\s\S]*)\))re");
        if (std::regex_match(expr, m, ident)) {
            const std::string v = m[1].str();
            const std::string member = m[2].str();  // traits.node: a member of an aggregate
            if (const auto f = file.foreign.find(v); f != file.foreign.end()) {
                Scan caller{corpus, *f->second.first, depth};
                return caller.namesOfMember(v, member, f->second.second);
            }
            const auto param = paramSite(t, v, pos);
            const std::size_t scope = scopeOf(param, pos);
            // A loop over a braced list or a table.
            const std::regex loop("for\\s*\\(([^;:()]*)\\b" + v + "\\b[^;:()]*:\\s*");
            const std::string window = t.substr(scope, pos - scope);
            std::optional<std::size_t> source;
            for (std::sregex_iterator f(window.begin(), window.end(), loop), end; f != end; ++f)
                source = scope + static_cast<std::size_t>(f->position() + f->length());
            if (source) {
                if (t[*source] == '{') return namesOf(readBraces(t, *source), pos);
                const std::string table = readExpr(t, *source);
                const std::regex tableDef("\\b" + table + R"re(\s*(?:\[\w*\])?\s*=\s*\{)re");
                std::smatch d;
                if (std::regex_search(t, d, tableDef))
                    return namesOf(readBraces(t, static_cast<std::size_t>(d.position() + d.length()) - 1), pos);
            }
            if (auto def = local(v, pos, scope)) return namesOfMember(def->first, member, def->second);
            if (param) {
                for (const auto& [arg, at] : callArgs(t, *param)) {
                    const auto more = namesOfMember(arg, member, at);
                    out.insert(out.end(), more.begin(), more.end());
                }
                if (out.empty()) out = namesFromOtherFiles(*param, member);
            }
            return out;
        }
        if (std::regex_match(expr, m, callOf)) {  // a helper's returns
            const std::regex def("\\b" + m[1].str() + R"re(\s*\([^(){};]*\)\s*(?:const\s*)?\{)re");
            for (std::sregex_iterator d(t.begin(), t.end(), def), end; d != end; ++d) {
                const std::string body = readBraces(t, static_cast<std::size_t>(d->position() + d->length()) - 1);
                static const std::regex ret(R"re(return\s+u"([^"]*)")re");
                for (std::sregex_iterator r(body.begin(), body.end(), ret), rend; r != rend; ++r) out.push_back({(*r)[1].str()});
            }
        }
        return out;
    }

    // The names of member of the aggregate expr: its element of a braced list (by the member's
    // place in its struct), or expr.member.
    std::vector<Name> namesOfMember(const std::string& expr, const std::string& member, std::size_t pos) {
        if (member.empty()) return namesOf(expr, pos);
        if (expr.empty() || expr.front() != '{') return namesOf(expr + "." + member, pos);
        const auto index = memberIndex(member);
        const auto elements = readArgs(expr, 1).first;
        if (!index || index->second >= elements.size()) return {};
        return namesOf(elements[index->second], pos);
    }

    // The struct declaring a member and the member's place among its members.
    std::optional<std::pair<std::string, std::size_t>> memberIndex(const std::string& member) const {
        static const std::regex structure(R"re(\bstruct\s+(\w+)\s*\{)re");
        static const std::regex last(R"re((\w+)\s*(?:=[\s\S]*|\{[\s\S]*\})?$)re");
        std::vector<const Source*> order{&file};
        for (const Source& s : corpus.sources) order.push_back(&s);
        for (const Source* in : order) {
            const Source& s = *in;
            if (s.text.find(" " + member) == std::string::npos) continue;
            for (std::sregex_iterator m(s.text.begin(), s.text.end(), structure), end; m != end; ++m) {
                const std::string body = readBraces(s.text, static_cast<std::size_t>(m->position() + m->length()) - 1);
                std::stringstream statements(body.substr(1, body.size() - 2));
                std::size_t k = 0;
                for (std::string statement; std::getline(statements, statement, ';');) {
                    std::smatch sm;
                    const std::string st = trim(statement);
                    if (st.empty() || st.find('(') != std::string::npos) continue;
                    if (std::regex_search(st, sm, last) && sm[1].str() == member) return std::pair{(*m)[1].str(), k};
                    ++k;
                }
            }
        }
        return std::nullopt;
    }

    // The other sources that name the class of this file (where its methods are called).
    std::vector<const Source*> callers() const {
        std::vector<const Source*> out;
        const auto cls = file.rel.substr(file.rel.rfind('/') + 1, file.rel.size() - file.rel.rfind('/') - 5);
        for (const Source& other : corpus.sources)
            if (other.rel != file.rel && other.text.find(cls) != std::string::npos) out.push_back(&other);
        return out;
    }

    // A method's parameter given by other sources.
    std::vector<Name> namesFromOtherFiles(const ParamSite& site, const std::string& member = "") const {
        std::vector<Name> out;
        for (const Source* other : callers()) {
            Scan scan{corpus, *other, depth};
            for (const auto& [arg, at] : callArgs(other->text, site)) {
                const auto more = scan.namesOfMember(arg, member, at);
                out.insert(out.end(), more.begin(), more.end());
            }
        }
        return out;
    }
};

struct LayoutScan : Scan {
    // The document a layout expression's first argument gives: Constants::UIC_X(), or a variable
    // set to one.
    std::optional<std::string> documentOf(const std::string& arg, std::size_t pos) const {
        static const std::regex slot(R"re((?:common::)?Constants::(UIC_\w+)\(\))re");
        std::smatch m;
        if (std::regex_match(arg, m, slot)) return slotDocument(m[1].str());
        if (std::regex_match(arg, std::regex(R"re(\w+)re")))
            if (auto def = local(arg, pos, pos > 4000 ? pos - 4000 : 0); def && std::regex_match(def->first, m, slot))
                return slotDocument(m[1].str());
        return std::nullopt;
    }
    std::optional<std::string> slotDocument(const std::string& slot) const {
        const auto at = corpus.slots.find(slot);
        if (at == corpus.slots.end()) return std::nullopt;
        return at->second;
    }

    // A method's layout parameter given by other sources.
    std::set<Element> fromOtherFiles(const ParamSite& site) const {
        std::set<Element> out;
        for (const Source* other : callers()) {
            LayoutScan scan{{corpus, *other, depth}};
            for (const auto& [arg, at] : callArgs(other->text, site)) {
                const auto more = scan.resolve(arg, at);
                out.insert(more.begin(), more.end());
            }
        }
        return out;
    }

    // The elements a layout or element expression stands for.
    std::set<Element> resolve(std::string e, std::size_t pos) {
        const Deeper deeper(depth);
        if (deeper.tooDeep()) return {};
        e = trim(e);
        for (const char* tail : {".xml()", "->xml()"})
            if (endsWith(e, tail)) e = trim(e.substr(0, e.size() - std::string(tail).size()));
        while (e.size() > 2 && e.front() == '(' && readArgs(e, 1).second + 1 == e.size()) e = trim(e.substr(1, e.size() - 2));
        std::smatch m;
        std::set<Element> out;
        if (const auto b = branches(e)) {
            for (const auto& branch : {b->first, b->second})
                if (!nothing(branch)) {
                    const auto more = resolve(branch, pos);
                    out.insert(more.begin(), more.end());
                }
            return out;
        }
        // The last step of a chain: base.entry(name), a document's elements.
        if (const auto step = lastStep(e, {"entry", "elements", "child", "descendants", "at", "filterAttribute"})) {
            const auto base = resolve(step->base, pos);
            if (step->op == "at") return base;
            if (step->op == "filterAttribute") {
                if (step->args.size() != 2) return {};
                const auto attributes = namesOf(step->args[0], pos);
                const auto values = namesOf(step->args[1], pos);
                for (const auto& b : base) {
                    if (attributes.empty() || values.empty()) out.insert({b.document, "", false});
                    for (const auto& a : attributes)
                        for (const auto& v : values) out.insert({b.document, b.path + "[" + a.text + "=" + v.text + "]", b.known});
                }
                return out;
            }
            if (step->args.empty()) {  // every child element
                for (const auto& b : base) out.insert({b.document, join(b.path, "*"), b.known});
                return out;
            }
            const auto names = namesOf(step->args[0], pos);
            const std::string mark = step->op == "descendants" ? "**" : "";
            for (const auto& b : base) {
                if (names.empty()) out.insert({b.document, "", false});
                for (const auto& n : names) out.insert({b.document, join(b.path, mark + stepOf(n)), b.known});
            }
            return out;
        }
        static const std::regex of(R"re((?:ui::)?Layout::of\()re");
        if (std::regex_search(e, m, of) && m.position() == 0) {
            const auto [args, close] = readArgs(e, static_cast<std::size_t>(m.length()));
            if (close + 1 != e.size() || args.size() != 2) return {};
            const auto doc = documentOf(args[0], pos);
            if (!doc) return {};
            // A path of parts joined by "+": each part's names, every combination.
            std::vector<std::string> paths{""};
            bool known = true;
            std::stringstream parts(args[1]);
            for (std::string part; std::getline(parts, part, '+');) {
                std::vector<Name> names;
                const std::string p = trim(part);
                static const std::regex plain(R"re((?:rt::String\()?u"([^"]*)"\)?)re");
                if (std::regex_match(p, m, plain)) names.push_back({m[1].str()});
                else names = namesOf(p, pos);
                if (names.empty()) known = false;
                std::vector<std::string> next;
                for (const auto& path : paths)
                    for (const auto& n : names) next.push_back(path + n.text);
                paths = next;
            }
            if (!known || paths.empty()) return {{*doc, "", false}};
            for (const auto& p : paths) out.insert({*doc, p});
            return out;
        }
        static const std::regex document(R"re((?:common::)?Constants::(UIC_\w+)\(\))re");
        static const std::regex root(R"re((?:ui::)?Layout\s*\(\s*(?:common::)?Constants::(UIC_\w+)\(\)\s*\))re");
        if (std::regex_match(e, m, document) || std::regex_match(e, m, root)) {
            if (const auto doc = slotDocument(m[1].str())) return {{*doc, ""}};
            return {};
        }
        static const std::regex wrapped(R"re((?:ui::)?Layout\s*[({]\s*([\s\S]+)\s*[)}])re");
        if (std::regex_match(e, m, wrapped)) return resolve(m[1].str(), pos);
        static const std::regex variable(R"re(\w+)re");
        if (std::regex_match(e, variable)) return resolveVariable(e, pos);
        static const std::regex memberOf(R"re(\w+\s*(?:\.|->)\s*(\w+))re");
        if (std::regex_match(e, m, memberOf))  // a member of an aggregate: its element where the file builds one
            if (const auto index = memberIndex(m[1].str())) {
                const std::string& t = file.text;
                const std::regex built("\\b" + index->first + R"re(\s*\{)re");
                for (std::sregex_iterator b(t.begin(), t.end(), built), end; b != end; ++b) {
                    const std::size_t open = static_cast<std::size_t>(b->position() + b->length());
                    const auto elements = readArgs(t, open).first;
                    if (index->second >= elements.size()) continue;
                    const auto more = resolve(elements[index->second], open);
                    out.insert(more.begin(), more.end());
                }
                return out;
            }
        static const std::regex helper(R"re(((?:\w+::)*\w+)\s*\(([\s\S]*)\))re");
        if (std::regex_match(e, m, helper)) {  // a helper returning a layout or an element, for these arguments
            std::string name = m[1].str();
            if (const auto colons = name.rfind("::"); colons != std::string::npos) name = name.substr(colons + 2);
            const auto args = readArgs(e, e.find('(') + 1).first;
            for (const Definition& d : definitionsOf(asWritten(file).text, name)) {
                const Source body = substituted(file, d, args, pos);
                const std::string block = readBraces(body.text, d.body);
                // Each return is an alternative: those whose element is there, else all.
                std::vector<std::set<Element>> returns;
                static const std::regex ret(R"re(\breturn\s+)re");
                for (std::sregex_iterator r(block.begin(), block.end(), ret), rend; r != rend; ++r) {
                    const std::size_t at = d.body + static_cast<std::size_t>(r->position() + r->length());
                    const std::string x = readExpr(body.text, at);
                    if (x.empty() || nothing(x)) continue;
                    LayoutScan scan{{corpus, body, depth}};
                    returns.push_back(scan.resolve(x, at));
                }
                std::set<Element> there, all;
                for (const auto& r : returns) {
                    all.insert(r.begin(), r.end());
                    if (std::any_of(r.begin(), r.end(), [&](const Element& x) { return corpus.exists(x); })) there.insert(r.begin(), r.end());
                }
                const auto& chosen = there.empty() ? all : there;
                out.insert(chosen.begin(), chosen.end());
            }
        }
        return out;
    }

    // A variable: its nearest definition in its function, else its definitions anywhere in the
    // file (a member is set in a constructor: "v = X", "v(X)", "v{X}", "Layout v(X)"), else the
    // arguments of its parameter.
    std::set<Element> resolveVariable(const std::string& v, std::size_t pos) {
        if (const auto f = file.foreign.find(v); f != file.foreign.end()) {
            LayoutScan caller{{corpus, *f->second.first, depth}};
            return caller.resolveVariable(v, f->second.second);
        }
        const std::string& t = file.text;
        std::set<Element> out;
        const auto param = paramSite(t, v, pos);
        static const std::regex declaration(R"re((?:const\s+)?[\w:<>]+[&*]?\s+\w[\s\S]*)re");
        if (const auto near = local(v, pos, scopeOf(param, pos)); near && !std::regex_match(near->first, declaration) &&
                                                                  !near->first.empty() && near->first.front() != '{')
            return resolve(near->first, near->second);
        const std::regex def("(?:^|[^\\w.])" + v + R"re(\s*(=(?!=)|\(|\{))re");
        for (std::sregex_iterator d(t.begin(), t.end(), def), end; d != end; ++d) {
            const std::size_t at = static_cast<std::size_t>(d->position() + d->length());
            std::string x = readExpr(t, at);
            if (x.empty()) continue;
            if ((*d)[1].str() != "=") {  // "Layout v(X)" or a constructor's ": v(X)": only of a layout
                const std::size_t from = static_cast<std::size_t>(d->position()) > 60 ? static_cast<std::size_t>(d->position()) - 60 : 0;
                static const std::regex layoutType(R"re((?:Layout|[^:]:|\),)\s*$)re");
                if (!std::regex_search(t.substr(from, static_cast<std::size_t>(d->position()) + 1 - from), layoutType)) continue;
                x = "Layout(" + x + ")";
            } else if (std::regex_match(x, declaration) || x.front() == '"' || std::isdigit(static_cast<unsigned char>(x.front()))) {
                continue;
            }
            const auto more = resolve(x, at);
            out.insert(more.begin(), more.end());
        }
        if (out.empty() && param) {
            for (const auto& [arg, at] : callArgs(t, *param)) {
                const auto more = resolve(arg, at);
                out.insert(more.begin(), more.end());
            }
            if (out.empty()) out = fromOtherFiles(*param);
        }
        return out;
    }
};

// ---- styles -----------------------------------------------------------------------------------

// A value of a style: the style of that name in the styles' document and the keys below it; or a
// JSON object that an attribute of a layout element holds ("" attribute: whichever it holds).
struct StyleRef {
    std::string style;
    std::optional<Element> element;
    std::string attribute;
    std::vector<std::string> keys;
    bool operator<(const StyleRef& o) const {
        return std::tie(style, element, attribute, keys) < std::tie(o.style, o.element, o.attribute, o.keys);
    }
};

struct StyleScan : LayoutScan {
    std::set<StyleRef> resolveStyle(std::string e, std::size_t pos) {
        const Deeper deeper(depth);
        if (deeper.tooDeep()) return {};
        e = trim(e);
        static const std::regex cast(R"re(^([\s\S]*\S)\s*\.\s*as\s*<[^<>]*>\s*\(\s*\)$)re");
        std::smatch m;
        while (std::regex_match(e, m, cast)) e = trim(m[1].str());
        std::set<StyleRef> out;
        if (const auto b = branches(e)) {
            for (const auto& branch : {b->first, b->second})
                if (!nothing(branch)) {
                    const auto more = resolveStyle(branch, pos);
                    out.insert(more.begin(), more.end());
                }
            return out;
        }
        static const std::regex named(R"re(^(?:[\s\S]*(?:\.|->)\s*)?(?:\w+::)*(?:getStyle|style)\s*\(([\s\S]*)\)$)re");
        static const std::regex keyed(R"re(^(?:\w+::)*(?:key|getProperty)\s*\(([\s\S]*)\)$)re");
        static const std::regex parsed(R"re(^(?:\w+::)*(?:parse|json)\s*\(([\s\S]*)\)$)re");
        if (std::regex_match(e, m, keyed)) {
            const auto args = readArgs(e, e.find('(') + 1).first;
            if (args.size() != 2) return {};
            return below(resolveStyle(args[0], pos), namesOf(args[1], pos));
        }
        if (const auto step = lastStep(e, {"get"}); step && step->args.size() == 1)
            return below(resolveStyle(step->base, pos), namesOf(step->args[0], pos));
        if (std::regex_match(e, m, named))
            if (const auto args = readArgs(e, static_cast<std::size_t>(m.position(1))).first; args.size() == 1) {
                for (const auto& n : namesOf(args[0], pos)) out.insert({n.text, std::nullopt, "", {}});
                return out;
            }
        if (std::regex_match(e, m, parsed)) {  // a JSON object of an attribute: MyJson::parse(node->attribute(a))
            const auto args = readArgs(e, e.find('(') + 1).first;
            if (args.empty()) return {};
            const auto attribute = lastStep(args[0], {"attribute"});
            if (!attribute || attribute->args.size() != 1) return {};
            const auto names = namesOf(attribute->args[0], pos);
            for (const auto& element : resolve(attribute->base, pos)) {
                if (names.empty()) out.insert({"", element, "", {}});
                for (const auto& n : names) out.insert({"", element, n.text, {}});
            }
            return out;
        }
        const std::string& t = file.text;
        static const std::regex variable(R"re(\w+)re");
        static const std::regex helper(R"re((?:(\w+)::)*(\w+)\s*\(([\s\S]*)\))re");
        if (std::regex_match(e, m, helper)) return fromHelper(m[1].str(), m[2].str(), readArgs(e, e.find('(') + 1).first, pos);
        if (!std::regex_match(e, variable)) return out;
        if (const auto f = file.foreign.find(e); f != file.foreign.end()) {
            StyleScan caller{{{corpus, *f->second.first, depth}}};
            return caller.resolveStyle(e, f->second.second);
        }
        const auto param = paramSite(t, e, pos);
        if (const auto near = local(e, pos, scopeOf(param, pos))) return resolveStyle(near->first, near->second);
        const std::regex def("(?:^|[^\\w.])" + e + R"re(\s*(=(?!=)|\(|\{))re");
        for (std::sregex_iterator d(t.begin(), t.end(), def), end; d != end; ++d) {
            if ((*d)[1].str() != "=") continue;
            const std::size_t at = static_cast<std::size_t>(d->position() + d->length());
            const auto more = resolveStyle(readExpr(t, at), at);
            out.insert(more.begin(), more.end());
        }
        if (out.empty() && param) {
            for (const auto& [arg, at] : callArgs(t, *param)) {
                const auto more = resolveStyle(arg, at);
                out.insert(more.begin(), more.end());
            }
            if (out.empty())
                for (const Source* other : callers()) {
                    StyleScan scan{{{corpus, *other, depth}}};
                    for (const auto& [arg, at] : callArgs(other->text, *param)) {
                        const auto more = scan.resolveStyle(arg, at);
                        out.insert(more.begin(), more.end());
                    }
                }
        }
        return out;
    }

    // A helper's returned style for these arguments: a function of this file, or of the source
    // its qualifier names (alertParts::style: AlertParts.cpp), the names its arguments give
    // handed over as literals.
    std::set<StyleRef> fromHelper(const std::string& owner, const std::string& fn, std::vector<std::string> args, std::size_t pos) {
        const Source* in = &asWritten(file);
        auto defs = definitionsOf(in->text, fn);
        auto lower = [](std::string x) {
            std::transform(x.begin(), x.end(), x.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
            return x;
        };
        if (defs.empty() && !owner.empty())
            for (const Source& s : corpus.sources)
                if (lower(s.rel.substr(s.rel.rfind('/') + 1)) == lower(owner) + ".cpp") {
                    in = &s;
                    defs = definitionsOf(s.text, fn);
                    for (auto& a : args)
                        if (!a.empty() && a.front() != 'u') {
                            std::string literals;
                            for (const auto& n : namesOf(a, pos)) literals += (literals.empty() ? "u\"" : ", u\"") + n.text + "\"";
                            if (!literals.empty()) a = "{" + literals + "}";
                        }
                    break;
                }
        std::set<StyleRef> out;
        for (const Definition& d : defs) {
            const Source body = substituted(*in, d, args, pos);
            const std::string block = readBraces(body.text, d.body);
            static const std::regex ret(R"re(\breturn\s+)re");
            for (std::sregex_iterator r(block.begin(), block.end(), ret), rend; r != rend; ++r) {
                const std::size_t at = d.body + static_cast<std::size_t>(r->position() + r->length());
                StyleScan scan{{{corpus, body, depth}}};
                const auto more = scan.resolveStyle(readExpr(body.text, at), at);
                out.insert(more.begin(), more.end());
            }
        }
        return out;
    }

    static std::set<StyleRef> below(const std::set<StyleRef>& bases, const std::vector<Name>& names) {
        std::set<StyleRef> out;
        for (const auto& b : bases)
            for (const auto& n : names) {
                auto s = b;
                s.keys.push_back(n.text);
                out.insert(s);
            }
        return out;
    }
};

// ---- the catalogues ---------------------------------------------------------------------------

// A loaded catalogue: its file below content/ and whether it defines a symbol.
struct Catalogue {
    std::string file;
    std::function<bool(const std::string&)> defines;
};

// Whether a catalogue defines name: a shared library, or each bundled language's copy of a
// per-language library (assets/language/<language>/...).
bool definedBy(const std::vector<Catalogue>& catalogues, const std::vector<std::string>& languages, const std::string& name) {
    static const std::regex perLanguage(R"re(assets/language/([^/]+)/(.*))re");
    for (const Catalogue& c : catalogues) {
        if (!c.defines(name)) continue;
        std::smatch m;
        if (!std::regex_match(c.file, m, perLanguage)) return true;
        const std::string rest = m[2].str();
        if (std::all_of(languages.begin(), languages.end(), [&](const std::string& language) {
                const std::string copy = "assets/language/" + language + "/" + rest;
                return std::any_of(catalogues.begin(), catalogues.end(),
                                   [&](const Catalogue& other) { return other.file == copy && other.defines(name); });
            }))
            return true;
    }
    return false;
}

// ---- the findings -----------------------------------------------------------------------------

struct Finding {
    std::string part, what, where;
};

std::string describe(const std::vector<Finding>& findings) {
    std::string out;
    for (const auto& f : findings) out += "\n  " + f.part + ": " + f.what + " (" + f.where + ")";
    return out;
}

// The key rule of layouts: the attribute, else the text of the first child element so named.
std::string keyOf(const pugi::xml_node& node, const char* key) {
    if (auto a = node.attribute(key)) return a.value();
    return node.child(key).text().get();
}

std::string partName(const Element& e, const std::string& name = "") { return e.document + ".xml " + join(e.path, name); }

// The symbol kinds of a built part: the element names `build` reads and the key naming its art.
const char* artKey(const std::string& kind) {
    if (kind == "displayObject") return "view";
    if (kind == "gameButton") return "btn";
    return nullptr;  // texts, buttons and pictures are made in code
}
bool builtKind(const std::string& kind) {
    return kind == "displayObject" || kind == "pic" || kind == "staticText" || kind == "text" || kind == "button" ||
           kind == "gameButton";
}

// Every layout expression of a file: what `build` and the fallbacks look in.
std::set<Element> layoutsOf(const Corpus& corpus, const Source& file) {
    std::set<Element> out;
    const std::string& t = file.text;
    static const std::regex start(R"re((?:ui::)?Layout::of\(|(?:^|[^\w:])(?:ui::)?Layout\s*\(\s*(?:common::)?Constants)re");
    for (std::sregex_iterator m(t.begin(), t.end(), start), end; m != end; ++m) {
        std::size_t from = static_cast<std::size_t>(m->position());
        while (!word(t[from]) && t[from] != ':') ++from;
        std::size_t close = readArgs(t, t.find('(', from) + 1).second;
        static const std::regex entry(R"re(^\s*\.\s*entry\s*\()re");
        std::smatch em;
        for (std::string rest = t.substr(close + 1, 200); std::regex_search(rest, em, entry); rest = t.substr(close + 1, 200))
            close = readArgs(t, close + 1 + static_cast<std::size_t>(em.length())).second;
        LayoutScan scan{{corpus, file}};
        const auto more = scan.resolve(t.substr(from, close + 1 - from), from);
        out.insert(more.begin(), more.end());
    }
    return out;
}

// The class table's fields: display name -> member.
std::map<std::string, std::string> classTable(const Source& file) {
    std::map<std::string, std::string> out;
    static const std::regex var(R"re(\.var\(\s*u"(\w+)"\s*,\s*&\s*(?:\w+::)*(\w+)\s*\))re");
    const std::string& t = file.text;
    for (std::sregex_iterator m(t.begin(), t.end(), var), end; m != end; ++m) out[(*m)[2].str()] = (*m)[1].str();
    return out;
}

// The scan of a corpus: every part its sources take for their art, and what is wrong with each.
class Checker {
public:
    explicit Checker(const Corpus& corpus) : _corpus(corpus) {}

    void run() {
        for (const Source& file : _corpus.sources) {
            // The readers themselves: a layout's, and the builders `build` runs.
            if (file.rel == "src/game/ui/Layout.cpp" || file.rel == "src/game/utils/SimpleUIUtil.cpp") continue;
            scanViews(file);
            if (file.text.find("u\"view\"") != std::string::npos) scanReads(file, 0, file.text.size(), "", 0);
            scanFallbacks(file);
            scanStandIns(file);
        }
    }

    const std::vector<Finding>& findings() const { return _findings; }
    const std::set<std::string>& seen() const { return _seen; }

private:
    // The part of name under each element (every one must have it) and its art under key: by the
    // key rule, or (a raw element) its attribute only.
    void expectPart(const std::set<Element>& elements, const std::vector<Name>& names, const char* key,
                    const std::string& where, bool attributeOnly = false) {
        if (elements.empty()) {
            _findings.push_back({"?", "the scan cannot tell which layout this takes", where});
            return;
        }
        for (const Element& e : elements) {
            if (!e.known) {
                _findings.push_back({e.document + ".xml ?", "the scan cannot tell which element this takes", where});
                continue;
            }
            for (const Name& n : names) {
                const Element at{e.document, join(e.path, stepOf(n))};
                const std::string part = partName(at);
                _seen.insert(part);
                const auto nodes = _corpus.nodes(at);
                if (nodes.empty()) _findings.push_back({part, "no such part", where});
                for (const auto& node : nodes) {
                    const std::string art = attributeOnly ? node.attribute(key).value() : keyOf(node, key);
                    if (art.empty()) _findings.push_back({part, std::string("names no art (no ") + key + ")", where});
                    else if (!_corpus.defined(art)) _findings.push_back({part, "names \"" + art + "\", which no catalogue defines", where});
                }
            }
        }
    }

    void scanSite(const Source& file, const std::string& receiver, std::size_t pos, const std::string& nameArg,
                  const std::string& where) {
        LayoutScan scan{{_corpus, file}};
        const auto elements = scan.resolve(receiver, pos);
        const auto names = scan.namesOf(nameArg, pos);
        if (names.empty()) _findings.push_back({"?", "the scan cannot read the entry's name \"" + nameArg + "\"", where});
        expectPart(elements, names, "view", where);
    }

    void scanViews(const Source& file) {
        const std::string& t = file.text;
        if (t.find("view") == std::string::npos) return;
        static const std::regex call(R"re(\.\s*(view|viewInto)\s*\()re");
        for (std::sregex_iterator m(t.begin(), t.end(), call), end; m != end; ++m) {
            const std::size_t dot = static_cast<std::size_t>(m->position());
            const auto args = readArgs(t, dot + static_cast<std::size_t>(m->length())).first;
            const std::string kind = (*m)[1].str();
            if (kind == "view" && args.size() >= 2) scanSite(file, receiverBefore(t, dot), dot, args[0], file.where(dot));
            if (kind == "viewInto" && args.size() >= 3) scanSite(file, receiverBefore(t, dot), dot, args[1], file.where(dot));
        }
    }

    // Every u"view" of the file between from and to: a read of a layout's key, of a raw element's
    // attribute, of a style's member, or a helper handed it; names that are no reads are left out.
    void scanReads(const Source& file, std::size_t from, std::size_t to, const std::string& via, int depth) {
        const std::string& t = file.text;
        for (std::size_t lit = t.find("u\"view\"", from); lit != std::string::npos && lit < to; lit = t.find("u\"view\"", lit + 1)) {
            const std::string where = via.empty() ? file.where(lit) : via;
            std::size_t i = lit;
            while (i > 0 && std::isspace(static_cast<unsigned char>(t[i - 1]))) --i;
            std::size_t open = std::string::npos, index = 0;
            if (i > 0 && t[i - 1] == '(') {
                open = i - 1;
            } else if (i > 0 && t[i - 1] == ',') {  // a later argument: back to its call's "("
                int level = 0;
                for (std::size_t j = i - 1; j > 0; --j) {
                    const char c = t[j - 1];
                    if (c == ')' || c == ']' || c == '}') ++level;
                    if (c == '(' || c == '[' || c == '{') {
                        if (level == 0) {
                            open = j - 1;
                            break;
                        }
                        --level;
                    }
                    if (c == ';') break;
                }
                if (open != std::string::npos) index = readArgs(t.substr(0, lit), open + 1).first.size();
            }
            if (open == std::string::npos || t[open] != '(') {
                _findings.push_back({"?", "the scan cannot tell what reads this view", where});
                continue;
            }
            static const std::regex callee(R"re(((?:\.|->)\s*)?((?:\w+::)*)(\w+)\s*(?:<[^<>;()]*>)?\s*$)re");
            const std::string before = t.substr(open > 120 ? open - 120 : 0, std::min<std::size_t>(open, 120));
            std::smatch m;
            if (!std::regex_search(before, m, callee)) {
                _findings.push_back({"?", "the scan cannot tell what reads this view", where});
                continue;
            }
            const bool method = m[1].matched;
            const std::string fn = m[3].str();
            const std::size_t dot = open - static_cast<std::size_t>(m.length());
            const auto args = readArgs(t, open + 1).first;
            if (fn == "setName" || fn == "getChildByName" || (method && fn == "var")) continue;  // a name, no read
            if (method && fn == "key" && index == 0) {
                const std::string receiver = receiverBefore(t, dot);
                LayoutScan scan{{_corpus, file}};
                if (const auto entry = lastStep(receiver, {"entry"}); entry && entry->args.size() == 1)
                    scanSite(file, entry->base, lit, entry->args[0], where);
                else expectPart(scan.resolve(receiver, lit), {{""}}, "view", where);
            } else if (method && fn == "attribute" && index == 0) {
                LayoutScan scan{{_corpus, file}};
                expectPart(scan.resolve(receiverBefore(t, dot), lit), {{""}}, "view", where, true);
            } else if (method && fn == "get" && index == 0) {
                StyleScan scan{{{_corpus, file}}};
                expectStyle(scan.below(scan.resolveStyle(receiverBefore(t, dot), lit), {{"view"}}), where);
            } else if (!method && (fn == "key" || fn == "getProperty") && index == 1 && args.size() == 2) {
                StyleScan scan{{{_corpus, file}}};
                expectStyle(scan.below(scan.resolveStyle(args[0], lit), {{"view"}}), where);
            } else if (!method && depth < 4 && !definitionsOf(asWritten(file).text, fn).empty()) {
                // A helper handed the key: its reads, its parameters given this call's arguments.
                for (const Definition& d : definitionsOf(asWritten(file).text, fn)) {
                    const Source body = substituted(file, d, args, lit);
                    scanReads(body, d.body, d.body + readBraces(body.text, d.body).size(), where, depth + 1);
                }
            } else {
                _findings.push_back({"?", "the scan cannot tell what reads this view (" + fn + ")", where});
            }
        }
    }

    // A style's view: a string naming a defined symbol.
    void expectStyle(const std::set<StyleRef>& refs, const std::string& where) {
        if (refs.empty()) _findings.push_back({"?", "the scan cannot tell which style this reads", where});
        for (const StyleRef& s : refs) {
            std::string keys;
            for (const auto& k : s.keys) keys += "/" + k;
            if (s.element) {
                for (const auto& node : _corpus.nodes(*s.element))
                    for (auto a : node.attributes()) {
                        if (!s.attribute.empty() ? s.attribute != a.name() : a.value()[0] != '{') continue;
                        const std::string part = partName(*s.element) + "@" + a.name() + keys;
                        _seen.insert(part);
                        expectValue(member(json(a.value()), s.keys), part, where, s.attribute.empty());
                    }
                if (!s.attribute.empty() && !_corpus.exists(*s.element))
                    _findings.push_back({partName(*s.element) + "@" + s.attribute + keys, "no such part", where});
                continue;
            }
            const std::string part = "Component.xml " + s.style + keys;
            _seen.insert(part);
            const auto style = styles().find(s.style);
            if (style == styles().end()) {
                _findings.push_back({part, "no such style", where});
                continue;
            }
            expectValue(member(style->second, s.keys), part, where, false);
        }
    }
    void expectValue(const rt::Value& v, const std::string& part, const std::string& where, bool optional) {
        if (v.isUndefined() && optional) return;
        if (!v.isString() || rt::toString(v).isEmpty()) _findings.push_back({part, "names no art", where});
        else if (!_corpus.defined(rt::toString(v).toUtf8()))
            _findings.push_back({part, "names \"" + rt::toString(v).toUtf8() + "\", which no catalogue defines", where});
    }
    static rt::Value json(const std::string& text) {
        try {
            return rt::JSON::parse(text);
        } catch (const std::exception&) {
            return rt::Value();
        }
    }
    static rt::Value member(rt::Value v, const std::vector<std::string>& keys) {
        for (const auto& k : keys) v = v.isObject() ? rt::getProperty(v, rt::String::fromUtf8(k)) : rt::Value();
        return v;
    }
    const std::map<std::string, rt::Value>& styles() {
        if (!_styles) {
            _styles.emplace();
            pugi::xml_document doc;
            if (doc.load_string(_corpus.components.c_str()))
                for (auto c : doc.document_element().children("component"))
                    (*_styles)[c.attribute("id").value()] = json(c.attribute("style").value());
        }
        return *_styles;
    }

    // A built part: the child of a layout element whose `name` is the field's display name (or
    // an entry of its name, placing a part the view makes). A fallback not taken from an element
    // the scan knows is left alone; a stand-in of an element the document lacks fails as one the
    // element lacks.
    void expectBuilt(const std::set<Element>& layouts, const std::string& field, const std::string& where, bool standIn) {
        std::vector<Element> known, there;
        for (const Element& e : layouts) {
            if (e.known) known.push_back(e);
            if (_corpus.exists(e)) there.push_back(e);
        }
        if (known.empty() || known.size() < layouts.size() || (!standIn && there.size() < layouts.size())) return;
        for (const Element& e : known) _seen.insert(partName(e, field));
        for (const Element& e : there) {
            for (auto child : _corpus.nodes(e)[0].children()) {
                if (builtKind(child.name()) && field == child.attribute("name").value()) {
                    const char* key = artKey(child.name());
                    if (!key) return;
                    const std::string art = keyOf(child, key);
                    if (!_corpus.defined(art))
                        _findings.push_back({partName(e, field), art.empty() ? "names no art" : "names \"" + art + "\", which no catalogue defines", where});
                    return;
                }
                if (!standIn && field == child.name()) return;  // placed: the view makes it
            }
        }
        std::string in;
        for (const Element& e : known) in += (in.empty() ? "" : " | ") + partName(e, field);
        _findings.push_back({in, standIn ? "no element builds this field: an unseen stand-in" : "no such part", where});
    }

    void scanFallbacks(const Source& file) {
        const std::string& t = file.text;
        if (t.find("Layout::missing(") == std::string::npos) return;
        const auto table = classTable(file);
        std::optional<std::set<Element>> layouts;
        static const std::regex missing(R"re(Layout::missing\()re");
        for (std::sregex_iterator m(t.begin(), t.end(), missing), end; m != end; ++m) {
            const std::size_t at = static_cast<std::size_t>(m->position());
            const auto args = readArgs(t, at + static_cast<std::size_t>(m->length())).first;
            if (args.empty()) continue;
            std::string v = args[0];
            if (startsWith(v, "*")) v = trim(v.substr(1));
            // A loop over fields: {&a, &b} or {std::pair{&a, u"a"}, ...}.
            std::vector<std::string> fields{v};
            const std::regex loop("for\\s*\\(([^;:()]*)\\b" + v + "\\b[^;:()]*:\\s*\\{");
            const std::string window = t.substr(at > 3000 ? at - 3000 : 0, std::min<std::size_t>(at, 3000));
            std::optional<std::size_t> list;
            for (std::sregex_iterator f(window.begin(), window.end(), loop), fend; f != fend; ++f)
                list = (at > 3000 ? at - 3000 : 0) + static_cast<std::size_t>(f->position() + f->length()) - 1;
            if (list) {
                fields.clear();
                const std::string body = readBraces(t, *list);
                static const std::regex address(R"re(&\s*(\w+))re");
                for (std::sregex_iterator a(body.begin(), body.end(), address), aend; a != aend; ++a) fields.push_back((*a)[1].str());
            }
            for (const auto& field : fields) {
                const auto named = table.find(field);
                if (named == table.end()) continue;  // not built: a part the view makes or is given
                if (!layouts) layouts = layoutsOf(_corpus, file);
                expectBuilt(*layouts, named->second, file.where(at), false);
            }
        }
    }

    // Whether the text from from sets member: "member = ...", "viewInto(member" or "&member".
    static bool setIn(const std::string& t, std::size_t from, const std::string& member) {
        for (std::size_t at = t.find(member, from); at != std::string::npos; at = t.find(member, at + 1)) {
            const std::size_t end = at + member.size();
            if (end < t.size() && word(t[end])) continue;
            std::size_t b = at;
            while (b > 0 && std::isspace(static_cast<unsigned char>(t[b - 1]))) --b;
            if (b > 0 && t[b - 1] == '&') return true;
            if (b >= 9 && t.compare(b - 9, 9, "viewInto(") == 0) return true;
            if (at > 0 && (word(t[at - 1]) || t[at - 1] == '.' || t[at - 1] == '>')) continue;
            std::size_t a = end;
            while (a < t.size() && std::isspace(static_cast<unsigned char>(t[a]))) ++a;
            if (a + 1 < t.size() && t[a] == '=' && t[a + 1] != '=') return true;
        }
        return false;
    }

    // The display-object fields of the class table that the file's `build` calls leave to the
    // stand-ins: no code of the file sets them.
    void scanStandIns(const Source& file) {
        const std::string& t = file.text;
        if (t.find("build") == std::string::npos) return;
        std::set<Element> built;
        std::optional<std::size_t> first;
        static const std::regex build(R"re(\.\s*build\s*\()re");
        for (std::sregex_iterator m(t.begin(), t.end(), build), end; m != end; ++m) {
            const std::size_t dot = static_cast<std::size_t>(m->position());
            const auto args = readArgs(t, dot + static_cast<std::size_t>(m->length())).first;
            if (args.empty() || args[0] != "*this" || (args.size() > 1 && args[1] != "*this")) continue;
            LayoutScan scan{{_corpus, file}};
            const auto more = scan.resolve(receiverBefore(t, dot), dot);
            built.insert(more.begin(), more.end());
            if (!first) first = dot;
        }
        if (!first) return;
        static const std::regex art(R"re(rt::Ref<\s*(?:rt::|ui::)?(?:Sprite|MovieClip|DisplayObject|DisplayObjectContainer|SimpleButton|InteractiveObject|GameButton)\s*>\s+(\w+(?:\s*,\s*\w+)*)\s*;)re");
        std::vector<std::string> members;
        for (std::sregex_iterator m(t.begin(), t.begin() + static_cast<std::ptrdiff_t>(file.fileStart), art), end; m != end; ++m) {
            std::stringstream list((*m)[1].str());
            for (std::string member; std::getline(list, member, ',');) members.push_back(trim(member));
        }
        const auto table = classTable(file);
        for (const std::string& member : members) {
            const auto named = table.find(member);
            if (named == table.end()) continue;
            if (setIn(t, file.fileStart, member)) continue;
            expectBuilt(built, named->second, file.where(*first), true);
        }
    }

    const Corpus& _corpus;
    std::optional<std::map<std::string, rt::Value>> _styles;
    std::vector<Finding> _findings;
    std::set<std::string> _seen;  // every part checked
};

// ---- the bundled corpus -----------------------------------------------------------------------

const std::vector<Source>& bundledSources() {
    static const std::vector<Source> all = [] {
        std::vector<fs::path> files;
        for (const auto& e : fs::recursive_directory_iterator(testsupport::sourceDir() / "src"))
            if (e.is_regular_file() && e.path().extension() == ".cpp") files.push_back(e.path());
        std::sort(files.begin(), files.end());
        std::vector<Source> out;
        for (const auto& file : files) {
            auto header = file;
            header.replace_extension(".h");
            out.push_back(sourceOf(fs::relative(file, testsupport::sourceDir()).generic_string(),
                                   fs::is_regular_file(header) ? readFile(header) : "", readFile(file)));
        }
        return out;
    }();
    return all;
}

class LayoutArtContentTest : public SymbolFixture {
protected:
    void SetUp() override {
        SymbolFixture::SetUp();
        for (const auto& e : fs::recursive_directory_iterator(testsupport::bundledContent()))
            if (e.is_regular_file() && e.path().extension() == ".swf")
                defineFile(e.path(), fs::relative(e.path(), testsupport::bundledContent()).generic_string());
        for (const auto& e : fs::directory_iterator(testsupport::bundledContent() / "assets/language"))
            if (e.is_directory()) _languages.push_back(e.path().filename().string());
        for (const auto& lib : registry()->loadedLibraries()) {
            auto def = lib.def;
            _catalogues.push_back({lib.name.toUtf8(), [def](const std::string& n) { return def && def->find(rt::String::fromUtf8(n)); }});
        }
    }

    // A compiled class, or a symbol as definedBy counts it.
    bool defined(const std::string& name) {
        if (name.empty()) return false;
        const rt::String n = rt::String::fromUtf8(name);
        const rt::ClassInfo* c = rt::getDefinitionByName(n);
        if (!c || !c->constructible()) return false;
        return !registry()->definitionOf(n) || definedBy(_catalogues, _languages, name);
    }

    Corpus bundled() {
        Corpus c;
        c.sources = bundledSources();
        c.slots = slotsOf(readFile(testsupport::sourceDir() / "src/game/common/Config.cpp"));
        c.layoutText = [](const std::string& document) {
            return readFile(testsupport::bundledContent() / "assets/xml/UIConfigs" / (document + ".xml"));
        };
        c.components = readFile(testsupport::bundledContent() / "assets/xml/UIConfigs/Component.xml");
        c.defined = [this](const std::string& name) { return defined(name); };
        return c;
    }

    std::vector<Catalogue> _catalogues;
    std::vector<std::string> _languages;
};

TEST_F(LayoutArtContentTest, EveryPartTakenForItsArtIsInTheBundledLayouts) {
    const Corpus corpus = bundled();
    ASSERT_FALSE(corpus.sources.empty());
    Checker checker(corpus);
    checker.run();
    // The scan follows each way a use gives its layout and name.
    const std::pair<const char*, const char*> followed[] = {
        {"Information.xml PublicMailUI/MailTab/list/MailRenderer/roleHead", "a literal entry of a local layout"},
        {"Information.xml PublicMailUI/ReportItem/mailTrade", "a name chosen by a ternary into a local"},
        {"Shipyard.xml shipCreateTab/stuffItem/itemIcon", "a helper's layout, its path built from its parameter"},
        {"Information.xml friendview/list/MailRenderer/roleImg", "a path given to a base class's constructor"},
        {"Information.xml friendview/topInput", "a path given to a method by another file"},
        {"Shipyard.xml shipInheritTab/sparkBoxParent", "a layout handed to a method by another file"},
        {"Partners.xml jobItem/partner*", "a name built of a prefix and a number"},
        {"Shipyard.xml shipSkillSprite/sailorBar", "a fallback over a loop of fields"},
        {"Exchange.xml popularsTab/bgimg", "a stand-in of build"},
        {"MainHarbor.xml worldMap", "a template helper's layout, its entry a parameter"},
        {"Fight.xml defFlag", "a helper's layout for a ternary's names"},
        {"MainUI.xml requestMovie", "a key handed to a helper"},
        {"MainCity.xml waves", "a raw element of a helper's"},
        {"MainCity.xml buildingInfo/*", "a raw element handed to a constructor by another file"},
        {"Component.xml page1/prevBtn/view", "a style given to a constructor by another file"},
        {"Component.xml singlePanel2/topTitle/view", "a style named by a subclass"},
    };
    for (const auto& [part, how] : followed) EXPECT_TRUE(checker.seen().count(part)) << part << ": " << how;
    std::vector<Finding> unexpected;
    std::set<std::string> allowedSeen;
    for (const auto& f : checker.findings()) {
        const auto allowed = std::find_if(kAllowedAbsent.begin(), kAllowedAbsent.end(), [&](const Allowed& a) { return a.part == f.part; });
        if (allowed == kAllowedAbsent.end()) unexpected.push_back(f);
        else allowedSeen.insert(f.part);
    }
    EXPECT_TRUE(unexpected.empty()) << unexpected.size() << " parts:" << describe(unexpected);
    for (const auto& a : kAllowedAbsent) EXPECT_TRUE(allowedSeen.count(a.part)) << a.part << " is there now: drop it from the list";
}

// ---- the scanner on fixtures ------------------------------------------------------------------

// A fixture: a source (its .cpp and header), the layout document "Doc.xml" (slot UIC_DOC), the
// styles and the symbols the catalogues define; each form reads one `view`, which the layout or
// the style gives. With it the scan finds nothing and has seen part; without it (every `view`
// taken out) its finding names part.
struct ScanCase {
    const char* form;
    const char* header;
    const char* source;
    const char* layout;
    const char* styles;
    const char* part;
};

const ScanCase kScanCases[] = {
    {"an entry's view made by the layout", "",
     R"(V::V() { const auto layout = ui::Layout::of(Constants::UIC_DOC(), u"panel"); layout.view(u"icon", *this); })",
     R"(<doc><panel><icon view="art.Icon"/></panel></doc>)", "", "Doc.xml panel/icon"},
    {"an entry's view into a field", "",
     R"(V::V() { const auto layout = ui::Layout::of(Constants::UIC_DOC(), u"panel"); layout.viewInto(_icon, u"icon", *this); })",
     R"(<doc><panel><icon view="art.Icon"/></panel></doc>)", "", "Doc.xml panel/icon"},
    {"an entry's key", "",
     R"(V::V() { const auto layout = ui::Layout::of(Constants::UIC_DOC(), u"panel");
         make(layout.entry(u"icon").key(u"view")); })",
     R"(<doc><panel><icon><view>art.Icon</view></icon></panel></doc>)", "", "Doc.xml panel/icon"},
    {"the key of a layout held in a local", "",
     R"(V::V() { const auto bar = ui::Layout::of(common::Constants::UIC_DOC(), u"bar"); make(bar.key(u"view")); })",
     R"(<doc><bar view="art.Bar"/></doc>)", "", "Doc.xml bar"},
    {"the key of a helper's layout for a ternary's names", "",
     R"(namespace { ui::Layout part(const char16_t* name) { return ui::Layout::of(Constants::UIC_DOC(), name); } }
        V::V(bool left) { const auto flag = part(left ? u"leftFlag" : u"rightFlag"); make(flag.key(u"view")); })",
     R"(<doc><leftFlag view="art.Flag"/><rightFlag view="art.Flag"/></doc>)", "", "Doc.xml rightFlag"},
    {"the key of a template helper's layout, its entry a parameter", "",
     R"(namespace { template <class T> rt::Ref<T> viewOf(const char16_t* entry) {
            return make<T>(ui::Layout::of(common::Constants::UIC_DOC(), entry).key(u"view")); } }
        rt::Ref<rt::Sprite> map() { return viewOf<rt::Sprite>(u"worldMap"); })",
     R"(<doc><worldMap view="art.Map"/></doc>)", "", "Doc.xml worldMap"},
    {"the key of a member layout given a parameter's entry", "",
     R"(V::V(const rt::String& skin) : _config(ui::Layout(Constants::UIC_DOC())) { make(_config.entry(skin).key(u"view")); }
        void W::w() { add(rt::make<V>(u"arrow")); })",
     R"(<doc><arrow view="art.Arrow"/></doc>)", "", "Doc.xml arrow"},
    {"the key of a layout handed to a helper", "",
     R"(namespace { rt::String text(const char16_t* name) { return ui::Layout::of(Constants::UIC_DOC(), u"movie").key(name); } }
        V::V() { make(text(u"view")); show(text(u"caption")); })",
     R"(<doc><movie view="art.Movie" caption="1"/></doc>)", "", "Doc.xml movie"},
    {"the keys of entries named by a prefix and a number", "",
     R"(V::V() { const auto layout = ui::Layout::of(Constants::UIC_DOC(), u"pay");
         for (int i = 1; i <= 2; ++i) { const auto entry = layout.entry(u"cash" + num(i)); make(entry.key(u"view")); } })",
     R"(<doc><pay><cash1 view="art.Cash"/><cash2 view="art.Cash"/></pay></doc>)", "", "Doc.xml pay/cash*"},
    {"a raw element's attribute from a helper", "",
     R"(namespace { rt::Ref<rt::XML> element(const char16_t* name) {
            const auto& doc = Constants::UIC_DOC();
            auto list = doc ? doc->elements(name) : nullptr;
            return list && !list->empty() ? list->at(0) : nullptr; }
        rt::Ref<rt::MovieClip> part(const char16_t* name) {
            const auto node = element(name);
            return node ? make(node->attribute(u"view")) : nullptr; } }
        void V::init() { _waves = part(u"waves"); })",
     R"(<doc><waves view="art.Waves"/><sky/></doc>)", "", "Doc.xml waves"},
    {"the raw elements handed to a constructor by another file",
     R"(class Item { public: explicit Item(const rt::Ref<rt::XML>& node); };)",
     R"(Item::Item(const rt::Ref<rt::XML>& node) { make(node->attribute(u"view")); }
        void Info::fill() { const auto list = Constants::UIC_DOC()->elements(u"buildings"); _items = list->at(0)->elements();
          for (std::size_t i = 0; i < _items->length(); ++i) add(rt::make<Item>(_items->at(i))); })",
     R"(<doc><buildings><building view="art.Dock"/><building view="art.Inn"/></buildings></doc>)", "", "Doc.xml buildings/*"},
    {"a style's member by the window parts' key", "",
     R"(V::V() { const rt::Value style = common::style(u"panel");
         _back = skin(WindowParts::key(WindowParts::key(style, u"backimg"), u"view")); })",
     "<doc/>", R"(<components><component id="panel" style='{"backimg": {"view": "art.Back"}}'/></components>)",
     "Component.xml panel/backimg/view"},
    {"a style's member got from a style given a constructor's parameter", "",
     R"(namespace { rt::Ref<rt::SimpleButton> button(const rt::Ref<rt::DynObject>& style, const char16_t* key) {
            auto entry = style ? style->get(key).as<rt::DynObject>() : nullptr;
            return make(entry ? entry->get(u"view") : rt::Value(rt::undefined)); } }
        Pager::Pager(const rt::String& styleName) {
            auto style = common::CommonNew::config()->getStyle(styleName).as<rt::DynObject>();
            _prev = button(style, u"prevBtn"); }
        void Tab::build() { add(rt::make<ui::Pager>(u"pager")); })",
     "<doc/>", R"(<components><component id="pager" style='{"prevBtn": {"view": "art.Prev"}}'/></components>)",
     "Component.xml pager/prevBtn/view"},
    {"a fallback built from its element", "",
     R"(V::V() { const auto layout = ui::Layout::of(Constants::UIC_DOC(), u"board"); layout.build(*this, *this);
         if (ui::Layout::missing(bgimg)) bgimg = rt::make<rt::Sprite>(); }
        RT_DEFINE_CLASS(V, "V") { c.var(u"bgimg", &V::bgimg); })",
     R"(<doc><board><displayObject name="bgimg" view="art.Board"/></board></doc>)", "", "Doc.xml board/bgimg"},
    {"a field build leaves to a stand-in", R"(class V { rt::Ref<rt::DisplayObject> bgline; };)",
     R"(RT_DEFINE_CLASS(V, "V") { c.var(u"bgline", &V::bgline); }
        V::V() { ui::Layout::of(Constants::UIC_DOC(), u"tab").build(*this, *this); })",
     R"(<doc><tab><displayObject name="bgline" view="art.Line"/></tab></doc>)", "", "Doc.xml tab/bgline"},
};

// The text without its views: every view="..." attribute, <view>...</view> element and "view"
// member.
std::string withoutViews(const std::string& text) {
    static const std::regex views(R"re(\s+view="[^"]*"|<view>[^<]*</view>|"view"\s*:\s*"[^"]*"\s*,?\s*)re");
    return std::regex_replace(text, views, "");
}

Corpus fixture(const ScanCase& c, const std::set<std::string>& symbols) {
    Corpus corpus;
    corpus.sources.push_back(sourceOf("src/game/module/V.cpp", c.header, c.source));
    corpus.slots = {{"UIC_DOC", "Doc"}};
    const std::string layout = c.layout;
    corpus.layoutText = [layout](const std::string& document) { return document == "Doc" ? layout : std::string(); };
    corpus.components = c.styles;
    corpus.defined = [symbols](const std::string& name) { return symbols.count(name) > 0; };
    return corpus;
}

const std::set<std::string> kFixtureSymbols = {"art.Icon", "art.Bar",  "art.Flag",  "art.Map",  "art.Arrow", "art.Movie",
                                               "art.Cash", "art.Waves", "art.Dock", "art.Inn",  "art.Back",  "art.Prev",
                                               "art.Board", "art.Line"};

class ScannerTest : public ::testing::TestWithParam<ScanCase> {};

TEST_P(ScannerTest, FindsTheViewItReadsAndNamesItsPartWhenItIsGone) {
    const ScanCase& c = GetParam();
    {
        const Corpus corpus = fixture(c, kFixtureSymbols);
        Checker checker(corpus);
        checker.run();
        EXPECT_TRUE(checker.findings().empty()) << describe(checker.findings());
        EXPECT_TRUE(checker.seen().count(c.part)) << "not seen: " << c.part;
    }
    ScanCase without = c;
    const std::string layout = withoutViews(c.layout), styles = withoutViews(c.styles);
    without.layout = layout.c_str();
    without.styles = styles.c_str();
    const Corpus corpus = fixture(without, kFixtureSymbols);
    Checker checker(corpus);
    checker.run();
    const auto& found = checker.findings();
    EXPECT_TRUE(std::any_of(found.begin(), found.end(), [&](const Finding& f) { return f.part.find(c.part) != std::string::npos; }))
        << "without its view: " << describe(found);
    // And a view naming a symbol no catalogue defines.
    const Corpus unknown = fixture(c, {});
    Checker art(unknown);
    art.run();
    EXPECT_TRUE(std::any_of(art.findings().begin(), art.findings().end(), [&](const Finding& f) {
        return f.part.find(c.part) != std::string::npos && f.what.find("no catalogue defines") != std::string::npos;
    })) << describe(art.findings());
}

INSTANTIATE_TEST_SUITE_P(Forms, ScannerTest, ::testing::ValuesIn(kScanCases), [](const ::testing::TestParamInfo<ScanCase>& info) {
    std::string name;
    for (const char* p = info.param.form; *p; ++p)
        if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
    return name;
});

// What the scan fails on besides a missing view.
TEST(ScannerEdgesTest, FailsOnAStandInOfAMissingElementAndAReadItCannotFollow) {
    struct Edge {
        const char* what;
        const char* header;
        const char* source;
        const char* layout;
        const char* part;     // the finding's part
        const char* finding;  // a word of its text
    };
    const Edge edges[] = {
        {"a stand-in whose whole element is missing", R"(class V { rt::Ref<rt::DisplayObject> bgline; };)",
         R"(RT_DEFINE_CLASS(V, "V") { c.var(u"bgline", &V::bgline); }
            V::V() { ui::Layout::of(Constants::UIC_DOC(), u"tab").build(*this, *this); })",
         "<doc/>", "Doc.xml tab/bgline", "stand-in"},
        {"a view read in a form the scan does not know", "", R"(V::V() { make(lookUp(table, {u"view"})); })", "<doc/>", "?",
         "cannot tell"},
        {"a layout the scan cannot follow", "", R"(V::V() { make(layoutFrom(server).key(u"view")); })", "<doc/>", "?",
         "cannot tell"},
    };
    for (const Edge& e : edges) {
        SCOPED_TRACE(e.what);
        const ScanCase c{e.what, e.header, e.source, e.layout, "", e.part};
        const Corpus corpus = fixture(c, kFixtureSymbols);
        Checker checker(corpus);
        checker.run();
        const auto& found = checker.findings();
        EXPECT_TRUE(std::any_of(found.begin(), found.end(), [&](const Finding& f) {
            return f.part == e.part && f.what.find(e.finding) != std::string::npos;
        })) << describe(found);
    }
}

// A symbol of a per-language library counts where every language's copy defines it.
TEST(ScannerEdgesTest, APerLanguageSymbolCountsOnlyWhereEveryLanguageDefinesIt) {
    auto of = [](std::set<std::string> names) {
        return [names](const std::string& n) { return names.count(n) > 0; };
    };
    const std::vector<Catalogue> catalogues = {
        {"assets/swf/UI.swf", of({"skin.Shared"})},
        {"assets/language/en/swf/MainUI1.swf", of({"font.Both", "font.EnOnly"})},
        {"assets/language/zh_cn/swf/MainUI1.swf", of({"font.Both"})},
        {"assets/language/zh_cn/swf/Other.swf", of({"font.EnOnly"})},
    };
    const std::vector<std::string> languages = {"en", "zh_cn"};
    const std::pair<const char*, bool> rows[] = {
        {"skin.Shared", true}, {"font.Both", true}, {"font.EnOnly", false}, {"font.None", false}};
    for (const auto& [name, counts] : rows) EXPECT_EQ(definedBy(catalogues, languages, name), counts) << name;
}

}  // namespace
