// The one name space of classes: compiled classes first, run-time names until the reset.
#include <gtest/gtest.h>

#include "rt/ApplicationDomain.h"
#include "rt/Error.h"
#include "rt/LoaderContext.h"
#include "rt/MovieClip.h"
#include "rt/Singletons.h"

using namespace rt;

namespace {

// A class made at run time, as an asset library's symbol is.
ClassInfo& runTimeClass(const char16_t* name) {
    // The vector holds pointers, so growing it moves only the pointers and each ClassInfo keeps
    // its address. The references returned here, and the ones the domain gives back, rely on that.
    static std::vector<std::unique_ptr<ClassInfo>> kept;  // alive for the whole run, as callers keep theirs
    kept.push_back(std::make_unique<ClassInfo>(String(name)));
    ClassInfo& c = *kept.back();
    c.setBase(&MovieClip::staticClassInfo());
    c.setDynamic(true);
    // An instance is a plain MovieClip. Only the ClassInfo carries the run-time name.
    c.setFactory([] { return Ref<Object>(make<MovieClip>()); });
    return c;
}

TEST(ApplicationDomainTest, LooksUpExactNamesAndThrowsReferenceErrorOnAMiss) {
    const auto& domain = ApplicationDomain::currentDomain();
    // The package may be parted from the class by a dot or by a double colon; both spellings reach
    // the same ClassInfo.
    EXPECT_EQ(&domain->getDefinition(u"flash.display.MovieClip"), &MovieClip::staticClassInfo());
    EXPECT_EQ(&domain->getDefinition(u"flash.display::MovieClip"), &MovieClip::staticClassInfo());
    EXPECT_TRUE(domain->hasDefinition(u"flash.display.MovieClip"));
    // The misses are a wrong case, a class without its package, a package alone, a name cut short
    // and the empty name.
    for (const char16_t* miss : {u"flash.display.movieclip", u"MovieClip", u"flash.display", u"flash.display.MovieCli",
                                 u""}) {
        EXPECT_FALSE(domain->hasDefinition(miss)) << String(miss).toUtf8();
        EXPECT_EQ(getDefinitionByName(miss), nullptr) << String(miss).toUtf8();
    }
    // getDefinition() throws on a miss where getDefinitionByName() returns null. The exception is
    // caught by hand so that its number and message can be checked too.
    try {
        domain->getDefinition(u"MCLoading");
        FAIL() << "no ReferenceError";
    } catch (const ReferenceError& e) {
        EXPECT_EQ(e.errorID(), 1065);
        EXPECT_EQ(e.message(), String(u"Error #1065: Variable MCLoading is not defined."));
    }
}

TEST(ApplicationDomainTest, RunTimeNamesJoinAfterTheCompiledClassesAndGoAtTheReset) {
    const auto& domain = ApplicationDomain::currentDomain();
    ClassInfo& sym = runTimeClass(u"mail.mailList");
    ClassInfo& nested = runTimeClass(u"mail.mailList.BG");
    // define() returns true only when the name was still free, as the refused definitions further
    // down show.
    EXPECT_TRUE(domain->define(sym));
    EXPECT_TRUE(domain->define(nested));
    EXPECT_EQ(getDefinitionByName(u"mail.mailList"), &sym);
    EXPECT_EQ(getDefinitionByName(u"mail.mailList.BG"), &nested) << "a name can be a symbol and a package";
    EXPECT_EQ(getDefinitionByName(u"mail.mailList::BG"), &nested);
    EXPECT_EQ(getDefinitionByName(u"mail.mail"), nullptr) << "no prefix match";

    // A later definition under a taken name is ignored: compiled classes first.
    EXPECT_FALSE(domain->define(runTimeClass(u"flash.display.MovieClip")));
    EXPECT_EQ(getDefinitionByName(u"flash.display.MovieClip"), &MovieClip::staticClassInfo());
    // This is a second ClassInfo under the same name. It is refused, and the lookup still returns
    // the first one.
    EXPECT_FALSE(domain->define(runTimeClass(u"mail.mailList")));
    EXPECT_EQ(getDefinitionByName(u"mail.mailList"), &sym);

    // The reset makes the domain forget its run-time names, while compiled classes stay. The
    // ClassInfo objects are still alive in the helper's static list, so the null comes from the
    // lookup itself.
    Singletons::reset();
    EXPECT_EQ(getDefinitionByName(u"mail.mailList"), nullptr);
    EXPECT_THROW(ApplicationDomain::currentDomain()->getDefinition(u"mail.mailList.BG"), ReferenceError);
    EXPECT_NE(getDefinitionByName(u"flash.display.MovieClip"), nullptr);
}

TEST(ApplicationDomainTest, LoaderContextIsDataOnly) {
    // Only two arguments are given. The security domain then defaults to null and code import to
    // true.
    LoaderContext context(false, ApplicationDomain::currentDomain());
    EXPECT_EQ(context.applicationDomain, ApplicationDomain::currentDomain());
    EXPECT_TRUE(context.securityDomain.isNull());
    EXPECT_TRUE(context.allowCodeImport);
    EXPECT_FALSE(context.checkPolicyFile);
}

}  // namespace
