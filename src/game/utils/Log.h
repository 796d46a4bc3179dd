#pragma once
// Tagged one-line diagnostics: "[", tag, "]", then each value after a blank.
//
//   Log::print(this, u"计时器开始!");          // tag: the object's class name without package
//   Log::print(u"sharedObject", u"Value flushed to disk", name);   // tag: the text itself
//
// print writes the line to the trace output while `verbose` is on; addLog keeps it in memory
// (the most recent kMaxLogs lines) whatever `verbose` says. Neither fails on any argument.
// Values often carry outside text (replies, files, page messages), so each value goes through
// excerpt (control characters escaped, cut at kMaxValue code units) and every line trace
// writes through excerpt as well (cut at kMaxLine): nothing logged can write a terminal's
// control sequences or flood the output.
// printVector logs a table of objects, one line per object with the named properties.
#include <exception>
#include <functional>
#include <type_traits>
#include <vector>

#include "rt/Forward.h"
#include "rt/Value.h"

namespace game::utils {

class Log {
public:
    // The first argument of print/addLog: a text is the tag itself; any other value, or an
    // object, is tagged with its class name without the package ("null" for a class outside
    // any package, and for primitives other than texts).
    class Tag {
    public:
        Tag(const rt::Value& v);
        Tag(const rt::String& s) : Tag(rt::Value(s)) {}
        Tag(const char16_t* s) : Tag(rt::Value(s)) {}
        Tag(const rt::Object* o);
        template <class T, std::enable_if_t<std::is_base_of_v<rt::Object, T>, int> = 0>
        Tag(const rt::Ref<T>& r) : Tag(static_cast<const rt::Object*>(r.get())) {}
        const rt::String& text() const { return text_; }

    private:
        rt::String text_;
    };

    // Where print's lines go; by default standard error (UTF-8, one line each).
    using TraceSink = std::function<void(const rt::String& line)>;

    // The number of lines addLog keeps; older ones are dropped first.
    static constexpr std::size_t kMaxLogs = 1000;

    // Logging switch of print; on after every reset.
    static bool verbose();
    static void setVerbose(bool on);

    template <class... A>
    static void print(const Tag& instanceOrName, const A&... values) {
        if (!verbose()) return;
        printLine(getLogString(instanceOrName, {excerpt(text(values), kMaxValue)...}));
    }
    template <class... A>
    static void addLog(const Tag& instanceOrName, const A&... values) {
        keepLine(getLogString(instanceOrName, {excerpt(text(values), kMaxValue)...}));
    }
    // The kept lines, oldest first: the live list itself, which later lines join.
    static const rt::Ref<rt::Array>& logs();
    // Every kept line, newest first, each followed by "\n--------------\n"; also traced
    // (after the value "logsString").
    static rt::String logsString();
    // While `verbose` is on: for each object of arr a line with "printVector" and a row of the
    // properties named in arg (an absent own property reads "hasOwnProperty is false:" + name).
    // A null or empty arr or arg prints one line saying so ("arr null", "arr.length == 0",
    // "arg null", "arg.length == 0") instead. A null element of arr fails with the
    // null-reference error, after the rows before it.
    static void printVector(const Tag& instanceOrName, const rt::Ref<rt::Array>& arr,
                            const rt::Ref<rt::Array>& arg);

    // Replaces the trace output (null: standard error again) until the next reset.
    static void setTraceSink(TraceSink sink);
    // Writes one line to the trace output (the runtime's trace(); no tag, no switch), escaped
    // and cut as excerpt does with kMaxLine.
    static void trace(const rt::String& line);

    // The text form of one logged value: values by the runtime's text conversion, objects by
    // their own text form, errors as "Name: message".
    static rt::String text(const rt::Value& v) { return rt::toString(v); }
    static rt::String text(const rt::String& s) { return s.isNull() ? rt::String(u"null") : s; }
    static rt::String text(const char16_t* s) { return text(rt::String(s)); }
    static rt::String text(const rt::Object* o);
    template <class T, std::enable_if_t<std::is_base_of_v<rt::Object, T>, int> = 0>
    static rt::String text(const rt::Ref<T>& r) { return text(static_cast<const rt::Object*>(r.get())); }
    static rt::String text(const std::exception& e);
    template <class N, std::enable_if_t<std::is_arithmetic_v<N> && !std::is_same_v<N, char16_t>, int> = 0>
    static rt::String text(N n) { return rt::toString(rt::Value(n)); }

    // What a diagnostic shows of outside text (a reply body): its first `max` code units on one
    // line, control characters, the backslash and lone surrogates escaped ("\n", "\u0000"),
    // with "... (N more)" when it was longer.
    static constexpr std::size_t kMaxExcerpt = 200;
    // The most of one logged value, and of one traced line, that is written.
    static constexpr std::size_t kMaxValue = 2000;
    static constexpr std::size_t kMaxLine = 8000;
    static rt::String excerpt(const rt::String& s, std::size_t max = kMaxExcerpt);

private:
    static rt::String getLogString(const Tag& instanceOrName, std::vector<rt::String> values);
    static void printLine(const rt::String& line);
    // Writes a line that is already escaped to the sink or standard error.
    static void write(const rt::String& line);
    static void keepLine(const rt::String& line);
};

}  // namespace game::utils
