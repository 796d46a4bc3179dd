#include "game/module/discover/TreasureMapItem.h"

#include "game/common/Constants.h"
#include "game/components/GameLoader.h"
#include "game/components/velmarComponents/events/ItemRendererEvent.h"
#include "game/display/GameTextField.h"
#include "game/effects/ASStyle.h"
#include "game/ui/Layout.h"
#include "game/utils/ImgUrlUtil.h"
#include "game/vo/item/ItemMapVO.h"
#include "rt/Array.h"
#include "rt/ColorMatrixFilter.h"
#include "rt/MouseEvent.h"

namespace game::module::discover {

RT_DEFINE_CLASS(TreasureMapItem, "game.module.discover.TreasureMapItem") {
    c.var(u"rateText", &TreasureMapItem::rateText).constructible();
}

TreasureMapItem::TreasureMapItem() {
    const auto layout = ui::Layout::of(common::Constants::UIC_DISCOVER(), u"treasureMapWindow/treasureMapItem");
    const auto config = layout.entry(u"config");
    setItemWidth(config.integer(u"width", 70));
    setItemHeight(config.integer(u"height", 76));
    _picture = rt::make<components::GameLoader>(u"", 50, 50, true, false);
    _picture->setName(u"picture");
    addChild(_picture);
    layout.build(*this, *this, {ui::Layout::Kind::Text});
    if (!rateText) {
        rateText = rt::make<display::GameTextField>();
        rateText->setName(u"rateText");
        rateText->setY(54);
        addChild(rateText);
    }
    setButtonMode(true);
    _listeners.on(*this, rt::MouseEvent::CLICK, this, &TreasureMapItem::onClick);
}

TreasureMapItem::~TreasureMapItem() { _listeners.clear(); }

rt::Ref<vo::item::ItemMapVO> TreasureMapItem::map() const { return data().as<vo::item::ItemMapVO>(); }

void TreasureMapItem::dataChanged() {
    const auto m = map();
    if (!m) {
        _picture->unload();
        rateText->setText(u"");
        setFilters(nullptr);
        return;
    }
    _picture->loadElement(utils::ImgUrlUtil::getGoodPic(m->name));
    rateText->setText(rt::numberToString(m->probability) + u"%");
    if (m->available) {
        setFilters(nullptr);
    } else {
        auto grey = rt::make<rt::Array>();
        grey->push(rt::Value(effects::ASStyle::GRAY_FILTER()));
        setFilters(grey);
    }
}

void TreasureMapItem::onClick(rt::MouseEvent&) {
    const auto m = map();
    if (!m || !m->available) return;
    using components::velmarComponents::events::ItemRendererEvent;
    dispatchEvent(rt::make<ItemRendererEvent>(ItemRendererEvent::ITEMRENDER_SELECTED, rt::Value(self<TreasureMapItem>())));
}

}  // namespace game::module::discover
