#pragma once
// A copy of the bundled content/ in a temporary folder, to break or to change for one test, and
// the local servers' options over it:
//
//   testsupport::ContentCopy content;
//   content.replace("server/replies/login/getlogininfo.json", R"("notify": false)", R"("notify": true)");
//   LocalServer server(content.options(signKey));
//
// remove and write act on a file under the copy (a failed removal or a missing text fails the
// test); writeListed also gives the file its new size in the copy's Version.xml; editJson hands
// a JSON file's decoded root to a function that changes it and writes it back:
//
//   content.editJson("server/replies/fleet/blessings.json", [](const rt::Value& reply) { ... });
//
// thenJson makes a reply file of one answer a sequence: that answer to the first request, and to
// every later one the answer as its function changes it (a follow-up's other answer).
//
// The folder goes with the object.
#include <filesystem>
#include <functional>
#include <string>

#include "support/LocalServer.h"
#include "support/TempDir.h"

namespace rt {
class Value;
}

namespace testsupport {

class ContentCopy {
public:
    ContentCopy();
    std::filesystem::path dir() const { return dir_.path() / "content"; }
    void remove(const std::string& rel) const;
    void write(const std::string& rel, const std::string& text) const;
    // Writes a file the application's "Version.xml" lists, with its listed size.
    void writeListed(const std::string& rel, const std::string& text) const;
    // Replaces the first from in the file with to.
    void replace(const std::string& rel, const std::string& from, const std::string& to) const;
    // The JSON file decoded, handed to edit, which changes it in place, and written back.
    void editJson(const std::string& rel, const std::function<void(const rt::Value& root)>& edit) const;
    // The reply file's one answer first, then (for every later request) that answer as edit
    // changes the decoded copy it is handed; a file that is no answer alone fails the test.
    void thenJson(const std::string& rel, const std::function<void(const rt::Value& later)>& edit) const;
    // The local servers' options over the copy, signing web logins with signKey.
    LocalServer::Options options(const std::string& signKey) const;

private:
    TempDir dir_{"content-copy"};
};

}  // namespace testsupport
