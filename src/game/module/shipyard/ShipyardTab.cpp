/*
 * Pages a map of rows into a tab's list and reads the ship back from the list's first cell. The
 * class table names the layout parts, so they can be stored by name. Both methods use _list
 * unchecked, so a tab must have set it before it calls either.
 */
#include "game/module/shipyard/ShipyardTab.h"

#include "game/components/velmarComponents/List.h"
#include "game/display/GameTextField.h"
#include "game/module/gameUI/StartNumberScript.h"
#include "game/module/shipyard/ShipItem.h"
#include "game/utils/HashMap.h"
#include "game/utils/PagesUtil.h"
#include "game/vo/shipyard/ShipSimpleVO.h"
#include "rt/Sprite.h"

namespace game::module::shipyard {

using T = ShipyardTab;
RT_DEFINE_CLASS(ShipyardTab, "game.module.shipyard.ShipyardTab") {
    c.var(u"skillIcon", &T::skillIcon)
        .var(u"sailorIcon", &T::sailorIcon)
        .var(u"dockIcon", &T::dockIcon)
        .var(u"speedIcon", &T::speedIcon)
        .var(u"artilleryIcon", &T::artilleryIcon)
        .var(u"defendIcon", &T::defendIcon)
        .var(u"nameText", &T::nameText)
        .var(u"tejiText", &T::tejiText)
        .var(u"sailorText", &T::sailorText)
        .var(u"supplyText", &T::supplyText)
        .var(u"speedText", &T::speedText)
        .var(u"attackText", &T::attackText)
        .var(u"defendText", &T::defendText)
        .var(u"cancelBtn", &T::cancelBtn);
}

// With six rows a page, 14 rows fill two pages and leave two rows for a third. Null rows leave the
// page already shown.
void ShipyardTab::showPage(const rt::Ref<utils::HashMap>& rows, std::int32_t page) {
    if (!rows) return;
    _list->setData(utils::PagesUtil::getCurrentPageData(rows, shipEachNum, page));
    // Selected after the data is set, so the choice falls on the new page's cells.
    _list->setSelectedIndex(0);
}

rt::Ref<vo::shipyard::ShipSimpleVO> ShipyardTab::firstShip() const {
    // The count is tested first, so an empty list is never asked for child 0.
    auto first = _list->numChildren() > 0 ? rt::as<ShipItem>(_list->getChildAt(0)) : nullptr;
    return first ? first->data().as<vo::shipyard::ShipSimpleVO>() : nullptr;
}

}  // namespace game::module::shipyard
