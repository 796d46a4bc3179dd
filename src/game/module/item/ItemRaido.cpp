#include "game/module/item/ItemRaido.h"

#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/components/RadioButton.h"
#include "game/components/velmarComponents/events/ItemRendererEvent.h"
#include "game/display/GameTextField.h"
#include "game/module/item/ItemsTab.h"
#include "game/vo/item/ItemRadioSimpleVO.h"
#include "rt/MouseEvent.h"

namespace game::module::item {

using P = ItemRaido;
RT_DEFINE_CLASS(ItemRaido, "game.module.item.ItemRaido") {
    c.var(u"nameText", &P::nameText).var(u"numbText", &P::numbText).constructible();
}

using components::velmarComponents::events::ItemRendererEvent;

ItemRaido::ItemRaido() {
    setItemWidth(70);
    setItemHeight(24);
    config = ui::Layout::of(common::Constants::UIC_ITEM(), u"depot/itemRadioList");
    config.build(*this, *this, {ui::Layout::Kind::Text});
    setButtonMode(true);
    _listeners.on(*this, rt::MouseEvent::CLICK, this, &ItemRaido::clickHandler);
}

ItemRaido::~ItemRaido() {
    _listeners.clear();
    // The group lives for the run: a gone entry leaves it.
    if (_local3) _local3->setGroup(nullptr);
}

void ItemRaido::setData(const rt::Value& value) {
    ItemRendererBase::setData(value);
    if (_local3) {
        _local3->setGroup(nullptr);
        removeChild(_local3);
    }
    _local3 = nullptr;
    const auto entry = value.as<vo::item::ItemRadioSimpleVO>();
    if (!entry) return;
    _local3 = rt::make<components::RadioButton>(common::style(config.key(u"itemStyle")));
    _local3->setName(u"radio");
    addChild(_local3);
    _local3->setGroup(ItemsTab::group());
    _local3->value = rt::Value(entry);
    _local3->setLabel(entry->label);
    auto& chosen = ItemsTab::selectRadio();
    if (!chosen || chosen->label == entry->label) {
        _local3->setSelected(true);
        chosen = entry;
    }
}

void ItemRaido::clickHandler(rt::MouseEvent&) {
    if (!data().as<vo::item::ItemRadioSimpleVO>()) return;
    if (_local3) _local3->setSelected(true);
    dispatchEvent(rt::make<ItemRendererEvent>(ItemRendererEvent::ITEMRENDER_SELECTED, rt::Value(self<ItemRaido>())));
}

}  // namespace game::module::item
