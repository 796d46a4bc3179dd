/*
 * Builds tagged log lines and sends them to a sink or standard error, or keeps them in memory. The
 * templates in the header turn each value into text, pass it through excerpt and hand the pieces
 * to getLogString; the result goes to printLine or keepLine. Output ends in write, which escapes
 * nothing, so its callers must pass text that is already escaped. The switch, the kept lines and
 * the sink live together in one LogState.
 */
#include "game/utils/Log.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "rt/Array.h"
#include "rt/Error.h"
#include "rt/Reflection.h"
#include "rt/Singletons.h"

namespace game::utils {

namespace {

// The switch, the kept lines and the sink start fresh after every registry reset.
struct LogState : rt::Object {
    bool verbose = true;
    rt::Ref<rt::Array> logData = rt::make<rt::Array>();
    Log::TraceSink sink;
};

LogState& state() {
    // Looked up through the registry at each use instead of being cached, so that code running
    // after a registry reset sees the fresh state.
    return *rt::Singletons::instance<LogState>([] { return rt::make<LogState>(); });
}

// The class name after "::" in a qualified name; "null" when there is no "::".
rt::String shortTag(const rt::String& qualified) {
    int at = qualified.indexOf(u"::");
    if (at < 0) return u"null";
    // Adding 2 steps over both colons: "game.utils::Log" gives "Log".
    return qualified.substring(at + 2);
}

}  // namespace

Log::Tag::Tag(const rt::Value& v) {
    if (v.isString()) {
        text_ = v.asString();
        // A null string still needs a readable tag, so the line starts with "[null]".
        if (text_.isNull()) text_ = u"null";
        return;
    }
    text_ = shortTag(rt::getQualifiedClassName(v));
}

Log::Tag::Tag(const rt::Object* o) {
    text_ = o ? shortTag(o->classInfo().qualifiedName()) : rt::String(u"null");
}

bool Log::verbose() { return state().verbose; }
void Log::setVerbose(bool on) { state().verbose = on; }

rt::String Log::text(const rt::Object* o) {
    if (!o) return u"null";
    return o->toString();
}

rt::String Log::text(const std::exception& e) {
    if (auto* err = dynamic_cast<const rt::Error*>(&e)) return err->toString();
    return rt::String::fromUtf8(e.what());
}

rt::String Log::excerpt(const rt::String& s, std::size_t max) {
    static const char kHex[] = "0123456789abcdef";
    const std::u16string_view v = s.view();
    // max limits the units read, not those written: one control character becomes six units, so
    // the result can be longer than max.
    const std::size_t n = std::min(v.size(), max);
    std::u16string out;
    out.reserve(n + 16);
    for (std::size_t i = 0; i < n; ++i) {
        const char16_t c = v[i];
        const bool high = c >= 0xD800 && c <= 0xDBFF, low = c >= 0xDC00 && c <= 0xDFFF;
        // A complete surrogate pair is copied whole. The test against n matters at the cut: when
        // only the high half fits within max, it falls through and is escaped as a lone surrogate,
        // keeping the output valid UTF-16.
        if (high && i + 1 < n && v[i + 1] >= 0xDC00 && v[i + 1] <= 0xDFFF) {
            out += c;
            out += v[++i];
            continue;
        }
        switch (c) {
            case u'\\': out += u"\\\\"; continue;
            case u'\n': out += u"\\n"; continue;
            case u'\r': out += u"\\r"; continue;
            case u'\t': out += u"\\t"; continue;
            default: break;
        }
        if (c < 0x20 || c == 0x7F || high || low || c == 0x2028 || c == 0x2029) {
            out += u"\\u";
            for (int shift = 12; shift >= 0; shift -= 4) out += static_cast<char16_t>(kHex[(c >> shift) & 0xF]);
        } else {
            out += c;
        }
    }
    if (v.size() > n) out += u"... (" + std::u16string(rt::String::fromUtf8(std::to_string(v.size() - n)).view()) + u" more)";
    return rt::String(std::move(out));
}

rt::String Log::getLogString(const Tag& instanceOrName, std::vector<rt::String> values) {
    std::u16string line;
    line += u'[';
    line += instanceOrName.text().view();
    line += u']';
    for (const rt::String& v : values) {
        line += u' ';
        line += v.view();
    }
    return rt::String(std::move(line));
}

// Does not call excerpt, because a second pass would double the backslashes that the first one
// wrote.
void Log::printLine(const rt::String& line) {
    // The values are escaped already; a line of many of them is only cut.
    if (line.length() <= kMaxLine) return write(line);
    // The suffix counts the units left out: a line of 9000 units keeps 8000 and ends in "... (1000
    // more)".
    write(line.substring(0, kMaxLine) + u"... (" + rt::String::fromUtf8(std::to_string(line.length() - kMaxLine)) + u" more)");
}

// Takes raw text, unlike printLine, so it must be escaped here before write.
void Log::trace(const rt::String& line) { write(excerpt(line, kMaxLine)); }

void Log::write(const rt::String& line) {
    LogState& s = state();
    // A sink replaces standard error completely and receives the line without the trailing
    // newline.
    if (s.sink) {
        s.sink(line);
        return;
    }
    std::string utf8 = line.toUtf8();
    utf8 += '\n';
    std::fwrite(utf8.data(), 1, utf8.size(), stderr);
}

void Log::setTraceSink(TraceSink sink) { state().sink = std::move(sink); }

void Log::keepLine(const rt::String& line) {
    auto& items = state().logData->items();
    items.push_back(rt::Value(line));
    // Trims the front of the same array, so a list obtained earlier from logs() stays the live
    // one. With 1001 lines, exactly the oldest is erased.
    if (items.size() > kMaxLogs) items.erase(items.begin(), items.end() - static_cast<std::ptrdiff_t>(kMaxLogs));
}

const rt::Ref<rt::Array>& Log::logs() { return state().logData; }

rt::String Log::logsString() {
    const auto& items = state().logData->items();
    std::u16string all;
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        all += rt::toString(*it).view();
        all += u"\n--------------\n";
    }
    rt::String text(std::move(all));
    // The kept lines are escaped already; the separators are the list's own line breaks.
    write(u"logsString " + text);
    return text;
}

void Log::printVector(const Tag& instanceOrName, const rt::Ref<rt::Array>& arr, const rt::Ref<rt::Array>& arg) {
    if (!verbose()) return;
    // The first matching problem wins, and each null test precedes the length() call on the same
    // array.
    const char16_t* problem = !arr                   ? u"arr null"
                              : arr->length() == 0   ? u"arr.length == 0"
                              : !arg                 ? u"arg null"
                              : arg->length() == 0   ? u"arg.length == 0"
                                                     : nullptr;
    if (problem) {
        print(instanceOrName, u"printVector", problem);
        return;
    }
    for (std::size_t i = 0; i < arr->length(); ++i) {
        rt::Value element = arr->get(i);
        if (element.isNullish()) rt::throwNullReference();
        auto row = rt::make<rt::Array>();
        for (const rt::Value& n : arg->items()) {
            rt::String name = rt::toString(n);
            // The isObject test guards asObject: for a primitive element every requested name is
            // reported as missing.
            bool own = element.isObject() && rt::hasProperty(*element.asObject(), name);
            row->push(own ? rt::getProperty(element, name) : rt::Value(u"hasOwnProperty is false:" + name));
        }
        print(instanceOrName, u"printVector", rt::Value(row));
    }
}

}  // namespace game::utils
