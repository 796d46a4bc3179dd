#pragma once
// A resource loader that serves an empty static ship table, so that ships can be built from
// replies (each ship looks itself up in that table) without the static data files.
#include "game/common/CommonNew.h"
#include "game/common/interfaces/IResource.h"
#include "rt/JSON.h"

namespace modeltest {

class FakeShipSource : public game::common::interfaces::IResource {
public:
    rt::Value getJson(const rt::String& name, bool) override {
        if (name == u"ShipsStaticData") return rt::JSON::parse(std::string_view("[]"));
        return rt::null;
    }
    rt::Ref<rt::XML> getXML(const rt::String&, bool) override { return nullptr; }
    void clearRes(const rt::String&) override {}
    rt::Ref<rt::Bitmap> getImage(const rt::String&, bool) override { return nullptr; }
    bool load(std::function<void()>, bool) override { return false; }
    rt::Ref<game::utils::zip::ZipReader> getZIP(const rt::String&, bool) override { return nullptr; }
    rt::String getText(const rt::String&, bool) override { return rt::String(); }
    rt::Ref<rt::DisplayObject> getSWF(const rt::String&, bool) override { return nullptr; }
    bool addRes(const rt::String&, const rt::String&, const rt::String&, const rt::String&, const rt::String&) override { return false; }
    bool hasRes(const rt::String&) override { return false; }

    static void install() { game::common::CommonNew::res() = rt::make<FakeShipSource>(); }
};

}  // namespace modeltest
