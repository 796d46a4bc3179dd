#include "game/module/item/Item.h"

#include "game/module/item/SyntheticTab.h"
#include "rt/Point.h"

namespace game::module::item {

RT_DEFINE_CLASS(Item, "game.module.item.Item") { c.implements<IItem>().staticInstance(); }

Item::Item(Token) : _synthetic(rt::make<SyntheticTab>()) { setName(u"item"); }

Item::~Item() = default;

void Item::initItemId(const rt::String& item_id) {
    _itemId = item_id;
    _synthetic->initItemId(item_id);
}

rt::Ref<rt::Point> Item::getIntegrateBtnPoint() { return _synthetic->getIntegrateBtnPoint(); }

void Item::startup() {
    SingleWindow::startup();
    addChild(_synthetic);
    _synthetic->show();
}

void Item::reset() {
    _synthetic->hide();
    SingleWindow::reset();
}

}  // namespace game::module::item
