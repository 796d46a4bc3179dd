#pragma once
// The item window's equipment strengthening tab. So far the members its neighbours call: the
// preselected item (initItemId), the guide's point at its strengthen button, and the hooks of
// the strengthening reply (the level refresh and the effects, which show nothing yet); the tab
// comes with the forge.
#include <cstdint>

#include "game/display/GameSprite.h"

namespace rt {
class Point;
}

namespace game::module::item {

class StrengthenTab : public display::GameSprite {
    RT_CLASS(StrengthenTab, display::GameSprite)
public:
    StrengthenTab();
    ~StrengthenTab() override;
    // The tab the item window made, or null before it.
    static StrengthenTab* instance();

    // The item preselected when the list is next filled ("" for none).
    void initItemId(const rt::String& item_id) { _itemId = item_id; }
    const rt::String& itemId() const { return _itemId; }
    // The guide's stage point at the strengthen button.
    rt::Ref<rt::Point> getStrengthenBtnPoint() const;
    // A strengthening that gained more than one level: the level list is read again.
    void initLevelHandler() {}
    static void getEffectByStrengthen() {}
    static void getEffectByStrengthen2(std::uint32_t) {}
    static void getFailEffectByStrengthen() {}

private:
    rt::String _itemId = u"";
};

}  // namespace game::module::item
