#pragma once
// The shipyard's inheritance tab: so far the tab the window shows, holding the options of the last
// inheritance preview; its views and the choice of the source ship come with the inheritance feature.
#include "game/display/GameSprite.h"

namespace game::utils {
class HashMap;
}
namespace game::vo::shipyard {
class ShipSimpleVO;
}

namespace game::module::shipyard::inherit {

class ShipInheritItem;

class ShipInheritTab : public game::display::GameSprite {
    RT_CLASS(ShipInheritTab, game::display::GameSprite)
public:
    ShipInheritTab();
    ~ShipInheritTab() override;

    // The options of the last inheritance preview (the preview command's).
    static rt::Ref<game::utils::HashMap>& previewHashData();
    // The options of an inheritance preview.
    void setRadioList(const rt::Ref<game::utils::HashMap>& value);
    const rt::Ref<game::utils::HashMap>& radioList() const { return _radioList; }
    // The ship chosen as the inheritance source and its list cell; null while none is chosen.
    const rt::Ref<game::vo::shipyard::ShipSimpleVO>& parentShip() const { return _parentShip; }
    const rt::Ref<ShipInheritItem>& parentInheritItem() const { return _parentInheritItem; }

private:
    rt::Ref<game::utils::HashMap> _radioList;
    rt::Ref<game::vo::shipyard::ShipSimpleVO> _parentShip;
    rt::Ref<ShipInheritItem> _parentInheritItem;
};

}  // namespace game::module::shipyard::inherit
