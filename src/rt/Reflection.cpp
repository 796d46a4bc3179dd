/*
 * Builds and caches the class tables that by-name code reads, keeps the registry of classes by
 * name, and reads, writes and tests an object's members by name. Registrars enter C++ classes
 * through defineNative during static start-up, while run-time classes go through define or
 * defineIfFree and leave again at a reset. A by-name access asks the object for its ClassInfo,
 * looks the name up in that class's hash index, and turns to the dynamic members when no declared
 * member matches. The index, the member list and the name parts are made lazily inside const
 * methods without locking, so callers must not race on them.
 */
#include "rt/Reflection.h"

#include <cmath>
#include <cstdio>
#include <unordered_map>
#include <unordered_set>

#include "rt/DynObject.h"
#include "rt/Singletons.h"

namespace rt {

// ---- Object ---------------------------------------------------------------------------

static void describeObject(ClassBuilder<Object>& c) {
    // Creating "Object" by name yields a DynObject, so the result can take members that no table
    // declares.
    c.dynamic().factory([] { return Ref<Object>(make<DynObject>()); });
}
const ClassInfo& Object::staticClassInfo() {
    // The static local runs buildClass once, on first call. A derived class's build calls this for
    // its base, so the base table exists whichever file's registrar runs first.
    static const ClassInfo& info = buildClass<Object>(u"Object", &describeObject);
    return info;
}
const ClassInfo& Object::classInfo() const { return staticClassInfo(); }
String Object::toString() const { return String(u"[object ") + classInfo().shortName() + String(u"]"); }
static const ClassRegistrar objectRegistrar(&Object::staticClassInfo);

// ---- MemberInfo / ClassInfo ------------------------------------------------------------

String MemberInfo::typeName() const {
    // The class is resolved when the type name is asked for, not while the table is described. Two
    // classes with members of each other's type can therefore be built without one's
    // initialization re-entering the other's.
    if (classOf_) return classOf_().qualifiedName();
    return primitiveType_.isNull() ? String(u"*") : primitiveType_;
}

ClassInfo::ClassInfo(const String& dottedName)
    // Accept "a.b::C" as well as "a.b.C".
    : name_(dottedName.contains(u"::") ? dottedName.replaceAll(u"::", u".") : dottedName) {}

const ClassInfo::Parts& ClassInfo::parts() const {
    if (!parts_) {
        auto p = std::make_unique<Parts>();
        // For "a.b.C" the last dot is at 3, giving short name "C", package "a.b" and qualified
        // name "a.b::C".
        const int dot = name_.lastIndexOf(u".");
        if (dot < 0) {
            p->shortName = name_;
            p->package = String::empty();
            p->qualified = name_;
        } else {
            p->shortName = name_.substring(dot + 1);
            p->package = name_.substring(0, dot);
            p->qualified = p->package + String(u"::") + p->shortName;
        }
        parts_ = std::move(p);
    }
    return *parts_;
}

bool ClassInfo::isA(const ClassInfo& other) const {
    for (const ClassInfo* c = this; c; c = c->base_) {
        // Classes are matched by address, so two tables with the same name are still different
        // classes here. The recursion below also covers interfaces that extend other interfaces.
        if (c == &other) return true;
        for (const ClassInfo* i : c->interfaces_)
            if (i->isA(other)) return true;
    }
    return false;
}

namespace {
// Raised whenever any class gains a member or a base: a class's name table, which holds its
// bases' members too, is made again when it is older.
std::uint64_t membersGeneration = 1;
}  // namespace

MemberInfo& ClassInfo::addMember(MemberInfo m) {
    // Each member is allocated on its own so its address survives growth of own_: the builder's
    // last_, the member lists and the name indexes all hold raw pointers to it.
    own_.push_back(std::make_unique<MemberInfo>(std::move(m)));
    // Only this class's list is marked stale. A list already made by a derived class stays as it
    // is, so a base must be complete before members() is called on its descendants.
    allBuilt_ = false;
    ++membersGeneration;
    return *own_.back();
}

void ClassInfo::setBase(const ClassInfo* base) {
    base_ = base;
    ++membersGeneration;
}

// Open addressing with linear probing over a power-of-two table at most half full; a slot
// holds the name's hash and its member (null: free).
struct ClassInfo::NameIndex {
    struct Slot {
        std::size_t hash = 0;
        const MemberInfo* member = nullptr;
    };
    std::vector<Slot> slots;
    // Kept outside the slots so that looking up a null name never matches a member named with the
    // empty text, or the reverse.
    const MemberInfo* nullNamed = nullptr;  // a member whose name is the null text

    const MemberInfo* find(const String& name) const {
        if (name.isNull()) return nullNamed;
        if (slots.empty()) return nullptr;
        const std::u16string_view v = name.view();
        const std::size_t hash = name.hash(), mask = slots.size() - 1;
        // Probing wraps through the mask: with 8 slots, hash 23 starts at slot 7 and goes on at
        // slot 0. It ends because a table at most half full always has a free slot, so the
        // capacity chosen in nameIndex() must keep that bound.
        for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
            const Slot& s = slots[i];
            if (!s.member) return nullptr;
            if (s.hash == hash && s.member->name.view() == v && !s.member->name.isNull()) return s.member;
        }
    }
    // Adds m unless a member of its name is there already (the first one added wins).
    void add(const MemberInfo* m) {
        if (m->name.isNull()) {
            if (!nullNamed) nullNamed = m;
            return;
        }
        if (find(m->name)) return;
        const std::size_t hash = m->name.hash(), mask = slots.size() - 1;
        std::size_t i = hash & mask;
        while (slots[i].member) i = (i + 1) & mask;
        slots[i] = Slot{hash, m};
    }
};

// Defined here because NameIndex is complete only in this file; the header can then hold a
// unique_ptr to the bare declaration.
void ClassInfo::NameIndexDeleter::operator()(NameIndex* index) const noexcept { delete index; }

const ClassInfo::NameIndex& ClassInfo::nameIndex() const {
    // The generation starts at 1 and a class's indexGeneration_ at 0. One counter serves every
    // class, so a change to a base also outdates the indexes of its descendants.
    if (!index_ || indexGeneration_ != membersGeneration) {
        std::size_t count = 0;
        for (const ClassInfo* c = this; c; c = c->base_) count += c->own_.size();
        // Overridden names are counted twice, which only makes the table roomier. Four members fit
        // in 8 slots; five need at least 10 and get 16.
        std::size_t capacity = 8;
        while (capacity < count * 2) capacity *= 2;
        std::unique_ptr<NameIndex, NameIndexDeleter> index(new NameIndex);
        index->slots.resize(capacity);
        // The order of the search by hand: the class before its bases, a later declaration
        // before an earlier one.
        for (const ClassInfo* c = this; c; c = c->base_)
            for (auto it = c->own_.rbegin(); it != c->own_.rend(); ++it) index->add(it->get());
        // The new table replaces the old one only when filled, so an exception while building
        // leaves the previous index and its generation in place.
        index_ = std::move(index);
        indexGeneration_ = membersGeneration;
    }
    return *index_;
}

const std::vector<const MemberInfo*>& ClassInfo::members() const {
    if (!allBuilt_) {
        // Tables are complete once their class is built (single-threaded start-up).
        std::vector<const ClassInfo*> chain;
        // Inserting at the front puts the root class first, which gives the inherited-then-own
        // order.
        for (const ClassInfo* c = this; c; c = c->base_) chain.insert(chain.begin(), c);
        std::vector<const MemberInfo*> vars, accessors;
        auto seen = [&](const String& n) {
            for (auto* m : vars) if (m->name == n) return true;
            for (auto* m : accessors) if (m->name == n) return true;
            return false;
        };
        for (const ClassInfo* c : chain) {
            for (const auto& m : c->own_) {
                // The builder sets hidden after addMember, so this list must not be made until the
                // class's description has finished.
                if (m->hidden) continue;
                // The replacement keeps the inherited position even when the kind differs: an
                // accessor overriding a variable stays among the variables.
                if (seen(m->name)) {
                    // An override: the derived definition replaces the inherited one in place.
                    for (auto*& p : vars) if (p->name == m->name) p = m.get();
                    for (auto*& p : accessors) if (p->name == m->name) p = m.get();
                    continue;
                }
                (m->kind == MemberInfo::Kind::Variable ? vars : accessors).push_back(m.get());
            }
        }
        all_ = std::move(vars);
        all_.insert(all_.end(), accessors.begin(), accessors.end());
        allBuilt_ = true;
    }
    return all_;
}

const MemberInfo* ClassInfo::findMember(const String& name) const { return nameIndex().find(name); }

namespace {
// What a factory makes; null without one or when it throws.
Ref<Object> made(const ClassInfo::Factory& f) {
    if (!f) return Ref<Object>();
    try {
        return f();
    } catch (...) {
        return Ref<Object>();
    }
}
}  // namespace

Ref<Object> ClassInfo::staticInstance() const { return made(instance_); }

Ref<Object> ClassInfo::create() const { return made(factory_); }

// ---- ClassRegistry ----------------------------------------------------------------------

bool ClassInfo::sameShapeAs(const ClassInfo& other) const {
    // Bases and interfaces are compared by name, since two separately built tables may point to
    // different ClassInfo objects for the same class.
    auto nameOf = [](const ClassInfo* c) { return c ? c->name() : String(); };
    if (name_ != other.name_ || nameOf(base_) != nameOf(other.base_) || dynamic_ != other.dynamic_ ||
        interface_ != other.interface_ || constructible() != other.constructible() ||
        interfaces_.size() != other.interfaces_.size() || own_.size() != other.own_.size())
        return false;
    for (std::size_t i = 0; i < interfaces_.size(); ++i)
        if (nameOf(interfaces_[i]) != nameOf(other.interfaces_[i])) return false;
    // Members are compared pairwise, so the same members declared in another order count as a
    // different shape. The get and set functions are not compared, as std::function has no such
    // comparison.
    for (std::size_t i = 0; i < own_.size(); ++i) {
        const MemberInfo& a = *own_[i];
        const MemberInfo& b = *other.own_[i];
        if (a.name != b.name || a.kind != b.kind || a.typeName() != b.typeName() || a.readable != b.readable ||
            a.writable != b.writable || a.hidden != b.hidden)
            return false;
    }
    return true;
}

namespace {
// Holds pointers without owning them; byName answers lookups and order keeps the definition order
// for all().
struct Registry {
    std::unordered_map<String, const ClassInfo*> byName;
    std::vector<const ClassInfo*> order;
    // Names defined at run time, dropped at the next reset.
    std::vector<String> runTime;
    bool resetHooked = false;
};
Registry& registry() {
    // Made on first use, because registrars in other files may run before this file's own statics
    // are initialized.
    static Registry r;
    return r;
}

// Works only from stored names and addresses and never reads through a ClassInfo pointer. C++
// classes are not in runTime, so they stay.
void dropRunTimeClasses() {
    Registry& r = registry();
    std::unordered_set<const ClassInfo*> gone;
    for (const String& name : r.runTime) {
        auto it = r.byName.find(name);
        if (it == r.byName.end()) continue;
        gone.insert(it->second);
        r.byName.erase(it);
    }
    std::erase_if(r.order, [&](const ClassInfo* c) { return gone.count(c) > 0; });
    r.runTime.clear();
    // Lets the first run-time definition after this reset register the hook again.
    r.resetHooked = false;
}

// Enters info under its name when the name is free; false when it is taken.
bool enter(const ClassInfo& info) {
    Registry& r = registry();
    auto [it, inserted] = r.byName.emplace(info.name(), &info);
    if (inserted) {
        r.order.push_back(&info);
        return true;
    }
    return false;
}
}  // namespace

void ClassRegistry::defineNative(const ClassInfo& info) {
    // define() finds the name taken as well, so it only compares shapes and logs; a native class
    // never ends up in runTime.
    if (!enter(info)) define(info);  // a clash: judged like any later definition
}

bool ClassRegistry::defineIfFree(const ClassInfo& info) {
    Registry& r = registry();
    if (!enter(info)) return false;
    r.runTime.push_back(info.name());
    // One hook serves all run-time names defined until the next reset.
    if (!r.resetHooked) {
        r.resetHooked = true;
        Singletons::onReset(&dropRunTimeClasses);
    }
    return true;
}

bool ClassRegistry::define(const ClassInfo& info) {
    if (defineIfFree(info)) return true;
    Registry& r = registry();
    const ClassInfo* first = r.byName.at(info.name());
    // Defining the same object again is silent, yet still returns false: true means the name was
    // newly entered.
    if (first == &info || first->sameShapeAs(info)) return false;
    std::fprintf(stderr, "[ClassRegistry] %s is already defined; the later definition is ignored\n",
                 info.name().toUtf8().c_str());
    return false;
}

const ClassInfo* ClassRegistry::find(const String& name) {
    if (name.isEmpty()) return nullptr;
    Registry& r = registry();
    auto it = r.byName.find(name);
    if (it != r.byName.end()) return it->second;
    // Keys are dotted because the ClassInfo constructor converts them, so "a.b::C" is retried as
    // "a.b.C" after the direct lookup misses.
    if (name.contains(u"::")) {
        it = r.byName.find(name.replaceAll(u"::", u"."));
        if (it != r.byName.end()) return it->second;
    }
    return nullptr;
}

Ref<Object> ClassRegistry::create(const String& name) {
    const ClassInfo* c = find(name);
    return c ? c->create() : Ref<Object>();
}

// Returns a copy, so a caller can define classes while going through the result.
std::vector<const ClassInfo*> ClassRegistry::all() { return registry().order; }

// ---- by-name access -------------------------------------------------------------------

String getQualifiedClassName(const Value& v) {
    switch (v.kind()) {
        case Value::Kind::Undefined: return u"void";
        case Value::Kind::Null: return u"null";
        case Value::Kind::Boolean: return u"Boolean";
        case Value::Kind::String: return u"String";
        case Value::Kind::Number: {
            double d = v.asNumber();
            // 5.0 reports "int"; 2147483648, 0.5, NaN and negative zero report "Number".
            if (std::isfinite(d) && d == std::trunc(d) && d >= -2147483648.0 && d <= 2147483647.0 &&
                !(d == 0 && std::signbit(d)))
                return u"int";
            return u"Number";
        }
        case Value::Kind::Object: return v.asObject()->classInfo().qualifiedName();
    }
    return u"*";
}

[[noreturn]] void throwCoercion(const Value& v, const String& typeName) {
    throw TypeError(String(u"Error #1034: Type Coercion failed: cannot convert ") + toString(v) +
                        String(u" to ") + typeName + String(u"."),
                    1034);
}

Value getProperty(const Object& o, const String& name) {
    const ClassInfo& ci = o.classInfo();
    // Declared members come first, so a dynamic member of the same name is not reached, and a
    // write-only one throws instead of falling through.
    if (const MemberInfo* m = ci.findMember(name)) {
        if (!m->readable || !m->get)
            throw ReferenceError(String(u"Error #1077: Illegal read of write-only property ") + name +
                                     String(u" on ") + ci.qualifiedName() + String(u"."),
                                 1077);
        return m->get(o);
    }
    if (const DynObject* d = o.dynamicMembers()) return d->get(name);
    throw ReferenceError(String(u"Error #1069: Property ") + name + String(u" not found on ") +
                             ci.qualifiedName() + String(u" and there is no default value."),
                         1069);
}

void setProperty(Object& o, const String& name, const Value& v) {
    const ClassInfo& ci = o.classInfo();
    if (const MemberInfo* m = ci.findMember(name)) {
        if (!m->writable || !m->set)
            throw ReferenceError(String(u"Error #1074: Illegal write to read-only property ") + name +
                                     String(u" on ") + ci.qualifiedName() + String(u"."),
                                 1074);
        m->set(o, v);
        return;
    }
    // Having dynamic members decides whether a new name is accepted; the class's dynamic flag is
    // not consulted here.
    if (DynObject* d = o.dynamicMembers()) {
        d->set(name, v);
        return;
    }
    throw ReferenceError(String(u"Error #1056: Cannot create property ") + name + String(u" on ") +
                             ci.qualifiedName() + String(u"."),
                         1056);
}

bool hasProperty(const Object& o, const String& name) {
    // Also true for hidden and write-only members, so a true result does not promise that
    // getProperty will succeed.
    if (o.classInfo().findMember(name)) return true;
    if (const DynObject* d = o.dynamicMembers()) return d->hasOwn(name);
    return false;
}

Value getProperty(const Value& target, const String& name) {
    if (target.isNullish()) throwNullReference();
    // Strings, numbers and booleans yield a default Value for any name instead of throwing.
    if (!target.isObject()) return Value();
    return getProperty(*target.asObject(), name);
}

}  // namespace rt
