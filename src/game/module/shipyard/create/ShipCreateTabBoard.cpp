// The ship design tab's board: the design's stuff slots, the stuffs placed in them, the weight and the attributes.
#include "game/module/shipyard/create/ShipCreateTab.h"
#include "game/module/shipyard/create/ShipCreateTabHelpers.h"

#include <algorithm>
#include <cmath>

#include "com/norrik/utils/SuperCopy.h"
#include "game/common/Common.h"
#include "game/common/Lang.h"
#include "game/common/StaticData.h"
#include "game/components/velmarComponents/List.h"
#include "game/module/shipyard/create/ShipStuffItem.h"
#include "game/module/shipyard/create/StuffItem.h"
#include "game/utils/GameFormat.h"
#include "game/utils/HashMap.h"
#include "game/utils/Log.h"
#include "game/utils/ShownCount.h"
#include "game/utils/StringUtil.h"
#include "game/vo/item/ItemDesignVO.h"
#include "game/vo/item/ItemStuffVO.h"
#include "game/vo/shipyard/ShipBaseVO.h"
#include "game/vo/shipyard/ShipSimpleVO.h"
#include "rt/Array.h"
#include "rt/MouseEvent.h"

namespace game::module::shipyard::create {

using common::lang;
using vo::item::ItemDesignVO;
using vo::item::ItemStuffVO;
using namespace shipcreatetabhelpers;

namespace {

// Turns the selected design into slot records and keeps three things in step: the records in
// _stuffArray, the amounts in _tempStuffData and the StuffItem children that show placed stuffs.
// initImgListData rebuilds the records, shows the built stuffs and puts a saved placement back
// through setTempStuffArray. A drop works on the current item and slot: setStuffArray moves the
// unit, then setStuffDesitionItem shows it. getCurrentWeightByAllStuffs comes last in these paths,
// because it sums the children found by name and not the records. The two functions here supply
// the static record of a type and a copy that can be changed freely.
rt::Ref<ItemStuffVO> staticStuff(std::uint32_t itemId) {
    return common::StaticData::getInstance()->stuffsStaticData()->getValueByKey(rt::Value(double(itemId))).as<ItemStuffVO>();
}

rt::Ref<ItemStuffVO> copyStuff(const rt::Ref<ItemStuffVO>& s) {
    return com::norrik::utils::SuperCopy::getInstance()->copy(rt::Value(s)).as<ItemStuffVO>();
}

}  // namespace

// ---- the board ----

void ShipCreateTab::initImgListData() {
    if (!_selectDesignVO) return;
    const auto& d = *_selectDesignVO;
    _createAvailable = false;
    showPart(confirmReCreateBtn, false);
    auto records = rt::make<utils::HashMap>();
    const struct {
        std::uint32_t count;
        const char16_t* kind;
    } kinds[] = {{d.sails, ItemStuffVO::SAILS}, {d.deck, ItemStuffVO::DECK}, {d.cannon, ItemStuffVO::CANNON},
                 {d.space, ItemStuffVO::SPACE}};
    std::vector<rt::Ref<ItemStuffVO>> slots;
    for (const auto& k : kinds) {
        // The second argument is the room left under MAX_SLOTS, so the kinds listed first take
        // their slots first and later kinds get what remains.
        const std::uint32_t n = utils::shownCount(k.count, ItemDesignVO::MAX_SLOTS - static_cast<std::uint32_t>(slots.size()));
        for (std::uint32_t i = 0; i < n; ++i) {
            auto r = rt::make<ItemStuffVO>();
            r->design_set = k.kind;
            // Taken before the push, so numbering runs on across the kinds: with 2 sails and 1
            // deck, the sails get 0 and 1, the deck 2 and the first cannon 3.
            r->index = static_cast<std::uint32_t>(slots.size());
            slots.push_back(r);
        }
    }
    // The board shows its first cells; every slot keeps its record.
    for (std::size_t i = 0; i < slots.size() && i < static_cast<std::size_t>(BOARD_CELLS); ++i)
        records->add(rt::Value(slots[i]));
    // Has to come before the built and saved stuffs are placed, since placeItem takes their
    // positions from this list's cells.
    _imgList->setData(records);
    clearTempStuffCreatedItem();
    _stuffCreatedArray = rt::make<rt::Array>();
    _stuffArray = rt::make<rt::Array>();
    std::uint32_t weight = 0, attack = 0, defence = 0, speed = 0, space = 0, sailors = 0, supplies = 0;
    // The built stuffs are matched to slots by position, so they count just when both lengths
    // agree. With 5 slots and 4 stuffs none is shown and _stuffCreatedArray stays empty.
    const bool built = d.stuffs && d.stuffs->length() == slots.size();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        // The board's cells were given slots[i]. The tab writes role_item_id and item_id into this
        // copy, so placing a stuff leaves the cell's record alone.
        auto r = copyStuff(slots[i]);
        r->index = static_cast<std::uint32_t>(i);
        _stuffArray->push(rt::Value(r));
        if (!built) continue;
        auto s = d.stuffs->get(i).as<ItemStuffVO>();
        if (!s) {
            // The null holds the place of a slot without a built stuff.
            // getCurrentWeightByAllStuffs reads this array by slot number, and skipping the entry
            // would shift the later stuffs by one.
            _stuffCreatedArray->push(rt::null);
            continue;
        }
        s->index = static_cast<std::uint32_t>(i);
        _stuffCreatedArray->push(rt::Value(s));
        setStuffDesitionItemForCreated(s, static_cast<std::int32_t>(i));
        weight += s->weight;
        attack += s->attack;
        defence += s->defence;
        speed += s->speed;
        space += s->space;
        sailors += s->sailors;
        supplies += s->supplies;
    }
    if (auto ship = shipOf(d.ship_id)) {
        if (const auto& base = ship->shipBase) showAttributes(*base, sailors, supplies, speed, attack, defence);
        if (ship->spaces) {
            const rt::String cabins = digits(double(countCabins(*ship)));
            html(sailorText, space < 1 ? cabins : cabins + GREEN + digits(space) + FONT_END);
        }
    }
    if (weight > 0) {
        html(stuffWeightText, digits(weight));
        html(weightText, digits(weight) + u" / " + digits(d.current_weight));
        // A limit of 0 has no percentage: the bar keeps its frame.
        if (d.current_weight > 0)
            setWeightFrame(rt::toInt32(std::floor(double(weight) * 100 / d.current_weight)));
    }
    showPart(createBtn, d.available);
    // Read before the write to available below. d refers to the selection itself, so from that
    // write on d.available is true as well.
    _createAvailable = !d.available;
    if (!d.available) {
        // dropOnSlot and mouseUpHandler refuse stuffs while available is false. Setting it here
        // lets the role place stuffs for a re-construction, while _createAvailable keeps the
        // earlier state.
        _selectDesignVO->available = true;
        showPart(confirmReCreateBtn, true);
        clearTempStuffItem();
        // A design of 1000 coins costs 750 here; the tip carries the amount through digits, next
        // to the field's own number format.
        const double price = d.price_coins * rate;
        html(priceText, utils::GameFormat::getMyriadNumber2(price));
        toolTip(priceText, utils::StringUtil::substitute(lang(u"380084"), rt::Value(digits(price))));
    }
    if (_tempStuffArray && _tempStuffArray->length() > 0) {
        // The units of the saved placement were taken off the list when they were placed, and
        // setTempStuffArray takes them again. Handing them back first keeps them from being
        // counted twice.
        for (const rt::Value& v : _tempStuffArray->items())
            if (auto r = v.as<ItemStuffVO>(); r && !r->role_item_id.isEmpty()) addItemByOne(r->role_item_id);
        setTempStuffArray();
    }
}

// Matches the record's own index and not its position in the array. Null means no record has that
// number, or there is no board yet.
rt::Ref<ItemStuffVO> ShipCreateTab::slot(std::int32_t index) const {
    if (!_stuffArray) return nullptr;
    for (const rt::Value& v : _stuffArray->items())
        if (auto r = v.as<ItemStuffVO>(); r && static_cast<std::int32_t>(r->index) == index) return r;
    return nullptr;
}

// Relies on the board list's children standing in slot order. Slots past the last child give null,
// which callers take as a slot that is kept but has no cell.
rt::Ref<ShipStuffItem> ShipCreateTab::slotCell(std::int32_t index) const {
    if (index < 0 || index >= _imgList->numChildren()) return nullptr;
    return rt::as<ShipStuffItem>(_imgList->getChildAt(index));
}

// Both are weak references, so a cell dropped by its list reads as null afterwards; lock and test
// them before use.
void ShipCreateTab::setCurrent(const rt::Ref<StuffItem>& item, const rt::Ref<ShipStuffItem>& slotItem) {
    _currentStuffItem = item;
    _currentStuffDesition = slotItem;
}

void ShipCreateTab::setStuffArray() {
    auto item = _currentStuffItem.lock();
    auto target = _currentStuffDesition.lock();
    if (!item || !target) return;
    auto s = item->data().as<ItemStuffVO>();
    auto r = slot(target->slotIndex());
    if (!s || !r) return;
    // The old stuff goes back while the record still holds its item_id, because addItemByOne may
    // need that type to rebuild an entry that has left the list. Putting a stack over itself evens
    // out: amount 3 goes to 4 and back to 3.
    if (!r->role_item_id.isEmpty()) addItemByOne(r->role_item_id);
    r->role_item_id = s->role_item_id;
    r->item_id = s->item_id;
    removeItemByOne(r->role_item_id);
}

void ShipCreateTab::placeItem(const rt::Ref<ItemStuffVO>& stuff, std::int32_t index, bool built) {
    const rt::String name = (built ? TEMP_CATEGORY_CREATED : TEMP_CATEGORY) + digits(index);
    // The name is the key by which the other methods find a slot's stuff, so the old child goes
    // before a new one takes the name. If the copy then fails, the slot shows nothing.
    if (auto old = getChildByName(name)) removeChild(old);
    auto copy = copyStuff(stuff);
    if (!copy) return;
    // The copy stands for the single unit in the slot, whatever amount the source stack has left.
    copy->amount = 1;
    copy->index = static_cast<std::uint32_t>(index);
    auto item = rt::make<StuffItem>();
    item->setData(rt::Value(copy));
    item->index = index;
    item->setName(name);
    if (auto cell = slotCell(index)) {
        // The item is a child of the tab and not of the board list, so the list's offset is added:
        // a list at 40 with a cell at 60 puts it at 100.
        item->setX(_imgList->x() + cell->x());
        item->setY(_imgList->y() + cell->y());
    } else {
        // A slot past the board's cells: kept, not shown.
        item->setVisible(false);
    }
    if (built) item->setAlpha(0.5);
    addChild(item);
    // A built stuff gets no press listener: it shows its tip but cannot be dragged.
    if (!built) _placedListeners.on(*item, rt::MouseEvent::MOUSE_DOWN, this, &ShipCreateTab::mouseDownHandler);
    _placedListeners.on(*item, rt::MouseEvent::MOUSE_OVER, this, &ShipCreateTab::placedOverHandler);
    _placedListeners.on(*item, rt::MouseEvent::MOUSE_OUT, this, &ShipCreateTab::placedOutHandler);
}

// Reads the data of the current cell, so it has to run before initStuffListData refills the list
// that cell may belong to.
void ShipCreateTab::setStuffDesitionItem() {
    auto item = _currentStuffItem.lock();
    auto target = _currentStuffDesition.lock();
    if (!item || !target) return;
    if (auto s = item->data().as<ItemStuffVO>()) placeItem(s, target->slotIndex(), false);
}

void ShipCreateTab::setStuffDesitionItemForCreated(const rt::Ref<ItemStuffVO>& stuff, std::int32_t index) {
    if (stuff) placeItem(stuff, index, true);
}

void ShipCreateTab::removeStuffArray() {
    auto target = _currentStuffDesition.lock();
    if (!target) return;
    const std::int32_t i = target->slotIndex();
    auto r = slot(i);
    if (!r) return;
    // The unit is handed back before the record is emptied, since addItemByOne can look up the
    // type in that record.
    if (!r->role_item_id.isEmpty()) addItemByOne(r->role_item_id);
    r->role_item_id = rt::String::empty();
    r->item_id = 0;
    // Has to go before the weight is summed below. With the placed child gone, the sum falls back
    // to the built stuff of this slot, if there is one.
    if (auto d = getChildByName(TEMP_CATEGORY + digits(i))) removeChild(d);
    initStuffListData();
    html(stuffWeightText, getCurrentWeightByAllStuffs());
}

// Raises the stack's entry when it still has units. Otherwise it makes an entry of amount 1 from
// the static stuff, taking the type from item_id, then from the current slot, then from the slot
// that holds the stack.
void ShipCreateTab::addItemByOne(const rt::String& id, const rt::String& item_id) {
    if (!_tempStuffData) _tempStuffData = rt::make<utils::HashMap>();
    for (std::int32_t i = 0; i < _tempStuffData->length(); ++i) {
        auto e = _tempStuffData->getValueByIndex(i).as<ItemStuffVO>();
        if (!e || e->role_item_id != id) continue;
        if (e->amount > 0) {
            ++e->amount;
            return;
        }
        // A used-up entry is handled like an absent one: the search ends and a fresh record with
        // amount 1 is added below.
        break;
    }
    std::uint32_t type = 0;
    if (!item_id.isEmpty()) {
        type = rt::toUint32(rt::Value(item_id));
    } else if (auto target = _currentStuffDesition.lock()) {
        if (auto r = slot(target->slotIndex())) type = r->item_id;
    }
    // The slot being changed may not be the current one (a design change hands every slot
    // back): its own record names the type then.
    if (type == 0 && _stuffArray)
        for (const rt::Value& v : _stuffArray->items())
            if (auto r = v.as<ItemStuffVO>(); r && r->role_item_id == id) {
                type = r->item_id;
                break;
            }
    auto known = staticStuff(type);
    if (!known) {
        utils::Log::print(this, u"no static stuff " + digits(type) + u" for " + id);
        return;
    }
    // A copy, because the stack id and amount written next must not end up in the shared static
    // record.
    auto entry = copyStuff(known);
    entry->role_item_id = id;
    entry->amount = 1;
    _tempStuffData->add(rt::Value(entry));
}

// Takes one unit off the first entry with this id: 3 becomes 2, and 1 takes the entry out of the
// map. An unknown id changes nothing.
void ShipCreateTab::removeItemByOne(const rt::String& id) {
    if (!_tempStuffData) return;
    for (std::int32_t i = 0; i < _tempStuffData->length(); ++i) {
        auto e = _tempStuffData->getValueByIndex(i).as<ItemStuffVO>();
        if (!e || e->role_item_id != id) continue;
        if (e->amount < 2) {
            // Set before the removal, so whoever still holds this record reads 0 and not 1.
            e->amount = 0;
            _tempStuffData->removeByIndex(i);
        } else {
            --e->amount;
        }
        return;
    }
}

void ShipCreateTab::dealWithTempStuffArray(std::int32_t type) {
    if (type == 1) cloneStuffArrayTemp();
    else _tempStuffArray = rt::make<rt::Array>();
}

// The new array shares its records with _stuffArray. It outlives the fresh array that
// initImgListData assigns, but a change to a shared record shows in both.
void ShipCreateTab::cloneStuffArrayTemp() {
    _tempStuffArray = rt::make<rt::Array>();
    if (_stuffArray)
        for (const rt::Value& v : _stuffArray->items()) _tempStuffArray->push(v);
}

// Runs after a new stuff list and after a board rebuild; whichever comes first uses the saved
// placement up. Without one it returns early and leaves the present records alone.
void ShipCreateTab::setTempStuffArray() {
    if (!_tempStuffArray || _tempStuffArray->length() == 0) return;
    _stuffArray = rt::make<rt::Array>();
    for (const rt::Value& v : _tempStuffArray->items()) {
        auto r = v.as<ItemStuffVO>();
        if (!r) continue;
        auto entry = _tempStuffData ? _tempStuffData->getValueByKey(rt::Value(double(r->item_id))).as<ItemStuffVO>()
                                    : nullptr;
        _stuffArray->push(v);
        // Done before the test for an empty slot, so a slot saved as empty also loses a stuff
        // still shown there.
        if (auto d = getChildByName(TEMP_CATEGORY + digits(r->index))) removeChild(d);
        if (r->role_item_id.isEmpty() || r->role_item_id == u"0") continue;
        // An entry already at 0 stays at 0.
        if (entry && entry->amount > 0) --entry->amount;
        if (auto known = staticStuff(r->item_id)) {
            auto placed = copyStuff(known);
            // The static record describes the type alone; the stack id is added so the placed
            // stuff can be told from others of its type.
            placed->role_item_id = r->role_item_id;
            placeItem(placed, static_cast<std::int32_t>(r->index), false);
        }
    }
    // Emptied so that the next rebuild does not take the same units off the list again.
    _tempStuffArray = rt::make<rt::Array>();
    html(stuffWeightText, getCurrentWeightByAllStuffs());
}

// The design's base values, each followed in green by what the stuffs add, with the sums as tips.
void ShipCreateTab::showAttributes(const vo::shipyard::ShipBaseVO& base, double sailors, double supplies, double speed,
                                   double attack, double defence) {
    html(sailorsText, digits(base.sailors) + GREEN + digits(sailors) + FONT_END);
    html(supplyText, digits(base.supplies) + GREEN + digits(supplies) + FONT_END);
    html(speedText, digits(base.speed) + GREEN + digits(speed) + FONT_END);
    html(attackText, digits(base.attack) + GREEN + digits(attack) + FONT_END);
    html(defendText, digits(base.defence) + GREEN + digits(defence) + FONT_END);
    toolTip(sailorsText, lang(u"380009") + digits(base.sailors + sailors));
    toolTip(supplyText, lang(u"380010") + digits(base.supplies + supplies));
    toolTip(attackText, lang(u"390007") + digits(base.attack + attack));
    toolTip(defendText, lang(u"390008") + digits(base.defence + defence));
    toolTip(speedText, lang(u"380011") + digits(base.speed + speed));
}

rt::String ShipCreateTab::getCurrentWeightByAllStuffs() {
    std::uint32_t weight = 0, sailors = 0, supplies = 0, speed = 0, attack = 0, defence = 0, space = 0;
    if (_stuffArray)
        for (std::size_t i = 0; i < _stuffArray->length(); ++i) {
            rt::Ref<ItemStuffVO> s;
            // A placed stuff replaces the built one of its slot in the sums: with 40 built and 25
            // placed, the slot weighs 25. Empty slots add nothing.
            if (auto placed = rt::as<StuffItem>(getChildByName(TEMP_CATEGORY + digits(i))))
                s = placed->data().as<ItemStuffVO>();
            else if (_stuffCreatedArray && i < _stuffCreatedArray->length())
                s = _stuffCreatedArray->get(i).as<ItemStuffVO>();
            if (!s) continue;
            weight += s->weight;
            sailors += s->sailors;
            supplies += s->supplies;
            speed += s->speed;
            attack += s->attack;
            defence += s->defence;
            space += s->space;
        }
    // Without a selection there is no base or limit to show, so the fields and the bar stay as
    // they are.
    if (!_selectDesignVO) return u"";
    if (auto ship = shipOf(_selectDesignVO->ship_id)) {
        if (const auto& base = ship->shipBase) showAttributes(*base, sailors, supplies, speed, attack, defence);
        if (ship->spaces) html(sailorText, digits(double(countCabins(*ship))) + GREEN + digits(space) + FONT_END);
    }
    const std::uint32_t limit = _selectDesignVO->current_weight;
    if (weight > 0) {
        const rt::String text = digits(weight) + u" / " + digits(limit);
        html(weightText, text);
        // A limit of 0 has no percentage: the bar keeps its frame.
        if (limit > 0) setWeightFrame(rt::toInt32(std::floor(double(weight) * 100 / limit)));
        return text;
    }
    // With no weight the bar goes back to its first frame and the field reads 0 against the limit,
    // while the empty result blanks stuffWeightText in the callers.
    setWeightFrame(1);
    html(weightText, u"0 / " + digits(limit));
    return u"";
}

}  // namespace game::module::shipyard::create
