#include "game/module/item/SyntheticRaido.h"

#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/components/RadioButton.h"
#include "game/components/velmarComponents/events/ItemRendererEvent.h"
#include "game/display/GameTextField.h"
#include "game/module/item/SyntheticTab.h"
#include "game/ui/Layout.h"
#include "game/vo/item/ItemRadioSimpleVO.h"
#include "rt/MouseEvent.h"

namespace game::module::item {

RT_DEFINE_CLASS(SyntheticRaido, "game.module.item.SyntheticRaido") {
    c.constructible().var(u"nameText", &SyntheticRaido::nameText).var(u"numbText", &SyntheticRaido::numbText);
}

using components::velmarComponents::events::ItemRendererEvent;
using vo::item::ItemRadioSimpleVO;

SyntheticRaido::SyntheticRaido() {
    const auto config = ui::Layout::of(common::Constants::UIC_ITEM(), u"syntheticTab/itemRadioList");
    config.build(*this, *this, {ui::Layout::Kind::Text});
    setButtonMode(true);
    _listeners.on(*this, rt::MouseEvent::CLICK, this, &SyntheticRaido::clickHandler);
}

SyntheticRaido::~SyntheticRaido() = default;

void SyntheticRaido::setData(const rt::Value& value) {
    ItemRendererBase::setData(value);
    if (_local3) removeChild(_local3);
    _local3 = nullptr;
    const auto kind = value.as<ItemRadioSimpleVO>();
    if (!kind) return;
    const auto config = ui::Layout::of(common::Constants::UIC_ITEM(), u"syntheticTab/itemRadioList");
    _local3 = rt::make<components::RadioButton>(common::style(config.key(u"itemStyle")));
    _local3->setName(u"radio");
    addChild(_local3);
    _local3->setGroup(SyntheticTab::group());
    _local3->value = value;
    _local3->setLabel(kind->label);
    auto& chosen = SyntheticTab::selectRadio();
    if (!chosen || chosen->label == kind->label) {
        _local3->setSelected(true);
        chosen = kind;
    }
}

void SyntheticRaido::clickHandler(rt::MouseEvent&) {
    if (_local3) _local3->setSelected(true);
    dispatchEvent(rt::make<ItemRendererEvent>(ItemRendererEvent::ITEMRENDER_SELECTED, rt::Value(self<SyntheticRaido>())));
}

}  // namespace game::module::item
