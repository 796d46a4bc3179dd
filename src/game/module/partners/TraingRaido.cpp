/*
 * Draws one training option as a list row: a radio button with the option's title, and its price
 * with a coin or gold picture. setData rebuilds the row for each new value, since rows can be
 * given other data later. All rows share two things held by TrainingTab: the radio group, and the
 * chosen option that selectTrain returns by reference. setData may write that choice, while a
 * click only marks the radio and sends ITEMRENDER_SELECTED, leaving the rest to whoever listens.
 */
#include "game/module/partners/TraingRaido.h"

#include "com/norrik/utils/MyStringUtils.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/components/RadioButton.h"
#include "game/components/velmarComponents/events/ItemRendererEvent.h"
#include "game/display/GameTextField.h"
#include "game/model/PartnersModelLocator.h"
#include "game/module/partners/TrainingTab.h"
#include "game/ui/Layout.h"
#include "game/utils/GameFormat.h"
#include "game/utils/HashMap.h"
#include "game/utils/StringUtil.h"
#include "game/utils/ToolTipUtil.h"
#include "game/vo/partners/CultivateSimpleVO.h"
#include "game/vo/partners/PartnerSimpleVO.h"
#include "game/vo/partners/PartnersVO.h"
#include "rt/Graphics.h"
#include "rt/MouseEvent.h"

namespace game::module::partners {

RT_DEFINE_CLASS(TraingRaido, "game.module.partners.TraingRaido") {
    c.constructible()
        .var(u"numbText", &TraingRaido::numbText)
        .var(u"coinImg", &TraingRaido::coinImg)
        .var(u"goldImg", &TraingRaido::goldImg)
        .var(u"militaryImg", &TraingRaido::militaryImg);
}

using components::velmarComponents::events::ItemRendererEvent;
using vo::partners::CultivateSimpleVO;

namespace {
void tip(const rt::Ref<rt::DisplayObject>& d, const rt::String& text) { utils::ToolTipUtil::getInstance(d)->setToolTip(text); }
void shown(const rt::Ref<rt::DisplayObject>& d, bool visible) { d->setVisible(visible); }
}  // namespace

TraingRaido::TraingRaido() {
    setItemWidth(160);
    setItemHeight(22);
    // The whole row takes the click, not only its label and price.
    graphics()->beginFill(0, 0);
    // The rectangle matches the item size set above. Its fill has alpha 0, so it is not seen but
    // still gives the row a surface to hit.
    graphics()->drawRect(0, 0, 160, 22);
    const auto config = ui::Layout::of(common::Constants::UIC_PARTNERS(), u"trainingRaido");
    config.build(*this, *this, {ui::Layout::Kind::Text, ui::Layout::Kind::DisplayObject});
    _listeners.on(*this, rt::MouseEvent::CLICK, this, &TraingRaido::clickHandler);
    tip(coinImg, common::lang(u"810406"));
    tip(goldImg, common::lang(u"810407"));
    tip(militaryImg, common::lang(u"201112"));
}

void TraingRaido::setData(const rt::Value& value) {
    ItemRendererBase::setData(value);
    // The old radio is removed before anything else, so a reused row never holds two, and a hidden
    // row has none, which clickHandler checks.
    if (_radio) removeChild(_radio);
    _radio = nullptr;
    const auto option = value.as<CultivateSimpleVO>();
    // Row 0 stays hidden even when it has an option, so visible rows start at index 1.
    if (index == 0 || !option) {
        setVisible(false);
        return;
    }
    setVisible(true);
    const auto config = ui::Layout::of(common::Constants::UIC_PARTNERS(), u"trainingRaido");
    _radio = rt::make<components::RadioButton>(common::style(config.entry(u"trainingRaido").key(u"itemStyle")));
    _radio->setName(u"radio");
    addChild(_radio);
    // The radio joins the shared group before it can be selected below, so that the selection is
    // made within the group.
    _radio->setGroup(TrainingTab::group());
    _radio->value = value;
    const auto escaped = [](const rt::String& text) { return com::norrik::utils::MyStringUtils::getInstance()->escapeHtml(text); };
    _radio->setLabel(escaped(option->title));

    const auto& shown_ = model::PartnersModelLocator::getInstance()->partnersVO->seletePartner();
    // The tip names the entry two places below the row's index: row 2 reads entry 0 and row 3
    // reads entry 1. Row 1 gets no tip, as its lookup would fall below zero.
    if (shown_ && shown_->cultivateArray && index >= 2) {
        const auto before = shown_->cultivateArray->getValueByIndex(index - 2).as<CultivateSimpleVO>();
        rt::String text;
        if (before) text = utils::StringUtil::substitute(common::lang(u"610080"), escaped(before->title));
        // This comes after the general text so that it replaces it for this one option.
        if (option->name == u"PE05") text = common::lang(u"610095");
        if (!text.isEmpty()) utils::ToolTipUtil::getInstance(_radio)->setToolTip(text);
    }

    if (option->golds == 0) {
        if (numbText) {
            // The field gets the shortened form of the coin price, and its tip gives the number in
            // full.
            numbText->setText(utils::GameFormat::getMyriadNumber2(option->coins));
            utils::ToolTipUtil::getInstance(numbText)->setToolTip(common::lang(u"040111") + u" " +
                                                                  rt::numberToString(option->coins));
        }
        shown(coinImg, true);
        shown(goldImg, false);
    }
    // This is a second test, not an else: an option costing neither coins nor gold passes both,
    // and ends with the gold picture and a price of 0.
    if (option->coins == 0) {
        if (numbText) {
            numbText->setText(rt::numberToString(option->golds));
            utils::ToolTipUtil::getInstance(numbText)->setToolTip(common::lang(u"040114") + u" " +
                                                                  rt::numberToString(option->golds));
        }
        shown(coinImg, false);
        shown(goldImg, true);
    }
    shown(militaryImg, false);

    // As a reference, chosen writes straight to the shared choice. When nothing is chosen yet, the
    // first visible row to get its data takes it. Options are matched by name, so after a refresh
    // the row with the same name stays selected and its new object replaces the old one.
    auto& chosen = TrainingTab::selectTrain();
    if (!chosen || chosen->name == option->name) {
        _radio->setSelected(true);
        chosen = option;
    }
}

void TraingRaido::clickHandler(rt::MouseEvent&) {
    if (!_radio || !_radio->enabled()) return;
    // The radio is marked before the event goes out, so listeners already find the row selected.
    _radio->setSelected(true);
    dispatchItemEvent(ItemRendererEvent::ITEMRENDER_SELECTED);
}

}  // namespace game::module::partners
