/*
 * Gives a test its own copy of the content to change. The editing methods read a file whole,
 * change it in memory and store it through write(). A failed ASSERT leaves just the method it
 * stands in, so the calling test runs on unless it checks for the failure.
 */
#include "support/ContentCopy.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <string_view>

#include "rt/DynObject.h"
#include "rt/JSON.h"
#include "rt/Value.h"
#include "support/SourceDir.h"

namespace testsupport {

namespace fs = std::filesystem;

ContentCopy::ContentCopy() { fs::copy(bundledContent(), dir(), fs::copy_options::recursive); }

void ContentCopy::remove(const std::string& rel) const { ASSERT_TRUE(fs::remove(dir() / rel)) << rel; }

void ContentCopy::write(const std::string& rel, const std::string& text) const { writeFileBytes(dir() / rel, text); }

void ContentCopy::editJson(const std::string& rel, const std::function<void(const rt::Value& root)>& edit) const {
    const rt::Value root = rt::JSON::parse(std::string_view(readFileBytes(dir() / rel)));
    // The reference is const, yet edit changes the object behind it, and that is what gets
    // written.
    edit(root);
    write(rel, rt::JSON::stringifyUtf8(root));
}

void ContentCopy::thenJson(const std::string& rel, const std::function<void(const rt::Value& later)>& edit) const {
    const std::string first = readFileBytes(dir() / rel);
    const rt::Value later = rt::JSON::parse(std::string_view(first));
    const auto answer = later.as<rt::DynObject>();
    // A file that already holds a sequence is refused, so a second call on the same file fails.
    ASSERT_TRUE(answer && !answer->hasOwn(u"sequence") && !answer->hasOwn(u"byParameter")) << rel << " is no answer alone";
    edit(later);
    // The first answer keeps its original text: {"a":1} with a set to 2 becomes {"sequence":
    // [{"a":1}, {"a":2}]}.
    write(rel, "{\"sequence\": [" + first + ", " + rt::JSON::stringifyUtf8(later) + "]}");
}

void ContentCopy::writeListed(const std::string& rel, const std::string& text) const {
    write(rel, text);
    pugi::xml_document list;
    ASSERT_TRUE(list.load_file((dir() / "Version.xml").c_str()));
    // The url must equal rel exactly; the size stored is in bytes.
    auto item = list.document_element().find_child_by_attribute("item", "url", rel.c_str());
    ASSERT_TRUE(item) << rel;
    item.attribute("size").set_value(std::to_string(text.size()).c_str());
    ASSERT_TRUE(list.save_file((dir() / "Version.xml").c_str()));
}

void ContentCopy::replace(const std::string& rel, const std::string& from, const std::string& to) const {
    std::string text = readFileBytes(dir() / rel);
    const auto at = text.find(from);
    ASSERT_NE(at, std::string::npos) << rel << " holds no " << from;
    text.replace(at, from.size(), to);
    write(rel, text);
}

LocalServer::Options ContentCopy::options(const std::string& signKey) const {
    LocalServer::Options o;
    // Just the path is handed over, so this object must outlive a server that uses it.
    o.contentDir = dir();
    o.loginSignKey = signKey;
    return o;
}

}  // namespace testsupport
