/*
 * Turns a cabin value into a single picture: its category selects a layout entry, and that entry's
 * "view" key names the class to create.
 */
#include "game/module/gameUI/ShipSpaceItem.h"

#include "game/common/Constants.h"
#include "game/ui/Layout.h"
#include "game/utils/Initialization.h"
#include "game/vo/shipyard/ShipSpaceVO.h"

namespace game::module::gameUI {

using vo::shipyard::ShipSpaceVO;

RT_DEFINE_CLASS(ShipSpaceItem, "game.module.gameUI.ShipSpaceItem") { c.constructible(); }

void ShipSpaceItem::setData(const rt::Value& value) {
    auto space = value.as<ShipSpaceVO>();
    // The base class gets either a real cabin or null, not a value of some other type.
    ItemRendererBase::setData(space ? rt::Value(space) : rt::null);
    if (!space) return;
    const auto layout = ui::Layout::of(common::Constants::UIC_SHIPYARD(), u"shipBuilding");
    const rt::String& c = space->category;
    const char16_t* entry = c == ShipSpaceVO::SAILOR      ? u"shuishoucang"
                            : c == ShipSpaceVO::CARGO     ? u"huocang"
                            : c == ShipSpaceVO::SUPPLY    ? u"wucang"
                            : c == ShipSpaceVO::ARTILLERY ? u"paocang"
                            : c == ShipSpaceVO::SALE      ? u"salecang"
                                                          : nullptr;
    // The base class already holds the value by now, so a cabin of another category stays as the
    // cell's data without a picture.
    if (!entry) return;
    auto view = rt::as<rt::DisplayObject>(utils::Initialization::getInstance(layout.entry(entry).key(u"view")));
    if (!view) return;
    addChild(view);
    // Sized after creation, so the picture fills the square whatever its natural proportions.
    view->setWidth(kIconSize);
    view->setHeight(kIconSize);
}

}  // namespace game::module::gameUI
