#pragma once
// Test stand-ins for the battle model: a resource queue that records what is queued, a
// configuration whose resource groups carry a version, and the fight layout document.
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/interfaces/IConfig.h"
#include "game/common/interfaces/IResource.h"
#include "rt/RuntimeSettings.h"
#include "rt/XML.h"

namespace battletest {

// Compares by all four fields, so a test can set the whole queue against a list of expected
// records.
struct Queued {
    std::string name, url, type, version;
    bool operator==(const Queued&) const = default;
};

// GoogleTest finds this by the type of its argument and prints the fields when a comparison fails.
inline void PrintTo(const Queued& q, std::ostream* os) {
    *os << "{" << q.name << ", " << q.url << ", " << q.type << ", " << q.version << "}";
}

class RecordingResource : public game::common::interfaces::IResource {
public:
    std::vector<Queued> queued;
    rt::Value getJson(const rt::String&, bool) override { return rt::null; }
    rt::Ref<rt::XML> getXML(const rt::String&, bool) override { return nullptr; }
    void clearRes(const rt::String&) override {}
    rt::Ref<rt::Bitmap> getImage(const rt::String&, bool) override { return nullptr; }
    bool load(std::function<void()>, bool) override { return false; }
    rt::Ref<game::utils::zip::ZipReader> getZIP(const rt::String&, bool) override { return nullptr; }
    rt::String getText(const rt::String&, bool) override { return u""; }
    rt::Ref<rt::DisplayObject> getSWF(const rt::String&, bool) override { return nullptr; }
    bool addRes(const rt::String& name, const rt::String& url, const rt::String& type,
                const rt::String& version, const rt::String&) override {
        // Kept in the order of the calls, with repeats. The fifth argument is not recorded.
        queued.push_back({name.toUtf8(), url.toUtf8(), type.toUtf8(), version.toUtf8()});
        return false;
    }
    bool hasRes(const rt::String&) override { return false; }
};

// Resource groups whose version is "v-" + group name.
class VersionedConfig : public game::common::interfaces::IConfig {
public:
    void initUIConfig() override {}
    void loadXmlUIConfig() override {}
    void initLanguage() override {}
    rt::Ref<rt::XMLList> getResConfig(const rt::String& id) override {
        // For the id "ships" this parses an r element holding a ships element with version
        // "v-ships", and returns the list of that one child. The id therefore has to be a valid
        // element name.
        return rt::XML::parse(u"<r><" + id + u" version=\"v-" + id + u"\"/></r>")->child(id);
    }
    rt::String getLanguage(const rt::String& id) override { return id; }
    void initResConfig() override {}
    rt::Value getStyle(const rt::String&) override { return rt::null; }
};

// The fight layout with its "skills" element.
inline const char16_t* kFightLayout =
    u"<fight><skills>"
    u"<skillsSource name=\"Fire\" tip=\"t\" type=\"2\" sourceType=\"1\" source=\"s\" w=\"30\" h=\"40\" leftX=\"-5\" leftY=\"7\"/>"
    u"<skillsSource name=\"ICE\"/>"
    u"<skillsSource name=\"Fire\" w=\"99\"/>"
    u"<skill name=\"S_001\" source=\"Fire\"/>"
    u"<skill name=\"S_002\" source=\"Fire\"/>"
    u"<skill name=\"A_011\" source=\"ICE\"/>"
    u"<skill name=\"S_404\" source=\"Nowhere\"/>"
    u"</skills></fight>";

// A fresh storage root, a signed-in user on a server, and the fakes installed.
class BattleEnvironment {
public:
    BattleEnvironment() {
        static int n = 0;
        // The process id keeps test programs running side by side apart, and the counter does so
        // for environments within one process.
        root = std::filesystem::temp_directory_path() /
               ("battle-test-" + std::to_string(::getpid()) + "-" + std::to_string(++n));
        // A process id can come round again, so a directory left by an earlier run is emptied
        // first.
        std::filesystem::remove_all(root);
        rt::RuntimeSettings::setStorageRoot(root);
        game::common::CommonNew::service() = u"http://s1.example.com:8080/";
        game::common::Common::uid() = u"42";
        resource = rt::make<RecordingResource>();
        // The same object is installed and kept in the field, so what the client queues can be
        // read from the environment.
        game::common::CommonNew::res() = resource;
        game::common::CommonNew::config() = rt::make<VersionedConfig>();
        // The layout has awkward entries on purpose: two sources are called Fire, with widths 30
        // and 99, and the skill S_404 names a source that is not defined.
        game::common::Constants::UIC_FIGHT() = rt::XML::parse(kFightLayout);
    }
    // Only the directory goes. The global slots keep their values until something sets them again.
    ~BattleEnvironment() { std::filesystem::remove_all(root); }

    std::filesystem::path root;
    rt::Ref<RecordingResource> resource;
};

}  // namespace battletest
