/*
 * Compares what reflection says of a class with an object the class makes. The declared structure
 * is checked first, and an interface, an endless base chain or a class that makes no object ends
 * the check there. The object is then tested both ways: against the types reflection lists, and
 * against the known classes it leaves out.
 */
#include "support/ClassChecks.h"

#include <unordered_set>

namespace testsupport {

namespace {

std::string nameOf(const rt::ClassInfo& c) { return c.name().toUtf8(); }

// Every class and interface reflection says cls is, cls included.
std::vector<const rt::ClassInfo*> reflectedTypes(const rt::ClassInfo& cls) {
    std::vector<const rt::ClassInfo*> out;
    std::unordered_set<const rt::ClassInfo*> seen;
    std::vector<const rt::ClassInfo*> todo{&cls};
    while (!todo.empty()) {
        const rt::ClassInfo* c = todo.back();
        todo.pop_back();
        // Skips the null base at the end of a chain and a type reached by two ways; it also ends
        // the walk if the types form a loop.
        if (!c || !seen.insert(c).second) continue;
        out.push_back(c);
        todo.push_back(c->base());
        for (const rt::ClassInfo* i : c->interfaces()) todo.push_back(i);
    }
    return out;
}

}  // namespace

std::vector<std::string> classFaults(const rt::ClassInfo& cls, const std::vector<const rt::ClassInfo*>& known) {
    std::vector<std::string> faults;
    const std::string name = nameOf(cls);
    auto fault = [&](const std::string& what) { faults.push_back(name + ": " + what); };

    if (!cls.hasNativeType()) fault("has no C++ type");
    for (const rt::ClassInfo* i : cls.interfaces())
        if (!i->isInterface()) fault("lists " + nameOf(*i) + " as an interface, which it is not");

    if (cls.isInterface()) {
        if (cls.base()) fault("is an interface with the base " + nameOf(*cls.base()));
        return faults;
    }
    const rt::ClassInfo* last = &cls;
    std::size_t depth = 0;
    for (const rt::ClassInfo* c = &cls; c; c = c->base()) {
        last = c;
        // A chain of 64 classes passes and the 65th is a fault. Returning here keeps a looping
        // chain from hanging the check.
        if (++depth > 64) {
            fault("has a base chain that does not end");
            return faults;
        }
    }
    // The loop leaves last at the class without a base. Object itself passes, being its own last.
    if (last != &rt::Object::staticClassInfo()) fault("has a base chain that ends at " + nameOf(*last) + ", not Object");

    if (!cls.constructible()) return faults;
    rt::Ref<rt::Object> made = cls.create();
    if (!made) return faults;
    if (&made->classInfo() != &cls) fault("makes an object that reports " + nameOf(made->classInfo()));
    const std::vector<const rt::ClassInfo*> reflected = reflectedTypes(cls);
    // From reflection to C++: types without a native type are skipped, as there is nothing to test
    // the object against.
    for (const rt::ClassInfo* r : reflected)
        if (r->hasNativeType() && !r->isNativeInstance(*made))
            fault("makes an object that is not a C++ " + nameOf(*r));
    std::unordered_set<const rt::ClassInfo*> listed(reflected.begin(), reflected.end());
    // From C++ to reflection: a base that was skipped is found just when it is in known.
    for (const rt::ClassInfo* k : known)
        if (!listed.count(k) && k->isNativeInstance(*made))
            fault("makes a C++ " + nameOf(*k) + ", which reflection does not list");
    return faults;
}

std::vector<std::string> classFaults(const std::vector<const rt::ClassInfo*>& classes) {
    std::vector<std::string> faults;
    for (const rt::ClassInfo* c : classes) {
        // The whole list serves as known, and its pointers are dereferenced, so it must hold no
        // null.
        std::vector<std::string> f = classFaults(*c, classes);
        faults.insert(faults.end(), f.begin(), f.end());
    }
    return faults;
}

}  // namespace testsupport
