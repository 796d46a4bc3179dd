/*
 * Keeps named stores as JSON files under the storage root. getLocal finds a store in a
 * process-wide cache and reads its file only on a miss; flush writes the data back, and clear
 * empties the data and deletes the file. Encoder turns runtime values into a tree that JSON can
 * hold, tagging what JSON has no form for, and decode undoes this, so a new tag needs a change on
 * both sides. A file that cannot be read is moved aside, and badFileInPlace_ carries a failed move
 * over to later calls.
 */
#include "rt/SharedObject.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unordered_map>
#include <unordered_set>

#include "rt/Array.h"
#include "rt/Base64.h"
#include "rt/ByteArray.h"
#include "rt/ClassAlias.h"
#include "rt/Date.h"
#include "rt/Dictionary.h"
#include "rt/DynObject.h"
#include "rt/Function.h"
#include "rt/JSON.h"
#include "rt/RuntimeSettings.h"
#include "rt/Singletons.h"

namespace rt {

RT_DEFINE_CLASS(SharedObject, "flash.net.SharedObject") {}

namespace fs = std::filesystem;

namespace {

constexpr const char16_t* kTag = u"@type";
// Nesting deeper than this is refused when writing (each tagged level takes two JSON levels).
constexpr int kMaxWriteDepth = 200;
// Longest file name we make (most file systems allow 255 bytes).
constexpr std::size_t kMaxFileName = 240;

void logLine(const std::string& s) { std::fprintf(stderr, "[SharedObject] %s\n", s.c_str()); }

// The cause goes only to the log; the caller sees the same error 2130 whatever went wrong.
[[noreturn]] void flushFailed(const std::string& name, const std::string& why) {
    logLine("flush of \"" + name + "\" failed: " + why);
    throw Error(u"Error #2130: Unable to flush SharedObject.", 2130);
}

// Works on UTF-8 bytes, so "é" becomes "%C3%A9". Separators, dots and "~" are escaped as well,
// which keeps a name from reaching into another folder.
std::string encodePart(const String& s) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : s.toUtf8()) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
            c == '-') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

// ---- writing: values to a JSON-ready tree -------------------------------------------

class Encoder {
public:
    Value encode(const Value& v, int depth) {
        switch (v.kind()) {
            case Value::Kind::Undefined: return tagged(u"undefined");
            case Value::Kind::Null:
            case Value::Kind::Boolean:
            case Value::Kind::String: return v;
            case Value::Kind::Number: return number(v.asNumber());
            case Value::Kind::Object: return object(v.asObject(), depth);
        }
        return Value();
    }

private:
    static Ref<DynObject> taggedObj(const char16_t* type) {
        auto o = make<DynObject>();
        o->set(kTag, String(type));
        return o;
    }
    static Value tagged(const char16_t* type) { return Value(taggedObj(type)); }
    static Value number(double d) {
        // JSON has no form for NaN or the infinities, so they are stored as a tagged object with
        // the value as text.
        if (std::isfinite(d)) return Value(d);
        auto o = taggedObj(u"Number");
        o->set(u"value", String(std::isnan(d) ? u"NaN" : d > 0 ? u"Infinity" : u"-Infinity"));
        return Value(o);
    }
    static bool isFunction(const Value& v) { return v.is<Function>(); }

    Value object(const Ref<Object>& o, int depth) {
        // The root is encoded at depth 0, so depth 200 still passes and 201 throws.
        if (depth > kMaxWriteDepth) throw Error(u"The value is nested too deeply to be stored.");
        // path_ holds just the objects between the root and this one, and Leave takes the object
        // out again on every exit, exceptions included. An object met twice side by side is
        // therefore no cycle: it is written twice and read back as two separate objects.
        if (!path_.insert(o.get()).second) throw Error(u"A cyclic value cannot be stored.");
        struct Leave {
            std::unordered_set<const Object*>& s;
            const Object* p;
            ~Leave() { s.erase(p); }
        } leave{path_, o.get()};

        const ClassInfo& ci = o->classInfo();
        if (auto a = as<Array>(o)) {
            auto out = make<Array>();
            out->items().reserve(a->length());
            for (const Value& e : a->items())
                out->push(isFunction(e) ? tagged(u"undefined") : encode(e, depth + 1));
            return Value(out);
        }
        if (auto d = as<Date>(o)) {
            auto out = taggedObj(u"Date");
            out->set(u"time", number(d->getTime()));
            return Value(out);
        }
        if (auto b = as<ByteArray>(o)) {
            auto out = taggedObj(u"ByteArray");
            out->set(u"base64", String::fromUtf8(Base64::encode(b->view())));
            return Value(out);
        }
        if (auto dict = as<Dictionary>(o)) {
            auto out = taggedObj(u"Dictionary");
            auto entries = make<Array>();
            // Stored as [key, value] pairs because a key may be any value, while JSON member names
            // are strings.
            for (const Value& k : dict->keys()) {
                Value val = dict->get(k);
                if (isFunction(val)) continue;
                entries->push(Value(make<Array>(std::initializer_list<Value>{
                    encode(k, depth + 1), encode(val, depth + 1)})));
            }
            out->set(u"entries", Value(entries));
            return Value(out);
        }
        if (isFunction(Value(o))) return Value();
        auto members = make<DynObject>();
        // Declared members are taken only if they can be both read and written, since decodeTyped
        // has to set them again.
        if (&ci != &DynObject::staticClassInfo()) {
            for (const MemberInfo* m : ci.members()) {
                if (!m->readable || !m->writable || !m->get || !m->set) continue;
                Value val = m->get(*o);
                if (!isFunction(val)) members->set(m->name, encode(val, depth + 1));
            }
        }
        if (const DynObject* dyn = o->dynamicMembers()) {
            for (const auto& [k, val] : dyn->members())
                if (!isFunction(val)) members->set(k, encode(val, depth + 1));
        }
        String alias = aliasOfClass(ci);
        // Without an alias the class is not recorded, and the object is read back as a plain one.
        if (!alias.isNull()) {
            auto out = taggedObj(u"Class");
            out->set(u"alias", alias);
            out->set(u"members", Value(members));
            return Value(out);
        }
        // An object whose own "@type" is "Date" would be read back as a Date. Wrapped, it is
        // stored under "members", and decode hands that to decodeMembers, which does not look for
        // a tag at that level.
        if (members->hasOwn(kTag)) {  // a plain object that happens to use the tag's name
            auto out = taggedObj(u"Object");
            out->set(u"members", Value(members));
            return Value(out);
        }
        return Value(members);
    }

    std::unordered_set<const Object*> path_;
};

// ---- reading: the JSON tree back to values ------------------------------------------

double decodeNumber(const Value& v) {
    // NaN is also the answer for anything malformed, so a Date entry without a time is made from
    // NaN.
    if (v.isNumber()) return v.asNumber();
    if (auto o = v.as<DynObject>()) {
        String s = o->getString(u"value");
        if (s == u"Infinity") return INFINITY;
        if (s == u"-Infinity") return -INFINITY;
    }
    return NAN;
}

Value decode(const Value& v);

Ref<DynObject> decodeMembers(const DynObject& src) {
    auto out = make<DynObject>();
    for (const auto& [k, val] : src.members()) out->set(k, decode(val));
    return out;
}

// Creates the object first and then sets its members one by one, so setters run on an object that
// is only partly restored.
Value decodeTyped(const DynObject& o) {
    String alias = o.getString(u"alias");
    auto members = o.getAs<DynObject>(u"members");
    const ClassInfo* ci = alias.isNull() ? nullptr : findClassByAlias(alias);
    Ref<Object> obj = ci ? ci->create() : Ref<Object>();
    if (!obj) {
        // Not registered (or not constructible) in this run: a plain object with the members.
        if (ci == nullptr)
            logLine("class alias \"" + alias.toUtf8() + "\" is not registered; read as a plain object");
        return members ? Value(decodeMembers(*members)) : Value(make<DynObject>());
    }
    if (!members) return Value(obj);
    for (const auto& [k, raw] : members->members()) {
        Value val = decode(raw);
        const MemberInfo* m = ci->findMember(k);
        try {
            // A stored member that the class no longer lets us set goes to the dynamic members, or
            // is dropped if the object has none. A setter that throws costs only its own member.
            if (m && m->writable && m->set) {
                m->set(*obj, val);
            } else if (DynObject* dyn = obj->dynamicMembers()) {
                dyn->set(k, val);
            }
        } catch (const Error& e) {
            logLine("member \"" + k.toUtf8() + "\" of " + alias.toUtf8() + " not restored: " + e.what());
        }
    }
    return Value(obj);
}

Value decode(const Value& v) {
    if (auto a = v.as<Array>()) {
        auto out = make<Array>();
        out->items().reserve(a->length());
        for (const Value& e : a->items()) out->push(decode(e));
        return Value(out);
    }
    auto o = v.as<DynObject>();
    // Strings, numbers, booleans and null were stored as themselves and pass through unchanged.
    if (!o) return v;
    Value tag = o->get(kTag);
    if (!tag.isString()) return Value(decodeMembers(*o));
    const String& t = tag.asString();
    if (t == u"undefined") return Value();
    if (t == u"Number") return Value(decodeNumber(Value(o)));
    if (t == u"Date") return Value(make<Date>(decodeNumber(o->get(u"time"))));
    if (t == u"ByteArray") {
        try {
            return Value(ByteArray::fromBytes(Base64::decode(o->getString(u"base64").toUtf8())));
        } catch (const Error&) {
            // Damaged Base64 costs only this value; the rest of the store still loads.
            return Value(make<ByteArray>());
        }
    }
    if (t == u"Dictionary") {
        auto d = make<Dictionary>();
        if (auto entries = o->getAs<Array>(u"entries")) {
            for (const Value& e : entries->items()) {
                auto pair = e.as<Array>();
                // Entries that are not pairs are skipped.
                if (pair && pair->length() == 2) d->set(decode(pair->get(0)), decode(pair->get(1)));
            }
        }
        return Value(d);
    }
    if (t == u"Class") return decodeTyped(*o);
    if (t == u"Object") {
        auto members = o->getAs<DynObject>(u"members");
        return Value(members ? decodeMembers(*members) : make<DynObject>());
    }
    return Value(decodeMembers(*o));  // an unknown tag: keep what is there
}

// ---- the cache of open stores --------------------------------------------------------

struct Cache {
    std::unordered_map<String, Ref<SharedObject>> stores;
    bool hooked = false;
};

Cache& cache() {
    static Cache c;
    if (!c.hooked) {
        c.hooked = true;
        // The reset itself flushes nothing; the next getLocal reads from disk again and registers
        // a new hook.
        Singletons::onReset([] { cache() = Cache{}; });
    }
    return c;
}

bool readWhole(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream ss;
    // An empty file sets the fail bit on ss but not the bad bit on in, so it counts as read, with
    // no bytes.
    ss << in.rdbuf();
    if (in.bad()) return false;
    out = std::move(ss).str();
    return true;
}

bool writeAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        // write may take fewer bytes than asked, so the loop goes on from done; a call interrupted
        // by a signal is repeated.
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

// The "~" can only be the joint, as encodePart escapes it within the parts: name "my game" with
// path "/" gives "%2F~my%20game.json".
std::string SharedObject::fileNameFor(const String& name, const String& localPath) {
    return encodePart(localPath) + "~" + encodePart(name) + ".json";
}

Ref<SharedObject> SharedObject::getLocal(const String& name, const String& localPath, bool) {
    if (name.isEmpty()) throw Error(u"Error #2134: Cannot create SharedObject.", 2134);
    std::string file = fileNameFor(name, localPath);
    // Checked after encoding, where one character can take several bytes. The longest suffix added
    // later, ".corrupt-9999", has 13 characters, so 240 grows to at most 253.
    if (file.size() > kMaxFileName) throw Error(u"Error #2134: Cannot create SharedObject.", 2134);
    String key = localPath + String(u"\n") + name;
    Cache& c = cache();
    auto it = c.stores.find(key);
    // Callers asking for the same store share one object and see each other's unflushed changes. A
    // hit does not look at the storage root, so a changed root affects only stores opened
    // afterwards.
    if (it != c.stores.end()) return it->second;
    fs::path p = RuntimeSettings::storageRoot() / "SharedObjects" / file;
    auto so = make<SharedObject>(Private{}, name, localPath, p.string());
    so->read();
    c.stores.emplace(key, so);
    return so;
}

// Leaves hooked set, unlike the reset, because the registered hook is still in place.
void SharedObject::dropCacheForRestart() { cache().stores.clear(); }

SharedObject::SharedObject(Private, const String& name, const String& localPath, std::string path)
    : name_(name), localPath_(localPath), path_(std::move(path)), data_(make<DynObject>()) {}

// data_ is replaced only after the whole file has been parsed and decoded; on every other path the
// store keeps the empty object from its constructor.
void SharedObject::read() {
    std::error_code ec;
    fs::file_status st = fs::status(path_, ec);
    if (ec || !fs::exists(st)) return;  // a new store
    std::string bytes;
    if (!fs::is_regular_file(st) || !readWhole(path_, bytes)) {
        moveAside("unreadable");
        return;
    }
    try {
        Value tree = JSON::parse(std::string_view(bytes));
        auto top = tree.as<DynObject>();
        // The top must decode to a plain object because data_ is one, so the only string tag
        // accepted here is the "Object" wrapper.
        if (!top || (top->get(kTag).isString() &&
                     !(top->get(kTag).asString() == u"Object"))) {
            moveAside("not a stored object");
            return;
        }
        Value decoded = decode(tree);
        if (auto d = decoded.as<DynObject>()) {
            data_ = d;
        } else {
            moveAside("not a stored object");
        }
    } catch (const Error& e) {
        moveAside(e.what());
    }
}

bool SharedObject::moveAside(const char* why) {
    std::error_code ec;
    for (int n = 1; n < 10000; ++n) {
        std::string aside = path_ + ".corrupt-" + std::to_string(n);
        // exists follows links and reports a dangling one as missing, so is_symlink is asked too;
        // otherwise the rename would replace that link.
        if (fs::exists(aside, ec) || fs::is_symlink(aside, ec)) continue;
        fs::rename(path_, aside, ec);
        if (!ec) {
            logLine("store \"" + name_.toUtf8() + "\" could not be read (" + why + "); kept as " + aside);
            badFileInPlace_ = false;
            return true;
        }
        // Only taken names lead to the next number; a failed rename ends the search.
        break;
    }
    logLine("store \"" + name_.toUtf8() + "\" could not be read (" + why +
            ") and could not be moved aside: " + ec.message());
    // Makes flush try the move again before writing, and makes clear leave the file alone.
    badFileInPlace_ = true;
    return false;
}

std::string SharedObject::serialise() const {
    Encoder enc;
    return JSON::stringifyUtf8(enc.encode(Value(data_), 0));
}

std::uint32_t SharedObject::size() const {
    // Even an empty object serialises to its braces, so this case is answered apart.
    if (data_->empty()) return 0;
    return static_cast<std::uint32_t>(serialise().size());
}

String SharedObject::flush(int) {
    std::string name = name_.toUtf8();
    std::string bytes;
    try {
        // Done before the disk is touched, so a cyclic or too deeply nested value leaves the old
        // file as it was.
        bytes = serialise();
    } catch (const Error& e) {
        flushFailed(name, e.what());
    }
    if (badFileInPlace_ && !moveAside("kept from an earlier read")) {
        flushFailed(name, "an unreadable file is in the way");
    }
    std::error_code ec;
    fs::create_directories(fs::path(path_).parent_path(), ec);
    if (ec) flushFailed(name, "cannot create the folder: " + ec.message());
    std::string tmp = path_ + ".tmp";
    // The temporary file sits next to its target, so the rename stays within one file system and
    // swaps the content in one step. Leftovers of an interrupted flush are truncated, and the mode
    // lets only the owner read the data.
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) flushFailed(name, std::string("cannot create ") + tmp + ": " + std::strerror(errno));
    // Synced before the rename, so that after a crash the final name does not stand for data that
    // had not reached the disk.
    bool ok = writeAll(fd, bytes) && ::fsync(fd) == 0;
    // Saved at once because close and unlink may change errno. A close error counts only if
    // nothing failed earlier, so the first cause is the one logged.
    int err = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        err = errno;
    }
    if (ok && ::rename(tmp.c_str(), path_.c_str()) != 0) {
        ok = false;
        err = errno;
    }
    if (!ok) {
        ::unlink(tmp.c_str());
        flushFailed(name, std::string("cannot write ") + path_ + ": " + std::strerror(err));
    }
    return kFlushed;
}

void SharedObject::clear() {
    // Emptied in place, so references to data_ held elsewhere stay valid and see the change.
    data_->clear();
    if (badFileInPlace_) return;  // never delete a file we could not read
    std::error_code ec;
    // Removing a missing file is not an error, so a store that was never flushed can be cleared.
    fs::remove(path_, ec);
    if (ec) {
        logLine("clear of \"" + name_.toUtf8() + "\" could not delete " + path_ + ": " + ec.message());
        throw Error(u"Error #2130: Unable to flush SharedObject.", 2130);
    }
}

}  // namespace rt
