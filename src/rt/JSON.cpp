#include "rt/JSON.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <new>
#include <string>
#include <system_error>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "rt/Array.h"
#include "rt/DynObject.h"
#include "rt/Function.h"
#include "rt/JSONArena.h"
#include "rt/JSONReader.h"
#include "rt/Reflection.h"
#include "rt/Utf8.h"

namespace rt {

namespace {

// ---- reading ---------------------------------------------------------------------------

// Builds the value tree from the reader's events. A container's parts wait on flat stacks until
// it ends, then the container is made once, at its exact size. Containers, their member storage
// and short texts are cut from the document's blocks (rt/JSONArena.h), containers and texts
// apart.
class TreeBuilder {
public:
    using Ch = char16_t;
    using Member = std::pair<rt::String, Value>;

    explicit TreeBuilder(std::size_t inputSize) : inputSize_(inputSize) {}
    TreeBuilder(const TreeBuilder&) = delete;
    TreeBuilder& operator=(const TreeBuilder&) = delete;
    ~TreeBuilder() {
        if (nodes_) nodes_->release();
        if (texts_) texts_->release();
    }

    bool Null() { return put(null); }
    bool Bool(bool b) { return put(b); }
    bool Double(double d) { return put(d); }
    // Rows of a list often repeat a text at the same place (a kind, an icon, an empty note): a
    // text equal to the one last made at this depth and place shares it.
    bool String(const Ch* s, std::size_t n) {
        if (frames_.empty()) return put(texts().text(s, n));
        const Frame& f = frames_.back();
        if (f.depth >= kRecentDepths || f.count >= kRecentPlaces) return put(texts().text(s, n));
        rt::String& recent = recentTexts_[f.depth][f.count];
        if (recent.isNull() || recent.view() != std::u16string_view(s, n)) recent = texts().text(s, n);
        return put(recent);
    }
    bool StartObject() { return open(); }
    bool Key(const Ch* s, std::size_t n) {
        Frame& f = frames_.back();
        bool shared = true;
        keys_.push_back(intern(std::u16string_view(s, n), f.count, shared));
        f.sharedNames = f.sharedNames && shared;
        return true;
    }
    // A text given as its plain characters (ASCII, no escapes), read from UTF-8.
    bool PlainString(const char* s, std::size_t n) {
        if (!frames_.empty()) {
            const Frame& f = frames_.back();
            if (f.depth < kRecentDepths && f.count < kRecentPlaces) {
                rt::String& recent = recentTexts_[f.depth][f.count];
                if (recent.isNull() || !rt::sameUnits(recent, s, n)) recent = texts().asciiText(s, n);
                return put(recent);
            }
        }
        return put(texts().asciiText(s, n));
    }
    // A name given as its plain characters (ASCII, no escapes): true when it is the name last
    // seen at this depth and place, which is then taken without decoding it.
    template <class C>
    bool RecentKey(const C* s, std::size_t n) {
        const Frame& f = frames_.back();
        if (f.depth >= kRecentDepths || f.count >= kRecentPlaces) return false;
        const rt::String& recent = recent_[f.depth][f.count];
        if (recent.isNull() || !rt::sameUnits(recent, s, n)) return false;
        keys_.push_back(recent);
        return true;
    }
    // The name last seen at this depth and place, as its bytes when it is plain (ASCII without
    // quotes, escapes or control characters): the reader compares the text with it whole.
    std::string_view ExpectedKey() const {
        const Frame& f = frames_.back();
        if (f.depth >= kRecentDepths || f.count >= kRecentPlaces) return {};
        return recentBytes_[f.depth][f.count];
    }
    void TakeExpectedKey() {
        const Frame& f = frames_.back();
        keys_.push_back(recent_[f.depth][f.count]);
    }
    bool EndObject() {
        const Frame f = frames_.back();
        frames_.pop_back();
        Ref<DynObject> o(std::allocate_shared<DynObject>(detail::DocumentArena::Allocator<DynObject>(nodes())));
        const std::size_t first = values_.size() - f.count, firstKey = keys_.size() - f.count;
        if (f.sharedNames && f.count <= kPairwiseNames && namesDiffer(firstKey, f.count, f.depth)) {
            if (f.count) {
                auto* members = static_cast<Member*>(nodes().allocate(f.count * sizeof(Member), alignof(Member)));
                for (std::size_t i = 0; i < f.count; ++i)
                    new (members + i) Member(std::move(keys_[firstKey + i]), std::move(values_[first + i]));
                detail::DocumentArena::adoptMembers(*o, members, f.count);
            }
        } else {
            for (std::size_t i = 0; i < f.count; ++i)  // a repeated name keeps its place, the last value wins
                o->set(std::move(keys_[firstKey + i]), std::move(values_[first + i]));
        }
        values_.resize(first);
        keys_.resize(firstKey);
        return put(std::move(o));
    }
    bool StartArray() { return open(); }
    bool EndArray() {
        const Frame f = frames_.back();
        frames_.pop_back();
        Ref<Array> a(std::allocate_shared<Array>(detail::DocumentArena::Allocator<Array>(nodes())));
        const std::size_t first = values_.size() - f.count;
        if (f.count >= kTakeOverParts && first <= kTakeOverBelow && f.count >= values_.capacity() / 2) {
            // A long list that fills most of the stack takes the stack's storage: no second copy of
            // its parts is made while the first still stands (what it leaves unused is less than
            // its own size).
            a->items() = values_.takeAllBut(first);
        } else if (f.count) {
            // The items go to the document's block, made from the parts in place.
            auto* items = static_cast<Value*>(nodes().allocate(f.count * sizeof(Value), alignof(Value)));
            for (std::size_t i = 0; i < f.count; ++i) new (items + i) Value(std::move(values_[first + i]));
            detail::DocumentArena::adoptItems(*a, items, f.count);
            values_.resize(first);
        }
        return put(std::move(a));
    }

    Value& root() { return root_; }
    // Why the builder stopped the reader (empty when it did not).
    const rt::String& error() const { return error_; }

private:
    struct Frame {
        std::size_t count;  // parts so far (for an object, members)
        std::size_t depth;  // 0 for the outermost container
        bool sharedNames;   // every name so far is the one shared text of its spelling
    };

    // With shared names, equal names are the same buffer: a pairwise check of pointers tells
    // whether an object's names all differ. Rows of a list repeat the names of the row before,
    // which were checked then: the last names found different at each depth are kept.
    static constexpr std::size_t kPairwiseNames = 32;
    bool namesDiffer(std::size_t first, std::size_t n, std::size_t depth) {
        std::vector<const char16_t*>* last = depth < kRecentDepths ? &differing_[depth] : nullptr;
        if (last && last->size() == n) {
            std::size_t i = 0;
            while (i < n && keys_[first + i].data() == (*last)[i]) ++i;
            if (i == n) return true;
        }
        for (std::size_t i = 1; i < n; ++i)
            for (std::size_t j = 0; j < i; ++j)
                if (keys_[first + i].data() == keys_[first + j].data()) return false;
        if (last) {
            last->resize(n);
            for (std::size_t i = 0; i < n; ++i) (*last)[i] = keys_[first + i].data();
        }
        return true;
    }

    // A part is made in its place on the stack rather than moved there from a temporary: a
    // number's fresh bytes read back at once as a whole value stall the store buffer on many
    // CPUs (the two halves were written apart).
    template <class Part>
    bool put(Part&& part) {
        if (frames_.empty()) {
            root_ = Value(std::forward<Part>(part));
            return true;
        }
        values_.emplace_back(std::forward<Part>(part));
        ++frames_.back().count;
        return true;
    }
    bool open() {  // the reader bounds the depth
        if (frames_.capacity() == 0) {
            frames_.reserve(32);
            keys_.reserve(64);
        }
        frames_.push_back(Frame{0, frames_.size(), true});
        return true;
    }

    // Member names repeat across the rows of a reply: one shared text per distinct name. The rows
    // of a list mostly have the same names in the same order, so the name last seen at this
    // depth and place is tried before the table.
    // `shared` turns false for a name past the table's bound, which gets a text of its own.
    const rt::String& intern(std::u16string_view name, std::size_t index, bool& shared) {
        const std::size_t depth = frames_.back().depth;
        if (depth < kRecentDepths && index < kRecentPlaces) {
            rt::String& recent = recent_[depth][index];
            if (recent.view() == name && !recent.isNull()) return recent;
            const rt::String& found = internSlow(name, shared);
            if (shared) {
                recent = found;
                std::string& bytes = recentBytes_[depth][index];
                bytes.clear();
                for (char16_t c : name) {
                    if (c < 0x20 || c >= 0x7F || c == u'"' || c == u'\\') {
                        bytes.clear();
                        break;
                    }
                    bytes.push_back(static_cast<char>(c));
                }
            }
            return found;
        }
        return internSlow(name, shared);
    }
    const rt::String& internSlow(std::u16string_view name, bool& shared) {
        auto it = names_.find(name);
        if (it != names_.end()) return it->second;
        if (names_.size() >= kMaxInterned) {
            shared = false;
            scratch_ = rt::String(name);
            return scratch_;
        }
        rt::String s(name);
        std::u16string_view key = s.view();  // the shared buffer never moves
        return names_.emplace(key, std::move(s)).first->second;
    }
    static constexpr std::size_t kMaxInterned = 4096;
    static constexpr std::size_t kTakeOverParts = 4096, kTakeOverBelow = 16;
    static constexpr std::size_t kRecentDepths = 8, kRecentPlaces = 32;

    // The document's arenas, made on first use, their first blocks sized from the text (each
    // grows by doubling blocks). A document of up to kSmallInput units keeps its containers and
    // texts in one arena, its first block about six times the text's size (a small object's
    // control block and members take that much); a larger one in two, containers about twice the
    // text's size, texts about its size.
    static constexpr std::size_t kSmallInput = 1024;
    detail::DocumentArena& nodes() {
        if (!nodes_) nodes_ = detail::DocumentArena::create(inputSize_ <= kSmallInput ? inputSize_ * 6 + 32 : inputSize_ * 2);
        return *nodes_;
    }
    detail::DocumentArena& texts() {
        if (!texts_) {
            if (inputSize_ <= kSmallInput) {
                texts_ = &nodes();
                texts_->retain();
            } else {
                texts_ = detail::DocumentArena::create(inputSize_);
            }
        }
        return *texts_;
    }

    std::size_t inputSize_;
    detail::DocumentArena* nodes_ = nullptr;
    detail::DocumentArena* texts_ = nullptr;
    Value root_;
    std::vector<Frame> frames_;
    // The parts waiting for their container, in a vector that a long list can take over whole
    // (EndArray). Pushing is the decoder's most frequent step, so it is a few inline
    // instructions: the vector is kept full of undefined values (grown by doubling), and a push
    // puts the part in place of the next one.
    class ValueStack {
    public:
        std::size_t size() const { return size_; }
        template <class Part>
        void emplace_back(Part&& part) {
            if (size_ == v_.size()) v_.resize(v_.empty() ? 256 : v_.size() * 2);
            Value& slot = v_[size_++];
            slot.~Value();
            new (&slot) Value(std::forward<Part>(part));
        }
        Value& operator[](std::size_t i) { return v_[i]; }
        // Drops the parts from n on (n <= size()): they have been moved out, or are dropped.
        void resize(std::size_t n) {
            for (std::size_t i = n; i < size_; ++i) v_[i] = Value();
            size_ = n;
        }
        std::size_t capacity() const { return v_.size(); }
        // The storage itself, for a list made of all but the first `keep` parts: those stay here.
        ItemList takeAllBut(std::size_t keep) {
            ItemList all = std::move(v_);
            all.resize(size_);
            v_ = ItemList();
            v_.resize(256);
            for (std::size_t i = 0; i < keep; ++i) v_[i] = std::move(all[i]);
            size_ = keep;
            all.erase(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(keep));
            return all;
        }

    private:
        ItemList v_;  // a heap block of its own, which a list can take
        std::size_t size_ = 0;
    };
    ValueStack values_;
    std::vector<rt::String> keys_;
    std::unordered_map<std::u16string_view, rt::String> names_;
    rt::String recent_[kRecentDepths][kRecentPlaces];
    rt::String recentTexts_[kRecentDepths][kRecentPlaces];
    std::string recentBytes_[kRecentDepths][kRecentPlaces];  // of recent_, when plain
    std::vector<const char16_t*> differing_[kRecentDepths];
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

}  // namespace

namespace detail {

[[noreturn]] void failJSON(std::string_view utf8, std::size_t offset, const String& reason) {
    String text = String::fromUtf8(utf8);
    fail(reason, std::min(unitsBefore(utf8, offset), text.length()), text);
}

[[noreturn]] void jsonTooLarge(std::size_t n, const String& text) {
    fail(String::fromUtf8("Input of " + std::to_string(n) + " bytes exceeds the limit of " +
                          std::to_string(JSON::kMaxInputBytes) + " bytes"),
         0, text);
}

}  // namespace detail

namespace {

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
    if (n > kMaxInputBytes) detail::jsonTooLarge(n, text);
    TreeBuilder builder(n);
    JSONReader<char16_t, TreeBuilder> reader(text.data(), n, builder);
    if (!reader.read()) fail(reader.errorReason(), reader.errorOffset(), text.isNull() ? String::empty() : text);
    return std::move(builder.root());
}

Value JSON::parse(std::string_view utf8) {
    TreeBuilder builder(utf8.size());
    readJSON(utf8, builder);
    return std::move(builder.root());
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
