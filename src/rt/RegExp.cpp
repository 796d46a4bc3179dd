/*
 * Compiles a pattern once in the constructor and runs it through matchAt, which yields raw
 * offsets; exec turns those into strings and keeps lastIndex, and test is exec reduced to yes or
 * no. The compiled code and one match data block belong to the expression for its whole life. Each
 * match overwrites that block, so one expression must not run two matches at the same time.
 */
#include "rt/RegExp.h"

#define PCRE2_CODE_UNIT_WIDTH 16
#include <pcre2.h>

#include <cstdio>
#include <string>

#include "rt/Error.h"
#include "rt/Reflection.h"

namespace rt {

RT_DEFINE_CLASS(RegExp, "RegExp") {}

const ClassInfo& RegExp::classInfo() const { return staticClassInfo(); }

namespace {

// One match context for every expression: the limits on backtracking.
pcre2_match_context* matchContext() {
    // Built on first use and kept for the run. If creation fails the pointer stays null, and PCRE2
    // then matches with its built-in default limits.
    static pcre2_match_context* ctx = [] {
        pcre2_match_context* c = pcre2_match_context_create(nullptr);
        if (c) {
            pcre2_set_match_limit(c, RegExp::kMatchLimit);
            pcre2_set_heap_limit(c, RegExp::kHeapLimitKiB);
        }
        return c;
    }();
    return ctx;
}

String errorText(int code) {
    PCRE2_UCHAR buf[256];
    // The size is passed in code units, not bytes, and n is the message length without its closing
    // zero.
    int n = pcre2_get_error_message(code, buf, sizeof buf / sizeof buf[0]);
    if (n < 0) return String(u"unknown error");
    return String(reinterpret_cast<const char16_t*>(buf), static_cast<std::size_t>(n));
}

}  // namespace

RegExp::RegExp(const String& source, const String& flags) : source_(source.isNull() ? String::empty() : source) {
    for (char16_t c : flags.view()) {
        switch (c) {
            case u'g': global_ = true; break;
            case u'i': ignoreCase_ = true; break;
            case u'm': multiline_ = true; break;
            case u's': dotall_ = true; break;
            case u'x': extended_ = true; break;
            default: break;  // the platform ignores other letters
        }
    }
    // Rebuilt in a fixed order without repeats or ignored letters, so "mgqg" is kept as "gm".
    std::u16string f;
    if (global_) f += u'g';
    if (ignoreCase_) f += u'i';
    if (multiline_) f += u'm';
    if (dotall_) f += u's';
    if (extended_) f += u'x';
    flags_ = String(std::move(f));

    uint32_t options = PCRE2_ALT_BSUX | PCRE2_ALLOW_EMPTY_CLASS | PCRE2_MATCH_UNSET_BACKREF;
    if (ignoreCase_) options |= PCRE2_CASELESS;
    // Without the else branch PCRE2 would let "$" match before a final newline, so "a$" would
    // match "a\n".
    if (multiline_) options |= PCRE2_MULTILINE;
    else options |= PCRE2_DOLLAR_ENDONLY;
    if (dotall_) options |= PCRE2_DOTALL;
    if (extended_) options |= PCRE2_EXTENDED;

    int err = 0;
    PCRE2_SIZE offset = 0;
    code_ = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(source_.data()), source_.length(), options, &err,
                          &offset, nullptr);
    if (!code_) {
        throw Error(String(u"Invalid regular expression /") + source_ + String(u"/: ") + errorText(err) +
                    String(u" at offset ") + numberToString(static_cast<double>(offset)));
    }
    uint32_t count = 0;
    pcre2_pattern_info(code_, PCRE2_INFO_CAPTURECOUNT, &count);
    groups_ = count;
    // Sized from the pattern, one pair for the whole match and one per group, so a match cannot
    // run out of room for its offsets.
    data_ = pcre2_match_data_create_from_pattern(code_, nullptr);
    if (!data_) {
        // The destructor does not run when a constructor throws, so the code is freed by hand
        // here.
        pcre2_code_free(code_);
        code_ = nullptr;
        throw Error(u"Regular expression: out of memory");
    }
}

RegExp::~RegExp() {
    pcre2_match_data_free(data_);
    pcre2_code_free(code_);
}

String RegExp::toString() const { return String(u"/") + source_ + String(u"/") + flags_; }

std::vector<RegExp::Span> RegExp::matchAt(const String& subject, std::size_t start) const {
    std::vector<Span> out;
    // A start equal to the length is allowed, since an empty match can still be found at the end.
    if (start > subject.length()) return out;
    int rc = pcre2_match(code_, reinterpret_cast<PCRE2_SPTR>(subject.data()), subject.length(), start, 0,
                         data_, matchContext());
    if (rc < 0) {
        if (rc != PCRE2_ERROR_NOMATCH && !limitReported_) {
            limitReported_ = true;
            std::string why = errorText(rc).toUtf8();
            std::fprintf(stderr, "RegExp %s: %s; taken as no match\n", toString().toUtf8().c_str(), why.c_str());
        }
        return out;
    }
    // Copy the offsets out at once: a replacer may run this expression again.
    const PCRE2_SIZE* ov = pcre2_get_ovector_pointer(data_);
    std::size_t pairs = groups_ + 1;
    out.resize(pairs);
    // rc is one more than the highest group that took part. For (a)|(b)|(c) on "b", rc is 3: group
    // 1 is PCRE2_UNSET and skipped below, and group 3 lies beyond rc and keeps its npos defaults.
    for (std::size_t i = 0; i < pairs && i < static_cast<std::size_t>(rc); ++i) {
        if (ov[2 * i] == PCRE2_UNSET) continue;
        out[i].begin = ov[2 * i];
        out[i].end = ov[2 * i + 1];
    }
    return out;
}

Ref<RegExpMatch> RegExp::exec(const String& subject) {
    std::size_t start = 0;
    if (global_) {
        if (lastIndex_ < 0 || static_cast<std::size_t>(lastIndex_) > subject.length()) {
            lastIndex_ = 0;
            return Ref<RegExpMatch>();
        }
        start = static_cast<std::size_t>(lastIndex_);
    }
    std::vector<Span> m = matchAt(subject, start);
    if (m.empty()) {
        if (global_) lastIndex_ = 0;
        return Ref<RegExpMatch>();
    }
    if (global_) {
        // For "x*" on "ab" the empty matches at 0, 1 and 2 set lastIndex to 1, 2 and 3; the next
        // call finds 3 beyond the length and gives null.
        std::size_t next = m[0].end == m[0].begin ? m[0].end + 1 : m[0].end;
        lastIndex_ = static_cast<int>(next);
    }
    std::vector<Value> items;
    items.reserve(m.size());
    for (const Span& g : m) {
        if (g.matched()) items.emplace_back(String(subject.view().substr(g.begin, g.end - g.begin)));
        else items.emplace_back();
    }
    return make<RegExpMatch>(std::move(items), m[0].begin, subject);
}

// Goes through exec, so a global expression moves lastIndex here too: /a/g on "a" gives true, then
// false.
bool RegExp::test(const String& subject) { return static_cast<bool>(exec(subject)); }

}  // namespace rt
