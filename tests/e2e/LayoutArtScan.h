#pragma once
// The scanner of LayoutArtContentTest: it reads the client's sources (comments left out) for every
// part a view takes from a layout or a style for its art, follows each site's layout and entry
// name through the file (and a parameter through the other sources that name its class), and
// reports each part that is not there or names a symbol no catalogue defines (Checker). The
// corpus it reads is the repository's (the content test) or a fixture's (LayoutArtScannerTest);
// the forms it follows are listed at the top of LayoutArtContentTest.cpp.
//
//   layoutart::Corpus corpus;          // sources (sourceOf), slots, layoutText, components, defined
//   layoutart::Checker checker(corpus);
//   checker.run();
//   checker.findings();                // what is wrong, part by part; seen(): every part checked
//
// The reading helpers and the scan's own records are declared here too, for the scan's two
// sources (LayoutArtScan.cpp: the sources and expressions; LayoutArtCheck.cpp: the checks).
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <filesystem>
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

namespace layoutart {

namespace fs = std::filesystem;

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

// The last call of one of ops on a chain ("base.op(args)" or "base->op(args)" ending e).
struct Step {
    std::string base, op;
    std::vector<std::string> args;
};

struct Name {
    std::string text;
    bool prefix = false;  // u"partner" + n: every entry so named
    bool operator<(const Name& o) const { return std::tie(text, prefix) < std::tie(o.text, o.prefix); }
};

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


// The function or lambda enclosing pos that declares a parameter v: its name and the parameter's
// index, the position of its signature, and its default (from any declaration of the function).
struct ParamSite {
    std::string function;
    std::size_t index = 0, required = 0, count = 0, at = 0;
    std::string fallback;  // the default value ("" none)
};

// The function signatures (and lambdas) of a text, and its declarations, in order: read once per text.
struct Signature {
    std::string function;
    std::vector<std::string> params;
    std::size_t at = 0;
};

struct Signatures {
    std::vector<Signature> definitions, declarations;
};

// A function's definition in t: its parameters and its body (from "{").
struct Definition {
    std::vector<std::string> params;
    std::size_t body = 0;
};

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

// ---- reading sources and expressions (LayoutArtScan.cpp) --------------------------------------

std::string withoutComments(const std::string& t);
std::string readFile(const fs::path& p);
Source sourceOf(const std::string& rel, const std::string& header, const std::string& body);
bool word(char c);
std::string trim(const std::string& s);
std::size_t skipString(const std::string& t, std::size_t i);
std::size_t exprEnd(const std::string& t, std::size_t i);
std::pair<std::vector<std::string>, std::size_t> readArgs(const std::string& t, std::size_t i);
std::string readExpr(const std::string& t, std::size_t i);
std::string readBraces(const std::string& t, std::size_t i);
std::size_t backOver(const std::string& t, std::size_t i, char open, char close);
std::string receiverBefore(const std::string& t, std::size_t dot);
bool startsWith(const std::string& s, const std::string& p);
bool endsWith(const std::string& s, const std::string& p);
std::optional<std::pair<std::string, std::string>> branches(const std::string& e);
bool nothing(const std::string& e);
std::optional<Step> lastStep(const std::string& e, const std::set<std::string>& ops);
std::string join(const std::string& path, const std::string& name);
std::string stepOf(const Name& n);
std::map<std::string, std::string> slotsOf(const std::string& config);
std::vector<std::string> paramsOf(const std::string& list);
const Signatures& signaturesOf(const std::string& t);
bool declares(const std::string& param, const std::string& v);
std::optional<ParamSite> paramSite(const std::string& t, const std::string& v, std::size_t pos);
std::vector<std::pair<std::string, std::size_t>> callArgs(const std::string& t, const ParamSite& site);
std::vector<Definition> definitionsOf(const std::string& t, const std::string& function);
const Source& asWritten(const Source& file);
std::string replaceWord(const std::string& text, const std::string& name, const std::string& value);
Source substituted(const Source& file, const Definition& d, const std::vector<std::string>& args, std::size_t at);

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

// ---- the catalogues and the findings (LayoutArtCheck.cpp) -------------------------------------

// A loaded catalogue: its file below content/ and whether it defines a symbol.
struct Catalogue {
    std::string file;
    std::function<bool(const std::string&)> defines;
};

// Whether a catalogue defines name: a shared library, or each bundled language's copy of a
// per-language library (assets/language/<language>/...).
bool definedBy(const std::vector<Catalogue>& catalogues, const std::vector<std::string>& languages, const std::string& name);

struct Finding {
    std::string part, what, where;
};

// The findings, one a line.
std::string describe(const std::vector<Finding>& findings);

// The scan of a corpus: every part its sources take for their art, and what is wrong with each.
class Checker {
public:
    explicit Checker(const Corpus& corpus);
    ~Checker();
    Checker(const Checker&) = delete;
    Checker& operator=(const Checker&) = delete;

    void run();
    const std::vector<Finding>& findings() const;
    const std::set<std::string>& seen() const;

private:
    class Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace layoutart
