// Reflected bases and interfaces against the C++ types, for every class the client registers.
#include <gtest/gtest.h>

#include <string>

#include "com/norrik/mp3/MP3Parser.h"
#include "rt/EventDispatcher.h"
#include "rt/Reflection.h"
#include "support/ClassChecks.h"

namespace {

TEST(ClassHierarchy, EveryClassIsWhatItsCppTypeIs) {
    std::string faults;
    for (const std::string& f : testsupport::classFaults(rt::ClassRegistry::all())) faults += f + "\n";
    EXPECT_EQ(faults, "");
}

TEST(ClassHierarchy, TheMp3ParserIsAnEventDispatcher) {
    const rt::ClassInfo* parser = rt::ClassRegistry::find(u"com.norrik.mp3.MP3Parser");
    ASSERT_EQ(parser, &com::norrik::mp3::MP3Parser::staticClassInfo());
    EXPECT_EQ(parser->base(), &rt::EventDispatcher::staticClassInfo());
    EXPECT_TRUE(parser->isA(rt::EventDispatcher::staticClassInfo()));
    // Not made by name, so the walk above does not make one.
    auto made = rt::make<com::norrik::mp3::MP3Parser>();
    EXPECT_EQ(&made->classInfo(), parser);
    EXPECT_TRUE(rt::EventDispatcher::staticClassInfo().isNativeInstance(*made));
}

}  // namespace
