// The ten spirit requests' reply handling.
#include <functional>

#include "game/commands/fleet/spirit/SpiritChangeCardCommand.h"
#include "game/commands/fleet/spirit/SpiritConversionCommand.h"
#include "game/commands/fleet/spirit/SpiritDivineInfoCommand.h"
#include "game/commands/fleet/spirit/SpiritFeedShipCommand.h"
#include "game/commands/fleet/spirit/SpiritGetDataCommand.h"
#include "game/commands/fleet/spirit/SpiritRefreshShipCommand.h"
#include "game/commands/fleet/spirit/SpiritSelectCardCommand.h"
#include "game/commands/fleet/spirit/SpiritStartDivineCommand.h"
#include "game/commands/fleet/spirit/SpiritTakeCardCommand.h"
#include "game/commands/fleet/spirit/SpiritUpgradeCommand.h"
#include "game/commands/common/ReplyRecords.h"
#include "game/common/Common.h"
#include "game/common/StaticData.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/model/FleetModelLocator.h"
#include "game/model/ItemModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/fleet/IFleet.h"
#include "game/module/fleet/spirit/ChangeCardSprite.h"
#include "game/module/fleet/spirit/DivinationPanel.h"
#include "game/module/item/ItemsTab.h"
#include "game/utils/HashMap.h"
#include "game/utils/Log.h"
#include "game/vo/PageData.h"
#include "game/vo/VOUtil.h"
#include "game/vo/fleet/EquipmentRoleSimpleVO.h"
#include "game/vo/fleet/SpiritDivinationPerfectVO.h"
#include "game/vo/fleet/SpiritSelectCardVO.h"
#include "game/vo/item/ItemFragmentVO.h"
#include "game/vo/item/ItemListVO.h"
#include "game/vo/item/ItemStuffVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "game/vo/shipyard/ShipSimpleVO.h"
#include "game/vo/shipyard/SpiritCardVO.h"
#include "rt/Array.h"
#include "rt/DynObject.h"

namespace game::commands::fleet::spirit {

namespace {

using module::fleet::spirit::DivinationPanel;
using vo::fleet::SpiritDivinationPerfectVO;
using vo::fleet::SpiritSelectCardVO;

rt::Ref<module::fleet::IFleet> fleetWindow() {
    const auto& ui = game::common::Common::ui();
    return ui ? ui->iFleet() : nullptr;
}

// The reply's ship takes the place of the role's ship with its key, and is selected; the ship
// list is published as a copy (none when empty) so its observers see the change.
void storeShip(const rt::Value& row) {
    const auto& main = model::MainModelLocator::getInstance()->main;
    const auto ship = vo::shipyard::ShipSimpleVO::getInstanceByObject(row);
    const auto ships = main->ships();
    if (ships) {
        const int i = ships->getIndexByHashData(rt::Value(ship));
        if (i >= 0) ships->setValueByIndex(i, rt::Value(ship));
    }
    main->ships(ships && ships->length() > 0 ? rt::as<utils::HashMap>(ships->clone()) : nullptr);
    main->selectShip(ship);
}

// The reply's "ship", read as a ship record: one that is none is refused (logged under owner) and
// the ships stay.
void storeShipOf(const char16_t* owner, const common::ReplyOf& reply) {
    common::readReply(owner, reply, u"ship", common::ReplyShape::of(common::SHIP), storeShip);
}

rt::Ref<rt::Array> arrayOf(const rt::Ref<rt::DynObject>& data, const char16_t* key) {
    return data->get(key).as<rt::Array>();
}

// The kept inventory reply's list under key as a server writes it (VOUtil::listAsWritten, as the
// common update reads the same lists), null for none; a list written as an object is kept back
// as the list it reads as, so the rows taken out of it here leave the kept reply too.
rt::Ref<rt::Array> keptListOf(const rt::Ref<rt::DynObject>& data, const char16_t* key) {
    const rt::Value value = data->get(key);
    auto list = vo::VOUtil::listAsWritten(value);
    if (list && !value.is<rt::Array>()) data->set(key, rt::Value(list));
    return list;
}

// The reply's selected card read as its record: one that is none (none of a card's fields, a
// field of another kind, no object) is refused (logged under owner), the selection held stays
// and `apply` is not called. Answers whether the reply held one that was read.
bool readSelection(const char16_t* owner, const common::ReplyOf& reply,
                   const std::function<void(const rt::Ref<SpiritSelectCardVO>&)>& apply) {
    bool read = false;
    common::readReply(owner, reply, u"select_card", common::ReplyShape::of(common::SELECTED_CARD), [&](const rt::Value& card) {
        auto chosen = SpiritSelectCardVO::getInstanceByObject(card);
        model::FleetModelLocator::getInstance()->spiritSelectCardVO = chosen;
        if (apply) apply(chosen);
        read = true;
    });
    return read;
}

// The reply's perfect group read as its record: one that is none (a field of another kind, no
// object) is refused (logged under owner) and the target held stays. Answers whether it was read.
bool readPerfect(const char16_t* owner, const common::ReplyOf& reply) {
    bool read = false;
    common::readReply(owner, reply, u"perfect", common::ReplyShape::of(common::PERFECT_GROUP), [&](const rt::Value& perfect) {
        model::FleetModelLocator::getInstance()->spiritDivinationPerfectVO = SpiritDivinationPerfectVO::getInstanceByObject(perfect);
        read = true;
    });
    return read;
}

rt::String idOf(const rt::Value& row) {
    auto o = row.as<rt::DynObject>();
    return o ? rt::toString(o->get(u"role_item_id")) : rt::String::empty();
}

// The position of the first row of list whose role_item_id is id, or -1.
int firstOf(const rt::Ref<rt::Array>& list, const rt::String& id) {
    for (std::size_t i = 0; i < list->length(); ++i)
        if (idOf(list->get(i)) == id) return static_cast<int>(i);
    return -1;
}

// Lowers the amount of the row at i by one and gives its rebuilt value object, or removes a
// row of amount 1 or less and gives null.
template <class VO>
rt::Value takeOne(const rt::Ref<rt::Array>& list, int i) {
    auto row = list->get(static_cast<std::size_t>(i)).as<rt::DynObject>();
    const double amount = row ? rt::toNumber(row->get(u"amount")) : 0;
    if (row && amount > 1) {
        row->set(u"amount", rt::Value(amount - 1));
        return rt::Value(VO::getInstanceByObject(rt::Value(row)));
    }
    list->splice(static_cast<std::size_t>(i), 1);
    return rt::null;
}

// Steps 1 to 4 of the selection replies; gives the selected card's static card (or null). A
// selection that is none is refused (logged under owner) and counts as none: `selected` false.
rt::Ref<vo::shipyard::SpiritCardVO> selectCard(const char16_t* owner, const common::ReplyOf& reply,
                                               const rt::Ref<DivinationPanel>& board, bool& selected) {
    const auto& data = reply.data;
    const auto& panel = board->changeCard();
    if (data->hasOwn(u"change_card_gold") && panel) panel->refresh_need_gold = rt::toUint32(data->get(u"change_card_gold"));
    rt::Ref<vo::shipyard::SpiritCardVO> card;
    selected = data->hasOwn(u"select_card") && readSelection(owner, reply, [&](const rt::Ref<SpiritSelectCardVO>& chosen) {
                   card = chosen->current_card();
                   if (card && panel) panel->setCard(card);
               });
    return card;
}

}  // namespace

void SpiritGetDataCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful || !data) return;
    auto window = fleetWindow();
    if (!window) return;
    if (data->hasOwn(u"gold_refresh_vip")) window->gold_refresh_vip(rt::toUint32(data->get(u"gold_refresh_vip")));
    // A list of another shape is taken as empty (spirits) or as none (the price table), and noted.
    for (const char16_t* key : {u"spirits", u"refresh_require"})
        if (data->hasOwn(key) && !data->get(key).is<rt::Array>())
            utils::Log::print(u"spirit/get_data", rt::String(key) + u" is not a list");
    if (data->hasOwn(u"spirits"))
        window->setSpiritData(model::ItemModelLocator::getInstance()->getSpiritList(data->get(u"spirits")));
    if (data->hasOwn(u"refresh_require")) window->setLockGolds(arrayOf(data, u"refresh_require"));
}

void SpiritFeedShipCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (isSuccessful && data) storeShipOf(u"SpiritFeedShipCommand", {RECORD.actionText(), data});
}

void SpiritRefreshShipCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful || !data) return;
    if (auto window = fleetWindow()) window->setLockArray(event().locks);
    storeShipOf(u"SpiritRefreshShipCommand", {RECORD.actionText(), data});
}

void SpiritUpgradeCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful || !data) return;
    if (auto window = fleetWindow()) window->refreshSpiritData(event().role_item_id);
    storeShipOf(u"SpiritUpgradeCommand", {RECORD.actionText(), data});
}

void SpiritDivineInfoCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    const auto& board = DivinationPanel::instance();
    if (!isSuccessful || !data || !board) return;
    const auto& fleet = model::FleetModelLocator::getInstance();
    const common::ReplyOf reply{RECORD.actionText(), data};
    if (data->hasOwn(u"select_card"))
        readSelection(u"SpiritDivineInfoCommand", reply, nullptr);
    else
        fleet->spiritSelectCardVO = nullptr;
    if (data->hasOwn(u"divine_require_military")) board->setMilitary(rt::toNumber(data->get(u"divine_require_military")));
    common::readReply(u"SpiritDivineInfoCommand", {RECORD.actionText(), data}, u"cards", common::ReplyShape::rowsOf(common::SPIRIT_CARD).orNone(),
                      [&](const rt::Value& cards) { board->setCardList(fleet->getCardList(cards)); });
    if (data->hasOwn(u"is_allow_change_card")) board->is_allow_change_card = rt::toBoolean(data->get(u"is_allow_change_card"));
    if (data->hasOwn(u"is_allow_take_card")) {
        board->is_allow_take_card(rt::toBoolean(data->get(u"is_allow_take_card")));
        board->startOpenPanel();
    }
    if (data->hasOwn(u"perfect") && readPerfect(u"SpiritDivineInfoCommand", reply)) board->initPerfect();
}

void SpiritStartDivineCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful || !data) return;
    model::FleetModelLocator::getInstance()->spiritSelectCardVO = nullptr;
    const auto& board = DivinationPanel::instance();
    if (!board) return;
    if (data->hasOwn(u"divine_require_military")) board->setMilitary(rt::toNumber(data->get(u"divine_require_military")));
    board->is_allow_take_card(true);
    board->startMovie();
}

void SpiritTakeCardCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    const auto& board = DivinationPanel::instance();
    if (!isSuccessful || !data || !board) return;
    const auto& fleet = model::FleetModelLocator::getInstance();
    readPerfect(u"SpiritTakeCardCommand", {RECORD.actionText(), data});
    // The common update leaves this reply's role to the board; a role that is none keeps its own.
    common::readReply(u"SpiritTakeCardCommand", {RECORD.actionText(), data}, u"role", common::ReplyShape::of(common::ROLE),
                      [&](const rt::Value& role) { board->role = vo::main::RoleVO::getInstanceByObject(role); });
    // No cards, or cards that are none (refused, logged): the board stays as it is.
    rt::Ref<utils::HashMap> list;
    common::readReply(u"SpiritTakeCardCommand", {RECORD.actionText(), data}, u"cards", common::ReplyShape::rowsOf(common::SPIRIT_CARD).orNone(),
                      [&](const rt::Value& cards) { list = fleet->getCardList(cards); });
    if (!list) return;
    board->newCardData = list;
    board->is_allow_take_card(false);
    if (const auto& panel = board->changeCard()) panel->hide();
    if (board->is_allow_change_card) {
        board->cardData = list;
        board->showSelectFlyCardMovie();
    } else {
        board->showTakeCardMovie(list);
    }
}

rt::Ref<rt::DynObject> SpiritSelectCardCommand::params() {
    auto p = rt::make<rt::DynObject>();
    p->set(u"change_card", rt::Value(event().refresh));
    p->set(u"lattice", rt::Value(event().lattice));
    return p;
}

void SpiritSelectCardCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    const auto& board = DivinationPanel::instance();
    if (!isSuccessful || !data || !board) return;
    bool selected = false;
    auto card = selectCard(u"SpiritSelectCardCommand", {RECORD.actionText(), data}, board, selected);
    if (!selected) return;
    if (!event().refresh)
        board->showSelectCardMovie();
    else if (const auto& panel = board->changeCard())
        panel->changeCard(card);
}

void SpiritChangeCardCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    const auto& board = DivinationPanel::instance();
    if (!isSuccessful || !data || !board) return;
    bool selected = false;
    auto card = selectCard(u"SpiritChangeCardCommand", {RECORD.actionText(), data}, board, selected);
    if (!selected) return;
    if (const auto& panel = board->changeCard()) panel->changeCard(card);
}

void SpiritConversionCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>&) {
    IS_CONVERSION = true;
    if (!isSuccessful) return;
    const rt::String id = event().role_item_id;
    const bool all = event().all;

    const auto& main = model::MainModelLocator::getInstance()->main;
    if (const auto equipments = main->equipments()) {
        for (int i = 0; i < equipments->length(); ++i) {
            auto e = equipments->getValueByIndex(i).as<vo::fleet::EquipmentRoleSimpleVO>();
            if (e && e->role_item_id == id) {
                equipments->removeByIndex(i);
                break;
            }
        }
        main->equipments(rt::as<utils::HashMap>(equipments->clone()));
    }

    const auto& items = model::ItemModelLocator::getInstance();
    const auto& cheat = items->cheatItemsList;
    if (!cheat || !cheat->itemList) return;
    const auto& itemData = module::item::ItemsTab::itemData;
    if (!itemData) return;
    const auto equips = keptListOf(itemData, u"equipments");
    const auto stuffs = keptListOf(itemData, u"stuffs");
    if (!equips || !stuffs) return;

    if (const int i = firstOf(equips, id); i >= 0) equips->splice(static_cast<std::size_t>(i), 1);
    rt::Value stuff = rt::null;
    if (const int i = firstOf(stuffs, id); i >= 0) stuff = takeOne<vo::item::ItemStuffVO>(stuffs, i);
    rt::Value fragment = rt::null;
    if (const auto fragments = keptListOf(itemData, u"fragments")) {
        if (all) {
            for (int i = firstOf(fragments, id); i >= 0; i = firstOf(fragments, id)) fragments->splice(static_cast<std::size_t>(i), 1);
        } else if (const int i = firstOf(fragments, id); i >= 0) {
            fragment = takeOne<vo::item::ItemFragmentVO>(fragments, i);
        }
    }
    cheat->itemList->showList(items->getEquipList(rt::Value(equips)));
    if (!stuff.isNullish()) cheat->selectItem(stuff);
    if (!fragment.isNullish()) cheat->selectItem(fragment);
}

}  // namespace game::commands::fleet::spirit
