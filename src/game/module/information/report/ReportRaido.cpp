#include "game/module/information/report/ReportRaido.h"

#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/components/RadioButton.h"
#include "game/components/velmarComponents/events/ItemRendererEvent.h"
#include "game/module/information/report/ReportTab.h"
#include "game/ui/Layout.h"
#include "game/vo/item/ItemRadioSimpleVO.h"
#include "rt/MouseEvent.h"

namespace game::module::information::report {

RT_DEFINE_CLASS(ReportRaido, "game.module.information.mail.ReportRaido") { c.constructible(); }

using components::velmarComponents::events::ItemRendererEvent;

ReportRaido::ReportRaido() {
    setItemWidth(63);
    setItemHeight(24);
    setButtonMode(true);
    _listeners.on(*this, rt::MouseEvent::CLICK, this, &ReportRaido::clickHandler);
}

ReportRaido::~ReportRaido() = default;

void ReportRaido::setData(const rt::Value& value) {
    ItemRendererBase::setData(value);
    const auto entry = value.as<vo::item::ItemRadioSimpleVO>();
    if (_local3) removeChild(_local3);
    _local3 = nullptr;
    if (!entry) return;
    const auto config = ui::Layout::of(common::Constants::UIC_INFORMATION(), u"PublicMailUI/ReportList/itemRadioList");
    _local3 = rt::make<components::RadioButton>(common::style(config.key(u"itemStyle")));
    _local3->setName(u"radio");
    addChild(_local3);
    _local3->setGroup(ReportTab::group());
    _local3->setLabel(entry->label);
    const auto& chosen = ReportTab::selectRadio();
    if (!chosen || chosen->label == entry->label) {
        _local3->setSelected(true);
        ReportTab::selectRadio() = entry;
    }
}

void ReportRaido::clickHandler(rt::MouseEvent&) {
    if (!data().as<vo::item::ItemRadioSimpleVO>()) return;
    if (_local3) _local3->setSelected(true);
    dispatchEvent(rt::make<ItemRendererEvent>(ItemRendererEvent::ITEMRENDER_SELECTED, rt::Value(self<ReportRaido>())));
}

}  // namespace game::module::information::report
