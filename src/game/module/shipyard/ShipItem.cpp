#include "game/module/shipyard/ShipItem.h"

#include "game/display/GameTextField.h"
#include "game/vo/shipyard/ShipSimpleVO.h"
#include "rt/Graphics.h"
#include "rt/MovieClip.h"
#include "rt/Shape.h"

namespace game::module::shipyard {

RT_DEFINE_CLASS(ShipItem, "game.module.shipyard.ShipItem") {
    c.var(u"nameText", &ShipItem::nameText)
        .var(u"statusText", &ShipItem::statusText)
        .var(u"levelText", &ShipItem::levelText)
        .var(u"sortText", &ShipItem::sortText)
        .var(u"bg1", &ShipItem::bg1)
        .var(u"bg2", &ShipItem::bg2)
        .var(u"enhanceMovie", &ShipItem::enhanceMovie)
        .constructible();
}

namespace {

template <class T>
rt::Ref<T> part(ShipItem& item, const char16_t* name) {
    auto p = rt::make<T>();
    p->setName(name);
    item.addChild(p);
    return p;
}

rt::Ref<display::GameTextField> text(ShipItem& item, const char16_t* name, double y) {
    auto t = part<display::GameTextField>(item, name);
    t->setY(y);
    t->setWidth(ShipItem::SIZE);
    t->setHeight(18);
    return t;
}

}  // namespace

ShipItem::ShipItem() {
    setItemWidth(static_cast<std::int32_t>(SIZE));
    setItemHeight(static_cast<std::int32_t>(SIZE));
    // The whole cell takes the pointer.
    graphics()->beginFill(0, 0);
    graphics()->drawRect(0, 0, SIZE, SIZE);
    graphics()->endFill();
    setMouseChildren(false);
    bg1 = part<rt::Shape>(*this, u"bg1");
    bg2 = part<rt::Shape>(*this, u"bg2");
    enhanceMovie = part<rt::MovieClip>(*this, u"enhanceMovie");
    nameText = text(*this, u"nameText", 0);
    levelText = text(*this, u"levelText", 16);
    statusText = text(*this, u"statusText", 32);
    sortText = text(*this, u"sortText", 46);
    sortText->setVisible(false);
}

void ShipItem::dataChanged() {
    auto ship = data().as<vo::shipyard::ShipSimpleVO>();
    nameText->setText(ship ? ship->title : rt::String::empty());
    levelText->setText(ship ? u"Lv." + rt::numberToString(ship->level) : rt::String::empty());
}

void ShipItem::clear() {}

}  // namespace game::module::shipyard
