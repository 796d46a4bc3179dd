#include "game/module/item/StrengthenRaido.h"

#include "game/common/Lang.h"
#include "game/common/Constants.h"
#include "game/components/RadioButton.h"
#include "game/components/velmarComponents/events/ItemRendererEvent.h"
#include "game/display/GameTextField.h"
#include "game/module/item/StrengthenTab.h"
#include "game/vo/item/ItemRadioSimpleVO.h"
#include "rt/MouseEvent.h"

namespace game::module::item {

using P = StrengthenRaido;
RT_DEFINE_CLASS(StrengthenRaido, "game.module.item.StrengthenRaido") {
    c.var(u"nameText", &P::nameText).var(u"numbText", &P::numbText).constructible();
}

using components::velmarComponents::events::ItemRendererEvent;

StrengthenRaido::StrengthenRaido() {
    setItemWidth(70);
    setItemHeight(30);
    config = ui::Layout::of(common::Constants::UIC_ITEM(), u"strengthen/itemRadioList");
    config.build(*this, *this, {ui::Layout::Kind::Text});
    setButtonMode(true);
    _listeners.on(*this, rt::MouseEvent::CLICK, this, &P::clickHandler);
}

StrengthenRaido::~StrengthenRaido() {
    _listeners.clear();
    if (_local3) _local3->setGroup(nullptr);
}

void StrengthenRaido::setData(const rt::Value& value) {
    ItemRendererBase::setData(value);
    if (_local3) {
        _local3->setGroup(nullptr);
        removeChild(_local3);
    }
    _local3 = nullptr;
    const auto entry = value.as<vo::item::ItemRadioSimpleVO>();
    _local3 = rt::make<components::RadioButton>(common::style(config.key(u"itemStyle")));
    _local3->setName(u"radio");
    addChild(_local3);
    const auto size = config.entry(u"itemRaido");
    if (size.integer(u"width") > 0 && size.integer(u"height") > 0)
        _local3->setTextSize(size.integer(u"width"), size.integer(u"height"));
    _local3->setGroup(StrengthenTab::group());
    _local3->value = rt::Value(entry);
    if (!entry) return;
    _local3->setLabel(entry->label);
    auto& chosen = StrengthenTab::selectRadio();
    if (!chosen || chosen->label == entry->label) {
        _local3->setSelected(true);
        chosen = entry;
    }
}

void StrengthenRaido::clickHandler(rt::MouseEvent&) {
    if (!data().as<vo::item::ItemRadioSimpleVO>()) return;
    if (_local3) _local3->setSelected(true);
    dispatchEvent(rt::make<ItemRendererEvent>(ItemRendererEvent::ITEMRENDER_SELECTED, rt::Value(self<StrengthenRaido>())));
}

}  // namespace game::module::item
