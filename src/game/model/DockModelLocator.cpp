/*
 * Creates the dock state with the singleton and registers it, together with the tab number, by
 * name for reflection.
 */
#include "game/model/DockModelLocator.h"

#include "game/vo/fleet/DockInfoVO.h"

namespace game::model {

RT_DEFINE_CLASS(DockModelLocator, "game.model.DockModelLocator") {
    c.var(u"tab", &DockModelLocator::tab)
        .var(u"dockInfo", &DockModelLocator::dockInfo);
}

DockModelLocator::DockModelLocator(Token) : dockInfo(rt::make<vo::fleet::DockInfoVO>()) {}

}  // namespace game::model
