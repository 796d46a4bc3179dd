/*
 * Answers resource requests from an in-memory map instead of loading anything. JSON, XML, ZIP and
 * text lookups share one path that finds the value by name, optionally removes it, and then
 * converts it to the kind asked for. Images and SWFs come back null, and load and addRes do
 * nothing but return false, so the cache must be filled directly or by a subclass that overrides
 * addRes.
 */
#pragma once
// A resource queue whose cache the fuzz target fills (nothing is fetched).
#include <map>
#include <string>

#include "game/common/interfaces/IResource.h"
#include "game/utils/zip/ZipReader.h"
#include "rt/XML.h"

namespace fuzzsupport {

class FakeResource : public game::common::interfaces::IResource {
public:
    std::map<std::u16string, rt::Value> cache;

    rt::Value take(const rt::String& name, bool isDelete) {
        auto it = cache.find(std::u16string(name.view()));
        if (it == cache.end()) return rt::null;
        // Copied out before the erase, which destroys the stored value.
        rt::Value v = it->second;
        if (isDelete) cache.erase(it);
        return v;
    }
    rt::Value getJson(const rt::String& n, bool d) override { return take(n, d); }
    rt::Ref<rt::XML> getXML(const rt::String& n, bool d) override { return take(n, d).as<rt::XML>(); }
    void clearRes(const rt::String& n) override { cache.erase(std::u16string(n.view())); }
    rt::Ref<rt::Bitmap> getImage(const rt::String&, bool) override { return nullptr; }
    bool load(std::function<void()>, bool) override { return false; }
    rt::Ref<game::utils::zip::ZipReader> getZIP(const rt::String& n, bool d) override {
        return take(n, d).as<game::utils::zip::ZipReader>();
    }
    rt::String getText(const rt::String& n, bool d) override { return rt::toString(take(n, d)); }
    rt::Ref<rt::DisplayObject> getSWF(const rt::String&, bool) override { return nullptr; }
    bool addRes(const rt::String&, const rt::String&, const rt::String&, const rt::String&, const rt::String&) override { return false; }
    bool hasRes(const rt::String& n) override { return cache.count(std::u16string(n.view())) > 0; }
};

}  // namespace fuzzsupport
