#pragma once
// Fakes for the UI manager's opener tests: the resource queue as a recorder and a configuration
// of a resource table.
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "game/common/interfaces/IConfig.h"
#include "game/common/interfaces/IResource.h"
#include "rt/XML.h"

namespace testsupport {

// The resource queue as a recorder: each addRes as "key|caption|url|type|version", the names
// held, and the completions of load() kept until finish() runs them (the queue going idle);
// getJson answers json.
class QueueRecorder : public game::common::interfaces::IResource {
    RT_CLASS(QueueRecorder, game::common::interfaces::IResource)
public:
    std::vector<std::string> queued;
    std::vector<std::string> held;
    std::map<rt::String, rt::Value> json;
    int loads = 0;
    std::vector<std::function<void()>> waiting;

    bool addRes(const rt::String& name, const rt::String& url, const rt::String& type, const rt::String& version,
                const rt::String& caption) override;
    bool load(std::function<void()> fn, bool) override;
    // Everything queued arrives (and is held), then every completion runs.
    void finish();
    bool hasRes(const rt::String& name) override;
    rt::Value getJson(const rt::String& name, bool) override;
    rt::Ref<rt::XML> getXML(const rt::String&, bool) override { return nullptr; }
    void clearRes(const rt::String&) override {}
    rt::Ref<rt::Bitmap> getImage(const rt::String&, bool) override { return nullptr; }
    rt::Ref<game::utils::zip::ZipReader> getZIP(const rt::String&, bool) override { return nullptr; }
    rt::String getText(const rt::String&, bool) override { return u""; }
    rt::Ref<rt::DisplayObject> getSWF(const rt::String&, bool) override { return nullptr; }
};

// A configuration of a resource table (XML text) and texts shown as "[id]" unless set; the
// alerts' styles are empty (their parts left out).
class TableConfig : public game::common::interfaces::IConfig {
    RT_CLASS(TableConfig, game::common::interfaces::IConfig)
public:
    explicit TableConfig(const std::string& resConfig);
    rt::Ref<rt::XML> table;
    std::map<std::string, std::string> texts;
    // Styles by name (the alerts' are empty when not set).
    std::map<std::string, rt::Value> styles;
    void initUIConfig() override {}
    void loadXmlUIConfig() override {}
    void initLanguage() override {}
    void initResConfig() override {}
    rt::Ref<rt::XMLList> getResConfig(const rt::String& id) override { return table->child(id); }
    rt::String getLanguage(const rt::String& id) override;
    rt::Value getStyle(const rt::String& name) override;
};

class FakeGameUI;
class TestUI;

// The stage of the opener tests on the fixture's UI manager: the recording queue as
// CommonNew::res(), the module loading bar (its view "mainUI.LoadBar", a symbol the test has
// defined), a recording HUD with its parts, and those tabs counting as open.
struct OpenerStage {
    rt::Ref<QueueRecorder> queue;
    rt::Ref<FakeGameUI> hud;
};
OpenerStage installOpenerStage(TestUI& ui, std::initializer_list<const char16_t*> openTabs);

}  // namespace testsupport
