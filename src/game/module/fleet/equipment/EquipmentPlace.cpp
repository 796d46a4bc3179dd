/*
 * Shows one worn item, or the empty look of its place, and switches between the two on demand.
 * setData lays the picture, level text and glow over what is there and stores the item in
 * placeData, while clear strips the children and rebuilds the empty look chosen by the component's
 * name. placeData doubles as the full or empty flag: the hover handlers stay silent while it is
 * null. Both methods read positions from the config fetched once in the constructor.
 */
#include "game/module/fleet/equipment/EquipmentPlace.h"

#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/components/GameLoader.h"
#include "game/components/velmarComponents/events/ItemRendererEvent.h"
#include "game/display/GameTextField.h"
#include "game/ui/Layout.h"
#include "game/utils/Glow.h"
#include "game/utils/ImgUrlUtil.h"
#include "game/vo/fleet/EquipmentRoleSimpleVO.h"
#include "game/vo/item/ItemBasicVO.h"
#include "rt/Array.h"
#include "rt/MouseEvent.h"
#include "rt/XML.h"

namespace game::module::fleet::equipment {

using P = EquipmentPlace;
RT_DEFINE_CLASS(EquipmentPlace, "game.module.fleet.equipment.EquipmentPlace") {
    c.var(u"placeData", &P::placeData).var(u"nameText", &P::nameText).var(u"flagText", &P::flagText).constructible();
}

using components::velmarComponents::events::ItemRendererEvent;

namespace {

// Black, single-line text that grows from its left edge; the caller places it and sets the words.
rt::Ref<display::GameTextField> plainText() {
    auto t = rt::make<display::GameTextField>();
    t->setTextColor(0);
    t->setSelectable(false);
    t->setMultiline(false);
    t->setAutoSize(u"left");
    return t;
}

}  // namespace

EquipmentPlace::EquipmentPlace() {
    config = ui::Layout::of(common::Constants::UIC_FLEET(), u"equipment").xml();
    _listeners.on(*this, rt::MouseEvent::MOUSE_OVER, this, &EquipmentPlace::mouseOverHandler);
    _listeners.on(*this, rt::MouseEvent::MOUSE_OUT, this, &EquipmentPlace::mouseOutHandler);
    setButtonMode(true);
}

void EquipmentPlace::setData(const rt::Ref<vo::fleet::EquipmentRoleSimpleVO>& value) {
    // Null returns before anything is touched, so it does not empty the place; that takes clear().
    if (!value) return;
    // The item's picture covers the empty place's caption: hidden, so no text lies unread under
    // the picture (the empty picture stays, the place's ground to tap while the picture loads).
    if (flagText) flagText->setVisible(false);
    const ui::Layout layout(config);
    nameText = layout.place(plainText(), u"nameText", *this, u"nameText");
    // The loader starts with an empty address, joins the display list and only then is told which
    // picture to load.
    _loader = rt::make<components::GameLoader>(u"", 50, 50, true, false);
    _loader->setName(u"_loader");
    addChild(_loader);
    _loader->loadElement(utils::ImgUrlUtil::getGoodPic(value->name));
    _loader->setVisible(true);
    // The loader was added after the text, so without this step the picture would cover the level.
    setChildIndex(nameText, numChildren() - 1);
    nameText->setText(value->level != 0 ? u"+" + rt::numberToString(value->level) : rt::String::empty());
    setFilterList({utils::glow::rarityFilter(vo::item::ItemBasicVO::rareColor(value->rare))});
    placeData = value;
}

// Removing the children also takes the two texts off the display, so their references are dropped
// with them; flagText is made again below only if the name matches.
void EquipmentPlace::clear() {
    if (_loader) _loader->setVisible(false);  // made by the first setData
    removeChildren();
    nameText = nullptr;
    flagText = nullptr;
    struct Look {
        const char16_t *place, *child, *caption;
    };
    // Each row ties a place name to the layout child with its empty picture and to the language
    // key of its caption: a component named "HEAD" gets the child "head" and the caption 710039.
    static constexpr Look kLooks[] = {{vo::fleet::EquipmentSimpleVO::WEAPON, u"weapon", u"710041"},
                                      {vo::fleet::EquipmentSimpleVO::ARMOR, u"armor", u"710038"},
                                      {vo::fleet::EquipmentSimpleVO::HEAD, u"head", u"710039"},
                                      {vo::fleet::EquipmentSimpleVO::POOP, u"poop", u"710040"}};
    for (const Look& look : kLooks) {
        // With a name outside the table the loop ends without a match and flagText stays null,
        // which is why setData tests it.
        if (name() != look.place) continue;
        const ui::Layout layout(config);
        layout.view(look.child, *this, look.child);
        flagText = layout.place(plainText(), u"flagText", *this, u"flagText");
        flagText->setText(common::lang(look.caption));
        break;
    }
    setFilters(nullptr);
    placeData = nullptr;
}

void EquipmentPlace::mouseOverHandler(rt::MouseEvent&) {
    if (placeData) dispatchEvent(rt::make<ItemRendererEvent>(ItemRendererEvent::ITEMRENDERER_ROLL_OVER, rt::Value(placeData)));
}

void EquipmentPlace::mouseOutHandler(rt::MouseEvent&) {
    if (placeData) dispatchEvent(rt::make<ItemRendererEvent>(ItemRendererEvent::ITEMRENDERER_ROLL_OUT, rt::Value(placeData)));
}

}  // namespace game::module::fleet::equipment
