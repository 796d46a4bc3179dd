/*
 * Answers the resource and configuration calls of the static-data parse with fixed values, so that
 * no file or network access enters the timing. The benchmark hands a new pair to CommonNew for
 * each run and sets the resource's zip before the parse starts. getZIP() then gives out that same
 * reader whatever name is asked for, while the other resource calls return null, false or an empty
 * string, or do nothing.
 */
#pragma once
// What the static-data parse needs around it when it runs alone in a benchmark: a resource queue
// that holds only the archive, and a configuration whose every text is "{0}/{1}".
#include <functional>

#include "game/common/interfaces/IConfig.h"
#include "game/common/interfaces/IResource.h"
#include "game/utils/zip/ZipReader.h"

namespace benchsupport {

class ArchiveResource : public game::common::interfaces::IResource {
public:
    rt::Ref<game::utils::zip::ZipReader> zip;
    rt::Value getJson(const rt::String&, bool) override { return rt::null; }
    rt::Ref<rt::XML> getXML(const rt::String&, bool) override { return nullptr; }
    void clearRes(const rt::String&) override {}
    rt::Ref<rt::Bitmap> getImage(const rt::String&, bool) override { return nullptr; }
    // Returns false and does not call the function it is given, so nothing may wait for that call.
    bool load(std::function<void()>, bool) override { return false; }
    rt::Ref<game::utils::zip::ZipReader> getZIP(const rt::String&, bool) override { return zip; }
    rt::String getText(const rt::String&, bool) override { return rt::String(); }
    rt::Ref<rt::DisplayObject> getSWF(const rt::String&, bool) override { return nullptr; }
    bool addRes(const rt::String&, const rt::String&, const rt::String&, const rt::String&,
                const rt::String&) override {
        return false;
    }
    bool hasRes(const rt::String&) override { return false; }
};

class PlainConfig : public game::common::interfaces::IConfig {
public:
    void initUIConfig() override {}
    void loadXmlUIConfig() override {}
    void initLanguage() override {}
    rt::Ref<rt::XMLList> getResConfig(const rt::String&) override { return nullptr; }
    rt::String getLanguage(const rt::String&) override { return u"{0}/{1}"; }
    void initResConfig() override {}
    rt::Value getStyle(const rt::String&) override { return rt::null; }
};

}  // namespace benchsupport
