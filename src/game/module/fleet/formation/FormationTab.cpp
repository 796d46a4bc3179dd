#include "game/module/fleet/formation/FormationTab.h"

#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/effects/ASStyle.h"
#include "game/events/fleet/SetFormationEvent.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/net/ResultManager.h"
#include "game/ui/Layout.h"
#include "game/utils/HashMap.h"
#include "game/utils/StringUtil.h"
#include "game/utils/ToolTipUtil.h"
#include "game/vo/fleet/FormationSimpleVO.h"
#include "game/vo/fleet/SlotConfigVO.h"
#include "game/vo/fleet/SlotSetVO.h"
#include "game/vo/shipyard/ShipSimpleVO.h"
#include "rt/Array.h"
#include "rt/ColorMatrixFilter.h"
#include "rt/MovieClip.h"
#include "rt/Point.h"
#include "rt/Singletons.h"

namespace game::module::fleet::formation {

using vo::fleet::FormationSimpleVO;
using vo::fleet::SlotConfigVO;
using vo::fleet::SlotSetVO;
using vo::shipyard::ShipSimpleVO;

namespace {

struct Shared : rt::Object {
    RT_CLASS(Shared, rt::Object)
    rt::Ref<utils::HashMap> tempData;
    rt::Ref<utils::HashMap> startData = rt::make<utils::HashMap>();
};
RT_DEFINE_CLASS(Shared, "game.module.fleet.formation.FormationTabShared") {}

Shared& shared() {
    return *rt::Singletons::instance<Shared>([] { return rt::make<Shared>(); });
}

rt::Value list(std::initializer_list<rt::Value> values) {
    auto a = rt::make<rt::Array>();
    for (const rt::Value& v : values) a->push(v);
    return rt::Value(a);
}

}  // namespace

RT_DEFINE_CLASS(FormationTab, "game.module.fleet.formation.FormationTab") {}

rt::Ref<utils::HashMap>& FormationTab::tempData() { return shared().tempData; }
rt::Ref<utils::HashMap>& FormationTab::startData() { return shared().startData; }

rt::Ref<utils::HashMap> FormationTab::placeable(const rt::Ref<utils::HashMap>& ships) {
    auto out = rt::make<utils::HashMap>();
    if (!ships) return out;
    for (int i = 0; i < ships->length(); ++i) {
        const rt::Value v = ships->getValueByIndex(i);
        auto ship = v.as<ShipSimpleVO>();
        if (ship && !ship->role_ship_id.isEmpty()) out->add(v);
    }
    return out;
}

std::int32_t FormationTab::pageCount(std::int32_t n) {
    const std::int32_t pages = n / eachNum + (n % eachNum ? 1 : 0);
    return pages > 0 ? pages : 1;
}

FormationTab::FormationTab() : _slotsArr(rt::make<rt::Array>()), _hashData(rt::make<utils::HashMap>()) {
    setName(u"formationTab");
    const auto layout = ui::Layout::of(common::Constants::UIC_FLEET(), u"formation");
    for (std::size_t i = 0; i < _slots.size(); ++i) {
        const rt::String name = u"slots" + rt::numberToString(static_cast<double>(i + 1));
        auto clip = layout.entry(name).empty() ? nullptr : rt::as<rt::MovieClip>(layout.view(name, *this, name));
        if (!clip) {
            clip = rt::make<rt::MovieClip>();
            clip->setName(name);
            addChild(clip);
        }
        clip->setVisible(false);
        _slots[i] = clip;
    }
}

FormationTab::~FormationTab() = default;

std::vector<std::uint32_t> FormationTab::openSlots() const { return _destionArry; }

void FormationTab::initSlots(const rt::Ref<FormationSimpleVO>& formation) {
    _destionArry.clear();
    for (const auto& clip : _slots) clip->setVisible(false);
    if (!formation || !formation->slots) return;
    for (const rt::Value& v : formation->slots->items()) {
        auto slot = v.as<SlotConfigVO>();
        if (!slot || slot->slot < 1 || slot->slot > 9) continue;
        const auto& clip = _slots[slot->slot - 1];
        clip->setVisible(true);
        clip->setAlpha(1);
        if (slot->isOpen()) {
            clip->setFilters(nullptr);
            utils::ToolTipUtil::clear(clip);
            _destionArry.push_back(slot->slot);
        } else {
            auto gray = rt::make<rt::Array>();
            gray->push(rt::Value(effects::ASStyle::GRAY_FILTER()));
            clip->setFilters(gray);
            utils::ToolTipUtil::getInstance(clip)->setToolTip(utils::StringUtil::substitute(
                common::lang(u"1400340"), rt::Value(formation->getSkill_require_value(static_cast<std::int32_t>(slot->slot)))));
        }
    }
}

void FormationTab::changeSlot(const rt::Ref<FormationSimpleVO>& formation) {
    _shown = formation;
    _slotsArr = rt::make<rt::Array>();
    initSlots(formation);
    _hashData = rt::make<utils::HashMap>();
    const auto& temp = tempData();
    if (!temp) return;
    temp->sortOn(rt::Value(u"slot"), rt::Value(double(rt::Array::NUMERIC)));
    for (int i = 0; i < temp->length(); ++i) {
        const rt::Value v = temp->getValueByIndex(i);
        auto ship = v.as<ShipSimpleVO>();
        if (!ship) continue;
        bool placed = false;
        if (ship->slot != 0) {
            for (std::uint32_t n : _destionArry) {
                if (!_slots[n - 1]->visible()) break;
                if (getSlotsIndexBySlot(n) != -1) continue;
                _slotsArr->push(rt::Value(rt::make<SlotSetVO>(n, ship->role_ship_id)));
                ship->slot = n;
                placed = true;
                break;
            }
        }
        if (!placed) _hashData->add(v);
    }
    const double descNumeric = rt::Array::DESCENDING | rt::Array::NUMERIC;
    _hashData->sortOn(list({rt::Value(u"sort_slot"), rt::Value(u"sort_route"), rt::Value(u"rare"), rt::Value(u"level")}),
                      list({rt::Value(double(rt::Array::DESCENDING)), rt::Value(double(rt::Array::NUMERIC)),
                            rt::Value(descNumeric), rt::Value(descNumeric)}));
    for (const rt::Value& v : _slotsArr->items()) {
        auto s = v.as<SlotSetVO>();
        if (s) _slots[s->slot - 1]->setAlpha(0);
    }
}

std::int32_t FormationTab::getSlotsIndexBySlot(std::uint32_t slot) const {
    for (std::size_t i = 0; i < _slotsArr->length(); ++i)
        if (auto s = _slotsArr->get(i).as<SlotSetVO>(); s && s->slot == slot) return static_cast<std::int32_t>(i);
    return -1;
}

std::int32_t FormationTab::getSlotsIndexById(const rt::String& id) const {
    for (std::size_t i = 0; i < _slotsArr->length(); ++i)
        if (auto s = _slotsArr->get(i).as<SlotSetVO>(); s && s->role_ship_id == id) return static_cast<std::int32_t>(i);
    return -1;
}

void FormationTab::shipDrag(const rt::String& shipId, std::uint32_t d) {
    const std::int32_t own = getSlotsIndexById(shipId);
    const std::int32_t occupant = getSlotsIndexBySlot(d);
    auto& items = _slotsArr->items();
    if (own == -1) {
        if (occupant != -1) items.erase(items.begin() + occupant);
        _slotsArr->push(rt::Value(rt::make<SlotSetVO>(d, shipId)));
        return;
    }
    auto mine = items[static_cast<std::size_t>(own)].as<SlotSetVO>();
    const std::uint32_t old = mine->slot;
    if (old == d) return;
    if (occupant != -1) {
        mine->slot = d;
        items[static_cast<std::size_t>(occupant)].as<SlotSetVO>()->slot = old;
        return;
    }
    items.erase(items.begin() + own);
    _slotsArr->push(rt::Value(rt::make<SlotSetVO>(d, shipId)));
}

std::int32_t FormationTab::attackOrder(std::uint32_t slot) const {
    if (getSlotsIndexBySlot(slot) == -1) return 0;
    std::int32_t order = 1;
    for (const rt::Value& v : _slotsArr->items())
        if (auto s = v.as<SlotSetVO>(); s && s->slot < slot) ++order;
    return order;
}

void FormationTab::acceptHandler() {
    if (_slotsArr->length() == 0) {
        net::ResultManager::getInstance()->addSingleData(rt::Value(common::lang(u"390011")), u"");
        return;
    }
    mvc::control::MvcEventDispatcher::dispatchEvent(
        common::Constants::MN_FLEET,
        rt::make<events::fleet::SetFormationEvent>(_shown ? _shown->formation_id : 0, _slotsArr));
}

rt::Ref<rt::Point> FormationTab::getFirstShipPoint() { return nullptr; }
rt::Ref<rt::Point> FormationTab::getFormationAcceptBtnPoint() { return nullptr; }

}  // namespace game::module::fleet::formation
