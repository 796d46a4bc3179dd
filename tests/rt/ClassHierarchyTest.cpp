// Reflected bases and interfaces against the C++ types, for the runtime's classes; and the
// check itself against classes with the faults it exists to find.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "rt/Reflection.h"
#include "support/ClassChecks.h"

namespace hierarchytest {

class ITagged {
    RT_INTERFACE(ITagged)
public:
    virtual ~ITagged() = default;
};

class Top : public rt::Object {
    RT_CLASS(Top, rt::Object)
};
class Mid : public Top {
    RT_CLASS(Mid, Top)
};
// The class with no fault: reflection names both of its C++ bases, Mid through RT_CLASS and
// ITagged through implements in its description below, so the check must return nothing for it.
class Sound : public Mid, public ITagged {
    RT_CLASS(Sound, Mid)
};

// Classes with faults, kept out of the registry: their tables are built without a registrar.
class SkipsMid : public Mid {
    RT_CLASS(SkipsMid, Top)  // names its grandparent
};
class HidesInterface : public Top, public ITagged {
    RT_CLASS(HidesInterface, Top)  // implements ITagged without saying so
};
class MakesItsBase : public Mid {
    RT_CLASS(MakesItsBase, Mid)  // its factory makes a Mid
};
class Forgot : public Mid {};  // no RT_CLASS: reports Mid
class MakesAForgetter : public Mid {
    RT_CLASS(MakesAForgetter, Mid)
};

RT_DEFINE_CLASS(ITagged, "hierarchytest.ITagged") {}
RT_DEFINE_CLASS(Top, "hierarchytest.Top") { c.constructible(); }
RT_DEFINE_CLASS(Mid, "hierarchytest.Mid") { c.constructible(); }
RT_DEFINE_CLASS(Sound, "hierarchytest.Sound") { c.implements<ITagged>().constructible(); }

// Defines both functions for a class; the braces that follow the macro become the body of
// describeClass. The function-local static builds the table on the first call and returns the same
// reference afterwards. Defining these classes with RT_DEFINE_CLASS instead would put them in the
// registry, and the last test would then fail on them.
#define UNREGISTERED_CLASS(T)                                                                      \
    const rt::ClassInfo& T::staticClassInfo() {                                                    \
        static const rt::ClassInfo& info = rt::buildClass<T>(u"hierarchytest." #T, &T::describeClass); \
        return info;                                                                               \
    }                                                                                              \
    void T::describeClass([[maybe_unused]] rt::ClassBuilder<T>& c)

UNREGISTERED_CLASS(SkipsMid) { c.constructible(); }
UNREGISTERED_CLASS(HidesInterface) { c.constructible(); }
UNREGISTERED_CLASS(MakesItsBase) {
    c.factory([] { return rt::Ref<rt::Object>(rt::make<Mid>()); });
}
// Forgot inherits Mid's reflection, so the object made here reports Mid, and the expected message
// is the same as for MakesItsBase.
UNREGISTERED_CLASS(MakesAForgetter) {
    c.factory([] { return rt::Ref<rt::Object>(rt::make<Forgot>()); });
}

}  // namespace hierarchytest

namespace {

using namespace hierarchytest;

// Ends each fault with a newline, so an empty list gives an empty string and a failed comparison
// prints every fault.
std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) out += l + "\n";
    return out;
}

TEST(ClassHierarchy, TheCheckFindsEachFault) {
    // A class defined at run time without a base, and an interface given a base.
    rt::ClassInfo rootless(u"hierarchytest.Rootless");
    rt::ClassInfo basedInterface(u"hierarchytest.IBased");
    basedInterface.setInterface(true);
    basedInterface.setBase(&Top::staticClassInfo());
    // Its base chain ends properly at Object; what is wrong is that Top, an ordinary class, stands
    // in its interface list.
    rt::ClassInfo notAnInterface(u"hierarchytest.Lister");
    notAnInterface.setBase(&rt::Object::staticClassInfo());
    notAnInterface.addInterface(&Top::staticClassInfo());

    struct Case {
        const rt::ClassInfo& cls;
        const char* fault;  // null: none
    };
    // One class can have several faults, so rootless is listed twice: once for its chain and once
    // for its missing C++ type.
    const Case cases[] = {
        {Sound::staticClassInfo(), nullptr},
        {ITagged::staticClassInfo(), nullptr},
        {rt::Object::staticClassInfo(), nullptr},
        {SkipsMid::staticClassInfo(), "makes a C++ hierarchytest.Mid, which reflection does not list"},
        {HidesInterface::staticClassInfo(), "makes a C++ hierarchytest.ITagged, which reflection does not list"},
        {MakesItsBase::staticClassInfo(), "makes an object that reports hierarchytest.Mid"},
        {MakesAForgetter::staticClassInfo(), "makes an object that reports hierarchytest.Mid"},
        {rootless, "has a base chain that ends at hierarchytest.Rootless, not Object"},
        {rootless, "has no C++ type"},
        {basedInterface, "is an interface with the base hierarchytest.Top"},
        {notAnInterface, "lists hierarchytest.Top as an interface, which it is not"},
    };
    std::vector<const rt::ClassInfo*> known = rt::ClassRegistry::all();
    for (const Case& c : cases) {
        std::string faults = joined(testsupport::classFaults(c.cls, known));
        // The wanted fault only has to be among those found, since a class may show others too; a
        // class without one must give no text at all.
        if (c.fault)
            EXPECT_NE(faults.find(c.fault), std::string::npos) << c.cls.name().toUtf8() << " wants \"" << c.fault
                                                               << "\", has:\n" << faults;
        else
            EXPECT_EQ(faults, "");
    }
}

TEST(ClassHierarchy, EveryRuntimeClassIsWhatItsCppTypeIs) {
    // The game's classes are linked here as well; tests/game checks those.
    std::vector<const rt::ClassInfo*> runtime;
    // Only these two prefixes are left out, so the registered hierarchytest classes (Top, Mid,
    // Sound and ITagged) stay in the list and must pass as well.
    for (const rt::ClassInfo* c : rt::ClassRegistry::all())
        if (!c->name().startsWith(u"game.") && !c->name().startsWith(u"com.")) runtime.push_back(c);
    // Prevents a hollow pass: an empty list would also give an empty fault text below.
    ASSERT_NE(std::find(runtime.begin(), runtime.end(), &rt::Object::staticClassInfo()), runtime.end());
    EXPECT_EQ(joined(testsupport::classFaults(runtime)), "");
}

}  // namespace
