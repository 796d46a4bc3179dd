/*
 * Builds a new radio button whenever the list gives a cell its entry, and joins it to the group
 * that MailTab keeps for the run. The chosen entry lives there too: setData reads it and may
 * replace it, while a click only marks the button and reports the row, leaving the tab to ask for
 * mails.
 */
#include "game/module/information/mail/MailRaido.h"

#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/components/RadioButton.h"
#include "game/components/velmarComponents/events/ItemRendererEvent.h"
#include "game/module/information/mail/MailTab.h"
#include "game/ui/Layout.h"
#include "game/vo/item/ItemRadioSimpleVO.h"
#include "rt/MouseEvent.h"

namespace game::module::information::mail {

RT_DEFINE_CLASS(MailRaido, "game.module.information.mail.MailRaido") { c.constructible(); }

using components::velmarComponents::events::ItemRendererEvent;

MailRaido::MailRaido() {
    setButtonMode(true);
    _listeners.on(*this, rt::MouseEvent::CLICK, this, &MailRaido::clickHandler);
}

void MailRaido::setData(const rt::Value& value) {
    ItemRendererBase::setData(value);
    const auto entry = value.as<vo::item::ItemRadioSimpleVO>();
    // A cell can be filled again, so the earlier button goes first. An empty value leaves the cell
    // without one.
    if (_local3) removeChild(_local3);
    _local3 = nullptr;
    if (!entry) return;
    const auto config = ui::Layout::of(common::Constants::UIC_INFORMATION(), u"PublicMailUI/MailTab/itemRadioList");
    _local3 = rt::make<components::RadioButton>(common::style(config.key(u"itemStyle")));
    _local3->setName(u"radio");
    addChild(_local3);
    _local3->setGroup(MailTab::group());
    _local3->setLabel(entry->label);
    const auto& chosen = MailTab::selectRadio();
    // Labels are compared, not pointers, so the choice still matches when an equal entry arrives
    // as another object.
    if (!chosen || chosen->label == entry->label) {
        _local3->setSelected(true);
        MailTab::selectRadio() = entry;
    }
}

void MailRaido::clickHandler(rt::MouseEvent&) {
    if (!data().as<vo::item::ItemRadioSimpleVO>()) return;
    if (_local3) _local3->setSelected(true);  // none before the cell's data
    dispatchItemEvent(ItemRendererEvent::ITEMRENDER_SELECTED);
}

}  // namespace game::module::information::mail
