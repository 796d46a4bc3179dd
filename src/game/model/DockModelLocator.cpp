#include "game/model/DockModelLocator.h"

#include "game/vo/fleet/DockInfoVO.h"
#include "rt/Singletons.h"

namespace game::model {

RT_DEFINE_CLASS(DockModelLocator, "game.model.DockModelLocator") {
    c.var(u"tab", &DockModelLocator::tab)
        .var(u"dockInfo", &DockModelLocator::dockInfo);
}

DockModelLocator& DockModelLocator::getInstance() {
    return *rt::Singletons::instance<DockModelLocator>([] { return rt::make<DockModelLocator>(); });
}

DockModelLocator::DockModelLocator() : dockInfo(rt::make<vo::fleet::DockInfoVO>()) {}
DockModelLocator::~DockModelLocator() = default;

}  // namespace game::model
