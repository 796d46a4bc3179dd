/*
 * Registers the read-only view of a load and resolves its two computed links, while Loader, a
 * friend class, writes the fields directly.
 */
#include "rt/LoaderInfo.h"

#include "rt/ApplicationDomain.h"
#include "rt/DisplayObject.h"
#include "rt/Loader.h"

namespace rt {

RT_DEFINE_CLASS(LoaderInfo, "flash.display.LoaderInfo") {
    c.getter(u"url", &LoaderInfo::url)
        .getter(u"bytesLoaded", &LoaderInfo::bytesLoaded)
        .getter(u"bytesTotal", &LoaderInfo::bytesTotal)
        .getter(u"content", &LoaderInfo::content)
        .getter(u"contentType", &LoaderInfo::contentType)
        .getter(u"parameters", &LoaderInfo::parameters);
}

LoaderInfo::LoaderInfo() = default;

// The Loader owns this object, so the link back is weak to avoid a cycle; it also gives null
// before the first load.
Ref<Loader> LoaderInfo::loader() const { return Ref<Loader>(std::dynamic_pointer_cast<Loader>(loader_.lock())); }

Ref<ApplicationDomain> LoaderInfo::applicationDomain() const { return ApplicationDomain::currentDomain(); }

}  // namespace rt
