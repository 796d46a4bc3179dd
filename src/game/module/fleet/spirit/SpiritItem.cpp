/*
 * Draws one ship effect with a lock box and passes clicks on to the fleet window. setData fills in
 * the texts and leaves the tick alone, so whoever reuses a cell has to set the tick through
 * checkSelected. The tick is stored in the check box only: selected() reads it there, and a click
 * on the text is turned into a click on the box before the fleet window is asked to recompute.
 */
#include "game/module/fleet/spirit/SpiritItem.h"

#include "com/norrik/utils/MyString.h"
#include "game/common/Common.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/components/CheckBox.h"
#include "game/display/GameTextField.h"
#include "game/module/fleet/IFleet.h"
#include "game/ui/Layout.h"
#include "game/utils/ToolTipUtil.h"
#include "game/vo/item/ItemBasicVO.h"
#include "game/vo/shipyard/ShipSpiritEffectVO.h"
#include "rt/MouseEvent.h"

namespace game::module::fleet::spirit {

RT_DEFINE_CLASS(SpiritItem, "game.module.fleet.spirit.SpiritItem") {
    c.var(u"spiritText", &SpiritItem::spiritText).var(u"lockIcon", &SpiritItem::lockIcon).constructible();
}

using common::lang;
using vo::item::ItemBasicVO;

namespace {

void askFleetForLocks() {
    const auto& ui = common::Common::ui();
    // Without a fleet window the request is dropped.
    if (auto fleet = ui->iFleet()) fleet->initFreshBtnTip();
}

}  // namespace

std::int32_t SpiritItem::colorIndex(std::uint32_t rare) { return rare <= 1 ? 11 : static_cast<std::int32_t>(rare); }

SpiritItem::SpiritItem() {
    using ui::Layout;
    const auto config = Layout::of(common::Constants::UIC_FLEET(), u"spiritTab/spiritItem");
    checkBox = config.place(rt::make<components::CheckBox>(common::style(u"checkBox1"), u"", -1), u"checkBox", *this,
                            u"checkBox");
    config.build(*this, *this, {Layout::Kind::DisplayObject, Layout::Kind::Text});
    // Read once and kept, because setData needs it for each disabled effect.
    _enableColor = config.entry(u"config").key(u"enableColor");
    _listeners.on(*this, rt::MouseEvent::CLICK, this, &SpiritItem::clickHandler);
    _listeners.on(*spiritText, rt::MouseEvent::CLICK, this, &SpiritItem::spiritTextClickHandler);
}

void SpiritItem::setData(const rt::Value& value) {
    ItemRendererBase::setData(value);
    const auto effect = value.as<vo::shipyard::ShipSpiritEffectVO>();
    // A value of another type leaves the cell as it was drawn.
    if (!effect) return;
    const auto colour = ItemBasicVO::rareColorString(colorIndex(effect->rare));
    if (effect->enable) {
        rt::String html = com::norrik::utils::MyString::getEventHtmlString(
            ItemBasicVO::getEffectString(effect->effect, effect->add, colour, colour, true), u"#");
        // The note for the maximum belongs to this branch alone: a disabled effect that is also at
        // its maximum gets only the disabled note.
        if (effect->is_max) html += ItemBasicVO::getColor(lang(u"1400427"), u"ff1e00", false);
        spiritText->setHtmlText(html);
    } else {
        spiritText->setHtmlText(com::norrik::utils::MyString::getEventHtmlString(
                                    ItemBasicVO::getEffectString(effect->effect, effect->add, _enableColor, _enableColor, true),
                                    u"#") +
                                ItemBasicVO::getColor(lang(u"1400403"), u"ff1e00", false));
        spiritText->setToolTip(lang(u"1400395"));
    }
    utils::ToolTipUtil::getInstance(checkBox)->setToolTip(lang(u"1400396"));
    checkBox->setLabel(lang(u"1400398"));
}

// A missing box counts as unticked.
bool SpiritItem::selected() const { return checkBox && checkBox->selected(); }

void SpiritItem::setSelected(bool) {}

void SpiritItem::checkSelected(bool value) { checkBox->setSelected(value); }

void SpiritItem::clickHandler(rt::MouseEvent&) { askFleetForLocks(); }

void SpiritItem::spiritTextClickHandler(rt::MouseEvent&) {
    if (!checkBox->visible()) return;
    // Keeps the cell alive while the handlers of the event below run, since they may drop it from
    // its list.
    auto keep = self<SpiritItem>();
    // The box has to get its click before the fleet window is asked, or the locks would be
    // computed from the old tick. The event bubbles, so clickHandler on the cell can run as well
    // and one click on the text may reach initFreshBtnTip several times; that call must bear being
    // repeated.
    checkBox->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK, true, false));
    askFleetForLocks();
}

}  // namespace game::module::fleet::spirit
