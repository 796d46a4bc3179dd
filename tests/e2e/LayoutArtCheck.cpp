// The scanner's checks (LayoutArtScan.h): every read of a view, every fallback and stand-in of
// build, each part held to its layout, style and catalogues.
#include "e2e/LayoutArtFollow.h"
#include "e2e/LayoutArtScan.h"
#include "rt/JSON.h"
#include "rt/Reflection.h"
#include "rt/String.h"
#include "rt/Value.h"

namespace layoutart {

// ---- the catalogues ---------------------------------------------------------------------------

// Whether a catalogue defines name: a shared library, or each bundled language's copy of a
// per-language library (assets/language/<language>/...).
bool definedBy(const std::vector<Catalogue>& catalogues, const std::vector<std::string>& languages, const std::string& name) {
    // Group 2 is the path below the language folder, so assets/language/en/icons/a.xml gives
    // "icons/a.xml", from which the path of each other language's copy is rebuilt.
    static const std::regex perLanguage(R"re(assets/language/([^/]+)/(.*))re");
    for (const Catalogue& c : catalogues) {
        if (!c.defines(name)) continue;
        std::smatch m;
        // A catalogue outside the language folders is shared, so one definition there settles it
        // without looking at the languages.
        if (!std::regex_match(c.file, m, perLanguage)) return true;
        const std::string rest = m[2].str();
        // One language's definition is not enough: each listed language must have a catalogue at
        // the same relative path that also defines the name. If one copy lacks it, the loop goes
        // on, since a later catalogue may still qualify. With an empty language list the condition
        // holds at once.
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

std::string describe(const std::vector<Finding>& findings) {
    // Each finding starts with a newline, so the text can be appended to a test message, and it is
    // empty when there are no findings.
    std::string out;
    for (const auto& f : findings) out += "\n  " + f.part + ": " + f.what + " (" + f.where + ")";
    return out;
}

namespace {

// The key rule of layouts: the attribute, else the text of the first child element so named.
std::string keyOf(const pugi::xml_node& node, const char* key) {
    // An attribute that is present but empty still wins over a child element. Without either,
    // pugixml's null handles yield an empty string, which callers treat as "names no art".
    if (auto a = node.attribute(key)) return a.value();
    return node.child(key).text().get();
}

std::string partName(const Element& e, const std::string& name = "") { return e.document + ".xml " + join(e.path, name); }

// The symbol kinds of a built part: the element names `build` reads and the key naming its art.
const char* artKey(const std::string& kind) {
    // A null result means there is no catalogue symbol to check; expectBuilt then accepts the part
    // as soon as it is found.
    if (kind == "displayObject") return "view";
    if (kind == "gameButton") return "btn";
    return nullptr;  // texts, buttons and pictures are made in code
}
// Wider than artKey: these kinds also satisfy a field by name, even where no art has to be looked
// up for them.
bool builtKind(const std::string& kind) {
    return kind == "displayObject" || kind == "pic" || kind == "staticText" || kind == "text" || kind == "button" ||
           kind == "gameButton";
}

// Every layout expression of a file: what `build` and the fallbacks look in.
std::set<Element> layoutsOf(const Corpus& corpus, const Source& file) {
    std::set<Element> out;
    const std::string& t = file.text;
    // Two spellings start an expression: Layout::of( and a Layout constructed from a Constants
    // argument. The second alternative must consume the character before Layout, so that a longer
    // name ending in Layout does not match.
    static const std::regex start(R"re((?:ui::)?Layout::of\(|(?:^|[^\w:])(?:ui::)?Layout\s*\(\s*(?:common::)?Constants)re");
    for (std::sregex_iterator m(t.begin(), t.end(), start), end; m != end; ++m) {
        // The match may begin with that consumed character, as in "(Layout(Constants", so from
        // moves on to the first letter or colon of the expression itself.
        std::size_t from = static_cast<std::size_t>(m->position());
        while (!word(t[from]) && t[from] != ':') ++from;
        // close is the index of the matching ")", so close + 1 is where a chained call would
        // begin.
        std::size_t close = readArgs(t, t.find('(', from) + 1).second;
        // Chained .entry(...) calls belong to the expression: Layout::of(x).entry(a).entry(b) is
        // resolved whole, not as its outer layout. The 200 characters only need to hold the start
        // of the next call; its arguments are read from the full text.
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
    // The map is keyed by the member, with the display name as its value: .var(u"bg", &Panel::_bg)
    // gives out["_bg"] = "bg". Class qualifiers are dropped, and a member listed twice keeps its
    // last name.
    std::map<std::string, std::string> out;
    static const std::regex var(R"re(\.var\(\s*u"(\w+)"\s*,\s*&\s*(?:\w+::)*(\w+)\s*\))re");
    const std::string& t = file.text;
    for (std::sregex_iterator m(t.begin(), t.end(), var), end; m != end; ++m) out[(*m)[2].str()] = (*m)[1].str();
    return out;
}

}  // namespace

// The scan of a corpus: every part its sources take for their art, and what is wrong with each.
class Checker::Impl {
public:
    // Only a reference is kept, so the corpus must outlive the checker.
    explicit Impl(const Corpus& corpus) : _corpus(corpus) {}

    // Findings accumulate over the files in corpus order. A second run would append the same
    // findings again, while the set of seen parts would stay the same.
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
        // Failing to resolve a receiver is itself a finding; otherwise a read the scan cannot
        // follow would pass as checked.
        if (elements.empty()) {
            _findings.push_back({"?", "the scan cannot tell which layout this takes", where});
            return;
        }
        for (const Element& e : elements) {
            // An unknown element is reported alone, and the other candidates are still checked.
            if (!e.known) {
                _findings.push_back({e.document + ".xml ?", "the scan cannot tell which element this takes", where});
                continue;
            }
            for (const Name& n : names) {
                const Element at{e.document, join(e.path, stepOf(n))};
                const std::string part = partName(at);
                // Recorded before the lookup, so seen() also holds parts that turn out to be
                // missing.
                _seen.insert(part);
                const auto nodes = _corpus.nodes(at);
                if (nodes.empty()) _findings.push_back({part, "no such part", where});
                // Several nodes can match one path, and each of them must name defined art; one
                // good node does not excuse another.
                for (const auto& node : nodes) {
                    // Code that reads a raw attribute gets no help from a child element, so art
                    // given only as a child element counts as absent for such a read.
                    const std::string art = attributeOnly ? node.attribute(key).value() : keyOf(node, key);
                    if (art.empty()) _findings.push_back({part, std::string("names no art (no ") + key + ")", where});
                    else if (!_corpus.defined(art)) _findings.push_back({part, "names \"" + art + "\", which no catalogue defines", where});
                }
            }
        }
    }

    // Shared by view, viewInto and entry(...).key: resolves the receiver to elements and the name
    // argument to names, both as of pos, then checks every combination. When no name can be read,
    // expectPart still runs, so trouble with the receiver is reported too.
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
        // The match ends just past "(", which is where readArgs expects to start.
        static const std::regex call(R"re(\.\s*(view|viewInto)\s*\()re");
        for (std::sregex_iterator m(t.begin(), t.end(), call), end; m != end; ++m) {
            const std::size_t dot = static_cast<std::size_t>(m->position());
            const auto args = readArgs(t, dot + static_cast<std::size_t>(m->length())).first;
            const std::string kind = (*m)[1].str();
            // The argument count tells these reads from other calls of the same name. view takes
            // the entry's name first; viewInto takes the member to fill first and the name second.
            if (kind == "view" && args.size() >= 2) scanSite(file, receiverBefore(t, dot), dot, args[0], file.where(dot));
            if (kind == "viewInto" && args.size() >= 3) scanSite(file, receiverBefore(t, dot), dot, args[1], file.where(dot));
        }
    }

    // Every u"view" of the file between from and to: a read of a layout's key, of a raw element's
    // attribute, of a style's member, or a helper handed it; names that are no reads are left out.
    void scanReads(const Source& file, std::size_t from, std::size_t to, const std::string& via, int depth) {
        const std::string& t = file.text;
        for (std::size_t lit = t.find("u\"view\"", from); lit != std::string::npos && lit < to; lit = t.find("u\"view\"", lit + 1)) {
            // Inside a helper's body a position would mean little to the reader, so the finding
            // keeps the place of the outermost call, handed down in via.
            const std::string where = via.empty() ? file.where(lit) : via;
            std::size_t i = lit;
            while (i > 0 && std::isspace(static_cast<unsigned char>(t[i - 1]))) --i;
            // open becomes the bracket that encloses the literal and index the literal's position
            // among the call's arguments. Directly after "(" the index is 0.
            std::size_t open = std::string::npos, index = 0;
            if (i > 0 && t[i - 1] == '(') {
                open = i - 1;
            } else if (i > 0 && t[i - 1] == ',') {  // a later argument: back to its call's "("
                // Walking backwards, a closing bracket enters a nested group and an opening one
                // leaves it. In f(a(b), u"view") the ")" raises level to 1, the "(" of a lowers it
                // to 0, and the "(" of f, met at level 0, is the one wanted.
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
                    // A semicolon ends the previous statement, so no call encloses the literal and
                    // open stays unset.
                    if (c == ';') break;
                }
                // The text is cut at the literal so that only the arguments before it are counted:
                // for getProperty(style, u"view") the index is 1.
                if (open != std::string::npos) index = readArgs(t.substr(0, lit), open + 1).first.size();
            }
            // Covers a literal outside a call, such as one in a comparison, and one inside a brace
            // list or subscript. These are reported, not skipped.
            if (open == std::string::npos || t[open] != '(') {
                _findings.push_back({"?", "the scan cannot tell what reads this view", where});
                continue;
            }
            // Group 1 is a "." or "->" that makes it a method call, group 2 the namespace or class
            // qualifiers, group 3 the bare function name. Template arguments may stand between the
            // name and the bracket.
            static const std::regex callee(R"re(((?:\.|->)\s*)?((?:\w+::)*)(\w+)\s*(?:<[^<>;()]*>)?\s*$)re");
            const std::string before = t.substr(open > 120 ? open - 120 : 0, std::min<std::size_t>(open, 120));
            std::smatch m;
            if (!std::regex_search(before, m, callee)) {
                _findings.push_back({"?", "the scan cannot tell what reads this view", where});
                continue;
            }
            const bool method = m[1].matched;
            const std::string fn = m[3].str();
            // The match runs up to the bracket, so stepping back by its length lands on the "." or
            // "->" of a method call, where receiverBefore starts reading.
            const std::size_t dot = open - static_cast<std::size_t>(m.length());
            const auto args = readArgs(t, open + 1).first;
            if (fn == "setName" || fn == "getChildByName" || (method && fn == "var")) continue;  // a name, no read
            if (method && fn == "key" && index == 0) {
                const std::string receiver = receiverBefore(t, dot);
                LayoutScan scan{{_corpus, file}};
                // For x.entry(name).key(u"view") the part is name below x, so it goes through
                // scanSite. Any other receiver is itself the element read, which the single empty
                // name stands for.
                if (const auto entry = lastStep(receiver, {"entry"}); entry && entry->args.size() == 1)
                    scanSite(file, entry->base, lit, entry->args[0], where);
                else expectPart(scan.resolve(receiver, lit), {{""}}, "view", where);
            } else if (method && fn == "attribute" && index == 0) {
                LayoutScan scan{{_corpus, file}};
                expectPart(scan.resolve(receiverBefore(t, dot), lit), {{""}}, "view", where, true);
            } else if (method && fn == "get" && index == 0) {
                // get reads a member of a style object: the receiver is resolved to styles, and
                // "view" is added to the keys that lead to the value.
                StyleScan scan{{{_corpus, file}}};
                expectStyle(scan.below(scan.resolveStyle(receiverBefore(t, dot), lit), {{"view"}}), where);
            } else if (!method && (fn == "key" || fn == "getProperty") && index == 1 && args.size() == 2) {
                // The free functions take the style as their first argument and the key as their
                // second, so args[0] plays the part that the receiver plays for get.
                StyleScan scan{{{_corpus, file}}};
                expectStyle(scan.below(scan.resolveStyle(args[0], lit), {{"view"}}), where);
            } else if (!method && depth < 4 && !definitionsOf(asWritten(file).text, fn).empty()) {
                // A helper handed the key: its reads, its parameters given this call's arguments.
                for (const Definition& d : definitionsOf(asWritten(file).text, fn)) {
                    // The arguments are written into a copy of the source, so the nested scan can
                    // resolve receivers that were only parameters. Only the body of this
                    // definition is scanned, and every definition of the name is tried.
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
            // The style is JSON held in an attribute of a layout element, not a component's style.
            if (s.element) {
                for (const auto& node : _corpus.nodes(*s.element))
                    for (auto a : node.attributes()) {
                        // With a known attribute only that one is checked. Without one, each
                        // attribute whose value starts with "{" is a candidate, and the last
                        // argument of expectValue then lets it lack the key, since it may be some
                        // other object.
                        if (!s.attribute.empty() ? s.attribute != a.name() : a.value()[0] != '{') continue;
                        const std::string part = partName(*s.element) + "@" + a.name() + keys;
                        _seen.insert(part);
                        expectValue(member(json(a.value()), s.keys), part, where, s.attribute.empty());
                    }
                // Needed because the loop above runs zero times for a missing element and would
                // leave no trace of it. An element that exists but lacks the attribute adds no
                // finding.
                if (!s.attribute.empty() && !_corpus.exists(*s.element))
                    _findings.push_back({partName(*s.element) + "@" + s.attribute + keys, "no such part", where});
                continue;
            }
            const std::string part = "Component.xml " + s.style + keys;
            _seen.insert(part);
            // Otherwise the style comes from a component's entry, looked up by id. A missing id is
            // reported here and not as a missing value.
            const auto style = styles().find(s.style);
            if (style == styles().end()) {
                _findings.push_back({part, "no such style", where});
                continue;
            }
            expectValue(member(style->second, s.keys), part, where, false);
        }
    }
    // optional excuses only an undefined value. A null, a number or an empty string is still
    // reported as naming no art.
    void expectValue(const rt::Value& v, const std::string& part, const std::string& where, bool optional) {
        if (v.isUndefined() && optional) return;
        if (!v.isString() || rt::toString(v).isEmpty()) _findings.push_back({part, "names no art", where});
        else if (!_corpus.defined(rt::toString(v).toUtf8()))
            _findings.push_back({part, "names \"" + rt::toString(v).toUtf8() + "\", which no catalogue defines", where});
    }
    // Text that does not parse gives the same empty Value as a missing key, so a malformed style
    // ends as a finding about its part and does not abort the scan.
    static rt::Value json(const std::string& text) {
        try {
            return rt::JSON::parse(text);
        } catch (const std::exception&) {
            return rt::Value();
        }
    }
    // Follows the keys one level at a time: {"up", "view"} on {"up": {"view": "a"}} gives "a".
    // Once a step meets something that is not an object, the result stays an empty Value, and with
    // no keys the value itself comes back.
    static rt::Value member(rt::Value v, const std::vector<std::string>& keys) {
        for (const auto& k : keys) v = v.isObject() ? rt::getProperty(v, rt::String::fromUtf8(k)) : rt::Value();
        return v;
    }
    // Parsed on first use and kept. If the document does not load the map stays empty, so each
    // style looked up is reported as unknown. When an id repeats, the last component wins.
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
        // known holds elements the scan could resolve; there holds those that also exist in the
        // documents.
        std::vector<Element> known, there;
        for (const Element& e : layouts) {
            if (e.known) known.push_back(e);
            if (_corpus.exists(e)) there.push_back(e);
        }
        if (known.empty() || known.size() < layouts.size() || (!standIn && there.size() < layouts.size())) return;
        for (const Element& e : known) _seen.insert(partName(e, field));
        // The layouts are alternatives: the first child that builds the field settles the matter,
        // even if other elements lack it.
        for (const Element& e : there) {
            for (auto child : _corpus.nodes(e)[0].children()) {
                if (builtKind(child.name()) && field == child.attribute("name").value()) {
                    const char* key = artKey(child.name());
                    // Made in code, so finding the child is enough.
                    if (!key) return;
                    const std::string art = keyOf(child, key);
                    if (!_corpus.defined(art))
                        _findings.push_back({partName(e, field), art.empty() ? "names no art" : "names \"" + art + "\", which no catalogue defines", where});
                    return;
                }
                if (!standIn && field == child.name()) return;  // placed: the view makes it
            }
        }
        // One finding names all candidates, joined by " | ", since no single layout can be said to
        // be at fault.
        std::string in;
        for (const Element& e : known) in += (in.empty() ? "" : " | ") + partName(e, field);
        _findings.push_back({in, standIn ? "no element builds this field: an unseen stand-in" : "no such part", where});
    }

    void scanFallbacks(const Source& file) {
        const std::string& t = file.text;
        if (t.find("Layout::missing(") == std::string::npos) return;
        const auto table = classTable(file);
        // Resolved at most once per file, and only when a fallback concerns a field of the class
        // table. The set covers all layouts of the file, not just the one nearest the call.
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
            // Built for each call because it contains the argument's name; it finds a range-for
            // over a brace list whose loop variable is that name.
            const std::regex loop("for\\s*\\(([^;:()]*)\\b" + v + "\\b[^;:()]*:\\s*\\{");
            const std::string window = t.substr(at > 3000 ? at - 3000 : 0, std::min<std::size_t>(at, 3000));
            std::optional<std::size_t> list;
            // Overwritten by each match, so the loop nearest before the call wins. The match ends
            // with "{", hence the - 1, and the window's start is added back to get an index into
            // the whole text.
            for (std::sregex_iterator f(window.begin(), window.end(), loop), fend; f != fend; ++f)
                list = (at > 3000 ? at - 3000 : 0) + static_cast<std::size_t>(f->position() + f->length()) - 1;
            if (list) {
                fields.clear();
                const std::string body = readBraces(t, *list);
                // Each address in the list is a field: for (auto* f : {&_bg, &_frame}) with
                // Layout::missing(*f) checks _bg and _frame in place of f. In a pair the string
                // beside the address is ignored.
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
            // The name goes on, as _bg does in _bgFrame, so this is another identifier.
            if (end < t.size() && word(t[end])) continue;
            std::size_t b = at;
            while (b > 0 && std::isspace(static_cast<unsigned char>(t[b - 1]))) --b;
            // A taken address counts as setting the member, because whoever receives it may fill
            // it.
            if (b > 0 && t[b - 1] == '&') return true;
            if (b >= 9 && t.compare(b - 9, 9, "viewInto(") == 0) return true;
            // Rejects the tail of a longer name and a member of another object, as in other.bg = x
            // or p->bg = x. It looks at the character directly before the name, without skipping
            // spaces.
            if (at > 0 && (word(t[at - 1]) || t[at - 1] == '.' || t[at - 1] == '>')) continue;
            std::size_t a = end;
            while (a < t.size() && std::isspace(static_cast<unsigned char>(t[a]))) ++a;
            // A comparison with "==" does not set the member.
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
            // Only builds that fill this object matter: a different target or owner would fill the
            // fields of another class.
            if (args.empty() || args[0] != "*this" || (args.size() > 1 && args[1] != "*this")) continue;
            LayoutScan scan{{_corpus, file}};
            const auto more = scan.resolve(receiverBefore(t, dot), dot);
            built.insert(more.begin(), more.end());
            if (!first) first = dot;
        }
        if (!first) return;
        static const std::regex art(R"re(rt::Ref<\s*(?:rt::|ui::)?(?:Sprite|MovieClip|DisplayObject|DisplayObjectContainer|SimpleButton|InteractiveObject|GameButton)\s*>\s+(\w+(?:\s*,\s*\w+)*)\s*;)re");
        std::vector<std::string> members;
        // Declarations are sought in the text ahead of fileStart, while setIn looks for
        // assignments from fileStart on.
        for (std::sregex_iterator m(t.begin(), t.begin() + static_cast<std::ptrdiff_t>(file.fileStart), art), end; m != end; ++m) {
            // One declaration may list several members, as in "_a, _b;", and each is taken
            // separately.
            std::stringstream list((*m)[1].str());
            for (std::string member; std::getline(list, member, ',');) members.push_back(trim(member));
        }
        const auto table = classTable(file);
        for (const std::string& member : members) {
            const auto named = table.find(member);
            // Without a display name in the class table no layout child could be matched to the
            // member.
            if (named == table.end()) continue;
            if (setIn(t, file.fileStart, member)) continue;
            expectBuilt(built, named->second, file.where(*first), true);
        }
    }

    const Corpus& _corpus;
    // Empty until styles() is first called, which sets it apart from a document that was read but
    // held no styles.
    std::optional<std::map<std::string, rt::Value>> _styles;
    std::vector<Finding> _findings;
    std::set<std::string> _seen;  // every part checked
};

Checker::Checker(const Corpus& corpus) : _impl(std::make_unique<Impl>(corpus)) {}
// Defined here, where Impl is complete, because the unique_ptr has to be able to delete it.
Checker::~Checker() = default;
void Checker::run() { _impl->run(); }
// Empty until run() has been called. The reference points into the Impl, so it must not outlive
// the checker.
const std::vector<Finding>& Checker::findings() const { return _impl->findings(); }
const std::set<std::string>& Checker::seen() const { return _impl->seen(); }

}  // namespace layoutart
