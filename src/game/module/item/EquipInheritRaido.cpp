/*
 * Draws one inheritance option as a radio button with a level difference and a price tip. setData
 * drops the former radio, makes a new one in the tab's shared group and reads the matching preview
 * from the main model, so the previews have to be in the model before the cells are filled. The
 * tab's chosen option is both read and written here, which is how the cells agree on a single one.
 */
#include "game/module/item/EquipInheritRaido.h"

#include <cstdint>
#include <cstdlib>

#include "game/common/Common.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/components/Button.h"
#include "game/components/RadioButton.h"
#include "game/components/velmarComponents/events/ItemRendererEvent.h"
#include "game/display/GameTextField.h"
#include "game/model/MainModelLocator.h"
#include "game/module/item/EquipInheritTab.h"
#include "game/module/item/IItem.h"
#include "game/utils/StringUtil.h"
#include "game/utils/ToolTipUtil.h"
#include "game/vo/fleet/EnhanceSimpleVO.h"
#include "game/vo/fleet/EquipmentRoleSimpleVO.h"
#include "game/vo/main/MainVO.h"
#include "rt/MouseEvent.h"

namespace game::module::item {

using P = EquipInheritRaido;
RT_DEFINE_CLASS(EquipInheritRaido, "game.module.item.EquipInheritRaido") {
    c.var(u"coinTxet", &P::coinTxet).var(u"acceptBtn", &P::acceptBtn).constructible();
}

using components::velmarComponents::events::ItemRendererEvent;
using vo::fleet::EnhanceSimpleVO;
using vo::fleet::EquipmentRoleSimpleVO;

namespace {

// The level of the item window's parent equipment (0 while there is none).
std::int64_t parentLevel() {
    const auto& ui = common::Common::ui();
    const auto window = ui->iItem();
    const auto parent = window ? window->parentEquip() : nullptr;
    return parent ? parent->level : 0;
}

}  // namespace

EquipInheritRaido::EquipInheritRaido() {
    using ui::Layout;
    setItemWidth(180);
    setItemHeight(28);
    config = Layout::of(common::Constants::UIC_ITEM(), u"equipInheritTab/radioItem");
    config.build(*this, *this, {Layout::Kind::Button, Layout::Kind::Text});
    setButtonMode(true);
    _listeners.on(*this, rt::MouseEvent::CLICK, this, &EquipInheritRaido::clickHandler);
}

// The group lives for the run: a gone option leaves it.
EquipInheritRaido::~EquipInheritRaido() {
    if (_local3) _local3->setGroup(nullptr);  // none without an option
}

void EquipInheritRaido::setData(const rt::Value& value) {
    using common::lang;
    ItemRendererBase::setData(value);
    if (_local3) {  // none before the first option
        // The old radio leaves the group and the display list before the cell lets go of it; the
        // new one is built from scratch below.
        _local3->setGroup(nullptr);
        removeChild(_local3);
    }
    _local3 = nullptr;
    const auto option = value.as<EnhanceSimpleVO>();
    // An emptied cell ends here with no radio, which is why the click handler tests the data and
    // the destructor tests _local3.
    if (!option) return;
    _local3 = rt::make<components::RadioButton>(common::style(config.key(u"itemStyle")));
    _local3->setName(u"radio");
    addChild(_local3);
    // Joins whichever group is current at this moment. The tab's setRadioList makes a new group
    // before it fills the list, so the radios of one filling share it.
    _local3->setGroup(EquipInheritTab::group());
    _local3->value = rt::Value(option);

    const auto& main = model::MainModelLocator::getInstance()->main;
    rt::Ref<EquipmentRoleSimpleVO> preview;
    const char16_t *label = nullptr, *tip = nullptr;
    rt::Value price;
    if (option->enhance_id == 1 && main && main->coinsInheritEquipment) {
        preview = main->coinsInheritEquipment;
        label = u"380048";
        tip = u"380084";
        price = rt::Value(option->coins);
    } else if (option->enhance_id == 2 && main && main->goldsInheritEquipment) {
        preview = main->goldsInheritEquipment;
        label = u"380049";
        tip = u"380085";
        price = rt::Value(option->golds);
    }
    if (preview) {
        // Signed 64-bit arithmetic lets a preview above the parent give a negative number instead
        // of wrapping. Parent 40 and preview 35 show 710113 with 5; parent 40 and preview 43 show
        // 710114 with 3.
        const std::int64_t difference = parentLevel() - static_cast<std::int64_t>(preview->level);
        _local3->setLabel(lang(label));
        coinTxet->setText(difference < 0 ? utils::StringUtil::substitute(lang(u"710114"), static_cast<double>(-difference))
                                         : utils::StringUtil::substitute(lang(u"710113"), static_cast<double>(difference)));
        utils::ToolTipUtil::getInstance(self<EquipInheritRaido>())->setToolTip(utils::StringUtil::substitute(lang(tip), price));
    }
    auto& chosen = EquipInheritTab::selectInheritRadio();
    // With nothing chosen, the first cell filled takes the choice: filling option 1 and then
    // option 2 turns on 1, and 2 finds another id chosen and stays off. On a match the stored
    // option is replaced by the new object with the same id.
    if (!chosen || chosen->enhance_id == option->enhance_id) {
        _local3->setSelected(true);
        chosen = option;
    }
}

void EquipInheritRaido::clickHandler(rt::MouseEvent&) {
    if (!data().as<EnhanceSimpleVO>()) return;  // an option's row has its radio
    // The radio is turned on before the event goes out, so a listener already sees the new state.
    _local3->setSelected(true);
    dispatchItemEvent(ItemRendererEvent::ITEMRENDER_SELECTED);
}

}  // namespace game::module::item
