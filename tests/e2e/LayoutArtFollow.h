/*
 * Traces an expression found in a source's text back to the things it can stand for, by regular
 * expressions and small readers rather than by a parser. Scan turns an expression into entry
 * names, LayoutScan adds elements of layout documents on top of it, and StyleScan adds styles and
 * JSON objects. Each layer first tries the shapes an expression may have, then looks up a variable
 * through its nearest definition, its definitions elsewhere in the file, and the arguments of its
 * calls. Crossing into another source means a new scan over that source with the current depth
 * handed on. An empty result means the expression could not be followed or names nothing.
 */
#pragma once
// The scanner's following of a site (LayoutArtScan.h): a layout expression to the elements it
// names (LayoutScan), a style expression to the style members it reads (StyleScan), through
// locals, members, helpers, parameters and the other sources that call them.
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

#include "e2e/LayoutArtScan.h"

namespace layoutart {

// Holds references, so the corpus and the source must outlive the scan; that matters where the
// source is a temporary body made by substituted().
struct Scan {
    const Corpus& corpus;
    const Source& file;
    // Handed to each scan made for another source or body, so nesting goes on counting across them
    // instead of starting again at zero.
    int depth = 0;

    // The nearest definition of v before pos ("v = ...", "v{...}"), after the position after.
    std::optional<std::pair<std::string, std::size_t>> local(const std::string& v, std::size_t pos,
                                                             std::size_t after) const {
        // The character before v may be neither a word character nor a dot, so "other.v = x" and
        // "myv = x" are no definitions of v, and "(?!=)" keeps "v == x" out. v goes into the
        // pattern unescaped and so has to be a plain identifier.
        const std::regex def("(?:^|[^\\w.])" + v + R"re(\s*(=(?!=)|\{))re");
        std::optional<std::pair<std::string, std::size_t>> out;
        const std::string& t = file.text;
        pos = std::min(pos, t.size());
        // Runs through the whole stretch and overwrites out each time, which leaves the last
        // definition before pos: the nearest one.
        for (std::sregex_iterator m(t.begin() + static_cast<std::ptrdiff_t>(after), t.begin() + static_cast<std::ptrdiff_t>(pos), def), end;
             m != end; ++m) {
            // Match positions count from the start of the searched stretch, hence the added after.
            // The result lies just past the "=" or "{"; for a brace one step back is taken, so the
            // text read starts with the brace and callers can tell a list by its first character.
            const std::size_t at = after + static_cast<std::size_t>(m->position() + m->length());
            const std::string e = (*m)[1].str() == "{" ? readBraces(t, at - 1) : readExpr(t, at);
            out = std::pair{e, at};
        }
        return out;
    }

    // Where a variable used at pos is looked for: from its function's signature when it is a
    // parameter, else a stretch before pos.
    std::size_t scopeOf(const std::optional<ParamSite>& param, std::size_t pos) const {
        // The 4000 characters stand in for the function's start, which is not looked for here: a
        // use at 5000 is searched from 1000, one at 300 from 0. The comparison also keeps the
        // unsigned subtraction from wrapping.
        return param ? param->at : (pos > 4000 ? pos - 4000 : 0);
    }

    // The string value of a named constant: "utils::SimpleUIUtil::DISPLAY_OBJECT" -> "displayObject".
    std::optional<std::string> constant(const std::string& owner, const std::string& name) const {
        // Matches a constant whose initialiser is directly a u"..." literal; one set to another
        // constant gives no value here.
        const std::regex def("\\b" + name + R"re(\s*=\s*u"([^"]*)")re");
        for (const Source& s : corpus.sources) {
            // With an owner, just the owner's own .cpp and the current file are searched; without
            // one, every source is, and the first match in corpus order wins.
            if (!owner.empty() && !endsWith(s.rel, "/" + owner + ".cpp") && &s != &file) continue;
            std::smatch m;
            if (std::regex_search(s.text, m, def)) return m[1].str();
        }
        return std::nullopt;
    }

    // Gives each name the expression may have, with a flag on a name that is just the known start
    // of a longer one. The shapes are tried from the most literal to the least: text in the
    // expression itself, a constant, a variable, a helper's returns.
    std::vector<Name> namesOf(const std::string& expr, std::size_t pos) {
        const Deeper deeper(depth);
        if (deeper.tooDeep()) return {};
        std::vector<Name> out;
        // A literal followed by "+" at the very start is a prefix, and the rest is not read:
        // u"cash" + n gives "cash" with the flag set. Without this test, literals further along
        // the sum would be taken for names of their own.
        static const std::regex joined(R"re(^(?:rt::String\()?u"([^"]*)"\)?\s*\+[\s\S]*)re");
        std::smatch m;
        if (std::regex_match(expr, m, joined)) return {{m[1].str(), true}};  // u"cash" + n + ...
        static const std::regex literal(R"re(u"([^"]*)"(\s*\+)?)re");
        // Takes every literal in the text, so a ternary gives both its names and a braced list
        // gives all its elements, without either form being parsed.
        for (std::sregex_iterator l(expr.begin(), expr.end(), literal), end; l != end; ++l) {
            const std::string s = (*l)[1].str();
            if (!s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
                continue;  // a text id beside the names
            out.push_back({s, (*l)[2].matched});
        }
        // An expression that has literals stops here even if all of them were skipped as numbers,
        // since the forms below are for expressions without any literal.
        if (!out.empty() || expr.find("u\"") != std::string::npos) return out;
        const std::string& t = file.text;
        // The capture before the constant is its last qualifier:
        // utils::SimpleUIUtil::DISPLAY_OBJECT gives the owner SimpleUIUtil. When no value is
        // found, an unqualified name goes on to be treated as a variable.
        static const std::regex named(R"re((?:\w+::)*?(?:(\w+)::)?([A-Z][A-Z0-9_]+))re");
        if (std::regex_match(expr, m, named))
            if (auto value = constant(m[1].str(), m[2].str())) return {{*value}};
        static const std::regex ident(R"re((?:rt::String\()?\s*\*?([A-Za-z_]\w*)(?:\.(\w+))?\s*\)?)re");
        static const std::regex callOf(R"re(([A-Za-z_]\w*)\s*\(([\s\S]*)\))re");
        if (std::regex_match(expr, m, ident)) {
            const std::string v = m[1].str();
            const std::string member = m[2].str();  // traits.node: a member of an aggregate
            // A name listed in foreign has its meaning in another source, so it is looked up
            // there, at the position stored with it, before any variable of the same name here.
            if (const auto f = file.foreign.find(v); f != file.foreign.end()) {
                Scan caller{corpus, *f->second.first, depth};
                return caller.namesOfMember(v, member, f->second.second);
            }
            const auto param = paramSite(t, v, pos);
            const std::size_t scope = scopeOf(param, pos);
            // A loop over a braced list or a table.
            const std::regex loop("for\\s*\\(([^;:()]*)\\b" + v + "\\b[^;:()]*:\\s*");
            // The search ends at pos, and the last loop found wins, so of two loops that reuse a
            // variable name the one nearest before the use counts. Since brackets and commas may
            // stand beside v, a structured binding such as "[v, text]" is found too.
            const std::string window = t.substr(scope, pos - scope);
            std::optional<std::size_t> source;
            for (std::sregex_iterator f(window.begin(), window.end(), loop), end; f != end; ++f)
                source = scope + static_cast<std::size_t>(f->position() + f->length());
            if (source) {
                // The loop's range is either a braced list written in place or the name of a
                // table. In both cases all literals between the braces are taken, whichever column
                // of a row they stand in, apart from all-digit ones.
                if (t[*source] == '{') return namesOf(readBraces(t, *source), pos);
                const std::string table = readExpr(t, *source);
                // The table may stand outside the function, so it is searched for in the whole
                // file and not just in the scope.
                const std::regex tableDef("\\b" + table + R"re(\s*(?:\[\w*\])?\s*=\s*\{)re");
                std::smatch d;
                if (std::regex_search(t, d, tableDef))
                    return namesOf(readBraces(t, static_cast<std::size_t>(d.position() + d.length()) - 1), pos);
            }
            // A definition found here settles the matter even if it yields no names; the arguments
            // of a parameter are asked only when there is none.
            if (auto def = local(v, pos, scope)) return namesOfMember(def->first, member, def->second);
            if (param) {
                // Each call may pass something else, so the names of all calls in this file are
                // joined. Other sources are read only if these calls give none.
                for (const auto& [arg, at] : callArgs(t, *param)) {
                    const auto more = namesOfMember(arg, member, at);
                    out.insert(out.end(), more.begin(), more.end());
                }
                if (out.empty()) out = namesFromOtherFiles(*param, member);
            }
            return out;
        }
        // The arguments are not looked at: each function of that name contributes every literal
        // that directly follows a "return" in its body.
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
        // With member the second field of its struct, the expression {u"a", u"b"} gives "b". An
        // expression that is no list is retried as "expr.member", so that namesOf can follow expr
        // to the list it was set to.
        if (member.empty()) return namesOf(expr, pos);
        if (expr.empty() || expr.front() != '{') return namesOf(expr + "." + member, pos);
        const auto index = memberIndex(member);
        const auto elements = readArgs(expr, 1).first;
        // A list shorter than the member's place leaves that member to its default, which is not
        // read, so there are no names.
        if (!index || index->second >= elements.size()) return {};
        return namesOf(elements[index->second], pos);
    }

    // The struct declaring a member and the member's place among its members.
    std::optional<std::pair<std::string, std::size_t>> memberIndex(const std::string& member) const {
        static const std::regex structure(R"re(\bstruct\s+(\w+)\s*\{)re");
        static const std::regex last(R"re((\w+)\s*(?:=[\s\S]*|\{[\s\S]*\})?$)re");
        // This file comes first, so a struct declared here wins over one elsewhere that has a
        // member of the same name.
        std::vector<const Source*> order{&file};
        for (const Source& s : corpus.sources) order.push_back(&s);
        for (const Source* in : order) {
            const Source& s = *in;
            // A cheap text search that spares the regular expression and the brace reading for
            // sources that cannot declare the member.
            if (s.text.find(" " + member) == std::string::npos) continue;
            for (std::sregex_iterator m(s.text.begin(), s.text.end(), structure), end; m != end; ++m) {
                const std::string body = readBraces(s.text, static_cast<std::size_t>(m->position() + m->length()) - 1);
                // Drops the outer braces and splits at semicolons, so one statement counts as one
                // member.
                std::stringstream statements(body.substr(1, body.size() - 2));
                std::size_t k = 0;
                for (std::string statement; std::getline(statements, statement, ';');) {
                    std::smatch sm;
                    const std::string st = trim(statement);
                    // Anything with a parenthesis is taken for a method and gets no place. In
                    // "struct Row { int id; void f(); int node; }" the member node therefore has
                    // place 1, matching its place in a braced list.
                    if (st.empty() || st.find('(') != std::string::npos) continue;
                    // The pattern takes the last word before an initialiser, so "int depth = 0"
                    // declares depth.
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
        // The class is taken from the file name. The 5 covers the slash and ".cpp": src/ui/Foo.cpp
        // has 14 characters and its last slash at 6, which leaves 3, "Foo". The path must
        // therefore end in a four-character extension.
        const auto cls = file.rel.substr(file.rel.rfind('/') + 1, file.rel.size() - file.rel.rfind('/') - 5);
        for (const Source& other : corpus.sources)
            if (other.rel != file.rel && other.text.find(cls) != std::string::npos) out.push_back(&other);
        return out;
    }

    // A method's parameter given by other sources.
    std::vector<Name> namesFromOtherFiles(const ParamSite& site, const std::string& member = "") const {
        std::vector<Name> out;
        for (const Source* other : callers()) {
            // An argument is written in the caller's terms, so it is followed by a scan of the
            // caller, from the position of the call.
            Scan scan{corpus, *other, depth};
            for (const auto& [arg, at] : callArgs(other->text, site)) {
                const auto more = scan.namesOfMember(arg, member, at);
                out.insert(out.end(), more.begin(), more.end());
            }
        }
        return out;
    }
};

// Answers with sets of Element: a document, a path in it and whether that path is known. An
// element with known false keeps the document of a site whose place in it could not be worked out,
// while an empty set says not even that much.
struct LayoutScan : Scan {
    // The document a layout expression's first argument gives: Constants::UIC_X(), or a variable
    // set to one.
    std::optional<std::string> documentOf(const std::string& arg, std::size_t pos) const {
        static const std::regex slot(R"re((?:common::)?Constants::(UIC_\w+)\(\))re");
        std::smatch m;
        if (std::regex_match(arg, m, slot)) return slotDocument(m[1].str());
        // One step is followed: the variable has to be set to the slot itself, not to another
        // variable. def is declared in the condition so that it outlives the match, because m
        // keeps iterators into its text.
        if (std::regex_match(arg, std::regex(R"re(\w+)re")))
            if (auto def = local(arg, pos, pos > 4000 ? pos - 4000 : 0); def && std::regex_match(def->first, m, slot))
                return slotDocument(m[1].str());
        return std::nullopt;
    }
    std::optional<std::string> slotDocument(const std::string& slot) const {
        // A slot absent from the corpus's table gives no document, and the callers then give no
        // element.
        const auto at = corpus.slots.find(slot);
        if (at == corpus.slots.end()) return std::nullopt;
        return at->second;
    }

    // A method's layout parameter given by other sources.
    std::set<Element> fromOtherFiles(const ParamSite& site) const {
        std::set<Element> out;
        for (const Source* other : callers()) {
            // The inner braces fill the base Scan, as LayoutScan has no fields of its own.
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
        // Definitions can lead back to each other, as with two members each assigned from the
        // other; the depth limit ends such a walk with an empty set.
        const Deeper deeper(depth);
        if (deeper.tooDeep()) return {};
        e = trim(e);
        // A layout and its raw element stand for the same place, so the step between them is
        // dropped. The loop after it strips outer parentheses, but just when the first one closes
        // at the very end: "(a).b(c)" stays as it is.
        for (const char* tail : {".xml()", "->xml()"})
            if (endsWith(e, tail)) e = trim(e.substr(0, e.size() - std::string(tail).size()));
        while (e.size() > 2 && e.front() == '(' && readArgs(e, 1).second + 1 == e.size()) e = trim(e.substr(1, e.size() - 2));
        std::smatch m;
        std::set<Element> out;
        // Which branch runs is not known from the text, so the elements of both are joined,
        // leaving out a branch that stands for nothing.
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
            // Works from the end of the chain: the base is resolved first by the same method, then
            // this one step is added to each element it gave.
            const auto base = resolve(step->base, pos);
            // Picking one of several elements by its index does not change their common path.
            if (step->op == "at") return base;
            // Adds a condition to the path, one for each pairing of attribute and value:
            // "list/item" filtered by kind and big becomes "list/item[kind=big]".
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
            // The "**" marks a step that may lie at any depth below the base, where a plain step
            // is a direct child.
            const std::string mark = step->op == "descendants" ? "**" : "";
            for (const auto& b : base) {
                // A name that could not be followed still leaves an element for the document,
                // marked unknown, instead of dropping the site silently. Below, known is copied
                // from the base, so steps under an unknown place stay unknown.
                if (names.empty()) out.insert({b.document, "", false});
                for (const auto& n : names) out.insert({b.document, join(b.path, mark + stepOf(n)), b.known});
            }
            return out;
        }
        static const std::regex of(R"re((?:ui::)?Layout::of\()re");
        if (std::regex_search(e, m, of) && m.position() == 0) {
            const auto [args, close] = readArgs(e, static_cast<std::size_t>(m.length()));
            // The call's closing parenthesis has to be the last character; otherwise more text
            // follows and the expression is not just this call.
            if (close + 1 != e.size() || args.size() != 2) return {};
            const auto doc = documentOf(args[0], pos);
            // An element needs a document, so without one there is not even an unknown element to
            // give.
            if (!doc) return {};
            // A path of parts joined by "+": each part's names, every combination.
            std::vector<std::string> paths{""};
            bool known = true;
            // With the path u"tabs/" + name and name being "a" or "b", the list grows from {""} to
            // {"tabs/"} and then to {"tabs/a", "tabs/b"}.
            std::stringstream parts(args[1]);
            for (std::string part; std::getline(parts, part, '+');) {
                std::vector<Name> names;
                const std::string p = trim(part);
                static const std::regex plain(R"re((?:rt::String\()?u"([^"]*)"\)?)re");
                // A plain literal is taken directly because namesOf would skip one made of digits
                // alone, and a number is a valid piece of a path.
                if (std::regex_match(p, m, plain)) names.push_back({m[1].str()});
                else names = namesOf(p, pos);
                // A part without names also empties the list of paths below, so the result becomes
                // the document with an unknown place.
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
        // Both the bare slot and a Layout made of it stand for the whole document, which is the
        // empty path.
        static const std::regex root(R"re((?:ui::)?Layout\s*\(\s*(?:common::)?Constants::(UIC_\w+)\(\)\s*\))re");
        if (std::regex_match(e, m, document) || std::regex_match(e, m, root)) {
            if (const auto doc = slotDocument(m[1].str())) return {{*doc, ""}};
            return {};
        }
        static const std::regex wrapped(R"re((?:ui::)?Layout\s*[({]\s*([\s\S]+)\s*[)}])re");
        // The wrapper adds nothing to the place. resolveVariable relies on this when it puts
        // constructor arguments into "Layout(...)".
        if (std::regex_match(e, m, wrapped)) return resolve(m[1].str(), pos);
        static const std::regex variable(R"re(\w+)re");
        if (std::regex_match(e, variable)) return resolveVariable(e, pos);
        static const std::regex memberOf(R"re(\w+\s*(?:\.|->)\s*(\w+))re");
        // The variable's own name is not used: every place in this file that builds the struct
        // contributes its element at the member's index.
        if (std::regex_match(e, m, memberOf))  // a member of an aggregate: its element where the file builds one
            if (const auto index = memberIndex(m[1].str())) {
                const std::string& t = file.text;
                const std::regex built("\\b" + index->first + R"re(\s*\{)re");
                for (std::sregex_iterator b(t.begin(), t.end(), built), end; b != end; ++b) {
                    const std::size_t open = static_cast<std::size_t>(b->position() + b->length());
                    const auto elements = readArgs(t, open).first;
                    // This list leaves the member to its default, so it has nothing to add; the
                    // other lists still count.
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
            // file may itself be a body made by substituted(), so definitions are looked up in the
            // source as written.
            for (const Definition& d : definitionsOf(asWritten(file).text, name)) {
                // body must live as long as the scan that refers to it. d.body was found in the
                // original text but is used as an offset into body.text as well, so substitution
                // must leave the start of the function's body where it was.
                const Source body = substituted(file, d, args, pos);
                const std::string block = readBraces(body.text, d.body);
                // Each return is an alternative: those whose element is there, else all.
                std::vector<std::set<Element>> returns;
                static const std::regex ret(R"re(\breturn\s+)re");
                for (std::sregex_iterator r(block.begin(), block.end(), ret), rend; r != rend; ++r) {
                    const std::size_t at = d.body + static_cast<std::size_t>(r->position() + r->length());
                    const std::string x = readExpr(body.text, at);
                    // An empty return or one of nothing is a helper's way out without a layout,
                    // and is no alternative.
                    if (x.empty() || nothing(x)) continue;
                    LayoutScan scan{{corpus, body, depth}};
                    returns.push_back(scan.resolve(x, at));
                }
                // If a helper's first return names an absent element and its second a present one,
                // just the second counts. If none is present, all are kept, so that the absent
                // places are still there to be checked.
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
        // The variable belongs to another source, so it is followed there from the stored
        // position.
        if (const auto f = file.foreign.find(v); f != file.foreign.end()) {
            LayoutScan caller{{corpus, *f->second.first, depth}};
            return caller.resolveVariable(v, f->second.second);
        }
        const std::string& t = file.text;
        std::set<Element> out;
        const auto param = paramSite(t, v, pos);
        // Text that reads as a type and a name, such as "const Layout& item", is a declaration and
        // not a value to follow.
        static const std::regex declaration(R"re((?:const\s+)?[\w:<>]+[&*]?\s+\w[\s\S]*)re");
        // The nearest definition is final when it is a usable value. A braced one is left to the
        // loop below, which checks that a layout is being built.
        if (const auto near = local(v, pos, scopeOf(param, pos)); near && !std::regex_match(near->first, declaration) &&
                                                                  !near->first.empty() && near->first.front() != '{')
            return resolve(near->first, near->second);
        // Unlike local(), this also accepts "v(", since a member may be set in a constructor's
        // initialiser list, and it searches the file on both sides of the use.
        const std::regex def("(?:^|[^\\w.])" + v + R"re(\s*(=(?!=)|\(|\{))re");
        for (std::sregex_iterator d(t.begin(), t.end(), def), end; d != end; ++d) {
            const std::size_t at = static_cast<std::size_t>(d->position() + d->length());
            std::string x = readExpr(t, at);
            if (x.empty()) continue;
            if ((*d)[1].str() != "=") {  // "Layout v(X)" or a constructor's ": v(X)": only of a layout
                // "v(" may also be a call, so the text before it decides: it must end in "Layout",
                // in a single colon (the start of an initialiser list, not "::") or in "),", the
                // end of the initialiser before. The added 1 includes the one character the match
                // took in front of v.
                const std::size_t from = static_cast<std::size_t>(d->position()) > 60 ? static_cast<std::size_t>(d->position()) - 60 : 0;
                static const std::regex layoutType(R"re((?:Layout|[^:]:|\),)\s*$)re");
                if (!std::regex_search(t.substr(from, static_cast<std::size_t>(d->position()) + 1 - from), layoutType)) continue;
                // Gives the argument the form resolve knows, so that a slot, a variable or a
                // nested expression is handled in one place.
                x = "Layout(" + x + ")";
            } else if (std::regex_match(x, declaration) || x.front() == '"' || std::isdigit(static_cast<unsigned char>(x.front()))) {
                // A plain string or a number cannot be a layout; it belongs to another variable of
                // the same name.
                continue;
            }
            const auto more = resolve(x, at);
            out.insert(more.begin(), more.end());
        }
        // Call arguments count only when no definition gave an element, and other sources only
        // when this file's calls gave none either.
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
    // Empty when element is set, as a value comes either from a named style or from a layout's
    // attribute.
    std::string style;
    std::optional<Element> element;
    std::string attribute;
    // Outermost key first: key(key(getStyle(u"page1"), u"prevBtn"), u"view") has the style page1
    // and the keys prevBtn, view.
    std::vector<std::string> keys;
    // The order is for std::set, so each field has to take part: two values differing in a field
    // left out would be merged into one.
    bool operator<(const StyleRef& o) const {
        return std::tie(style, element, attribute, keys) < std::tie(o.style, o.element, o.attribute, o.keys);
    }
};

// Extends LayoutScan because a style object can also be JSON text in an attribute, and the element
// holding that attribute is found by resolve().
struct StyleScan : LayoutScan {
    std::set<StyleRef> resolveStyle(std::string e, std::size_t pos) {
        const Deeper deeper(depth);
        if (deeper.tooDeep()) return {};
        e = trim(e);
        // A conversion such as ".as<T>()" changes the type and not which value is meant. It is
        // stripped from the end, repeatedly for several in a row.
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
            // The object is resolved first and the key put below it, so nested reads build up
            // their keys from the inside out.
            return below(resolveStyle(args[0], pos), namesOf(args[1], pos));
        }
        if (const auto step = lastStep(e, {"get"}); step && step->args.size() == 1)
            return below(resolveStyle(step->base, pos), namesOf(step->args[0], pos));
        // Covers a call with one argument, the style's name. With more arguments it goes on to the
        // helper case, so a function named style that takes two is still followed into its body.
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
                // The attribute's name could not be followed, so the empty one is stored, which
                // stands for whichever attribute holds the object.
                if (names.empty()) out.insert({"", element, "", {}});
                for (const auto& n : names) out.insert({"", element, n.text, {}});
            }
            return out;
        }
        const std::string& t = file.text;
        static const std::regex variable(R"re(\w+)re");
        static const std::regex helper(R"re((?:(\w+)::)*(\w+)\s*\(([\s\S]*)\))re");
        // The qualifier group repeats, and its capture keeps the last one, so a::b::make(x) hands
        // over b as the owner.
        if (std::regex_match(e, m, helper)) return fromHelper(m[1].str(), m[2].str(), readArgs(e, e.find('(') + 1).first, pos);
        if (!std::regex_match(e, variable)) return out;
        if (const auto f = file.foreign.find(e); f != file.foreign.end()) {
            StyleScan caller{{{corpus, *f->second.first, depth}}};
            return caller.resolveStyle(e, f->second.second);
        }
        const auto param = paramSite(t, e, pos);
        // The nearest definition is final here even if it gives no style; the rest of the file is
        // searched only when there is none.
        if (const auto near = local(e, pos, scopeOf(param, pos))) return resolveStyle(near->first, near->second);
        const std::regex def("(?:^|[^\\w.])" + e + R"re(\s*(=(?!=)|\(|\{))re");
        for (std::sregex_iterator d(t.begin(), t.end(), def), end; d != end; ++d) {
            // Just assignments are followed for a style: "v(" and "v{" are passed over.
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
            // Other sources are asked last, when neither a definition nor a call in this file gave
            // a style.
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
        // A function of this file wins; the qualifier is used only when there is none. Case is
        // ignored in the comparison, which is how alertParts finds AlertParts.cpp.
        if (defs.empty() && !owner.empty())
            for (const Source& s : corpus.sources)
                if (lower(s.rel.substr(s.rel.rfind('/') + 1)) == lower(owner) + ".cpp") {
                    in = &s;
                    defs = definitionsOf(s.text, fn);
                    // The body will be read in the other source, where the caller's variables mean
                    // nothing, so their names are worked out now. An argument that may be "ok" or
                    // "cancel" becomes {u"ok", u"cancel"}, from which namesOf takes both.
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
            // Every return counts, with no check of whether its style exists, unlike the helpers
            // of a layout.
            for (std::sregex_iterator r(block.begin(), block.end(), ret), rend; r != rend; ++r) {
                const std::size_t at = d.body + static_cast<std::size_t>(r->position() + r->length());
                StyleScan scan{{{corpus, body, depth}}};
                const auto more = scan.resolveStyle(readExpr(body.text, at), at);
                out.insert(more.begin(), more.end());
            }
        }
        return out;
    }

    // Puts each name under each base, so two bases and two names give four values. If either side
    // is empty, so is the result.
    static std::set<StyleRef> below(const std::set<StyleRef>& bases, const std::vector<Name>& names) {
        std::set<StyleRef> out;
        for (const auto& b : bases)
            for (const auto& n : names) {
                // Elements of a set are const, so the key is added to a copy.
                auto s = b;
                s.keys.push_back(n.text);
                out.insert(s);
            }
        return out;
    }
};

}  // namespace layoutart
