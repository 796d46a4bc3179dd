#pragma once
// Regular expressions on UTF-16 code units (PCRE2's 16-bit library without its UTF mode, so a
// lone surrogate is just another unit), with the ECMAScript flags and exec/test/lastIndex rules.
//
// Flags: g global, i ignoreCase, m multiline, s dotall, x extended; other letters are ignored.
// Without m, "$" matches only at the very end. \uHHHH escapes and the empty classes [] and [^]
// work as in ECMAScript, and a back reference to a group that did not take part matches "".
//
// A pattern that does not compile throws rt::Error ("Invalid regular expression /…/: reason at
// offset N"). A match that exceeds the backtracking limit (a catastrophic pattern) counts as no
// match, as on the platform, and is reported once per expression on stderr.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "rt/Array.h"

struct pcre2_real_code_16;
struct pcre2_real_match_data_16;

namespace rt {

// The result of exec and of a non-global String match: the matched text, then one element per
// group (undefined for a group that did not take part), with the match's position and subject.
class RegExpMatch : public Array {
public:
    RegExpMatch(std::vector<Value> items, std::size_t index, String input)
        : Array(std::move(items)), index(index), input(std::move(input)) {}
    std::size_t index;
    String input;
};

class RegExp : public Object {
public:
    const ClassInfo& classInfo() const override;
    using Self = RegExp;
    using Super = Object;
    static void describeClass(ClassBuilder<RegExp>& c);
    static const ClassInfo& staticClassInfo();

    explicit RegExp(const String& source, const String& flags = String::empty());
    RegExp(const RegExp&) = delete;
    RegExp& operator=(const RegExp&) = delete;
    ~RegExp() override;

    const String& source() const { return source_; }
    bool global() const { return global_; }
    bool ignoreCase() const { return ignoreCase_; }
    bool multiline() const { return multiline_; }
    bool dotall() const { return dotall_; }
    bool extended() const { return extended_; }
    int lastIndex() const { return lastIndex_; }
    void setLastIndex(int i) { lastIndex_ = i; }
    // "/source/flags"
    String toString() const override;

    // A global expression searches from lastIndex and moves it past the match (one further
    // after an empty match, so exec loops end); with no match it resets lastIndex to 0 and
    // gives null. A non-global expression searches from 0 and leaves lastIndex alone.
    Ref<RegExpMatch> exec(const String& subject);
    bool test(const String& subject);

    // One match searched from start: the [begin, end) units of the match and of each group
    // (npos for a group that did not take part). Empty when there is no match. Does not touch
    // lastIndex.
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);
    struct Span {
        std::size_t begin = npos;
        std::size_t end = npos;
        bool matched() const { return begin != npos; }
    };
    std::vector<Span> matchAt(const String& subject, std::size_t start) const;
    // The number of capturing groups.
    std::size_t groupCount() const { return groups_; }

    // The limits per match call: backtracking steps, and the memory of the backtracking frames.
    static constexpr std::uint32_t kMatchLimit = 1000000;
    static constexpr std::uint32_t kHeapLimitKiB = 64 * 1024;

private:
    String source_;
    String flags_;
    bool global_ = false, ignoreCase_ = false, multiline_ = false, dotall_ = false, extended_ = false;
    int lastIndex_ = 0;
    std::size_t groups_ = 0;
    pcre2_real_code_16* code_ = nullptr;
    pcre2_real_match_data_16* data_ = nullptr;
    mutable bool limitReported_ = false;
};

}  // namespace rt
