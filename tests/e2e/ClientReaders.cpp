#include "ClientReaders.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <limits>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

#include "ClientSources.h"
#include "rt/String.h"

namespace testsupport::clientreaders {

namespace {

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
// object's class; a record named by no field (SHIP_BASE{nullptr, ...}) among them, as a reply
// may hold its object under any key. A record that holds records of its own (SHIP{...,
// shipMembers}, the members' array listing ReplyShape::of(SHIP_BASE)) stands for those too:
// what is read within its shape was read as them.
struct Records {
    std::map<std::string, std::string> classOf;           // record -> class
    std::map<std::string, std::set<std::string>> holds;   // record -> the records its members are read as
    // The classes a record stands for: its own and those of the records it holds, deep.
    std::set<std::string> classesOf(const std::string& record) const {
        std::set<std::string> out, seen;
        std::vector<std::string> todo = {record};
        while (!todo.empty()) {
            const std::string r = todo.back();
            todo.pop_back();
            if (!seen.insert(r).second) continue;
            if (const auto it = classOf.find(r); it != classOf.end()) out.insert(it->second);
            if (const auto it = holds.find(r); it != holds.end()) todo.insert(todo.end(), it->second.begin(), it->second.end());
        }
        return out;
    }
};

Records recordsOf(const Sources& s) {
    Records out;
    std::map<std::string, std::set<std::string>> arrays;  // an array of members -> the names within it
    std::vector<std::pair<std::string, std::set<std::string>>> named;  // a record -> the names within its braces
    for (const auto& [path, t] : s.files)
        for (std::size_t i = 0; i < t.size(); ++i) {
            if (t[i].kind != Token::Name || (t[i].text != "ReplyRecord" && t[i].text != "ReplyMember")) continue;
            const bool member = t[i].text == "ReplyMember";
            std::size_t j = i + 1;  // past the owner of a member (DiscoverGetHarborsCommand::HARBOUR)
            while (isName(t, j) && isMark(t, j + 1, "::")) j += 2;
            if (!isName(t, j)) continue;
            std::size_t open = j + 1;
            if (member) {  // shipMembers[] = {...}
                if (!isMark(t, open, "[")) continue;
                while (open < t.size() && !isMark(t, open, "{") && !isMark(t, open, ";")) ++open;
            }
            if (!isMark(t, open, "{")) continue;
            const std::size_t close = matching(t, open);
            std::set<std::string> names;
            for (std::size_t k = open + 1; k < close; ++k)
                if (isName(t, k)) names.insert(t[k].text);
            if (member) {
                arrays[t[j].text].insert(names.begin(), names.end());
                continue;
            }
            for (std::size_t k = open + 1; k + 2 < close; ++k)
                if (isName(t, k) && isMark(t, k + 1, "::") && isName(t, k + 2) && t[k + 2].text == "staticClassInfo")
                    out.classOf[t[j].text] = t[k].text;
            named.emplace_back(t[j].text, std::move(names));
        }
    for (const auto& [record, names] : named)
        for (const std::string& name : names)
            if (const auto it = arrays.find(name); it != arrays.end())
                for (const std::string& held : it->second)
                    if (out.classOf.count(held) || held == record) out.holds[record].insert(held);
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
        for (const auto& [name, made] : records.classOf) classes.insert(made);
    }

    std::vector<UncheckedRecord> faults() {
        std::vector<UncheckedRecord> out;
        const auto nameOf = [&](std::size_t b) {
            const Body& body = s.bodies[b];
            return (body.owner.empty() ? "" : body.owner + "::") + body.name;
        };
        const auto report = [&](std::size_t b, const Made& made, const std::string& kept) {
            for (const auto& [c, making] : made)
                out.push_back({nameOf(b), c.first, making.through, s.files[s.bodies[b].file].first, kept, making.where, ""});
        };
        for (std::size_t b = 0; b < s.bodies.size(); ++b)
            if (root(b)) report(b, unchecked(b, false), "");
        // What the handling kept in a model's member is applied where that member is read (a view's
        // start-up applying the reply a command kept): each reader is followed from the member, and
        // what it keeps in turn after it. A member more functions read than the check follows is
        // reported, with the function that kept it.
        constexpr std::size_t kFewReaders = 12;
        for (std::size_t next = 0; next < keptOrder.size(); ++next) {
            const std::string member = keptOrder[next];
            const auto it = s.byMember.find(member);
            if (it == s.byMember.end()) continue;
            const std::size_t by = keptBy.at(member);
            std::vector<std::size_t> readers = it->second;
            if (readers.size() > kFewReaders && declaresHere(s.bodies[by].file, member)) {
                // A member of a class of the keeper's own source file is read only there.
                std::erase_if(readers, [&](std::size_t d) { return s.bodies[d].file != s.bodies[by].file; });
            }
            if (readers.size() > kFewReaders) {
                out.push_back({nameOf(by), "", "", s.files[s.bodies[by].file].first, member, "",
                               "read by " + std::to_string(it->second.size()) + " functions, more than the check follows"});
                continue;
            }
            for (const std::size_t d : readers) report(d, unchecked(d, false, member), member);
        }
        for (const Stop& stop : stopped) out.push_back({stop.function, "", "", stop.file, "", "", stop.why});
        return out;
    }

private:
    struct Making {
        std::string through;  // the calls that make it
        std::string where;    // the call making it: "commands/partners/SetJobCommand.cpp:39"
    };
    using Made = std::map<std::pair<std::string, std::string>, Making>;  // (class, where) -> how it is made

    // Whether a class of source file f, a .cpp, declares member (Cache's data).
    bool declaresHere(std::size_t f, const std::string& member) const {
        const std::vector<Token>& t = s.files[f].second;
        if (!s.files[f].first.ends_with(".cpp")) return false;
        for (const auto& [open, close] : s.classBodies[f])
            for (std::size_t k = open + 1, depth = 0; k < close; ++k) {
                if (isMark(t, k, "{") || isMark(t, k, "(")) ++depth;
                else if (isMark(t, k, "}") || isMark(t, k, ")")) --depth;
                else if (depth == 0 && isName(t, k) && t[k].text == member && (isMark(t, k + 1, ";") || isMark(t, k + 1, "=") || isMark(t, k + 1, "{")))
                    return true;
            }
        return false;
    }
    // A command's reply handling: its result or execute.
    bool root(std::size_t b) const {
        const Body& body = s.bodies[b];
        return s.files[body.file].first.rfind("commands/", 0) == 0 && (body.name == "result" || body.name == "execute");
    }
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
                if (records.classOf.count(t[k].text) || records.holds.count(t[k].text)) {
                    const std::set<std::string> stands = records.classesOf(t[k].text);
                    out.insert(stands.begin(), stands.end());
                }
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

    // The classes declared on owner, deep, with owner itself.
    std::set<std::string> family(const std::string& owner) const {
        std::set<std::string> out;
        std::vector<std::string> todo = {owner};
        while (!todo.empty()) {
            const std::string c = todo.back();
            todo.pop_back();
            if (!out.insert(c).second) continue;
            if (const auto it = s.derived.find(c); it != s.derived.end()) todo.insert(todo.end(), it->second.begin(), it->second.end());
        }
        return out;
    }

    // The functions a call at k of function b reaches: X::f by its qualified name; f (or this->f)
    // in a function of a class by the functions of that name of the class and the classes declared
    // on it (a command's hook: PartnersCommand's result calling each officer command's apply),
    // those that are handlings of their own aside; a member function x->f by its name when one
    // class has functions of it; f (or ns::f, a function of a namespace) by its name, its file's
    // own first, else when few functions have it and few call it.
    std::vector<std::size_t> callees(const std::vector<Token>& t, std::size_t k, std::size_t b) const {
        constexpr std::size_t kFewFunctions = 4, kFewCallers = 40;
        const std::string& name = t[k].text;
        const std::size_t file = s.bodies[b].file;
        if (isMark(t, k - 1, "::") && isName(t, k - 2))
            if (const auto it = s.byQualified.find(t[k - 2].text + "::" + name); it != s.byQualified.end()) return it->second;
        const auto it = s.byName.find(name);
        if (it == s.byName.end()) return {};
        const bool ownCall = !isMember(t, k) || (isMark(t, k - 1, "->") && isName(t, k - 2) && t[k - 2].text == "this");
        if (ownCall && !isMark(t, k - 1, "::") && !s.bodies[b].owner.empty()) {
            const std::set<std::string> classes = family(s.bodies[b].owner);
            std::vector<std::size_t> hooks;
            for (const std::size_t d : it->second)
                if (classes.count(s.bodies[d].owner) && !root(d)) hooks.push_back(d);
            if (!hooks.empty()) return hooks;
        }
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

    // A reply, or what was read of it, kept in a model's member (x->member = value, or handed to
    // its setter x->member(value)) by function b: the records it was read as wherever it was
    // kept (the records all of them read it as).
    void keep(const std::string& member, const std::set<std::string>& as, std::size_t b) {
        const auto [it, fresh] = keptAs.try_emplace(member, as);
        if (fresh) {
            keptOrder.push_back(member);
            keptBy[member] = b;
            return;
        }
        std::set<std::string> both;
        std::set_intersection(it->second.begin(), it->second.end(), as.begin(), as.end(), std::inserter(both, both.end()));
        it->second = std::move(both);
    }

    // Whether the call whose "(" stands at open reads a figure of what it is handed (rt::toString,
    // toNumber, hasOwn, length): what it answers holds nothing of the reply to make a record of.
    static bool figureCall(const std::vector<Token>& t, std::size_t open) {
        static const std::set<std::string> figures = {"hasOwn", "length", "size", "isNullish", "isEmpty", "isNonZero"};
        if (!isName(t, open - 1)) return false;
        const std::string& name = t[open - 1].text;
        return figures.count(name) || (name.size() > 2 && name.rfind("to", 0) == 0 && std::isupper(static_cast<unsigned char>(name[2])));
    }

    // Whether the call whose "(" stands at open makes a value object (X::getInstanceByObject(v),
    // make<X>(v)): what it answers is that object, no longer the reply.
    bool makerAt(const std::vector<Token>& t, std::size_t open) const {
        if (isMark(t, open - 1, ">") && isName(t, open - 2)) return s.valueObjects.count(t[open - 2].text) > 0;
        if (figureCall(t, open)) return true;
        return isName(t, open - 1) && t[open - 1].text.rfind("getInstance", 0) == 0 && isMark(t, open - 2, "::") &&
               isName(t, open - 3) && s.valueObjects.count(t[open - 3].text) > 0;
    }

    // Whether the name at k is declared there with a value (rt::Value row(equipment), auto
    // x{reply}): a type's name, a template's ">", or a "&" or "*" after one, before it.
    static bool declaredAt(const std::vector<Token>& t, std::size_t k) {
        static const std::set<std::string> notTypes = {"return", "else", "new", "delete", "throw", "case", "co_return", "co_yield", "do", "goto"};
        if (!isName(t, k) || isMember(t, k) || isMark(t, k - 1, "::") || !(isMark(t, k + 1, "(") || isMark(t, k + 1, "{"))) return false;
        std::size_t p = k - 1;
        if (isMark(t, p, "&") || isMark(t, p, "*")) --p;
        if (isMark(t, p, "&")) --p;  // &&
        return isMark(t, p, ">") || (isName(t, p) && !notTypes.count(t[p].text));
    }

    // What function b makes of what it is handed (kept: of what a reply's handling kept in that
    // member of a model, which the function reads); rows: only the records it makes in its loops
    // (a value object's maker), following no call.
    const Made& unchecked(std::size_t b, bool rows, const std::string& kept = "") {
        static const Made none;
        // Calls are followed this deep; a handling that goes deeper is reported, never left aside.
        constexpr std::size_t kDeepest = 24;
        const auto key = std::make_tuple(b, rows, kept);
        if (const auto it = memo.find(key); it != memo.end()) return it->second;
        if (const auto it = std::find(stack.begin(), stack.end(), key); it != stack.end()) {
            // A call back into a function being followed: what it makes is found where it is
            // followed, and what the functions between make is known only then.
            reentered = std::min(reentered, static_cast<std::size_t>(it - stack.begin()));
            return none;
        }
        const Body& body = s.bodies[b];
        const std::vector<Token>& t = s.files[body.file].second;
        if (stack.size() >= kDeepest) {
            stopped.push_back({body.owner.empty() ? body.name : body.owner + "::" + body.name, s.files[body.file].first,
                               "calls " + std::to_string(kDeepest) + " deep, deeper than the check follows"});
            return none;
        }
        stack.push_back(key);
        const auto loopBodies = rows ? loops(t, body) : std::vector<std::pair<std::size_t, std::size_t>>{};
        // The names holding what it was handed, and those of them holding it as it came or a part
        // of it read by key (not a list, a figure or a map built of it): only those are kept.
        std::set<std::string> held = kept.empty() ? body.params : std::set<std::string>{kept};
        std::set<std::string> raw = held;
        std::map<std::string, std::set<std::string>> read;  // a held local: the records it was read as
        if (!kept.empty()) read[kept] = keptAs[kept];
        // Whether token k holds what it was handed: a held name standing for itself, or the
        // member it was kept in, read (x->member, or its getter x->member()).
        const auto holdsAt = [&](std::size_t k) {
            if (!isName(t, k) || !held.count(t[k].text)) return false;
            return plainName(t, k) || (t[k].text == kept && isMember(t, k) && (!isMark(t, k + 1, "(") || isMark(t, k + 2, ")")));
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
        // The held names tokens [a, e) hand a call: those standing as they are (rt::Value(x) and
        // rt::as<X>(x) only wrap them), or, past, those handed to a call among them
        // (getInstanceByObject(listAt(data, u"partners"))), but not those a value object is made
        // of there nor those within a lambda's body.
        const auto handed = [&](std::size_t a, std::size_t e, bool past) {
            std::set<std::string> out;
            int depth = 0;
            std::vector<bool> opened;
            for (std::size_t k = a; k < e; ++k) {
                if (isMark(t, k, "(") || isMark(t, k, "{")) {
                    opened.push_back(isMark(t, k, "{") || (past ? makerAt(t, k) : !wraps(t, k)));
                    depth += opened.back();
                } else if ((isMark(t, k, ")") || isMark(t, k, "}")) && !opened.empty()) {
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
        const auto add = [&](const std::string& c, const Making& making, const std::set<std::string>& args) {
            if (classes.count(c) && !checked(c, args)) made.try_emplace({c, making.where}, making);
        };
        // The held name tokens [a, e) keep as it is, or a part of it read by key: x, rt::Value(x),
        // x->get(u"key"), x.as<rt::DynObject>(); not a figure read of it (x->level), nor a value
        // object made of it. None: "".
        const auto keptValue = [&](std::size_t a, std::size_t e) -> std::string {
            static const std::set<std::string> reads = {"get", "as", "getValueByKey"};
            const std::set<std::string> names = handed(a, e, false);
            if (names.size() != 1 || !raw.count(*names.begin())) return "";
            std::size_t k = a;
            while (k < e && !holdsAt(k)) ++k;
            for (std::size_t j = a; j < k; ++j)  // only wrapping brackets before it
                if (isMark(t, j, "(") && !wraps(t, j)) return "";
            for (++k; k < e && (isMark(t, k, "->") || isMark(t, k, "."));) {
                if (!isName(t, k + 1) || !reads.count(t[k + 1].text)) return "";
                k += 2;
                if (isMark(t, k, "<")) k = matching(t, k) + 1;
                if (!isMark(t, k, "(")) return "";
                k = matching(t, k) + 1;
            }
            for (; k < e; ++k)
                if (!isMark(t, k, ")")) return "";
            return *names.begin();
        };
        const auto here = [&](std::size_t k) { return s.files[body.file].first + ":" + std::to_string(t[k].line); };
        // The records what tokens [a, e) hold from names from was read as: those they name, those
        // of the steps they stand within, and those every name was read as.
        const auto readAs = [&](std::size_t a, std::size_t e, const std::set<std::string>& from) {
            std::set<std::string> as = namedIn(a, e);
            for (const auto& open : within) as.insert(open.begin(), open.end());  // kept within a record's step
            for (const std::string& c : read[*from.begin()])
                if (std::all_of(from.begin(), from.end(), [&](const std::string& h) { return read[h].count(c) > 0; })) as.insert(c);
            return as;
        };
        for (std::size_t k = body.begin; k < body.end; ++k) {
            // A local declared with what it holds (rt::Value row(equipment)).
            if (k > body.begin + 1 && declaredAt(t, k)) {
                const std::size_t close = matching(t, k + 1);
                const std::set<std::string> from = handed(k + 2, close, true);
                if (!from.empty()) {
                    const std::set<std::string> as = readAs(k + 2, close, from);
                    if (!keptValue(k + 2, close).empty()) raw.insert(t[k].text);
                    held.insert(t[k].text);
                    read[t[k].text] = as;
                    k = close;
                    continue;
                }
            }
            if (isMark(t, k, "(") || isMark(t, k, "{") || isMark(t, k, "[")) {
                within.push_back(isMark(t, k, "(") ? namedIn(k, matching(t, k)) : std::set<std::string>{});
                continue;
            }
            if ((isMark(t, k, ")") || isMark(t, k, "}") || isMark(t, k, "]")) && !within.empty()) {
                within.pop_back();
                if (isMark(t, k, "]") && isMark(t, k + 1, "(")) {  // a lambda's parameters take what it is handed
                    static const std::set<std::string> values = {"Value", "DynObject", "Array", "auto"};
                    const std::size_t close = matching(t, k + 1);
                    bool value = false;  // the parameter is a reply's value (not a value object made of it)
                    for (std::size_t j = k + 2; j < close; ++j) {
                        value = value || (isName(t, j) && values.count(t[j].text));
                        if (isName(t, j) && (isMark(t, j + 1, ",") || j + 1 == close)) {
                            held.insert(t[j].text);
                            if (value) raw.insert(t[j].text);
                            value = false;
                        }
                    }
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
                std::set<std::string> from;
                if (intoMember)
                    if (const std::string value = keptValue(k + 2, e); !value.empty()) from.insert(value);
                if (!intoMember) from = handed(k + 2, e, true);  // a value object made of it holds the object
                if (from.empty() && !intoMember && !held.count(t[k].text))
                    if (std::set<std::string> shape = namedIn(k + 2, e); !shape.empty()) shapes[t[k].text] = shape;
                if (!from.empty()) {
                    const std::set<std::string> as = readAs(k + 2, e, from);
                    if (intoMember) {
                        keep(t[k].text, as, b);
                    } else {
                        // A row of a list kept as it came is a part of it as it came.
                        if (!keptValue(k + 2, e).empty()) raw.insert(t[k].text);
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
            const std::set<std::string> args = handed(k + 2, close, true);
            if (args.empty()) continue;
            const bool inLoop = std::any_of(loopBodies.begin(), loopBodies.end(), [&](const auto& l) { return l.first < k && k < l.second; });
            const std::string vo = maker ? t[k - 1].text : isMark(t, k - 1, "::") && isName(t, k - 2) ? t[k - 2].text : "";
            if (rows) {
                if (inLoop && !vo.empty() && s.valueObjects.count(vo) && (maker || t[k].text.rfind("getInstance", 0) == 0))
                    add(vo, {vo + (maker ? "<>" : "::" + t[k].text), here(k)}, args);
                continue;
            }
            if (maker) {
                add(vo, {vo + "<>", here(k)}, args);
                continue;
            }
            // A setter of a model's member (model->partner(value)) keeps what it is handed as it is;
            // a reply's own reader (data->get(key)) keeps nothing.
            if (const std::size_t from = receiverOf(t, body.begin, k);
                isMember(t, k) && t[k].text != "get" && t[k].text != "hasOwn" && (from == t.size() || !holdsAt(from)) &&
                expressionEnd(t, k + 2, close) == close)
                if (const std::string value = keptValue(k + 2, close); !value.empty())
                    keep(t[k].text, readAs(k + 2, close, {value}), b);
            const std::string calls = (vo.empty() ? "" : vo + "::") + t[k].text;
            const bool valueObject = !vo.empty() && s.valueObjects.count(vo);
            const bool makes = valueObject && t[k].text.rfind("getInstance", 0) == 0;  // getInstanceByObject, getInstance
            if (makes) add(vo, {calls, here(k)}, args);
            if (makes && classes.count(vo)) continue;  // what a record's maker makes is the record's
            for (const std::size_t d : callees(t, k, b)) {
                if (d == b) continue;
                // A hook of a class declared on the caller's is told by its class.
                const std::string reached = s.bodies[d].owner.empty() || s.bodies[d].owner == body.owner || !vo.empty() || isMember(t, k)
                                                ? calls
                                                : s.bodies[d].owner + "::" + t[k].text;
                for (const auto& [c, making] : unchecked(d, valueObject)) add(c.first, {reached + " > " + making.through, making.where}, args);
            }
        }
        stack.pop_back();
        // A function whose callees called back into one followed before it is known only there.
        if (reentered < stack.size()) return scratch = made;
        reentered = std::numeric_limits<std::size_t>::max();
        return memo[key] = made;
    }

    const Sources& s;
    Records records;
    std::set<std::string> classes;
    std::map<std::tuple<std::size_t, bool, std::string>, Made> memo;
    std::set<std::tuple<std::size_t, bool, std::string>> busy;
    std::map<std::string, std::set<std::string>> keptAs;  // a model's member a reply was kept in: the records it was read as
    std::vector<std::string> keptOrder;                   // those members, in the order they were found
    std::map<std::string, std::size_t> keptBy;            // the function that kept each first
    std::vector<std::tuple<std::size_t, bool, std::string>> stack;  // the functions being followed, outermost first
    std::size_t reentered = std::numeric_limits<std::size_t>::max();  // the outermost of them called back into
    Made scratch;                                         // what a function known only later makes
    struct Stop {
        std::string function, file, why;
    };
    std::vector<Stop> stopped;  // where the check could not follow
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
