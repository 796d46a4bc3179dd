/*
 * Finds, replaces and splits text by regular expression, and replaces by literal pattern. Except
 * for a non-global match, which goes to exec, the work runs on lists of spans: entry 0 is the
 * whole match, later entries are the capture groups, and an empty list means no match. The replace
 * overloads share two drivers, one per kind of pattern, and hand them a callback that appends the
 * replacement for one match. Global scans keep their own position and finish by setting the
 * expression's last index to 0.
 */
#include "rt/StringRegExp.h"

#include <string>

#include "rt/Function.h"

namespace rt {

namespace {

using Span = RegExp::Span;
using Units = std::u16string_view;

String substr16(Units s, std::size_t b, std::size_t e) { return String(s.substr(b, e - b)); }

// Appends the replacement text with its $ patterns expanded for one match.
void expand(std::u16string& out, Units subject, const std::vector<Span>& m, Units repl) {
    // Entry 0 is the whole match, so m must not be empty. A literal pattern has no groups, which
    // leaves "$1" as written.
    const std::size_t groups = m.size() - 1;
    for (std::size_t i = 0; i < repl.size(); ++i) {
        char16_t c = repl[i];
        if (c != u'$' || i + 1 == repl.size()) {
            out += c;
            continue;
        }
        char16_t d = repl[i + 1];
        if (d == u'$') {
            out += u'$';
            ++i;
        } else if (d == u'&') {
            out += subject.substr(m[0].begin, m[0].end - m[0].begin);
            ++i;
        } else if (d == u'`') {
            out += subject.substr(0, m[0].begin);
            ++i;
        } else if (d == u'\'') {
            out += subject.substr(m[0].end);
            ++i;
        } else if (d >= u'0' && d <= u'9') {
            std::size_t n = d - u'0';
            std::size_t used = 1;
            // Two digits win only if that group exists. With 12 groups "$12" is group 12; with one
            // group it is group 1 followed by a plain "2". "$01" also reaches group 1 this way.
            if (i + 2 < repl.size() && repl[i + 2] >= u'0' && repl[i + 2] <= u'9') {
                std::size_t nn = n * 10 + (repl[i + 2] - u'0');
                if (nn >= 1 && nn <= groups) {
                    n = nn;
                    used = 2;
                }
            }
            if (n >= 1 && n <= groups) {
                // A group that took no part in the match adds nothing, but its digits are still
                // consumed.
                if (m[n].matched()) out += subject.substr(m[n].begin, m[n].end - m[n].begin);
                i += used;
            } else {
                out += c;  // "$0", or a group that does not exist: as written
            }
        } else {
            out += c;
        }
    }
}

// Builds the callback's arguments: whole match, groups, offset, subject. For "xab" matched by
// (a)(b) they are "ab", "a", "b", 1, "xab". An unmatched group keeps its place as a default Value.
std::vector<Value> replacerArgs(const String& subject, const std::vector<Span>& m) {
    std::vector<Value> args;
    args.reserve(m.size() + 2);
    for (const Span& g : m) {
        if (g.matched()) args.emplace_back(substr16(subject.view(), g.begin, g.end));
        else args.emplace_back();
    }
    args.emplace_back(static_cast<double>(m[0].begin));
    args.emplace_back(subject);
    return args;
}

// Walks the matches (all of them when global, else the first) and builds the result; each
// match's replacement comes from emit.
template <class Emit>
String replaceMatches(const String& s, RegExp& re, Emit emit) {
    Units subject = s.view();
    std::u16string out;
    std::size_t copied = 0;  // units of subject already in out
    std::size_t pos = 0;
    bool any = false;
    // The bound includes the end of the text, where an empty match is still possible.
    while (pos <= subject.size()) {
        std::vector<Span> m = re.matchAt(s, pos);
        if (m.empty()) break;
        any = true;
        out.append(subject.substr(copied, m[0].begin - copied));
        emit(out, m);
        copied = m[0].end;
        if (!re.global()) break;
        // An empty match must move on by one unit or the loop would find it forever. The unit
        // stepped over is not lost: copied stays behind, so the next append picks it up. An empty
        // pattern with "-" turns "ab" into "-a-b-".
        pos = m[0].end == m[0].begin ? m[0].end + 1 : m[0].end;
    }
    if (re.global()) re.setLastIndex(0);
    // Without a match the result shares the subject's buffer, and a null subject stays null.
    if (!any) return s;
    out.append(subject.substr(copied));
    return String(std::move(out));
}

// The one match of a literal pattern, as spans.
std::vector<Span> literalMatch(const String& s, const String& pattern) {
    // An empty or null pattern is found at 0, so its replacement goes in front of the text.
    std::size_t at = s.view().find(pattern.view());
    if (at == Units::npos) return {};
    return {Span{at, at + pattern.length()}};
}

template <class Emit>
String replaceLiteral(const String& s, const String& pattern, Emit emit) {
    std::vector<Span> m = literalMatch(s, pattern);
    if (m.empty()) return s;
    Units subject = s.view();
    std::u16string out(subject.substr(0, m[0].begin));
    emit(out, m);
    out.append(subject.substr(m[0].end));
    return String(std::move(out));
}

}  // namespace

// A global match collects whole matches only, without groups, and gives a null Ref instead of an
// empty array when there are none.
Ref<Array> match(const String& s, RegExp& re) {
    if (!re.global()) return re.exec(s);
    auto out = make<Array>();
    std::size_t pos = 0;
    while (pos <= s.length()) {
        std::vector<Span> m = re.matchAt(s, pos);
        if (m.empty()) break;
        out->push(substr16(s.view(), m[0].begin, m[0].end));
        pos = m[0].end == m[0].begin ? m[0].end + 1 : m[0].end;
    }
    re.setLastIndex(0);
    if (out->length() == 0) return Ref<Array>();
    return out;
}

String replace(const String& s, RegExp& re, const String& replacement) {
    Units repl = replacement.view();
    return replaceMatches(s, re, [&](std::u16string& out, const std::vector<Span>& m) {
        expand(out, s.view(), m, repl);
    });
}

// Text returned by a callback is appended as it is; "$" patterns are expanded only in the
// overloads that take a replacement text.
String replace(const String& s, RegExp& re, const Replacer& replacer) {
    return replaceMatches(s, re, [&](std::u16string& out, const std::vector<Span>& m) {
        out += replacer(replacerArgs(s, m)).view();
    });
}

String replace(const String& s, RegExp& re, const Function& replacer) {
    return replaceMatches(s, re, [&](std::u16string& out, const std::vector<Span>& m) {
        out += toString(replacer.call(replacerArgs(s, m))).view();
    });
}

String replace(const String& s, const String& pattern, const String& replacement) {
    Units repl = replacement.view();
    return replaceLiteral(s, pattern, [&](std::u16string& out, const std::vector<Span>& m) {
        expand(out, s.view(), m, repl);
    });
}

String replace(const String& s, const String& pattern, const Replacer& replacer) {
    return replaceLiteral(s, pattern, [&](std::u16string& out, const std::vector<Span>& m) {
        out += replacer(replacerArgs(s, m)).view();
    });
}

String replace(const String& s, const String& pattern, const Function& replacer) {
    return replaceLiteral(s, pattern, [&](std::u16string& out, const std::vector<Span>& m) {
        out += toString(replacer.call(replacerArgs(s, m))).view();
    });
}

int search(const String& s, const RegExp& re) {
    std::vector<Span> m = re.matchAt(s, 0);
    return m.empty() ? -1 : static_cast<int>(m[0].begin);
}

std::vector<String> split(const String& s, const RegExp& re, int limit) {
    std::vector<String> out;
    // The limit is compared only after a push, so 0 has to be answered here.
    if (limit == 0) return out;
    const std::size_t lim = limit < 0 ? static_cast<std::size_t>(-1) : static_cast<std::size_t>(limit);
    Units subject = s.view();
    const std::size_t size = subject.size();
    if (size == 0) {
        // "" splits to [] when the pattern matches it, else [""].
        std::vector<Span> m = re.matchAt(s, 0);
        if (m.empty()) out.push_back(String::empty());
        return out;
    }
    std::size_t p = 0;  // where the current part began
    std::size_t q = 0;  // where the next match may begin
    while (q < size) {
        std::vector<Span> m = re.matchAt(s, q);
        // A match that begins at the very end does not split, so an empty pattern cuts "ab" into
        // "a" and "b" with no empty part after them.
        if (m.empty() || m[0].begin >= size) break;
        std::size_t b = m[0].begin, e = m[0].end;
        if (e == p) {
            // An empty match where the part began does not split.
            q = b + 1;
            continue;
        }
        out.push_back(substr16(subject, p, b));
        if (out.size() == lim) return out;
        // Groups go between the parts and count towards the limit: "a1b" split by (\d) gives "a",
        // "1", "b", and a limit of 2 stops after "1". An unmatched group gives a null text.
        for (std::size_t g = 1; g < m.size(); ++g) {
            out.push_back(m[g].matched() ? substr16(subject, m[g].begin, m[g].end) : String());
            if (out.size() == lim) return out;
        }
        p = e;
        q = e == b ? e + 1 : e;
    }
    // The rest is added even when empty: "a," split by a comma gives "a" and "". There is still
    // room for it, since reaching the limit returns earlier.
    out.push_back(substr16(subject, p, size));
    return out;
}

}  // namespace rt
