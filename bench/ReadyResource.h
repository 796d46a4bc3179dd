#pragma once
// A resource queue for the benchmarks whose every resource is in: a load completes at once, and
// the decoded JSON tables are read by name from `json` (null for other names).
#include <functional>
#include <map>

#include "game/common/interfaces/IResource.h"
#include "rt/Value.h"

namespace benchsupport {

class ReadyResource : public game::common::interfaces::IResource {
public:
    std::map<rt::String, rt::Value> json;
    rt::Value getJson(const rt::String& name, bool) override {
        const auto it = json.find(name);
        return it == json.end() ? rt::Value(rt::null) : it->second;
    }
    rt::Ref<rt::XML> getXML(const rt::String&, bool) override { return nullptr; }
    void clearRes(const rt::String&) override {}
    rt::Ref<rt::Bitmap> getImage(const rt::String&, bool) override { return nullptr; }
    bool load(std::function<void()> fn, bool) override {
        if (fn) fn();
        return true;
    }
    rt::Ref<game::utils::zip::ZipReader> getZIP(const rt::String&, bool) override { return nullptr; }
    rt::String getText(const rt::String&, bool) override { return u""; }
    rt::Ref<rt::DisplayObject> getSWF(const rt::String&, bool) override { return nullptr; }
    bool addRes(const rt::String&, const rt::String&, const rt::String&, const rt::String&, const rt::String&) override {
        return true;
    }
    bool hasRes(const rt::String&) override { return true; }
};

}  // namespace benchsupport
