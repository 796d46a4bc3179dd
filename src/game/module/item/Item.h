#pragma once
// The item window: so far the module its opener loads and shows on a tab, keeping what it is
// handed; its tabs and views come with its feature.
//
//   auto m = Item::instance();   // made on first access, kept for the run

#include "game/module/SingleWindow.h"
#include "game/module/item/IItem.h"
#include "rt/Singleton.h"

namespace game::module::item {

class Item : public SingleWindow, public IItem, public rt::Singleton<Item> {
    RT_CLASS(Item, SingleWindow)
public:
    explicit Item(Token);
    ~Item() override;
    static rt::Ref<Item> instance() { return getInstance(); }

    void initItemId(const rt::String& item_id) override { _itemId = item_id; }
    const rt::String& itemId() const { return _itemId; }

private:
    rt::String _itemId = u"";
};

}  // namespace game::module::item
