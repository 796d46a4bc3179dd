/*
 * Turns market trend records into a clickable row with a picture, a background and harbour
 * entries. The run-time type of the record, soared goods or slumped category, decides the picture
 * table, the text place and the background. setDate comes first: it stores the record by which
 * MarketTab later recognises the row, and it loads the picture. Further records of the same goods
 * or category go through addChildData, which leaves the stored record and the picture alone. Both
 * build their entry in addHarbor, which leaves the harbour id on it for gotoHarbor to read on a
 * click.
 */
#include "game/module/exchange/MarketItem.h"

#include "game/common/Constants.h"
#include "game/common/StaticData.h"
#include "game/components/GameLoader.h"
#include "game/display/GameTextField.h"
#include "game/module/navigate/NavigateOpener.h"
#include "game/ui/Layout.h"
#include "game/utils/HashMap.h"
#include "game/utils/ImgUrlUtil.h"
#include "game/vo/exchange/CategorySimpleVO.h"
#include "game/vo/exchange/SlumpsItemVO.h"
#include "game/vo/exchange/SoaredsItemVO.h"
#include "game/vo/exchange/SpecialItemVO.h"
#include "game/vo/harbor/HarborSimpleVO.h"
#include "rt/MouseEvent.h"

namespace game::module::exchange {

RT_DEFINE_CLASS(MarketItem, "game.module.exchange.MarketItem") {
    c.var(u"upBg", &MarketItem::upBg).var(u"downBg", &MarketItem::downBg).constructible();
}

using vo::exchange::SlumpsItemVO;
using vo::exchange::SoaredsItemVO;

MarketItem::MarketItem() {
    ui::Layout::of(common::Constants::UIC_EXCHANGE(), u"exchangeMarteItem")
        .build(*this, *this, {ui::Layout::Kind::DisplayObject});
    _imgLoader = rt::make<components::GameLoader>(u"", 50, 50, true, false);
    _imgLoader->setName(u"imgLoader");
    _imgLoader->setX(1);
    _imgLoader->setY(0.5);
    _imgLoader->setMouseEnabled(false);
    addChild(_imgLoader);
}

// Looks the id up in the static table that belongs to the type and returns the row's name field,
// not its title. A table not loaded or an id it does not hold gives an empty name instead of
// failing.
rt::String MarketItem::getImg(std::uint32_t id, std::int32_t type) {
    const auto& data = common::StaticData::getInstance();
    if (type == 0) {
        const auto table = data->categoryStaticData();
        const auto row = table ? table->getValueByKey(rt::Value(id)).as<vo::exchange::CategorySimpleVO>() : nullptr;
        return row ? row->name : rt::String(u"");
    }
    if (type == 1) {
        const auto table = data->commoditiesStaticData();
        const auto row = table ? table->getValueByKey(rt::Value(id)).as<vo::exchange::SpecialItemVO>() : nullptr;
        return row ? row->name : rt::String(u"");
    }
    return u"";
}

// Builds one harbour entry and adds it to this row at once; the caller sets only its position. A
// record that is neither of the two types gives null and leaves the row unchanged, so callers test
// the result.
rt::Ref<rt::MovieClip> MarketItem::addHarbor(const rt::Value& value) {
    const auto soared = value.as<SoaredsItemVO>();
    const auto slumped = value.as<SlumpsItemVO>();
    if (!soared && !slumped) return nullptr;
    const std::uint32_t harborId = soared ? soared->harbor_id : slumped->harbor_id;
    const std::uint32_t demands = soared ? soared->demands : slumped->demands;
    const auto layout = ui::Layout::of(common::Constants::UIC_EXCHANGE(), u"exchangeMarteItem");
    auto entry = rt::make<rt::MovieClip>();
    auto name = layout.place(rt::make<display::GameTextField>(0, false, false, u"left"), u"nameTxt", *entry, u"nameTxt");
    auto demand = layout.place(rt::make<display::GameTextField>(0, false, false, u"left"),
                               soared ? u"demandsTxt1" : u"demandsTxt2", *entry, u"demandsTxt");
    addChild(entry);
    entry->setMouseChildren(false);
    entry->setButtonMode(true);
    _listeners.on(*entry, rt::MouseEvent::CLICK, this, &MarketItem::gotoHarbor);
    // addChildData counts the children with this name to find the next free place, so both spots
    // must use the same text.
    entry->setName(u"harborMc");
    // The id travels on the entry itself, so one handler serves every harbour of the row.
    rt::setProperty(*entry, u"harborID", rt::Value(harborId));
    const auto harbors = common::StaticData::getInstance()->harborsStaticData();
    const auto harbor = harbors ? harbors->getValueByKey(rt::Value(harborId)).as<vo::harbor::HarborSimpleVO>() : nullptr;
    name->setText(harbor ? harbor->title : rt::String(u""));
    // The number is taken as a percentage already: demands 85 shows as "85%".
    demand->setText(rt::numberToString(demands) + u"%");
    return entry;
}

void MarketItem::setDate(const rt::Value& value) {
    _data = value;
    if (const auto soared = value.as<SoaredsItemVO>()) {
        downBg->setVisible(true);
        upBg->setVisible(false);
        _imgLoader->loadElement(utils::ImgUrlUtil::getGoodPic(getImg(soared->id, 1)));
    } else if (const auto slumped = value.as<SlumpsItemVO>()) {
        upBg->setVisible(true);
        downBg->setVisible(false);
        _imgLoader->loadElement(utils::ImgUrlUtil::getSkillPic(getImg(slumped->category_id, 0)));
    }
    if (auto entry = addHarbor(value)) {
        entry->setX(52);
        entry->setY(0);
    }
}

// Does not touch _data, so getData still returns the record given to setDate.
void MarketItem::addChildData(const rt::Value& value) {
    if (value.as<SlumpsItemVO>()) {
        downBg->setVisible(true);
        upBg->setVisible(false);
    } else if (value.as<SoaredsItemVO>()) {
        upBg->setVisible(true);
        downBg->setVisible(false);
    }
    // Counted before addHarbor, so the new entry is not included. After setDate n is 1 and the
    // second harbour goes to x 57 + 60 = 117; the third finds n = 2 and goes to 177.
    std::int32_t n = 0;
    for (std::int32_t i = 0; i < numChildren(); ++i)
        if (getChildAt(i)->name() == u"harborMc") ++n;
    if (auto entry = addHarbor(value)) {
        entry->setX(57 + 60 * static_cast<double>(n));
        entry->setY(0);
    }
}

void MarketItem::gotoHarbor(rt::MouseEvent& e) {
    // The entry is the object the listener was put on, hence currentTarget. One without a usable
    // harbour id is ignored, so no chart opens for it.
    rt::Object* entry = e.currentTarget();
    if (!entry || !rt::hasProperty(*entry, u"harborID")) return;
    const rt::Value id = rt::getProperty(*entry, u"harborID");
    if (id.isNullish()) return;
    navigate::showNavigate(rt::toInt32(id));
}

}  // namespace game::module::exchange
