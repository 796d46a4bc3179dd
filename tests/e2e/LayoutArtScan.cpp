// The scanner's reading of sources and expressions (LayoutArtScan.h).
#include "e2e/LayoutArtScan.h"

#include <fstream>

namespace layoutart {

// ---- the sources ------------------------------------------------------------------------------

std::string withoutComments(const std::string& t) {
    // Line breaks survive even where a comment goes, because Source::line counts them to report a
    // position. Strings and characters are copied whole, so a "//" inside quotes doesn't start a
    // comment.
    std::string out;
    out.reserve(t.size());
    for (std::size_t i = 0; i < t.size();) {
        if (t.compare(i, 2, "//") == 0) {
            // This leaves i on the line break itself, which the next turn copies as an ordinary
            // character. A comment on a last line without a break ends the loop.
            i = t.find('\n', i);
            if (i == std::string::npos) break;
        } else if (t.compare(i, 2, "/*") == 0) {
            const auto end = t.find("*/", i + 2);
            // For an unclosed comment end is npos, so std::min stops the walk at the end of the
            // text.
            for (std::size_t j = i; j < std::min(end, t.size()); ++j)
                if (t[j] == '\n') out += '\n';
            i = end == std::string::npos ? t.size() : end + 2;
        } else if (t[i] == '"') {
            // A backslash takes the next character with it, so \" doesn't close the string. The
            // search also stops at a line break, so a lone quote can't swallow the lines after it.
            std::size_t j = i + 1;
            while (j < t.size() && t[j] != '"' && t[j] != '\n') j += t[j] == '\\' ? 2 : 1;
            out.append(t, i, j + 1 - i);
            i = j + 1;
        } else if (t[i] == '\'' && i + 2 < t.size() && (t[i + 2] == '\'' || (t[i + 1] == '\\' && t[i + 3] == '\''))) {
            // 'x' takes 3 characters and '\n' takes 4. Copying them whole matters for '"', whose
            // quote would otherwise open a string. In 1'000 no second quote follows two places on,
            // so the mark goes through as an ordinary character.
            const std::size_t n = t[i + 1] == '\\' ? 4 : 3;  // a character; a digit separator stays
            out.append(t, i, n);
            i += n;
        } else {
            out += t[i++];
        }
    }
    return out;
}

// A file that can't be opened gives an empty text, not an error.
std::string readFile(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Header and body become one text, so that a search finds the header's declarations too. fileStart
// is the first position of the body: Source::where reports anything before it as the header's, and
// lines are counted afresh from it.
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

// Expects the opening quote at i and returns the position just after the closing one. For an
// unclosed string the result can lie beyond t.size(), so a caller has to clamp it or compare it
// before indexing.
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
            // A closer at depth 0 belongs to a bracket opened before i, such as the ")" of the
            // call whose argument is being read. It is left unread, so j points at it.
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
    // From just after the "(" of "f(a, g(b, c))" this gives "a" and "g(b, c)": exprEnd passes over
    // the inner comma because it stands at depth 1.
    for (std::size_t start = i; start < t.size();) {
        const std::size_t j = exprEnd(t, start);
        const std::string arg = trim(t.substr(start, j - start));
        if (j < t.size() && t[j] == ',') {
            out.push_back(arg);
            start = j + 1;
            continue;
        }
        // The text ended before a closer: the unfinished argument is dropped, and the position
        // returned is t.size(), where no character stands.
        if (j >= t.size()) break;
        // "()" gives no arguments at all, while "(a, )" gives "a" and an empty one, so the count
        // still follows the commas.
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
        // Only a "}" lowers the depth here, and the block ends when it comes back to 0. The "{" at
        // i has to be counted first, so i must stand on it.
        if (t[j] == '}' && --depth == 0) return t.substr(i, j + 1 - i);
        ++j;
    }
    // A block that never closes is returned as far as the text goes.
    return t.substr(i);
}

// Where the bracket pair that closes just before i opens (t[i - 1] is close).
std::size_t backOver(const std::string& t, std::size_t i, char open, char close) {
    // Walking backwards, a closer deepens and an opener ends a level. The closer at i - 1 makes
    // the depth 1, so its own opener is the one that brings it to 0. Without a match the result is
    // 0.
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
    // Each turn takes one link of the chain, from right to left: the call's brackets if there are
    // any, then the name with its "::". Before the last dot of "Layout::of(x).entry(y).z" it takes
    // "entry(y)", then "Layout::of(x)", and stops as no "." or "->" comes before that.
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
        // A dot with another dot before it is part of "...", not a member access, so the chain
        // ends there.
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
    // The size is tested first because the subtraction is unsigned: a suffix longer than s would
    // wrap round to a huge position, and compare would throw.
    return s.size() >= p.size() && s.compare(s.size() - p.size(), p.size(), p) == 0;
}

// A conditional's branches ("c ? a : b" -> a, b; nested ones whole), or nothing.
std::optional<std::pair<std::string, std::string>> branches(const std::string& e) {
    // open counts the inner "?" still waiting for their ":". In "a ? b ? 1 : 2 : 3" the first ":"
    // settles the inner one and the second splits the outer, giving "b ? 1 : 2" and "3". A
    // conditional wholly inside brackets is not split, since only depth 0 is looked at.
    int depth = 0, open = 0;
    std::size_t question = std::string::npos;
    for (std::size_t i = 0; i < e.size(); ++i) {
        const char c = e[i];
        if (c == '"') {
            // One less than the position after the string, because the loop's ++i follows.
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
        // Either colon of a "::" is passed over, or "c ? A::x : y" would be split inside A::x.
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
    // The whole expression has to match, so "rt::Value()" counts as nothing but "rt::Value(a)"
    // does not. Spaces around the expression would also fail, so it should come trimmed.
    return std::regex_match(e, none);
}

// Finds the call that ends e, if its name is in ops. With both names in ops, "a.entry(x).get(y)"
// gives base "a.entry(x)", op "get" and the argument "y".
std::optional<Step> lastStep(const std::string& e, const std::set<std::string>& ops) {
    static const std::regex step(R"re((?:\.|->)\s*(\w+)\s*(?:<[^<>;()]*>)?\s*\()re");
    std::optional<Step> out;
    for (std::sregex_iterator m(e.begin(), e.end(), step), end; m != end; ++m) {
        if (!ops.count((*m)[1].str())) continue;
        const auto open = static_cast<std::size_t>(m->position() + m->length());
        const auto [args, close] = readArgs(e, open);
        // Only a call whose ")" is the last character of e is taken. This rules out earlier links
        // of the chain and calls nested in an argument, whose brackets close sooner. A trailing
        // space in e would rule out every call.
        if (close + 1 == e.size()) out = Step{trim(e.substr(0, static_cast<std::size_t>(m->position()))), (*m)[1].str(), args};
    }
    return out;
}

// ---- names ------------------------------------------------------------------------------------

// ---- layouts ----------------------------------------------------------------------------------

std::string join(const std::string& path, const std::string& name) {
    // An empty name stays at the same element, and an empty path is the root, so the result never
    // begins with "/" on account of the root. Corpus::nodes splits the path at "/" again.
    if (name.empty()) return path;
    return path.empty() ? name : path + "/" + name;
}
// {"partner", prefix} becomes "partner*", which Corpus::expand reads as every child whose name
// starts with "partner".
std::string stepOf(const Name& n) { return n.text + (n.prefix ? "*" : ""); }

// UIC_INFORMATION -> Information, as the configuration's table loads them.
std::map<std::string, std::string> slotsOf(const std::string& config) {
    std::map<std::string, std::string> out;
    static const std::regex row(R"re(\{u"(\w+)",\s*&Constants::(UIC_\w+)\})re");
    // The constant is the key and the quoted name the value. If a constant has several rows, the
    // last one wins.
    for (std::sregex_iterator m(config.begin(), config.end(), row), end; m != end; ++m) out[(*m)[2].str()] = (*m)[1].str();
    return out;
}

// ---- following names and layouts --------------------------------------------------------------

std::vector<std::string> paramsOf(const std::string& list) {
    std::vector<std::string> params;
    std::stringstream in(list);
    // An empty list gives no parameters rather than one empty one, so a function declared with
    // "()" has a count of 0.
    for (std::string p; std::getline(in, p, ',');) params.push_back(trim(p));
    return params;
}

// The result is kept for the rest of the run under the text's hash, and the reference stays valid
// because a std::map doesn't move its entries when it grows.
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
        // The list is accepted only if the next bracket or ";" is its own ")". For "f(g(x))" the
        // outer "(" is skipped, and the loop comes to g(x) by itself later.
        std::size_t j = i + 1;
        while (j < n && std::string_view("(){};").find(t[j]) == std::string_view::npos) ++j;
        if (j >= n || t[j] != ')') continue;
        std::size_t k = i;
        while (k > 0 && std::isspace(static_cast<unsigned char>(t[k - 1]))) --k;
        bool lambda = false;
        if (k > 0 && t[k - 1] == '>') {  // name<T>(
            std::size_t a = k - 1;
            while (a > 0 && std::string_view("<>;{}").find(t[a - 1]) == std::string_view::npos) --a;
            // Only a template list without inner angle brackets is stepped over; after that k
            // stands just behind the name.
            if (a == 0 || t[a - 1] != '<') continue;
            k = a - 1;
        } else if (k > 0 && t[k - 1] == ']') {  // v = [...](
            std::size_t a = k - 1;
            while (a > 0 && t[a - 1] != '[' && t[a - 1] != ']') --a;
            if (a == 0 || t[a - 1] != '[') continue;
            a = a - 1;
            while (a > 0 && std::isspace(static_cast<unsigned char>(t[a - 1]))) --a;
            // A lambda gets its name from the variable it is assigned to, so "v = [&](int n) {" is
            // recorded as v. One handed straight to a call has no name and is left out.
            if (a == 0 || t[a - 1] != '=') continue;
            k = a - 1;
            lambda = true;
        }
        const auto [name, at] = identifierBefore(k);
        if (name.empty() || std::isdigit(static_cast<unsigned char>(name[0]))) continue;
        std::size_t a = skipSpace(j + 1);
        if (!lambda) {
            // The character after the keyword is tested so that a longer word that merely begins
            // with "const" isn't cut in two.
            if (t.compare(a, 5, "const") == 0 && (a + 5 >= n || !word(t[a + 5]))) a = skipSpace(a + 5);
            if (t.compare(a, 8, "override") == 0 && (a + 8 >= n || !word(t[a + 8]))) a = skipSpace(a + 8);
        }
        if (a >= n) continue;
        const char c = t[a];
        const auto params = paramsOf(t.substr(i + 1, j - i - 1));
        // Definitions are entered here as well, so a default written in one is found in the same
        // way as a header's. A plain call statement "f(a, b);" also lands here; paramSite passes
        // over it unless the argument at the index has a "=".
        if (!lambda && (c == ';' || c == '{' || c == ':')) out.declarations.push_back({name, params, at});
        bool body = c == '{';
        if (!body && ((c == '-' && a + 1 < n && t[a + 1] == '>') || (c == ':' && !lambda))) {
            // Whichever comes first decides: "T(int a) : _a(a) {" has a body, while the "f(a) :
            // b;" at the end of a conditional meets ";" first and has none.
            const std::size_t b = t.find_first_of("{;", a);
            body = b != std::string::npos && t[b] == '{';
        }
        if (body) out.definitions.push_back({name, params, at});
    }
    // The empty name can't match in paramSite, because every recorded signature has a name.
    out.declarations.push_back({});  // (a text with none is read once too)
    return out;
}

// Whether a parameter declaration declares v ("const rt::String& v = u\"x\"").
bool declares(const std::string& param, const std::string& v) {
    if (param == v) return false;  // an argument, no declaration
    std::string p = param.substr(0, param.find('='));
    p = trim(p);
    // The declaration must be longer than v, so that a type comes before the name. The character
    // in front of it is then checked: "const T& name" declares "name", but "const T& rename" does
    // not.
    if (p.size() <= v.size() || p.compare(p.size() - v.size(), v.size(), v) != 0) return false;
    const char c = p[p.size() - v.size() - 1];
    return c == ' ' || c == '\t' || c == '\n' || c == '&' || c == '*';
}

std::optional<ParamSite> paramSite(const std::string& t, const std::string& v, std::size_t pos) {
    const Signatures& all = signaturesOf(t);
    std::optional<ParamSite> best;
    for (const Signature& sig : all.definitions) {
        // Of the signatures that start before pos and declare v, the latest is kept, so a lambda's
        // own v hides that of the function around it.
        if (sig.at >= pos || (best && sig.at <= best->at)) continue;
        std::size_t required = 0;
        // Parameters without a "=" must be given by a call: "f(int a, int b = 1)" has 1 required
        // out of 2.
        for (const auto& p : sig.params) required += p.find('=') == std::string::npos ? 1 : 0;
        for (std::size_t k = 0; k < sig.params.size(); ++k)
            if (declares(sig.params[k], v)) best = ParamSite{sig.function, k, required, sig.params.size(), sig.at, ""};
    }
    if (!best) return best;
    // A default of a declaration (the header's): "name(..., const T& v = u"x")".
    for (const Signature& d : all.declarations) {
        // Name and number of parameters must both agree, which keeps other overloads out and makes
        // best->index valid in d.params.
        if (d.function != best->function || d.params.size() != best->count) continue;
        const auto eq = d.params[best->index].find('=');
        if (eq == std::string::npos) continue;
        best->fallback = trim(d.params[best->index].substr(eq + 1));
        // A call may now stop before this parameter. For "f(int a, const T& v)" with a default for
        // v in the header, required falls from 2 to 1.
        best->required = std::min(best->required, best->index);
    }
    return best;
}

// The arguments at index k of the calls of function (a plain call or rt::make<function>), each
// with its position (a call leaving it out gives the default); a declaration's own list is left out.
std::vector<std::pair<std::string, std::size_t>> callArgs(const std::string& t, const ParamSite& site) {
    std::vector<std::pair<std::string, std::size_t>> out;
    // A plain search is far cheaper than building the regex and running it over the whole text.
    if (t.find(site.function) == std::string::npos) return out;
    // The name goes into the pattern unescaped, which works because paramSite's names hold only
    // word characters. The character before a plain call may not be "." or ">", so "x.f(" and
    // "x->f(" are not matched.
    const std::regex call("(?:(?:^|[^\\w.:>])(?:\\w+::)*" + site.function + R"re(\s*(?:<[^<>;]*>)?|make<(?:\w+::)*)re" + site.function + ">)\\(");
    static const std::regex declared(R"re((?:const\s+)?[\w:<>]+(?:\s*[&*]\s*|\s+)\w+(?:\s*=[\s\S]*)?)re");
    for (std::sregex_iterator m(t.begin(), t.end(), call), end; m != end; ++m) {
        const std::size_t open = static_cast<std::size_t>(m->position() + m->length());
        const auto [args, close] = readArgs(t, open);
        if (std::any_of(args.begin(), args.end(), [](const std::string& a) { return std::regex_match(a, declared); }))
            continue;
        // More arguments than the function has parameters means that another overload is called.
        if (args.size() > site.count) continue;
        // With index 1, required 1 and a default, "f(a, b)" gives "b", "f(a)" gives the default,
        // and "f()" gives nothing, as it leaves out a parameter that has none.
        if (site.index < args.size()) out.emplace_back(args[site.index], open);
        else if (!site.fallback.empty() && args.size() >= site.required) out.emplace_back(site.fallback, open);
    }
    return out;
}

std::vector<Definition> definitionsOf(const std::string& t, const std::string& function) {
    std::vector<Definition> out;
    const std::regex def("(?:^|[^\\w.>])" + function + R"re(\s*\(([^(){};]*)\)\s*(?:const\s*)?\{)re");
    for (std::sregex_iterator d(t.begin(), t.end(), def), end; d != end; ++d) {
        std::vector<std::string> params;
        for (const auto& p : paramsOf((*d)[1].str())) {
            // The name is the last word before the default or the end: "const T& v = x" gives "v".
            // A parameter where no word fits keeps its place as an empty name, so the indices
            // still line up with a call's arguments.
            static const std::regex last(R"re((\w+)\s*(?:=[\s\S]*)?$)re");
            std::smatch pm;
            params.push_back(std::regex_search(p, pm, last) ? pm[1].str() : "");
        }
        // The match ends with the "{", so one less is the position of the brace itself, where
        // readBraces has to start.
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
        // Only whole words count: with n replaced by 5, "n + x.n + name" becomes "5 + x.n + name".
        // The value put in is not searched again, so it may contain the name itself.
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
    // d.body is a position in the text as written, so the work starts from there even when file is
    // already a substituted copy.
    const Source& written = asWritten(file);
    const std::string original = readBraces(written.text, d.body);
    std::string body = original;
    std::map<std::string, std::pair<const Source*, std::size_t>> foreign;
    static const std::regex variable(R"re([A-Za-z_]\w*)re");
    for (std::size_t k = 0; k < d.params.size() && k < args.size(); ++k)
        if (!d.params[k].empty() && d.params[k] != args[k]) {
            body = replaceWord(body, d.params[k], args[k]);
            // An argument that is a bare variable means something only in the caller, so the
            // caller's source and the place of the call are noted for it. Longer expressions are
            // put in but not noted.
            if (std::regex_match(args[k], variable)) foreign[args[k]] = {&file, at};
        } else if (!d.params[k].empty()) {
            // With the same name on both sides the text needs no change, but the variable is still
            // the caller's and has to be followed there.
            foreign[args[k]] = {&file, at};
        }
    // Text up to the body's "{" is unchanged, so positions up to there hold in both texts; later
    // ones shift as the body grows or shrinks. The result points to written and file without
    // owning them, so both must outlive it.
    Source out{written.rel, written.text.substr(0, d.body) + body + written.text.substr(d.body + original.size()),
               written.fileStart, &written, foreign};
    return out;
}

}  // namespace layoutart
