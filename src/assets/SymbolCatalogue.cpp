/*
 * Turns the JSON text of a symbol catalogue into a checked LibraryDef, or throws a CatalogueError
 * that says where the trouble is. The JSON reader's events go to TapeBuilder, which lays the
 * document out as a flat Tape; Part is a light view into that tape, so the tape must outlive it.
 * Reader walks the parts, builds one definition per entry and copies it for each name that
 * expandFamily makes. Checks that need the whole library, on repeated names and on symbol-typed
 * children, run after the last entry is read.
 */
#include "assets/SymbolCatalogue.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "assets/CodeSymbols.h"
#include "rt/Array.h"
#include "rt/DynObject.h"
#include "rt/JSON.h"
#include "rt/JSONArena.h"
#include "rt/JSONReader.h"

namespace assets {

using rt::String;
using rt::Value;

namespace {
const char16_t* const kRuntimeTypes[] = {u"MovieClip", u"Sprite", u"SimpleButton", u"TextField", u"Shape",
                                         u"DisplayObject"};
}  // namespace

String kindName(SymbolKind k) {
    switch (k) {
        case SymbolKind::MovieClip: return u"MovieClip";
        case SymbolKind::Sprite: return u"Sprite";
        case SymbolKind::SimpleButton: return u"SimpleButton";
        case SymbolKind::BitmapData: return u"BitmapData";
    }
    return u"?";
}

bool isRuntimeType(const String& t) {
    for (const char16_t* r : kRuntimeTypes)
        if (t == r) return true;
    return false;
}

// instanceOf wins over type. The parser accepts instanceOf only beside a runtime type, so type
// then still says what to build when the symbol cannot be made.
const String& ChildDef::symbol() const { return instanceOf.isEmpty() ? type : instanceOf; }

// A linear search. The pointer leads into symbols, so it holds only while that vector is neither
// changed nor destroyed; null means no such name.
const SymbolDef* LibraryDef::find(const String& name) const {
    for (const SymbolDef& s : symbols)
        if (s.name == name) return &s;
    return nullptr;
}

namespace {

String quote(const String& s) { return String(u"\"") + s + String(u"\""); }

// The document as the catalogue reads it: its parts in document order in one flat list, built
// from the JSON reader's events (no Value tree: a catalogue is read once and only its
// definitions are kept). Texts are cut from one block, like a decoded document's.
struct Tape {
    // A key's node is followed directly by its value's node. {"a":1} becomes node 0, an Object
    // with count 1 and next 3; node 1, a Key with count 2; and node 2, a Number with next 3.
    enum class Kind : std::uint8_t { Null, Boolean, Number, Text, Object, List, Key };
    struct Node {
        Kind kind;
        bool flag = false;       // Boolean: its value; Key: shadowed (an earlier member of the name holds the value)
        std::uint32_t next = 0;  // the node after this part (a container: after its last part)
        std::uint32_t count = 0; // Object: members (a repeated name once); List: items; Key: its value's node
        // kind tells which member is in use: number for a Number, text for a Text or Key. The
        // other kinds use neither.
        union {
            double number = 0;
            std::uint32_t text;  // Text, Key: in texts
        };
    };
    std::vector<Node> nodes;
    std::vector<String> texts;
};

// Fills a Tape (the handler of rt::readJSON). A repeated name in an object keeps its first
// place and takes the last value, as a decoded object does.
class TapeBuilder {
public:
    using Kind = Tape::Kind;
    TapeBuilder(Tape& tape, std::size_t inputSize) : tape_(tape), inputSize_(inputSize) {
        // Rough guesses that spare regrowth: a node per 8 bytes of input and a text per 16. A
        // denser document still fits, as the vectors grow.
        tape_.nodes.reserve(inputSize / 8 + 16);
        tape_.texts.reserve(inputSize / 16 + 16);
    }
    TapeBuilder(const TapeBuilder&) = delete;
    TapeBuilder& operator=(const TapeBuilder&) = delete;
    ~TapeBuilder() {
        if (arena_) arena_->release();
    }

    bool Null() {
        scalar(Kind::Null);
        return true;
    }
    bool Bool(bool b) {
        scalar(Kind::Boolean).flag = b;
        return true;
    }
    bool Double(double d) {
        scalar(Kind::Number).number = d;
        return true;
    }
    bool String(const char16_t* s, std::size_t n) {
        // Must be looked up before the node is added, because adding a list item moves the place
        // on. An equal text at the same place is reused; a different one replaces it in the slot.
        rt::String* recent = recentText();
        if (!recent) return text(arena().text(s, n));
        if (recent->isNull() || recent->view() != std::u16string_view(s, n)) *recent = arena().text(s, n);
        return text(*recent);
    }
    bool PlainString(const char* s, std::size_t n) {
        rt::String* recent = recentText();
        if (!recent) return text(arena().asciiText(s, n));
        if (recent->isNull() || !rt::sameUnits(*recent, s, n)) *recent = arena().asciiText(s, n);
        return text(*recent);
    }
    bool Key(const char16_t* s, std::size_t n) {
        rt::String name = arena().text(s, n);
        // Leaves the name in both caches, so that RecentKey can find it in the next row without
        // decoding it again.
        if (rt::String* recent = recentKey()) *recent = name;
        if (names_.size() < kNames) names_.push_back(name);
        return key(std::move(name));
    }
    // A plain name: the one last seen at this place, or one seen before (decoded by Key when new).
    template <class C>
    bool RecentKey(const C* s, std::size_t n) {
        // In a list of rows that start with "name", the second row finds it at depth 2, place 0
        // with a single comparison: depth 0 is the document, 1 the list and 2 the row.
        rt::String* recent = recentKey();
        if (recent && !recent->isNull() && rt::sameUnits(*recent, s, n)) return key(*recent);
        for (const rt::String& name : names_)
            if (rt::sameUnits(name, s, n)) {
                if (recent) *recent = name;
                return key(name);
            }
        return false;
    }
    bool StartObject() { return open(Kind::Object); }
    bool EndObject() { return close(); }
    bool StartArray() { return open(Kind::List); }
    bool EndArray() { return close(); }
    const rt::String& error() const { return error_; }

private:
    struct Frame {
        std::uint32_t node;
        std::uint32_t places = 0;  // parts so far (an object's members and their repeats)
        // A clear bit proves that a name is new in this object; a set bit only says that it may be
        // a repeat.
        std::uint64_t names = 0;   // an object's names, one bit of a digest each
    };
    static constexpr std::size_t kDepths = 8, kPlaces = 16, kNames = 64;

    rt::detail::DocumentArena& arena() {
        if (!arena_) arena_ = rt::detail::DocumentArena::create(inputSize_);
        return *arena_;
    }
    std::uint32_t here() const { return static_cast<std::uint32_t>(tape_.nodes.size()); }

    // Rows of a list repeat their names and many of their texts at the same place: the one last
    // made at a depth and place is shared.
    rt::String* recentKey() {
        // No test for an empty stack, since a key can occur only inside an open object. recentText
        // needs that test, because a document may be a single text.
        const std::size_t depth = frames_.size() - 1, place = frames_.back().places;
        return depth < kDepths && place < kPlaces ? &recentKeys_[depth][place] : nullptr;
    }
    rt::String* recentText() {
        if (frames_.empty()) return nullptr;
        const std::size_t depth = frames_.size() - 1, place = frames_.back().places;
        return depth < kDepths && place < kPlaces ? &recentTexts_[depth][place] : nullptr;
    }

    // The reference is good only until the next node is added, which may move the vector, so
    // callers store their value through it at once.
    Tape::Node& scalar(Kind k) {
        Tape::Node& n = tape_.nodes.emplace_back();
        n.kind = k;
        n.next = here();
        counted();
        return n;
    }
    bool text(const rt::String& s) {
        scalar(Kind::Text).text = static_cast<std::uint32_t>(tape_.texts.size());
        tape_.texts.push_back(s);
        return true;
    }
    // A list counts its items; an object counted the member at its name.
    void counted() {
        // Objects are left out because key has already counted the member, and counting the value
        // too would double it.
        if (!frames_.empty() && tape_.nodes[frames_.back().node].kind == Kind::List) {
            ++frames_.back().places;
            ++tape_.nodes[frames_.back().node].count;
        }
    }
    bool open(Kind k) {
        // next stays 0 until close knows where the container ends, so an open container cannot be
        // stepped over yet.
        Tape::Node& n = tape_.nodes.emplace_back();
        n.kind = k;
        frames_.push_back(Frame{here() - 1});
        return true;
    }
    bool close() {
        const Frame f = frames_.back();
        // The frame is popped before counted runs, so the finished container counts as an item of
        // its parent and not of itself.
        frames_.pop_back();
        tape_.nodes[f.node].next = here();
        counted();
        return true;
    }
    bool key(rt::String name) {
        Frame& f = frames_.back();
        const std::size_t n = name.length();
        // The digest mixes the length with the first and last characters. For "name" it is 4*31 +
        // 110*7 + 101 = 995, which is bit 35; "kind" gives 973, bit 13. The two do not clash, so
        // neither needs the search below. An empty name gets bit 0.
        const std::uint64_t bit = std::uint64_t(1) << ((n * 31 + (n ? name[0] * 7 + name[n - 1] : 0)) & 63);
        const std::uint32_t at = here();
        // 0 can stand for "none", since node 0 is the document's outermost part and so not a key.
        std::uint32_t holder = 0;
        // Steps from key to key by way of the value's next. Shadowed keys are passed over, so the
        // match is the first member of that name.
        if (f.names & bit)  // maybe a repeat: compare with the names so far
            for (std::uint32_t k = f.node + 1; k < at; k = tape_.nodes[k + 1].next)
                if (!tape_.nodes[k].flag && tape_.texts[tape_.nodes[k].text] == name) {
                    holder = k;
                    break;
                }
        f.names |= bit;
        ++f.places;
        Tape::Node& node = tape_.nodes.emplace_back();
        node.kind = Kind::Key;
        node.next = at + 1;
        node.count = at + 1;
        node.text = static_cast<std::uint32_t>(tape_.texts.size());
        tape_.texts.push_back(std::move(name));
        // In {"a":1,"a":2} the keys are nodes 1 and 3. The second is flagged as shadowed and node
        // 1's count is turned to node 4, so the first key now yields 2, while the object still
        // counts one member.
        if (holder) {
            node.flag = true;
            tape_.nodes[holder].count = at + 1;
        } else {
            ++tape_.nodes[f.node].count;
        }
        return true;
    }

    Tape& tape_;
    std::size_t inputSize_;
    rt::detail::DocumentArena* arena_ = nullptr;
    std::vector<Frame> frames_;
    std::vector<rt::String> names_;  // the first kNames distinct names
    rt::String recentKeys_[kDepths][kPlaces];
    rt::String recentTexts_[kDepths][kPlaces];
    rt::String error_;
};

// A part of a Tape, or an absent member.
class Part {
public:
    struct Member;
    struct Members;
    struct Items;

    Part() = default;
    Part(const Tape* tape, std::uint32_t i) : tape_(tape), i_(i) {}

    // A Part without a tape is an absent member. The tests below answer false for it, apart from
    // isNullish, so optional members can be tested without a separate check.
    bool isUndefined() const { return !tape_; }
    bool isNullish() const { return !tape_ || kind() == Tape::Kind::Null; }
    bool isString() const { return tape_ && kind() == Tape::Kind::Text; }
    bool isNumber() const { return tape_ && kind() == Tape::Kind::Number; }
    bool isBoolean() const { return tape_ && kind() == Tape::Kind::Boolean; }
    bool isObject() const { return tape_ && kind() == Tape::Kind::Object; }
    bool isList() const { return tape_ && kind() == Tape::Kind::List; }
    // This and the two readers after it do not check the kind. Call them only after the matching
    // test has passed; on an absent part there is no tape to read from.
    const String& asString() const { return tape_->texts[node().text]; }
    double asNumber() const { return node().number; }
    bool asBoolean() const { return node().flag; }
    // An object's members (a repeated name once), a list's items.
    std::size_t size() const { return node().count; }

    // An object's members in document order; a list's items in order; its nth item.
    Members members() const;
    Items items() const;
    Part operator[](std::size_t n) const;
    // The member of that name (absent when there is none).
    Part member(std::u16string_view name) const;
    // As a decoded value (for messages).
    Value toValue() const;

private:
    const Tape::Node& node() const { return tape_->nodes[i_]; }
    Tape::Kind kind() const { return node().kind; }
    const Tape* tape_ = nullptr;
    std::uint32_t i_ = 0;
};

// first refers to a text held by the tape, so a Member must not outlive it.
struct Part::Member {
    const String& first;
    Part second;
};

struct Part::Members {
    const Tape* tape;
    std::uint32_t from, to;
    struct It {
        const Tape* tape;
        std::uint32_t k, to;
        // Moves past shadowed keys. begin and ++ both call it, so a loop sees a repeated name
        // once, at its first place.
        void skip() {
            while (k < to && tape->nodes[k].flag) k = tape->nodes[k + 1].next;
        }
        // The value is found through count and not as the following node, because a repeated name
        // redirects count to its last value.
        Member operator*() const { return {tape->texts[tape->nodes[k].text], Part(tape, tape->nodes[k].count)}; }
        It& operator++() {
            k = tape->nodes[k + 1].next;
            skip();
            return *this;
        }
        bool operator!=(const It& o) const { return k != o.k; }
    };
    It begin() const {
        It it{tape, from, to};
        it.skip();
        return it;
    }
    It end() const { return {tape, to, to}; }
};

struct Part::Items {
    const Tape* tape;
    std::uint32_t from, to;
    struct It {
        const Tape* tape;
        std::uint32_t k;
        Part operator*() const { return Part(tape, k); }
        It& operator++() {
            k = tape->nodes[k].next;
            return *this;
        }
        bool operator!=(const It& o) const { return k != o.k; }
    };
    It begin() const { return {tape, from}; }
    It end() const { return {tape, to}; }
};

Part::Members Part::members() const { return {tape_, i_ + 1, node().next}; }
Part::Items Part::items() const { return {tape_, i_ + 1, node().next}; }

// Walks n parts from the first, since items differ in length on the tape. n must be below size();
// there is no check here. Callers use it on short lists whose length has been tested.
Part Part::operator[](std::size_t n) const {
    std::uint32_t k = i_ + 1;
    while (n--) k = tape_->nodes[k].next;
    return Part(tape_, k);
}

// Compares the names one after another, which suits the small objects of a catalogue. An absent
// Part is returned when none matches, and a repeated name gives its last value.
Part Part::member(std::u16string_view name) const {
    for (const Member& m : members())
        if (m.first.view() == name) return m.second;
    return Part();
}

// Copies the part and what lies below it into ordinary values. The parser uses it to print a wrong
// "format" whatever its type.
Value Part::toValue() const {
    if (!tape_) return Value();
    switch (kind()) {
        case Tape::Kind::Null: return Value(rt::null);
        case Tape::Kind::Boolean: return Value(asBoolean());
        case Tape::Kind::Number: return Value(asNumber());
        case Tape::Kind::Text: return Value(asString());
        case Tape::Kind::Object: {
            auto o = rt::make<rt::DynObject>();
            for (const Member& m : members()) o->set(m.first, m.second.toValue());
            return Value(o);
        }
        case Tape::Kind::List: {
            auto a = rt::make<rt::Array>();
            for (const Part& item : items()) a->push(item.toValue());
            return Value(a);
        }
        // Keys are read through members(), so a Part does not normally stand on one.
        case Tape::Kind::Key: break;
    }
    return Value();
}

String num(double d) { return rt::numberToString(d); }
// A name or text against a literal (lengths first).
bool is(const String& s, std::u16string_view literal) { return s.view() == literal; }

// UTF-8 without NUL bytes: what a text catalogue is; anything else is binary data.
bool validUtf8(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        // n is the number of continuation bytes the first byte calls for: 0xE2 has the top bits
        // 1110, so n is 2 and the character takes three bytes.
        std::size_t n = 0;
        if (c == 0) return false;
        if (c < 0x80) n = 0;
        else if ((c >> 5) == 0x6) n = 1;
        else if ((c >> 4) == 0xE) n = 2;
        else if ((c >> 3) == 0x1E) n = 3;
        else return false;
        // Guards the reads of s[i + k] below: a character cut off by the end of the input is
        // refused first.
        if (i + n >= s.size() && n > 0) return false;
        for (std::size_t k = 1; k <= n; ++k)
            if ((static_cast<unsigned char>(s[i + k]) >> 6) != 0x2) return false;
        i += n + 1;
    }
    return true;
}

bool anyTyped(const std::vector<ChildDef>& children);

// Reads one document; every error names where it is.
class Reader {
public:
    explicit Reader(String where) : where_(std::move(where)) {}

    // With a symbol set, a message reads like: lib.json: symbol "Cat" (symbols[3]): no "kind".
    // With symbol_ null it names the document alone, so symbol_ and entry_ have to be kept in step
    // with what is being read.
    [[noreturn]] void fail(const String& why) const {
        String at = where_;
        if (!symbol_.isNull()) at = at + u": symbol " + quote(symbol_) + u" (symbols[" + num(double(entry_)) + u"])";
        throw CatalogueError(at + u": " + why);
    }

    LibraryDef read(std::string_view bytes) {
        // The size is tested before anything else, so an oversized input costs neither a scan nor
        // a tape.
        if (bytes.size() > SymbolCatalogue::kMaxBytes)
            fail(u"not a symbol catalogue: " + num(double(bytes.size())) + u" bytes is over the 4 MiB limit");
        if (bytes.find('\0') != std::string_view::npos) fail(u"not a symbol catalogue: binary data");
        Tape tape;
        try {
            TapeBuilder builder(tape, bytes.size());
            rt::readJSON(bytes, builder);
        } catch (const rt::JSONError& e) {
            // Checked only after parsing failed, to tell a damaged text from a file that is no
            // text at all. A line and column would mean nothing for the latter.
            if (!validUtf8(bytes)) fail(u"not a symbol catalogue: binary data");
            const String text = String::fromUtf8(bytes);
            std::size_t line = 1, column = 1;
            for (std::size_t i = 0; i < e.position() && i < text.length(); ++i) {
                if (text[i] == u'\n') {
                    ++line;
                    column = 1;
                } else {
                    ++column;
                }
            }
            String message = e.message();
            const int at = message.indexOf(u" at position ");
            if (at >= 0) message = message.substring(0, at);  // given as line and column instead
            fail(u"not a symbol catalogue: " + message + u" at line " + num(double(line)) + u", column " +
                 num(double(column)));
        }
        // Node 0 is the document itself, as the tape holds the parts in document order.
        const Part top(&tape, 0);
        if (!top.isObject()) fail(u"not a symbol catalogue: the document is not an object");
        LibraryDef lib;
        // Looked at before the other members, so a document of another format is reported as such
        // and not by the first member that is unknown here.
        const Part format = top.member(u"format");
        if (format.isUndefined()) fail(u"not a symbol catalogue: no \"format\"");
        if (!format.isString() || format.asString() != SymbolCatalogue::kFormat)
            fail(u"format " + rt::JSON::stringify(format.toValue()) + u" is not \"symbol-catalogue/1\"");
        lib.format = format.asString();
        for (const auto& [key, v] : top.members())
            if (!is(key, u"format") && !is(key, u"library") && !is(key, u"root") && !is(key, u"symbols"))
                fail(u"unknown member " + quote(key));
        lib.library = text_(top.member(u"library"), u"library");
        const Part root = top.member(u"root");
        // An absent or null root leaves lib.root as it was; a name given here is looked up once
        // the symbols are known.
        if (!root.isNullish()) lib.root = text_(root, u"root");
        const Part symbols = top.member(u"symbols");
        if (!symbols.isList()) fail(u"\"symbols\" is not a list");

        // Room for one symbol per entry. Families may need more, and the vector then grows.
        lib.symbols.reserve(symbols.size());
        std::size_t i = 0;
        for (const Part& entry : symbols.items()) {
            entry_ = i;
            static const String unnamed = u"?";
            // Until the name has been read, errors show "?" with the entry's index. A null symbol_
            // would drop the index as well.
            symbol_ = unnamed;
            if (!entry.isObject()) fail(u"the entry is not an object");
            const String pattern = text_(entry.member(u"name"), u"name");
            symbol_ = pattern;
            // Plain names skip the expansion and its vector.
            const bool plain = pattern.view().find_first_of(u"{}") == std::u16string_view::npos;
            std::vector<String> family;
            try {
                if (!plain) family = SymbolCatalogue::expandFamily(pattern);
            } catch (const CatalogueError& e) {
                // expandFamily knows nothing of the document, so its message is thrown again with
                // the place added.
                fail(e.message());
            }
            // The entry is read once for the whole family, so an error inside it is reported under
            // the pattern.
            SymbolDef def = symbolOf(entry);
            // The names of a family share one entry number, the index in the document's list,
            // which differs from the position in lib.symbols once a family has been expanded.
            def.entry = i++;
            const std::size_t names = plain ? 1 : family.size();
            for (std::size_t k = 0; k < names; ++k) {
                const String& name = plain ? pattern : family[k];
                symbol_ = name;
                if (lib.symbols.size() >= SymbolCatalogue::kMaxSymbols) fail(u"the library has over 20,000 symbols");
                // Tested per name, since a compiled class is registered under one exact name, as
                // MouseMc registers itself at start-up. A family marked "code" needs a class for
                // each of its names.
                if (def.code && !CodeSymbols::has(name)) fail(u"\"code\" names no compiled class of this name");
                def.name = name;
                // The last name takes the definition by move and the ones before it take copies.
                // Moving earlier would leave later names with an emptied definition.
                if (k + 1 == names) lib.symbols.push_back(std::move(def));
                else lib.symbols.push_back(def);
            }
        }
        symbol_ = String();
        // Comes before checkTypes, whose map from name to symbol keeps just the first of two equal
        // names.
        checkUnique(lib);
        checkTypes(lib);
        if (!lib.root.isEmpty() && !lib.find(lib.root)) fail(u"the root " + quote(lib.root) + u" is no symbol of it");
        return lib;
    }

private:
    // what: the member named in the error (built only on failure).
    String text_(const Part& v, const char16_t* what) const {
        // An empty text is refused like a missing one, so an empty optional text in a definition
        // means that it was not given.
        if (!v.isString() || v.asString().isEmpty()) fail(quote(what) + u" is not a text");
        return v.asString();
    }
    std::int32_t int_(const Part& v, const char16_t* what, double lo, double hi) const {
        // 2.0 passes and 2.5 does not. The comparison also fails for NaN, which is unequal to
        // itself.
        if (!v.isNumber() || v.asNumber() != std::trunc(v.asNumber()))
            fail(quote(what) + u" is not a whole number");
        const double d = v.asNumber();
        // Has to precede the cast, because converting a double outside the range of the integer
        // type is undefined behaviour.
        if (d < lo || d > hi) fail(quote(what) + u" " + num(d) + u" is outside " + num(lo) + u".." + num(hi));
        return static_cast<std::int32_t>(d);
    }
    bool bool_(const Part& v, const char16_t* what) const {
        if (!v.isBoolean()) fail(quote(what) + u" is not true or false");
        return v.asBoolean();
    }
    // The list's items; at n, a list of exactly n.
    Part list_(const Part& v, const char16_t* what, std::size_t n = 0) const {
        // The default n of 0 accepts a list of whatever length, the empty one included.
        if (!v.isList() || (n && v.size() != n))
            fail(quote(what) + u" is not a list" + (n ? u" of " + num(double(n)) : String(u"")));
        return v;
    }
    Part object_(const Part& v, const char16_t* what) const {
        if (!v.isObject()) fail(quote(what) + u" is not an object");
        return v;
    }
    rt::Rectangle bounds_(const Part& v) const {
        const Part l = list_(v, u"bounds", 4);
        for (const Part& n : l.items())
            if (!n.isNumber() || !std::isfinite(n.asNumber())) fail(u"\"bounds\" holds a value that is not a number");
        // Items 2 and 3 are the width and height; zero is allowed. The position in items 0 and 1
        // may be negative.
        if (l[2].asNumber() < 0 || l[3].asNumber() < 0) fail(u"\"bounds\" has a negative size");
        return rt::Rectangle(l[0].asNumber(), l[1].asNumber(), l[2].asNumber(), l[3].asNumber());
    }

    // An action of a script or a method step.
    FrameAction action_(const String& key, const Part& v, bool step) const {
        const char16_t* member = key.data();
        FrameAction a;
        // A text is a label and a number is a frame: "hit" is kept as text, 5 as a frame. An empty
        // text goes to int_ and fails there. Whether the label or frame exists is left to
        // checkTarget, since labels and frames may come later in the entry.
        auto target = [&](FrameAction::Kind k) {
            a.kind = k;
            if (v.isString() && !v.asString().isEmpty()) a.target = v.asString();
            else a.target = int_(v, member, 1, SymbolCatalogue::kMaxFrames);
        };
        if (is(key, u"gotoAndPlay")) target(FrameAction::Kind::GotoAndPlay);
        else if (step && is(key, u"gotoAndStop")) target(FrameAction::Kind::GotoAndStop);
        else if (step && (is(key, u"stop") || is(key, u"play"))) {
            // These actions take no argument, so true is just a marker, and "stop": false is an
            // error instead of a silent no-op.
            if (!bool_(v, member)) fail(quote(key) + u" must be true");
            a.kind = is(key, u"stop") ? FrameAction::Kind::Stop : FrameAction::Kind::Play;
        } else if (!step && is(key, u"mask")) {
            const Part pair = list_(v, u"mask", 2);
            a.kind = FrameAction::Kind::Mask;
            a.first = text_(pair[0], u"mask");
            a.second = text_(pair[1], u"mask");
        } else {
            fail(u"unknown action " + quote(key));
        }
        return a;
    }

    FrameAction script_(const Part& v) const {
        // Actions without an argument are written as a text, such as "stop"; those with one as an
        // object, such as {"gotoAndPlay":"hit"}.
        if (v.isString()) {
            const String& s = v.asString();
            FrameAction a;
            if (is(s, u"stop")) a.kind = FrameAction::Kind::Stop;
            else if (is(s, u"empty")) a.kind = FrameAction::Kind::Empty;
            else if (is(s, u"oneShotEnd")) a.kind = FrameAction::Kind::OneShotEnd;
            else if (is(s, u"guardedOneShotEnd")) a.kind = FrameAction::Kind::GuardedOneShotEnd;
            else fail(u"unknown action " + quote(s));
            return a;
        }
        const Part o = object_(v, u"script");
        // Also makes sure that there is a first member for the dereference below.
        if (o.size() != 1) fail(u"a script is one action");
        const Part::Member only = *o.members().begin();
        return action_(only.first, only.second, false);
    }

    ChildDef child_(const Part& v, std::size_t depth) const {
        // symbolOf starts at depth 1 and each level of "children" adds one, so 16 levels pass and
        // the 17th fails. This bounds the recursion as well.
        if (depth > SymbolCatalogue::kMaxNesting) fail(u"children are nested over 16 deep");
        const Part o = object_(v, u"child");
        ChildDef c;
        // Name and type are read ahead of the loop, wherever they stand in the object, because the
        // errors below quote the name.
        c.name = text_(o.member(u"name"), u"name");
        c.type = text_(o.member(u"type"), u"type");
        for (const auto& [key, value] : o.members()) {
            if (is(key, u"name") || is(key, u"type")) continue;
            else if (is(key, u"art")) c.art = bool_(value, u"art");
            else if (is(key, u"instanceOf")) c.instanceOf = text_(value, u"instanceOf");
            else if (is(key, u"input")) c.input = bool_(value, u"input");
            else if (is(key, u"text")) {
                c.hasText = true;
                c.text = text_(value, u"text");
            } else if (is(key, u"align")) {
                c.align = text_(value, u"align");
                if (c.align != u"left" && c.align != u"center" && c.align != u"right")
                    fail(u"child " + quote(c.name) + u": \"align\" is not \"left\", \"center\" or \"right\"");
            } else if (is(key, u"frames")) c.frames = int_(value, u"frames", 1, SymbolCatalogue::kMaxFrames);
            else if (is(key, u"bounds")) {
                c.hasBounds = true;
                c.bounds = bounds_(value);
            } else if (is(key, u"at")) {
                const Part at = list_(value, u"at", 2);
                for (const Part& n : at.items())
                    if (!n.isNumber() || !std::isfinite(n.asNumber())) fail(u"\"at\" holds a value that is not a number");
                c.hasAt = true;
                c.x = at[0].asNumber();
                c.y = at[1].asNumber();
            } else if (is(key, u"span")) {
                const Part span = list_(value, u"span", 2);
                c.firstFrame = int_(span[0], u"span", 1, SymbolCatalogue::kMaxFrames);
                // The first frame is the lower limit for the last, so a span of [5, 3] is refused
                // while [5, 5] lasts one frame. The upper limit here is the general one; symbolOf
                // compares the span with the clip's own length.
                c.lastFrame = int_(span[1], u"span", c.firstFrame, SymbolCatalogue::kMaxFrames);
            } else if (is(key, u"children")) {
                for (const Part& k : list_(value, u"children").items()) c.children.push_back(child_(k, depth + 1));
            } else {
                fail(u"child " + quote(c.name) + u": unknown member " + quote(key));
            }
        }
        // The rules that join two members wait until the loop is done, because the members may
        // come in any order.
        if (!c.instanceOf.isEmpty() && !isRuntimeType(c.type))
            fail(u"child " + quote(c.name) + u": \"instanceOf\" needs a runtime type");
        if (c.input && c.type != u"TextField") fail(u"child " + quote(c.name) + u": \"input\" is for a TextField");
        if (c.hasText && c.type != u"TextField") fail(u"child " + quote(c.name) + u": \"text\" is for a TextField");
        if (!c.align.isEmpty() && c.type != u"TextField") fail(u"child " + quote(c.name) + u": \"align\" is for a TextField");
        if (!c.children.empty() && !isRuntimeType(c.type))
            fail(u"child " + quote(c.name) + u": a symbol-typed child has its own children");
        return c;
    }

    SymbolDef symbolOf(const Part& e) {
        SymbolDef d;
        // The kind is settled first, since it decides which of the other members are allowed.
        const Part kind = e.member(u"kind");
        if (!kind.isString()) fail(u"no \"kind\"");
        if (kind.asString() == u"MovieClip") d.kind = SymbolKind::MovieClip;
        else if (kind.asString() == u"Sprite") d.kind = SymbolKind::Sprite;
        else if (kind.asString() == u"SimpleButton") d.kind = SymbolKind::SimpleButton;
        else if (kind.asString() == u"BitmapData") d.kind = SymbolKind::BitmapData;
        else fail(u"unknown kind " + quote(kind.asString()));
        const bool clip = d.kind == SymbolKind::MovieClip;
        bool framesGiven = false;
        // Follows the highest frame that a label or script names. It starts at 1, so a clip that
        // names none still has one frame.
        std::int32_t highest = 1;
        for (const Part::Member member : e.members()) {
            // Named, not bound: a lambda may not capture a structured binding on every compiler.
            const rt::String& key = member.first;
            const Part& v = member.second;
            if (is(key, u"name") || is(key, u"kind")) continue;
            auto clipOnly = [&] {
                if (!clip) fail(quote(key) + u" is for a MovieClip");
            };
            if (is(key, u"frames")) {
                clipOnly();
                d.frames = int_(v, u"frames", 1, SymbolCatalogue::kMaxFrames);
                framesGiven = true;
            } else if (is(key, u"labels")) {
                clipOnly();
                for (const auto& [label, frame] : object_(v, u"labels").members()) {
                    const std::int32_t f = int_(frame, label.data(), 1, SymbolCatalogue::kMaxFrames);
                    d.labels.emplace_back(label, f);
                    highest = std::max(highest, f);
                }
            } else if (is(key, u"scripts")) {
                clipOnly();
                for (const auto& [frame, action] : object_(v, u"scripts").members()) {
                    // JSON member names are texts, so the frame number has to be converted. A name
                    // that converts to NaN is refused by the negated comparison below.
                    const double f = rt::toNumber(Value(frame));
                    if (!(f == std::trunc(f)) || f < 1 || f > SymbolCatalogue::kMaxFrames)
                        fail(u"script frame " + quote(frame) + u" is outside 1.." + num(SymbolCatalogue::kMaxFrames));
                    d.scripts.emplace_back(static_cast<std::int32_t>(f), script_(action));
                    highest = std::max(highest, static_cast<std::int32_t>(f));
                }
            } else if (is(key, u"methods")) {
                clipOnly();
                for (const auto& [name, steps] : object_(v, u"methods").members()) {
                    SymbolMethod m{name, {}};
                    for (const Part& s : list_(steps, name.data()).items()) {
                        const Part step = object_(s, u"step");
                        MethodStep ms;
                        // Counts the members other than "child". A step such as
                        // {"child":"door","stop":true} has one action; one with none or two is
                        // refused.
                        std::size_t actions = 0;
                        for (const auto& [k, val] : step.members()) {
                            if (is(k, u"child")) {
                                ms.child = text_(val, u"child");
                            } else {
                                ms.action = action_(k, val, true);
                                ++actions;
                            }
                        }
                        if (actions != 1) fail(u"method " + quote(name) + u": a step is one action");
                        m.steps.push_back(ms);
                    }
                    d.methods.push_back(std::move(m));
                }
            } else if (is(key, u"children")) {
                if (d.kind == SymbolKind::BitmapData) fail(u"a BitmapData has no children");
                for (const Part& c : list_(v, u"children").items()) d.children.push_back(child_(c, 1));
            } else if (is(key, u"size")) {
                if (d.kind != SymbolKind::BitmapData) fail(u"\"size\" is for a BitmapData");
                const Part wh = list_(v, u"size", 2);
                d.width = int_(wh[0], u"size", 1, 8191);
                d.height = int_(wh[1], u"size", 1, 8191);
            } else if (is(key, u"bounds")) {
                d.bounds = bounds_(v);
            } else if (is(key, u"open")) {
                d.open = bool_(v, u"open");
            } else if (is(key, u"code")) {
                d.code = bool_(v, u"code");
            } else {
                fail(u"unknown member " + quote(key));
            }
        }
        // A width of 0 can only mean that no size was read, as int_ demands at least 1.
        if (d.kind == SymbolKind::BitmapData && d.width == 0) fail(u"a BitmapData needs \"size\"");
        // The document may list the frames in any order; the definition holds them ascending, and
        // the checks below meet the lowest frame first.
        std::sort(d.scripts.begin(), d.scripts.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        // Without "frames" the length is derived: labels at 9 and 24 and a script at 33 give 33
        // frames. An explicit length is kept as it is, and what lies beyond it is an error below.
        if (!framesGiven) d.frames = highest;
        for (const auto& [frame, action] : d.scripts) {
            if (frame > d.frames)
                fail(u"script frame " + num(frame) + u" is outside the timeline of " + num(d.frames) + u" frames");
            checkTarget(d, action);
        }
        for (const auto& [label, frame] : d.labels)
            if (frame > d.frames)
                fail(u"label " + quote(label) + u" at frame " + num(frame) + u" is outside the timeline of " +
                     num(d.frames) + u" frames");
        for (const ChildDef& c : d.children)
            if (c.firstFrame > d.frames || c.lastFrame > d.frames)
                fail(u"child " + quote(c.name) + u": \"span\" is outside the timeline of " + num(d.frames) + u" frames");
        // A path may lead into a child by dots, and only the part before the first dot is looked
        // up: "door.handle" needs a child called "door". What follows the dot is not checked here.
        auto declared = [&](const String& path) {
            const int dot = path.indexOf(u".");
            const String first = dot < 0 ? path : path.substring(0, dot);
            for (const ChildDef& c : d.children)
                if (c.name == first) return true;
            return false;
        };
        for (const auto& [frame, action] : d.scripts)
            if (action.kind == FrameAction::Kind::Mask)
                for (const String& c : {action.first, action.second})
                    if (!declared(c)) fail(u"the mask script names no child " + quote(c));
        for (const SymbolMethod& m : d.methods)
            for (const MethodStep& s : m.steps) {
                if (!s.child.isEmpty() && !declared(s.child))
                    fail(u"method " + quote(m.name) + u" names no child " + quote(s.child));
                // A step on a child names a label or frame of that child's timeline, not of this
                // one, so only steps without a child are compared with d.
                if (s.child.isEmpty()) checkTarget(d, s.action);
            }
        return d;
    }

    void checkTarget(const SymbolDef& d, const FrameAction& a) const {
        if (a.kind != FrameAction::Kind::GotoAndPlay && a.kind != FrameAction::Kind::GotoAndStop) return;
        // A label must be one of this symbol's own. A number needs only the upper limit below, as
        // int_ has already required at least 1.
        if (a.target.isString()) {
            for (const auto& [label, frame] : d.labels)
                if (label == a.target.asString()) return;
            fail(u"unknown label " + quote(a.target.asString()));
        }
        if (a.target.asNumber() > d.frames)
            fail(u"frame " + num(a.target.asNumber()) + u" is outside the timeline of " + num(d.frames) + u" frames");
    }

    // A name given twice is an error at its second entry; of several such names, the one of
    // the lowest hash is named. An open table of places in lib.symbols, by hash.
    void checkUnique(const LibraryDef& lib) {
        // A power of two, so that a mask can replace the remainder, and at least twice the number
        // of names, so that a search meets a free slot and ends. 20 names give 64 slots.
        std::size_t slots = 16;
        while (slots < lib.symbols.size() * 2) slots <<= 1;
        // No real index can equal it, since the library is limited to 20,000 symbols.
        constexpr std::uint32_t kFree = ~std::uint32_t(0);
        std::vector<std::uint32_t> table(slots, kFree);
        const std::hash<std::u16string_view> hash;
        const SymbolDef* twice = nullptr;
        std::size_t twiceHash = 0;
        for (std::size_t i = 0; i < lib.symbols.size(); ++i) {
            const SymbolDef& s = lib.symbols[i];
            const std::size_t h = hash(s.name.view());
            // Starts at the slot the hash points to and moves on by one, wrapping at the end,
            // until it finds a free slot or the same name.
            for (std::size_t j = h & (slots - 1);; j = (j + 1) & (slots - 1)) {
                if (table[j] == kFree) {
                    table[j] = static_cast<std::uint32_t>(i);
                    break;
                }
                // Different names can meet in one slot, so a taken slot proves nothing until the
                // names themselves are compared.
                if (lib.symbols[table[j]].name != s.name) continue;
                // With a strict comparison, a third entry of the same name has an equal hash and
                // does not replace the second.
                if (!twice || h < twiceHash) {
                    twice = &s;
                    twiceHash = h;
                }
                break;
            }
        }
        if (!twice) return;
        // The failure is found outside the entry loop, so the place for the message is set by
        // hand.
        symbol_ = twice->name;
        entry_ = twice->entry;
        fail(u"the name is given twice in the library");
    }

    // Every symbol-typed child names a symbol of the library; no cycle, no chain over 16.
    void checkTypes(const LibraryDef& lib) {
        bool typed = false;
        for (const SymbolDef& s : lib.symbols) typed = typed || anyTyped(s.children);
        if (!typed) return;  // nothing to resolve
        // The pointers lead into lib.symbols, which is not changed during the check.
        std::unordered_map<String, const SymbolDef*> byName;
        byName.reserve(lib.symbols.size());
        for (const SymbolDef& s : lib.symbols) byName.emplace(s.name, &s);
        // A std::function, because the lambda calls itself for nested children.
        std::function<void(const std::vector<ChildDef>&)> known = [&](const std::vector<ChildDef>& children) {
            for (const ChildDef& c : children) {
                if (!c.symbol().isEmpty() && !isRuntimeType(c.symbol()) && !byName.count(c.symbol()))
                    fail(u"child " + quote(c.name) + u": unknown type " + quote(c.symbol()));
                known(c.children);
            }
        };
        // This pass is finished before the walk below begins, which can then look up a child's
        // symbol without handling a missing one.
        for (const SymbolDef& s : lib.symbols) {
            symbol_ = s.name;
            entry_ = s.entry;
            known(s.children);
        }
        // 0 unvisited, 1 on the path, 2 done.
        std::unordered_map<String, int> state;
        // A depth-first walk over symbols. If A holds B and B holds A, A and then B are marked 1;
        // the walk of B meets A still at 1 and reports the cycle. Without this, making either one
        // could go on without end.
        std::function<void(const SymbolDef&, std::size_t)> visit = [&](const SymbolDef& s, std::size_t depth) {
            if (depth > SymbolCatalogue::kMaxNesting) fail(u"symbol-typed children are nested over 16 deep");
            state[s.name] = 1;
            std::function<void(const std::vector<ChildDef>&)> walk = [&](const std::vector<ChildDef>& children) {
                for (const ChildDef& c : children) {
                    // Nested children are walked before the runtime-type test, as a plain Sprite
                    // can hold symbol-typed children. They stay at the same depth, since depth
                    // counts symbols.
                    walk(c.children);
                    if (isRuntimeType(c.symbol())) continue;
                    const SymbolDef& t = *byName.at(c.symbol());
                    // A symbol not met before gets its entry here with the value 0, which reads as
                    // unvisited.
                    const int st = state[t.name];
                    if (st == 1) fail(u"a cycle of symbol-typed children through " + quote(t.name));
                    if (st == 0) visit(t, depth + 1);
                }
            };
            walk(s.children);
            // Marked as done after its children, so other symbols that use it do not walk it
            // again, and using one symbol twice is not taken for a cycle.
            state[s.name] = 2;
        };
        for (const SymbolDef& s : lib.symbols) {
            symbol_ = s.name;
            entry_ = s.entry;
            if (state[s.name] == 0) visit(s, 1);
        }
        // Otherwise a wrong root would be reported as an error of the last symbol walked.
        symbol_ = String();
    }

    String where_;
    String symbol_;
    std::size_t entry_ = 0;
};

// True when a child at whatever depth is made from a library symbol; checkTypes then has names to
// resolve.
bool anyTyped(const std::vector<ChildDef>& children) {
    for (const ChildDef& c : children)
        if (!isRuntimeType(c.symbol()) || anyTyped(c.children)) return true;
    return false;
}

// An empty text is not a number, so a range with a missing end, such as "1..", is refused.
bool allDigits(std::u16string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char16_t c) { return c >= u'0' && c <= u'9'; });
}

}  // namespace

// A new Reader for each call, as it carries the place for error messages while it works.
LibraryDef SymbolCatalogue::parse(std::string_view bytes, const String& where) { return Reader(where).read(bytes); }

// A cheap guess without parsing: skips a byte order mark, blanks and comments, then asks whether
// the first real character is "{". A true result does not promise that parse will succeed.
bool SymbolCatalogue::looksLikeCatalogue(std::string_view b) {
    std::size_t i = 0;
    if (b.substr(0, 3) == "\xEF\xBB\xBF") i = 3;
    while (i < b.size()) {
        const char c = b[i];
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            ++i;
        } else if (b.substr(i, 2) == "//") {
            const auto end = b.find('\n', i);
            // A comment that runs to the end of the input leaves no room for a document.
            if (end == std::string_view::npos) return false;
            i = end + 1;
        } else if (b.substr(i, 2) == "/*") {
            const auto end = b.find("*/", i + 2);
            if (end == std::string_view::npos) return false;
            i = end + 2;
        } else {
            return c == '{';
        }
    }
    return false;
}

// Each pair of braces multiplies the names so far, with the rightmost group changing fastest:
// "a{1..2}b{x,y}" gives a1bx, a1by, a2bx, a2by. A pattern without braces comes back unchanged.
std::vector<String> SymbolCatalogue::expandFamily(const String& pattern) {
    const std::u16string_view p = pattern.view();
    if (p.find_first_of(u"{}") == std::u16string_view::npos) return {pattern};
    auto bad = [&](const char16_t* why) -> CatalogueError {
        return CatalogueError(u"bad family " + quote(pattern) + u": " + String(why));
    };
    // Starts with one empty name, so that plain text has something to be added to and the first
    // group something to multiply.
    std::vector<String> out{String::empty()};
    std::size_t i = 0;
    while (i < p.size()) {
        const char16_t c = p[i];
        if (c == u'}') throw bad(u"\"}\" without \"{\"");
        if (c != u'{') {
            std::size_t j = i;
            while (j < p.size() && p[j] != u'{' && p[j] != u'}') ++j;
            for (String& s : out) s = s + String(p.substr(i, j - i));
            i = j;
            continue;
        }
        const std::size_t close = p.find(u'}', i + 1);
        if (close == std::u16string_view::npos) throw bad(u"\"{\" without \"}\"");
        const std::u16string_view body = p.substr(i + 1, close - i - 1);
        if (body.find(u'{') != std::u16string_view::npos) throw bad(u"nested braces");
        std::vector<String> items;
        std::size_t from = 0;
        bool list = false;
        // Takes the items between commas. "{a,}" and "{}" both reach an empty item and are
        // refused.
        while (true) {
            const std::size_t comma = body.find(u',', from);
            const std::u16string_view item = body.substr(from, comma == std::u16string_view::npos ? body.size() - from : comma - from);
            if (comma != std::u16string_view::npos) list = true;
            if (item.empty()) throw bad(u"an empty item");
            const std::size_t dots = item.find(u"..");
            if (dots != std::u16string_view::npos) {
                const auto a = item.substr(0, dots), b = item.substr(dots + 2);
                if (!allDigits(a) || !allDigits(b)) throw bad(u"a range of other than numbers");
                // Six digits fit a long, so stol cannot overflow below.
                if (a.size() > 6 || b.size() > 6) throw bad(u"a range too long");
                const long lo = std::stol(std::string(a.begin(), a.end()));
                const long hi = std::stol(std::string(b.begin(), b.end()));
                // A leading zero at either end asks for fixed width: "08..11" gives 08, 09, 10,
                // 11, while "8..11" gives 8, 9, 10, 11. A lone "0" is not taken as padding.
                const bool padded = (a.size() > 1 && a[0] == u'0') || (b.size() > 1 && b[0] == u'0');
                const std::size_t width = padded ? std::max(a.size(), b.size()) : 0;
                // Ranges may run down: "3..1" gives 3, 2, 1.
                const long step = lo <= hi ? 1 : -1;
                // Measured before the loop, so a huge range is refused without building its names.
                if (std::labs(hi - lo) + 1 > long(kMaxSymbols)) throw bad(u"over 20,000 names");
                // The end test sits in the body, after the item is stored, so that hi is included
                // in both directions and "5..5" gives one item.
                for (long n = lo;; n += step) {
                    std::string digits = std::to_string(n);
                    if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
                    items.push_back(String::fromUtf8(digits));
                    if (n == hi) break;
                }
                list = true;
            } else {
                items.emplace_back(item);
            }
            if (comma == std::u16string_view::npos) break;
            from = comma + 1;
        }
        // Braces need a comma or a range: "{a}" is refused, while "{5..5}" counts as a list
        // although it yields one name.
        if (!list) throw bad(u"braces around one plain item");
        // The product is checked before the names are made, so several modest groups cannot add up
        // to an enormous family.
        if (out.size() * items.size() > kMaxSymbols) throw bad(u"over 20,000 names");
        std::vector<String> next;
        next.reserve(out.size() * items.size());
        for (const String& s : out)
            for (const String& it : items) next.push_back(s + it);
        out = std::move(next);
        i = close + 1;
    }
    return out;
}

}  // namespace assets
