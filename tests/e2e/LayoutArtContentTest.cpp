// Every part the client's code takes from a bundled layout for its art is there, naming a symbol a
// bundled catalogue defines; else the view shows an unseen stand-in where its art should be.
//
// The test reads the sources (src/, comments left out) for the ways a view takes such a part:
//   layout.view(u"entry", ...)            an instance of the class the entry's `view` names
//   layout.viewInto(field, u"entry", ...) the same into a field
//   layout.entry(u"entry").key(u"view")   the class name itself, made by the view
//   Layout::missing(field)                a part `build` stores in a field of the class table
//                                          (from a child element whose `name` is the field's)
//   and `build` itself: a display-object field of the class table that no element fills and no
//   code makes is the layout's invisible stand-in.
// A site's layout (`Layout::of(Constants::UIC_X(), u"path")`, `.entry(...)` on it, a variable, a
// member, a helper returning one, a parameter given at its calls) and its entry name (a literal,
// the literals of a ternary, a braced list walked by a loop, a table, a helper's returns, a
// parameter) are followed through the file, a parameter of a function also through the other
// sources that name its class. A site the scan cannot follow fails too: write it so it can, or
// teach the scan.
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cctype>
#include <cstddef>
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
#include <tuple>
#include <utility>
#include <vector>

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
    {"Exchange.xml popularsTab/bgimg", "a background of the purchase view: no asset library names its art"},
    {"Exchange.xml popularsTab/bgline", "a background of the purchase view: no asset library names its art"},
    {"Fleet.xml captainTab/captainItem/exclamation", "a captain row's mark: no asset library of the fleet window names its art"},
    {"Fleet.xml captainTab/captainItem/ask", "a captain row's mark: no asset library of the fleet window names its art"},
    {"Fleet.xml captainTab/captainItem/postIcon", "a captain row's mark: no asset library of the fleet window names its art"},
    {"GameUI.xml cdList/skills/skillIcon", "the skill cool-down row's icon: no asset library names its art"},
    {"GameUI.xml chatNew/channel/channelText", "the channel tab's caption is a text the tab makes itself"},
    {"GameUI.xml cdList/invest/coinsIcon | Governor.xml investTab/coinsIcon",
     "the investment tab's coin mark: no asset library of the governor window names its art"},
    {"Information.xml PublicMailUI/ReportInfo/rewardBG | Information.xml PublicMailUI/ReportInfo/config/rewardBG",
     "the report's reward block background: no asset library names its art"},
    {"Information.xml PublicMailUI/ReportInfo/titleBG | Information.xml PublicMailUI/ReportInfo/config/titleBG",
     "the report's reward title background: no asset library names its art"},
    {"Inn.xml starPartnerItem/exclamation", "a partner row's mark: no asset library of the inn names its art"},
    {"Navigate.xml guild/guildInfo/bgimg",
     "the guild board's picture: no asset library names its art; the board draws its clear tap area"},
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
    int line(std::size_t pos) const {
        const auto from = pos < fileStart ? 0 : fileStart;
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

const std::vector<Source>& sources() {
    static const std::vector<Source> all = [] {
        std::vector<fs::path> files;
        for (const auto& e : fs::recursive_directory_iterator(testsupport::sourceDir() / "src"))
            if (e.is_regular_file() && e.path().extension() == ".cpp") files.push_back(e.path());
        std::sort(files.begin(), files.end());
        std::vector<Source> out;
        for (const auto& file : files) {
            Source s;
            s.rel = fs::relative(file, testsupport::sourceDir()).generic_string();
            auto header = file;
            header.replace_extension(".h");
            if (fs::is_regular_file(header)) s.text = withoutComments(readFile(header)) + "\n";
            s.fileStart = s.text.size();
            s.text += withoutComments(readFile(file));
            out.push_back(std::move(s));
        }
        return out;
    }();
    return all;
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

// The receiver chain before the "." at dot: "config", "layout()", "Layout::of(...).entry(u\"a\")".
std::string receiverBefore(const std::string& t, std::size_t dot) {
    std::size_t i = dot;
    while (true) {
        while (i > 0 && std::isspace(static_cast<unsigned char>(t[i - 1]))) --i;
        if (i > 0 && t[i - 1] == ')') {  // a call: back over its arguments
            int depth = 0;
            std::size_t j = i;
            while (j > 0) {
                --j;
                if (t[j] == ')') ++depth;
                if (t[j] == '(' && --depth == 0) break;
            }
            i = j;
        }
        while (i > 0 && (word(t[i - 1]) || t[i - 1] == ':')) --i;
        std::size_t k = i;
        while (k > 0 && std::isspace(static_cast<unsigned char>(t[k - 1]))) --k;
        if (k > 0 && t[k - 1] == '.' && !(k > 1 && t[k - 2] == '.')) {
            i = k - 1;
            continue;
        }
        break;
    }
    return trim(t.substr(i, dot - i));
}

bool startsWith(const std::string& s, const std::string& p) { return s.compare(0, p.size(), p) == 0; }

// ---- names ------------------------------------------------------------------------------------

struct Name {
    std::string text;
    bool prefix = false;  // u"partner" + n: every entry so named
    bool operator<(const Name& o) const { return std::tie(text, prefix) < std::tie(o.text, o.prefix); }
};

struct Scan;

// The function or lambda enclosing pos that declares a parameter v: its name and the parameter's
// index, the position of its signature.
struct ParamSite {
    std::string function;
    std::size_t index = 0, required = 0, count = 0, at = 0;
};

std::optional<ParamSite> paramSite(const std::string& t, const std::string& v, std::size_t pos) {
    static const std::regex signature(R"re((\w+)\s*(?:<[^<>;{}]*>)?\s*\(([^(){};]*)\)\s*(?:const\s*)?(?:override\s*)?(?:->[^{;]*)?(?::[^{;]*)?\{)re");
    static const std::regex lambda(R"re((\w+)\s*=\s*\[[^\]]*\]\s*\(([^(){};]*)\)\s*(?:->[^{;]*)?\{)re");
    std::optional<ParamSite> best;
    const std::regex param("(?:^|[\\s&*])" + v + R"re(\s*(?:=.*)?$)re");
    const std::string before = t.substr(0, pos);
    for (const std::regex* rx : {&signature, &lambda})
        for (std::sregex_iterator m(before.begin(), before.end(), *rx), end; m != end; ++m) {
            std::vector<std::string> params;
            std::stringstream list((*m)[2].str());
            for (std::string p; std::getline(list, p, ',');) params.push_back(trim(p));
            std::size_t required = 0;
            for (const auto& p : params) required += p.find('=') == std::string::npos ? 1 : 0;
            for (std::size_t k = 0; k < params.size(); ++k)
                if (params[k] != v && std::regex_search(params[k], param) &&
                    (!best || static_cast<std::size_t>(m->position()) > best->at))
                    best = ParamSite{(*m)[1].str(), k, required, params.size(), static_cast<std::size_t>(m->position())};
        }
    return best;
}

// The arguments at index k of the calls of function (a plain call or rt::make<function>), each
// with its position; a declaration's own list is left out.
std::vector<std::pair<std::string, std::size_t>> callArgs(const std::string& t, const ParamSite& site) {
    std::vector<std::pair<std::string, std::size_t>> out;
    const std::regex call("(?:(?:^|[^\\w.:>])" + site.function + R"re(\s*(?:<[^<>;]*>)?|make<(?:\w+::)*)re" + site.function + ">)\\(");
    static const std::regex declared(R"re((?:const\s+)?[\w:<>]+(?:\s*[&*]\s*|\s+)\w+(?:\s*=[\s\S]*)?)re");
    for (std::sregex_iterator m(t.begin(), t.end(), call), end; m != end; ++m) {
        const std::size_t open = static_cast<std::size_t>(m->position() + m->length());
        const auto [args, close] = readArgs(t, open);
        if (std::any_of(args.begin(), args.end(), [](const std::string& a) { return std::regex_match(a, declared); }))
            continue;
        if (args.size() < site.required || args.size() > site.count || site.index >= args.size()) continue;
        out.emplace_back(args[site.index], open);
    }
    return out;
}

struct Scan {
    const Source& file;
    int depth = 0;

    // The nearest definition of v before pos ("v = ...", "v{...}"), within the same function.
    std::optional<std::pair<std::string, std::size_t>> local(const std::string& v, std::size_t pos,
                                                             std::size_t after) const {
        const std::regex def("(?:^|[^\\w.])" + v + R"re(\s*(=(?!=)|\{))re");
        std::optional<std::pair<std::string, std::size_t>> out;
        const std::string& t = file.text;
        for (std::sregex_iterator m(t.begin() + static_cast<std::ptrdiff_t>(after), t.begin() + static_cast<std::ptrdiff_t>(pos), def), end;
             m != end; ++m) {
            const std::size_t at = after + static_cast<std::size_t>(m->position() + m->length());
            const std::string e = (*m)[1].str() == "{" ? readBraces(t, at - 1) : readExpr(t, at);
            out = std::pair{e, at};
        }
        return out;
    }

    std::vector<Name> namesOf(const std::string& expr, std::size_t pos) {
        if (++depth > 8) return {};
        struct Leave {
            int& d;
            ~Leave() { --d; }
        } leave{depth};
        std::vector<Name> out;
        static const std::regex literal(R"re(u"([^"]*)"(\s*\+)?)re");
        for (std::sregex_iterator m(expr.begin(), expr.end(), literal), end; m != end; ++m) {
            const std::string s = (*m)[1].str();
            if (!s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
                continue;  // a text id beside the names
            out.push_back({s, (*m)[2].matched});
        }
        if (!out.empty() || expr.find("u\"") != std::string::npos) return out;
        const std::string& t = file.text;
        static const std::regex ident(R"re((?:rt::String\()?\s*\*?([A-Za-z_]\w*)(?:\.(\w+))?\s*\)?)re");
        static const std::regex callOf(R"re(([A-Za-z_]\w*)\s*\(([\s\S]*)\))re");
        std::smatch m;
        if (std::regex_match(expr, m, ident)) {
            const std::string v = m[1].str();
            const auto param = paramSite(t, v, pos);
            const std::size_t scope = param ? param->at : (pos > 4000 ? pos - 4000 : 0);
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
            if (auto def = local(v, pos, scope)) return namesOf(def->first, def->second);
            if (param) {
                for (const auto& [arg, at] : callArgs(t, *param)) {
                    const auto more = namesOf(arg, at);
                    out.insert(out.end(), more.begin(), more.end());
                }
                if (out.empty()) out = namesFromOtherFiles(*param);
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

    std::vector<Name> namesFromOtherFiles(const ParamSite& site) const;
};

// A method's parameter given by other sources: those that name the method's class.
std::vector<Name> Scan::namesFromOtherFiles(const ParamSite& site) const {
    std::vector<Name> out;
    const auto cls = file.rel.substr(file.rel.rfind('/') + 1, file.rel.size() - file.rel.rfind('/') - 5);
    for (const Source& other : sources()) {
        if (&other == &file || other.text.find(cls) == std::string::npos) continue;
        Scan scan{other, depth};
        for (const auto& [arg, at] : callArgs(other.text, site)) {
            const auto more = scan.namesOf(arg, at);
            out.insert(out.end(), more.begin(), more.end());
        }
    }
    return out;
}

// ---- layouts ----------------------------------------------------------------------------------

// A layout element: its document ("Information") and path of names ("" the root); unknown when
// the scan could not follow the path.
struct Element {
    std::string document, path;
    bool known = true;
    bool operator<(const Element& o) const { return std::tie(document, path, known) < std::tie(o.document, o.path, o.known); }
};

// UIC_INFORMATION -> Information, as the configuration loads them.
const std::map<std::string, std::string>& documentsBySlot() {
    static const std::map<std::string, std::string> slots = [] {
        std::map<std::string, std::string> out;
        const std::string config = readFile(testsupport::sourceDir() / "src/game/common/Config.cpp");
        static const std::regex row(R"re(\{u"(\w+)",\s*&Constants::(UIC_\w+)\})re");
        for (std::sregex_iterator m(config.begin(), config.end(), row), end; m != end; ++m) out[(*m)[2].str()] = (*m)[1].str();
        return out;
    }();
    return slots;
}

std::string join(const std::string& path, const std::string& name) { return path.empty() ? name : path + "/" + name; }

struct LayoutScan : Scan {
    // "base.entry(args)" as base and args, when e ends with such a step.
    static std::optional<std::pair<std::string, std::string>> lastEntry(const std::string& e) {
        static const std::regex step(R"re(\.\s*entry\s*\()re");
        std::optional<std::pair<std::string, std::string>> out;
        for (std::sregex_iterator m(e.begin(), e.end(), step), end; m != end; ++m) {
            const auto open = static_cast<std::size_t>(m->position() + m->length());
            const auto [args, close] = readArgs(e, open);
            if (close + 1 == e.size() && args.size() == 1) out = std::pair{trim(e.substr(0, static_cast<std::size_t>(m->position()))), args[0]};
        }
        return out;
    }

    // The document a layout expression's first argument gives: Constants::UIC_X(), or a variable
    // set to one.
    std::optional<std::string> documentOf(const std::string& arg, std::size_t pos) const {
        static const std::regex slot(R"re((?:common::)?Constants::(UIC_\w+)\(\))re");
        std::smatch m;
        if (std::regex_match(arg, m, slot)) return documentsBySlot().at(m[1].str());
        if (std::regex_match(arg, std::regex(R"re(\w+)re")))
            if (auto def = local(arg, pos, pos > 4000 ? pos - 4000 : 0); def && std::regex_match(def->first, m, slot))
                return documentsBySlot().at(m[1].str());
        return std::nullopt;
    }

    // A method's layout parameter given by other sources: those that name the method's class.
    std::set<Element> fromOtherFiles(const ParamSite& site) const {
        std::set<Element> out;
        const auto cls = file.rel.substr(file.rel.rfind('/') + 1, file.rel.size() - file.rel.rfind('/') - 5);
        for (const Source& other : sources()) {
            if (&other == &file || other.text.find(cls) == std::string::npos) continue;
            LayoutScan scan{{other, depth}};
            for (const auto& [arg, at] : callArgs(other.text, site)) {
                const auto more = scan.resolve(arg, at);
                out.insert(more.begin(), more.end());
            }
        }
        return out;
    }

    std::set<Element> resolve(std::string e, std::size_t pos) {
        if (++depth > 8) return {};
        struct Leave {
            int& d;
            ~Leave() { --d; }
        } leave{depth};
        e = trim(e);
        if (e.size() > 6 && e.compare(e.size() - 6, 6, ".xml()") == 0) e = trim(e.substr(0, e.size() - 6));
        std::smatch m;
        static const std::regex of(R"re((?:ui::)?Layout::of\()re");
        static const std::regex root(R"re((?:ui::)?Layout\s*\(\s*(?:common::)?Constants::(UIC_\w+)\(\)\s*\))re");
        static const std::regex wrapped(R"re((?:ui::)?Layout\s*\(\s*([\w.()]+)\s*\))re");
        static const std::regex variable(R"re(\w+)re");
        static const std::regex helper(R"re((\w+)\s*\(([\s\S]*)\))re");
        std::set<Element> out;
        // The last step of a chain: base.entry(name).
        if (const auto step = lastEntry(e)) {
            const auto base = resolve(step->first, pos);
            const auto names = namesOf(step->second, pos);
            for (const auto& b : base) {
                if (names.empty()) out.insert({b.document, "", false});
                for (const auto& n : names) out.insert({b.document, join(b.path, n.text), b.known});
            }
            return out;
        }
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
                const auto names = namesOf(trim(part), pos);
                if (names.empty()) known = false;
                std::vector<std::string> next;
                for (const auto& p : paths)
                    for (const auto& n : names) next.push_back(p + n.text);
                paths = next;
            }
            if (!known || paths.empty()) return {{*doc, "", false}};
            for (const auto& p : paths) out.insert({*doc, p});
            return out;
        }
        if (std::regex_match(e, m, root)) return {{documentsBySlot().at(m[1].str()), ""}};
        if (std::regex_match(e, m, wrapped)) return resolve(m[1].str(), pos);
        const std::string& t = file.text;
        if (std::regex_match(e, variable)) {
            // Its definitions anywhere in the file (a member is set in a constructor): "v = X",
            // "v(X)", "v{X}", "Layout v(X)".
            const std::regex def("(?:^|[^\\w.])" + e + R"re(\s*(=(?!=)|\(|\{))re");
            static const std::regex layoutLike(R"re((?:ui::)?Layout\b[\s\S]*|\w+\s*(?:\([\s\S]*|\.\s*entry\s*\([\s\S]*)?)re");
            static const std::regex declaration(R"re((?:const\s+)?[\w:<>]+[&*]?\s+\w[\s\S]*)re");
            for (std::sregex_iterator d(t.begin(), t.end(), def), end; d != end; ++d) {
                const std::size_t at = static_cast<std::size_t>(d->position() + d->length());
                std::string x = readExpr(t, at);
                if (x.empty()) continue;
                if ((*d)[1].str() != "=") {  // a declaration "Layout v(X)": only of a layout
                    const std::size_t from = static_cast<std::size_t>(d->position()) > 60 ? static_cast<std::size_t>(d->position()) - 60 : 0;
                    static const std::regex layoutType(R"re(Layout\s*$)re");
                    if (!std::regex_search(t.substr(from, static_cast<std::size_t>(d->position()) + 1 - from), layoutType)) continue;
                    x = "Layout(" + x + ")";
                } else if (!std::regex_match(x, layoutLike) || std::regex_match(x, declaration)) {
                    continue;
                }
                const auto more = resolve(x, at);
                out.insert(more.begin(), more.end());
            }
            if (out.empty())
                if (const auto param = paramSite(t, e, pos)) {
                    for (const auto& [arg, at] : callArgs(t, *param)) {
                        const auto more = resolve(arg, at);
                        out.insert(more.begin(), more.end());
                    }
                    if (out.empty()) out = fromOtherFiles(*param);
                }
            return out;
        }
        if (std::regex_match(e, m, helper)) {  // a helper returning a layout, its parameters given
            const std::string name = m[1].str();
            const auto callArgsOf = readArgs(e, e.find('(') + 1).first;
            static const std::regex signature(R"re((\w+)\s*\(([^(){};]*)\)\s*(?:const\s*)?\{\s*return\s+([^;]*);)re");
            for (std::sregex_iterator d(t.begin(), t.end(), signature), end; d != end; ++d) {
                if ((*d)[1].str() != name) continue;
                std::string body = (*d)[3].str();
                std::stringstream list((*d)[2].str());
                std::size_t k = 0;
                for (std::string p; std::getline(list, p, ','); ++k) {
                    static const std::regex last(R"re((\w+)\s*$)re");
                    std::smatch pm;
                    const std::string param = trim(p);
                    if (k < callArgsOf.size() && std::regex_search(param, pm, last))
                        body = std::regex_replace(body, std::regex("\\b" + pm[1].str() + "\\b"), callArgsOf[k]);
                }
                const auto more = resolve(body, pos);
                out.insert(more.begin(), more.end());
            }
        }
        return out;
    }
};

// ---- the bundled layouts and symbols ----------------------------------------------------------

class Layouts {
public:
    const pugi::xml_node* element(const Element& e) {
        auto& doc = _docs[e.document];
        if (!doc) {
            doc = std::make_unique<pugi::xml_document>();
            const auto file = testsupport::bundledContent() / "assets/xml/UIConfigs" / (e.document + ".xml");
            EXPECT_TRUE(doc->load_file(file.c_str())) << file;
        }
        pugi::xml_node node = doc->document_element();
        std::stringstream path(e.path);
        for (std::string step; node && std::getline(path, step, '/');) node = node.child(step.c_str());
        _found = node;
        return node ? &_found : nullptr;
    }

private:
    std::map<std::string, std::unique_ptr<pugi::xml_document>> _docs;
    pugi::xml_node _found;
};

// The key rule of layouts: the attribute, else the text of the first child element so named.
std::string keyOf(const pugi::xml_node& node, const char* key) {
    if (auto a = node.attribute(key)) return a.value();
    return node.child(key).text().get();
}

bool defined(const std::string& name) {
    const rt::ClassInfo* c = name.empty() ? nullptr : rt::getDefinitionByName(rt::String::fromUtf8(name));
    return c && c->constructible();
}

std::string partName(const Element& e, const std::string& name) { return e.document + ".xml " + join(e.path, name); }

// ---- the findings -----------------------------------------------------------------------------

struct Finding {
    std::string part, what, where;
};

std::string describe(const std::vector<Finding>& findings) {
    std::string out;
    for (const auto& f : findings) out += "\n  " + f.part + ": " + f.what + " (" + f.where + ")";
    return out;
}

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
std::set<Element> layoutsOf(const Source& file) {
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
        LayoutScan scan{{file}};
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

class LayoutArtContentTest : public SymbolFixture {
protected:
    void SetUp() override {
        SymbolFixture::SetUp();
        for (const auto& e : fs::recursive_directory_iterator(testsupport::bundledContent()))
            if (e.is_regular_file() && e.path().extension() == ".swf")
                defineFile(e.path(), fs::relative(e.path(), testsupport::bundledContent()).generic_string());
    }

    // The part of name under each element (every one must have it) and its art under key.
    void expectPart(const std::set<Element>& elements, const Name& name, const char* key, const std::string& where) {
        if (elements.empty()) {
            _findings.push_back({"?", "the scan cannot tell which layout this takes", where});
            return;
        }
        for (const Element& e : elements) {
            if (!e.known) {
                _findings.push_back({e.document + ".xml ?", "the scan cannot tell which element this takes", where});
                continue;
            }
            const pugi::xml_node* at = _layouts.element(e);
            std::vector<pugi::xml_node> nodes;
            if (at && name.prefix) {
                for (auto child : at->children())
                    if (startsWith(child.name(), name.text)) nodes.push_back(child);
            } else if (at) {
                pugi::xml_node node = *at;
                std::stringstream path(name.text);
                for (std::string step; node && std::getline(path, step, '/');) node = node.child(step.c_str());
                if (node) nodes.push_back(node);
            }
            const std::string part = partName(e, name.text + (name.prefix ? "*" : ""));
            _seen.insert(part);
            if (nodes.empty()) _findings.push_back({part, "no such part", where});
            for (const auto& node : nodes) {
                const std::string art = keyOf(node, key);
                if (art.empty()) _findings.push_back({part, std::string("names no art (no ") + key + ")", where});
                else if (!defined(art)) _findings.push_back({part, "names \"" + art + "\", which no catalogue defines", where});
            }
        }
    }

    void scanSite(const Source& file, std::size_t dot, const std::string& nameArg, const std::string& where) {
        LayoutScan scan{{file}};
        const auto elements = scan.resolve(receiverBefore(file.text, dot), dot);
        const auto names = scan.namesOf(nameArg, dot);
        if (names.empty()) _findings.push_back({"?", "the scan cannot read the entry's name \"" + nameArg + "\"", where});
        for (const auto& n : names) expectPart(elements, n, "view", where);
    }

    void scanViews(const Source& file) {
        const std::string& t = file.text;
        static const std::regex call(R"re(\.\s*(view|viewInto|entry)\s*\()re");
        for (std::sregex_iterator m(t.begin(), t.end(), call), end; m != end; ++m) {
            const std::size_t dot = static_cast<std::size_t>(m->position());
            const auto [args, close] = readArgs(t, dot + static_cast<std::size_t>(m->length()));
            const std::string kind = (*m)[1].str();
            if (kind == "view" && args.size() >= 2) scanSite(file, dot, args[0], file.where(dot));
            if (kind == "viewInto" && args.size() >= 3) scanSite(file, dot, args[1], file.where(dot));
            static const std::regex keyView(R"re(^\)\s*\.\s*key\s*\(\s*u"view"\s*\))re");
            if (kind == "entry" && args.size() == 1 && std::regex_search(t.substr(close, 40), keyView))
                scanSite(file, dot, args[0], file.where(dot));
        }
    }

    // A built part: the child of a layout element whose `name` is the field's display name (or
    // an entry of its name, placing a part the view makes). Left alone when the scan cannot
    // follow the view's layout: a fallback that is not taken from an element the scan knows.
    void expectBuilt(const std::set<Element>& layouts, const std::string& field, const std::string& where,
                     bool standIn) {
        std::vector<Element> known;
        for (const Element& e : layouts)
            if (e.known && _layouts.element(e)) known.push_back(e);
        if (known.empty() || known.size() < layouts.size()) return;
        for (const Element& e : known) _seen.insert(partName(e, field));
        for (const Element& e : known) {
            for (auto child : _layouts.element(e)->children()) {
                if (builtKind(child.name()) && field == child.attribute("name").value()) {
                    const char* key = artKey(child.name());
                    if (!key) return;
                    const std::string art = keyOf(child, key);
                    if (!defined(art))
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
                if (!layouts) layouts = layoutsOf(file);
                expectBuilt(*layouts, named->second, file.where(at), false);
            }
        }
    }

    // The display-object fields of the class table that the file's `build` calls leave to the
    // stand-ins: no code of the file sets them.
    void scanStandIns(const Source& file) {
        const std::string& t = file.text;
        std::set<Element> built;
        std::optional<std::size_t> first;
        static const std::regex build(R"re(\.\s*build\s*\()re");
        for (std::sregex_iterator m(t.begin(), t.end(), build), end; m != end; ++m) {
            const std::size_t dot = static_cast<std::size_t>(m->position());
            const auto args = readArgs(t, dot + static_cast<std::size_t>(m->length())).first;
            if (args.empty() || args[0] != "*this" || (args.size() > 1 && args[1] != "*this")) continue;
            LayoutScan scan{{file}};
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
            const std::regex set("(?:^|[^\\w.>])" + member + R"re(\s*=(?!=)|viewInto\(\s*)re" + member + R"re(\b|&\s*)re" + member + "\\b");
            if (std::regex_search(t.begin() + static_cast<std::ptrdiff_t>(file.fileStart), t.end(), set)) continue;
            expectBuilt(built, named->second, file.where(*first), true);
        }
    }

    Layouts _layouts;
    std::vector<Finding> _findings;
    std::set<std::string> _seen;  // every part checked
};

TEST_F(LayoutArtContentTest, EveryPartTakenForItsArtIsInTheBundledLayouts) {
    ASSERT_FALSE(sources().empty());
    for (const Source& file : sources()) {
        if (file.rel == "src/game/ui/Layout.cpp") continue;  // the reader itself
        scanViews(file);
        scanFallbacks(file);
        scanStandIns(file);
    }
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
    };
    for (const auto& [part, how] : followed) EXPECT_TRUE(_seen.count(part)) << part << ": " << how;
    std::vector<Finding> unexpected;
    std::set<std::string> allowedSeen;
    for (const auto& f : _findings) {
        const auto allowed = std::find_if(kAllowedAbsent.begin(), kAllowedAbsent.end(), [&](const Allowed& a) { return a.part == f.part; });
        if (allowed == kAllowedAbsent.end()) unexpected.push_back(f);
        else allowedSeen.insert(f.part);
    }
    EXPECT_TRUE(unexpected.empty()) << unexpected.size() << " parts:" << describe(unexpected);
    for (const auto& a : kAllowedAbsent) EXPECT_TRUE(allowedSeen.count(a.part)) << a.part << " is there now: drop it from the list";
}

}  // namespace
