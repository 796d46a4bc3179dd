/*
 * Shows one fleet member with name and harbour box, and turns a choice in that box into a request.
 * dataChanged stores the member in _vo, and changeHandler later reads it to decide whom the choice
 * concerns. The box's rows carry harbour ids as their data, with -1 for the entry that quits the
 * war, so filling and handling must agree on these values.
 */
#include "game/module/war/WarFleetItem.h"

#include "com/norrik/utils/MyStringUtils.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/StaticData.h"
#include "game/common/interfaces/IConfig.h"
#include "game/common/interfaces/IResource.h"
#include "game/components/MyComboBox.h"
#include "game/display/GameTextField.h"
#include "game/events/war/WarSceneEvents.h"
#include "game/model/MainModelLocator.h"
#include "game/model/WarModelLocator.h"
#include "game/module/mainHarbor/ShipSprite.h"
#include "game/module/war/WarBars.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/ui/Layout.h"
#include "game/utils/HashMap.h"
#include "game/utils/ImgUrlUtil.h"
#include "game/utils/Initialization.h"
#include "game/utils/debug/Debug.h"
#include "game/vo/harbor/HarborSimpleVO.h"
#include "game/vo/item/ItemBasicVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "game/vo/shipyard/ShipSimpleVO.h"
#include "game/vo/war/WarMemberSimpleVO.h"
#include "game/vo/war/WarParticipateSimpleVO.h"
#include "game/vo/war/WarParticipateVO.h"
#include "game/vo/war/WarPrepareInfoVO.h"
#include "game/vo/war/WarVO.h"
#include "rt/Event.h"
#include "rt/XML.h"

namespace game::module::war {

RT_DEFINE_CLASS(WarFleetItem, "game.module.war.WarFleetItem") {
    c.constructible().var(u"titleText", &WarFleetItem::titleText).var(u"combobox", &WarFleetItem::combobox);
}

using common::CommonNew;
using common::lang;

namespace {

ui::Layout layout() { return ui::Layout::of(common::Constants::UIC_WAR(), u"war/WarParticipateSprite/warFleet/warFleetItem"); }

// Empty when there is no config or it has no entry for the fight units.
rt::String fightUnitsVersion() {
    const auto& config = CommonNew::config();
    auto entry = config ? config->getResConfig(u"fightUnits") : nullptr;
    return entry ? entry->attribute(u"version") : rt::String(u"");
}

}  // namespace

WarFleetItem::WarFleetItem() {
    setItemWidth(160);
    setItemHeight(180);
    setMouseEnabled(false);
    const auto config = layout();
    _roleShipSprite = config.place(rt::make<mainHarbor::ShipSprite>(), u"roleShipSprite", *this, u"roleShipSprite");
    combobox = config.place(warComboBox(), u"combobox", *this, u"combobox");
    config.build(*this, *this, {ui::Layout::Kind::Text});
    if (ui::Layout::missing(titleText)) titleText = rt::make<display::GameTextField>(), titleText->setName(u"titleText"), addChild(titleText);
    _listeners.on(*combobox, rt::Event::CHANGE, this, &WarFleetItem::changeHandler);
}

// Null when the member has no role, the ship table is missing or the flagship id is not in it.
rt::Ref<vo::shipyard::ShipSimpleVO> WarFleetItem::flagship(const vo::war::WarMemberSimpleVO& member) {
    if (!member.role) return nullptr;
    const auto table = common::StaticData::getInstance()->shipsStaticData();
    return table ? table->getValueByKey(rt::Value(member.role->flagship_id)).as<vo::shipyard::ShipSimpleVO>() : nullptr;
}

// False while either role is unknown, so such a row is handled as another player's.
bool WarFleetItem::isOwn() const {
    const auto& main = model::MainModelLocator::getInstance()->main;
    return _vo && _vo->role && main && main->role() && _vo->role->uid == main->role()->uid;
}

void WarFleetItem::dataChanged() {
    // Stored even when null: the row then keeps its old look, but changeHandler sends nothing.
    _vo = data().as<vo::war::WarMemberSimpleVO>();
    if (!_vo) return;
    combobox->setVisible(_vo->harbor_id != -1);
    // Escaped before the colour is applied, since the result is set as HTML and the colouring's
    // own markup must survive. A missing role gives an empty name.
    const rt::String nickname = com::norrik::utils::MyStringUtils::getInstance()->escapeHtml(
        _vo->role ? _vo->role->nickname : rt::String(u""));
    titleText->setHtmlText(isOwn() ? vo::item::ItemBasicVO::getColor(nickname, u"0b7200") : nickname);
    if (const auto ship = flagship(*_vo)) {
        // The ship's name serves both as the resource key and as the source of its address.
        if (const auto& res = CommonNew::res())
            res->addRes(ship->name, utils::ImgUrlUtil::getFightShip(ship->name), common::Constants::RES_TYPE_CLA,
                        fightUnitsVersion());
    } else if (CommonNew::debug()) {
        utils::debug::Debug::trace(u"没有船？updataFlagShipID:", _vo->role ? _vo->role->flagship_id : 0);
    }
    const auto& war = model::WarModelLocator::getInstance()->warVO;
    const auto participate = war && war->prepare_info ? war->prepare_info->warParticipateVO : nullptr;
    // Without participation data the box keeps the rows it had.
    if (!participate) return;
    combobox->removeAll();
    std::int32_t chosen = -1;
    // Counts the rows added over both lists, skipped entries excluded. With two attack rows and
    // the member's harbour first among the defence rows, chosen becomes 2. A harbour found in both
    // lists ends on its later row.
    std::int32_t position = 0;
    for (const auto& [wars, suffix] : {std::pair{participate->attack_wars, lang(u"3300022")},
                                       std::pair{participate->defence_wars, lang(u"3300024")}}) {
        for (std::int32_t i = 0; wars && i < wars->length(); ++i) {
            const auto w = wars->getValueByIndex(i).as<vo::war::WarParticipateSimpleVO>();
            if (!w) continue;
            combobox->addItem(warHarbourLabel(w->harbor_id, suffix), rt::Value(w->harbor_id));
            if (w->harbor_id == _vo->harbor_id) chosen = position;
            ++position;
        }
    }
    // Added last, so it shifts none of the positions counted above. Its data is the text "-1",
    // which changeHandler turns into the number -1.
    combobox->addItem(lang(u"3300018"), rt::Value(u"-1"));
    if (chosen >= 0) combobox->setSelectedIndex(chosen);
}

void WarFleetItem::changeHandler(rt::Event&) {
    // Both the ownership test and two of the three requests need the role's uid.
    if (!_vo || !_vo->role) return;
    const std::int32_t i = combobox->selectedIndex();
    if (i < 0) return;
    const std::int32_t harbour = rt::toInt32(combobox->getItemDataAt(i));
    using mvc::control::MvcEventDispatcher;
    const auto channel = common::Constants::MN_WAR;
    // Quitting is tested first because it works by uid alike for the own fleet and for others.
    // After that the own fleet sends just the harbour, while another member's request also names
    // the uid.
    if (harbour == -1)
        MvcEventDispatcher::dispatchEvent(channel, rt::make<events::war::WarQuitEvent>(_vo->role->uid));
    else if (isOwn())
        MvcEventDispatcher::dispatchEvent(channel, rt::make<events::war::WarParticipateEvent>(harbour));
    else
        MvcEventDispatcher::dispatchEvent(channel, rt::make<events::war::WarDispatchEvent>(harbour, _vo->role->uid));
}

}  // namespace game::module::war
