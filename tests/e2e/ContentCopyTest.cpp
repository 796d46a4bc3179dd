// The content-copy fixture: a whole copy of content/ whose changes never reach the bundle, the
// listed size of a rewritten file, a replacement that finds no text failing the test, the
// servers' options over the copy, and the folder gone with the fixture.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <pugixml.hpp>

#include "support/ContentCopy.h"
#include "support/SourceDir.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;
using testsupport::ContentCopy;

namespace {

const std::string kLogin = "server/replies/login/getlogininfo.json";

TEST(ContentCopyTest, ChangesStayInTheCopyAndTheFolderGoesWithIt) {
    const std::string bundled = testsupport::readFileBytes(testsupport::bundledContent() / kLogin);
    fs::path dir;
    {
        ContentCopy content;
        dir = content.dir();
        EXPECT_EQ(testsupport::readFileBytes(dir / kLogin), bundled);
        EXPECT_TRUE(fs::exists(dir / "Version.xml"));
        content.replace(kLogin, R"("notify": false)", R"("notify": true)");
        const std::string changed = testsupport::readFileBytes(dir / kLogin);
        EXPECT_NE(changed.find(R"("notify": true)"), std::string::npos);
        EXPECT_EQ(changed.size(), bundled.size() - 1) << "\"true\" for \"false\"";
        content.remove("asconfig");
        EXPECT_FALSE(fs::exists(dir / "asconfig"));
        EXPECT_EQ(content.options("KEY").contentDir, dir);
        EXPECT_EQ(content.options("KEY").loginSignKey, "KEY");
    }
    EXPECT_FALSE(fs::exists(dir));
    EXPECT_EQ(testsupport::readFileBytes(testsupport::bundledContent() / kLogin), bundled) << "the bundle untouched";
}

TEST(ContentCopyTest, AListedFileCarriesItsNewSize) {
    ContentCopy content;
    const std::string rel = "assets/language/en/xml/Language.xml";
    content.writeListed(rel, "<language/>");
    pugi::xml_document list;
    ASSERT_TRUE(list.load_file((content.dir() / "Version.xml").c_str()));
    auto item = list.document_element().find_child_by_attribute("item", "url", rel.c_str());
    ASSERT_TRUE(item);
    EXPECT_EQ(item.attribute("size").as_int(), 11);
}

TEST(ContentCopyTest, AReplacementThatFindsNothingFails) {
    EXPECT_FATAL_FAILURE(
        {
            ContentCopy content;
            content.replace(kLogin, "no such text anywhere", "x");
        },
        "holds no");
}

}  // namespace
