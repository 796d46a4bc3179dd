#include "rt/JSON.h"

#include <rapidjson/error/en.h>
#include <rapidjson/reader.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <unordered_map>
#include <vector>

#include "rt/Array.h"
#include "rt/DynObject.h"
#include "rt/Function.h"
#include "rt/Reflection.h"

namespace rt {

namespace {

// ---- reading ---------------------------------------------------------------------------

// The reader's target encoding: UTF-16 code units, with any unit allowed. RapidJSON's own
// UTF16 asserts on a lone surrogate, which a "\udc00" escape legitimately produces.
struct Units16 : rapidjson::UTF16<char16_t> {
    template <class OutputStream>
    static void Encode(OutputStream& os, unsigned cp) {
        if (cp <= 0xFFFF) {
            os.Put(static_cast<char16_t>(cp));
        } else {
            unsigned v = cp - 0x10000;
            os.Put(static_cast<char16_t>((v >> 10) | 0xD800));
            os.Put(static_cast<char16_t>((v & 0x3FF) | 0xDC00));
        }
    }
    template <class OutputStream>
    static void EncodeUnsafe(OutputStream& os, unsigned cp) { Encode(os, cp); }
};

// Source encoding of text that is already UTF-16: units pass through one by one, so lone
// surrogates in the text survive as they are (texts are code-unit sequences).
struct Units16Source : rapidjson::UTF16<char16_t> {
    template <class InputStream>
    static bool Decode(InputStream& is, unsigned* cp) {
        *cp = static_cast<unsigned>(static_cast<char16_t>(is.Take()));
        return true;
    }
};

// An input stream over a bounded buffer (the bytes need no terminating zero). The reader sees
// 0 at the end; an embedded 0 stops it early, which the caller detects by position.
template <class CharT>
struct BoundedStream {
    using Ch = CharT;
    BoundedStream(const Ch* b, const Ch* e) : begin(b), p(b), end(e) {}
    Ch Peek() const { return p < end ? *p : Ch(0); }
    Ch Take() { return p < end ? *p++ : Ch(0); }
    std::size_t Tell() const { return static_cast<std::size_t>(p - begin); }
    // Output side, never used by a non-insitu parse.
    Ch* PutBegin() { return nullptr; }
    void Put(Ch) {}
    void Flush() {}
    std::size_t PutEnd(Ch*) { return 0; }
    const Ch* begin;
    const Ch* p;
    const Ch* end;
};

// Builds the value tree straight from the reader's events.
class TreeBuilder {
public:
    using Ch = char16_t;

    bool Null() { return put(null); }
    bool Bool(bool b) { return put(b); }
    bool Int(int i) { return put(static_cast<double>(i)); }
    bool Uint(unsigned u) { return put(static_cast<double>(u)); }
    bool Int64(std::int64_t i) { return put(static_cast<double>(i)); }
    bool Uint64(std::uint64_t u) { return put(static_cast<double>(u)); }
    bool Double(double d) {
        if (!std::isfinite(d)) {
            error_ = u"Number is not finite";
            return false;
        }
        return put(d);
    }
    bool RawNumber(const Ch*, rapidjson::SizeType, bool) { return false; }  // not enabled
    bool String(const Ch* s, rapidjson::SizeType n, bool) { return put(rt::String(s, n)); }
    bool StartObject() {
        if (!deeper()) return false;
        Ref<DynObject> o = make<DynObject>();
        DynObject* raw = o.get();
        put(std::move(o));
        stack_.push_back(Frame{nullptr, raw, rt::String()});
        return true;
    }
    bool Key(const Ch* s, rapidjson::SizeType n, bool) {
        stack_.back().key = intern(std::u16string_view(s, n));
        return true;
    }
    bool EndObject(rapidjson::SizeType) {
        stack_.pop_back();
        return true;
    }
    bool StartArray() {
        if (!deeper()) return false;
        Ref<Array> a = make<Array>();
        Array* raw = a.get();
        put(std::move(a));
        stack_.push_back(Frame{raw, nullptr, rt::String()});
        return true;
    }
    bool EndArray(rapidjson::SizeType) {
        stack_.pop_back();
        return true;
    }

    Value& root() { return root_; }
    // Why the builder stopped the reader (empty when it did not).
    const rt::String& error() const { return error_; }

private:
    struct Frame {
        Array* array;       // owned by the parent (or root_) through a Ref
        DynObject* object;
        rt::String key;
    };

    // Values are made in place from their parts (bool, double, String, Ref, Null).
    template <class T>
    bool put(T&& part) {
        if (stack_.empty()) {
            root_ = Value(std::forward<T>(part));
            return true;
        }
        Frame& f = stack_.back();
        if (f.array) f.array->items().emplace_back(std::forward<T>(part));
        else f.object->set(f.key, Value(std::forward<T>(part)));  // a repeated name keeps its place
        return true;
    }
    bool deeper() {
        if (stack_.size() >= JSON::kMaxDepth) {
            error_ = u"Nesting deeper than 512 levels";
            return false;
        }
        if (stack_.capacity() == 0) stack_.reserve(32);
        return true;
    }

    // Member names repeat across the rows of a reply: one shared text per distinct name.
    const rt::String& intern(std::u16string_view name) {
        auto it = names_.find(name);
        if (it != names_.end()) return it->second;
        if (names_.size() >= kMaxInterned) {
            scratch_ = rt::String(name);
            return scratch_;
        }
        rt::String s(name);
        std::u16string_view key = s.view();  // the shared buffer never moves
        return names_.emplace(key, std::move(s)).first->second;
    }
    static constexpr std::size_t kMaxInterned = 4096;

    Value root_;
    std::vector<Frame> stack_;
    std::unordered_map<std::u16string_view, rt::String> names_;
    rt::String scratch_;
    rt::String error_;
};

// UTF-16 units in the first `offset` bytes of UTF-8 text (for error positions), counted as
// String::fromUtf8 decodes them, so the position stays inside the error's text even when the
// bytes are not valid UTF-8.
std::size_t unitsBefore(std::string_view utf8, std::size_t offset) {
    if (offset > utf8.size()) offset = utf8.size();
    return String::fromUtf8(utf8.substr(0, offset)).length();
}

[[noreturn]] void fail(const String& reason, std::size_t position, const String& text) {
    std::string msg = reason.toUtf8();
    if (!msg.empty() && msg.back() == '.') msg.pop_back();
    msg += " at position " + std::to_string(position);
    throw JSONError(String::fromUtf8(msg), position, text);
}

String readerMessage(const rapidjson::ParseResult& r, const TreeBuilder& b, std::size_t inputSize) {
    if (r.Code() == rapidjson::kParseErrorTermination && !b.error().isEmpty()) return b.error();
    if (r.Code() == rapidjson::kParseErrorDocumentEmpty) return u"The document is empty";
    if (r.Offset() >= inputSize) return u"Unexpected end of input";
    // The reader reports its comment errors without detail.
    if (r.Code() == rapidjson::kParseErrorUnspecificSyntaxError) return u"Unexpected character";
    return String::fromUtf8(rapidjson::GetParseError_En(r.Code()));
}

template <unsigned Flags, class Source, class CharT>
Value run(const CharT* begin, std::size_t n, std::size_t& errorOffset, String& errorReason) {
    BoundedStream<CharT> is(begin, begin + n);
    TreeBuilder builder;
    rapidjson::GenericReader<Source, Units16> reader;
    rapidjson::ParseResult r = reader.template Parse<Flags>(is, builder);
    if (r.IsError()) {
        errorOffset = r.Offset();
        errorReason = readerMessage(r, builder, n);
        return Value();
    }
    if (is.Tell() != n) {  // an embedded zero ended the reader early
        errorOffset = is.Tell();
        errorReason = u"The document root must not be followed by other values";
        return Value();
    }
    errorReason = String();
    return std::move(builder.root());
}

constexpr unsigned kReadFlags = rapidjson::kParseCommentsFlag | rapidjson::kParseFullPrecisionFlag;

[[noreturn]] void tooLarge(std::size_t n, const String& text) {
    fail(String::fromUtf8("Input of " + std::to_string(n) + " bytes exceeds the limit of " +
                          std::to_string(JSON::kMaxInputBytes) + " bytes"),
         0, text);
}

// ---- writing ---------------------------------------------------------------------------

const char kHex[] = "0123456789abcdef";

struct Utf16Out {
    std::u16string s;
    void ascii(const char* p, std::size_t n) { s.append(p, p + n); }
    void ascii(char c) { s.push_back(static_cast<char16_t>(c)); }
    void units(const char16_t* p, std::size_t n) { s.append(p, n); }
    void pair(char16_t hi, char16_t lo) {
        s.push_back(hi);
        s.push_back(lo);
    }
};

struct Utf8Out {
    std::string s;
    void ascii(const char* p, std::size_t n) { s.append(p, n); }
    void ascii(char c) { s.push_back(c); }
    // Units without surrogates.
    void units(const char16_t* p, std::size_t n) {
        for (std::size_t i = 0; i < n; ++i) {
            unsigned c = p[i];
            if (c < 0x80) {
                s.push_back(static_cast<char>(c));
            } else if (c < 0x800) {
                s.push_back(static_cast<char>(0xC0 | (c >> 6)));
                s.push_back(static_cast<char>(0x80 | (c & 0x3F)));
            } else {
                s.push_back(static_cast<char>(0xE0 | (c >> 12)));
                s.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
                s.push_back(static_cast<char>(0x80 | (c & 0x3F)));
            }
        }
    }
    void pair(char16_t hi, char16_t lo) {
        unsigned cp = 0x10000 + ((unsigned(hi) - 0xD800) << 10) + (unsigned(lo) - 0xDC00);
        s.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        s.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        s.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        s.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
};

template <class Out>
class Writer {
public:
    explicit Writer(Out& out) : out_(out) {}

    void value(const Value& v) {
        switch (v.kind()) {
            case Value::Kind::Undefined:
            case Value::Kind::Null: out_.ascii("null", 4); return;
            case Value::Kind::Boolean:
                if (v.asBoolean()) out_.ascii("true", 4);
                else out_.ascii("false", 5);
                return;
            case Value::Kind::Number: number(v.asNumber()); return;
            case Value::Kind::String: text(v.asString()); return;
            case Value::Kind::Object: object(*v.asObject()); return;
        }
    }

private:
    static bool isFunction(const Value& v) { return v.isObject() && v.is<Function>(); }

    void number(double d) {
        if (!std::isfinite(d)) {
            out_.ascii("null", 4);
        } else if (d == std::floor(d) && std::fabs(d) < 1e15) {
            char buf[24];
            int n = std::snprintf(buf, sizeof buf, "%lld", static_cast<long long>(d));
            out_.ascii(buf, static_cast<std::size_t>(n));
        } else {
            String s = numberToString(d);
            out_.units(s.data(), s.length());
        }
    }

    void text(const String& s) {
        if (s.isNull()) {
            out_.ascii("null", 4);
            return;
        }
        out_.ascii('"');
        const char16_t* p = s.data();
        std::size_t n = s.length();
        std::size_t run = 0;  // start of the pending run of units written unchanged
        auto flush = [&](std::size_t i) {
            if (i > run) out_.units(p + run, i - run);
        };
        for (std::size_t i = 0; i < n; ++i) {
            char16_t c = p[i];
            if (c >= 0x20 && c != u'"' && c != u'\\' && (c < 0xD800 || c > 0xDFFF)) continue;
            flush(i);
            run = i + 1;
            switch (c) {
                case u'"': out_.ascii("\\\"", 2); continue;
                case u'\\': out_.ascii("\\\\", 2); continue;
                case u'\b': out_.ascii("\\b", 2); continue;
                case u'\f': out_.ascii("\\f", 2); continue;
                case u'\n': out_.ascii("\\n", 2); continue;
                case u'\r': out_.ascii("\\r", 2); continue;
                case u'\t': out_.ascii("\\t", 2); continue;
                default: break;
            }
            if (c >= 0xD800 && c <= 0xDBFF && i + 1 < n && p[i + 1] >= 0xDC00 && p[i + 1] <= 0xDFFF) {
                out_.pair(c, p[i + 1]);
                ++i;
                run = i + 1;
                continue;
            }
            // A control character or a lone surrogate: the escape keeps the unit exactly.
            char esc[6] = {'\\', 'u', kHex[(c >> 12) & 0xF], kHex[(c >> 8) & 0xF], kHex[(c >> 4) & 0xF],
                           kHex[c & 0xF]};
            out_.ascii(esc, 6);
        }
        flush(n);
        out_.ascii('"');
    }

    void enter() {
        if (++depth_ > JSON::kMaxDepth)
            throw JSONError(u"Value nested deeper than 512 levels (cyclic?) cannot be written as JSON", 0,
                            String());
    }

    void object(const Object& o) {
        if (auto* a = dynamic_cast<const Array*>(&o)) {
            enter();
            out_.ascii('[');
            bool first = true;
            for (const Value& item : a->items()) {
                if (!first) out_.ascii(',');
                first = false;
                if (isFunction(item)) out_.ascii("null", 4);
                else value(item);
            }
            out_.ascii(']');
            --depth_;
            return;
        }
        if (dynamic_cast<const Function*>(&o)) {  // a function on its own, or in a list
            out_.ascii("null", 4);
            return;
        }
        enter();
        out_.ascii('{');
        bool first = true;
        auto member = [&](const String& name, const Value& v) {
            if (isFunction(v)) return;
            if (!first) out_.ascii(',');
            first = false;
            text(name.isNull() ? String(u"null") : name);
            out_.ascii(':');
            value(v);
        };
        if (auto* d = dynamic_cast<const DynObject*>(&o)) {
            for (const auto& [name, v] : d->members()) member(name, v);
        } else {
            // A typed object: its public fields and readable accessors, in declaration order.
            for (const MemberInfo* m : o.classInfo().members()) {
                if (!m->readable || !m->get) continue;
                member(m->name, m->get(o));
            }
        }
        out_.ascii('}');
        --depth_;
    }

    Out& out_;
    std::size_t depth_ = 0;
};

}  // namespace

Value JSON::parse(const String& text) {
    std::size_t n = text.length();
    if (n > kMaxInputBytes) tooLarge(n, text);
    std::size_t offset = 0;
    String reason;
    Value v = run<kReadFlags, Units16Source>(text.data(), n, offset, reason);
    if (!reason.isNull()) fail(reason, offset, text.isNull() ? String::empty() : text);
    return v;
}

Value JSON::parse(std::string_view utf8) {
    if (utf8.size() > kMaxInputBytes) tooLarge(utf8.size(), String::empty());
    std::size_t offset = 0;
    String reason;
    Value v = run<kReadFlags | rapidjson::kParseValidateEncodingFlag, rapidjson::UTF8<>>(
        utf8.data(), utf8.size(), offset, reason);
    if (!reason.isNull()) {
        String text = String::fromUtf8(utf8);
        fail(reason, std::min(unitsBefore(utf8, offset), text.length()), text);
    }
    return v;
}

String JSON::stringify(const Value& v) {
    Utf16Out out;
    Writer<Utf16Out>(out).value(v);
    return String(std::move(out.s));
}

std::string JSON::stringifyUtf8(const Value& v) {
    Utf8Out out;
    Writer<Utf8Out>(out).value(v);
    return std::move(out.s);
}

}  // namespace rt
