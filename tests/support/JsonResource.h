#pragma once
// A resource queue for views and tables that read decoded JSON by name (json[name]; null for
// other names) and listen on the queue for its LoadResEvents (a test dispatches them on it).
//
//   auto res = testsupport::JsonResource::install();     // as CommonNew::res()
//   res->json[u"SkillsStaticData"] = testsupport::json(R"([{"skill_id": 66}])");
//   res->dispatchEvent(LoadResEvent(LoadResEvent::PROGRESS, u"ui", 0.5));
#include <map>

#include "game/common/interfaces/IResource.h"

namespace testsupport {

class JsonResource : public game::common::interfaces::IResource {
    RT_CLASS(JsonResource, game::common::interfaces::IResource)
public:
    static rt::Ref<JsonResource> install();

    std::map<rt::String, rt::Value> json;

    rt::Value getJson(const rt::String& name, bool isDelete) override;
    rt::Ref<rt::XML> getXML(const rt::String&, bool) override { return nullptr; }
    void clearRes(const rt::String&) override {}
    rt::Ref<rt::Bitmap> getImage(const rt::String&, bool) override { return nullptr; }
    bool load(std::function<void()>, bool) override { return false; }
    rt::Ref<game::utils::zip::ZipReader> getZIP(const rt::String&, bool) override { return nullptr; }
    rt::String getText(const rt::String&, bool) override { return u""; }
    rt::Ref<rt::DisplayObject> getSWF(const rt::String&, bool) override { return nullptr; }
    bool addRes(const rt::String&, const rt::String&, const rt::String&, const rt::String&, const rt::String&) override { return false; }
    bool hasRes(const rt::String& name) override { return json.count(name) != 0; }
};

}  // namespace testsupport
