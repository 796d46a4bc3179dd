#pragma once
// One cell of the treasure map window: the map's picture (its name as a goods picture, 50 x 50)
// and its chance of success ("probability" %). A click selects the cell only while the map is
// available; an unavailable map is greyed and reports nothing. A value that is not an ItemMapVO
// leaves the cell empty. Layout: Discover.xml "treasureMapWindow/treasureMapItem" (`config`
// width and height; the text rateText).
#include "game/components/velmarComponents/abstract/ItemRendererBase.h"
#include "rt/Connections.h"

namespace rt {
class MouseEvent;
}
namespace game::components {
class GameLoader;
}
namespace game::display {
class GameTextField;
}
namespace game::vo::item {
class ItemMapVO;
}

namespace game::module::discover {

class TreasureMapItem : public components::velmarComponents::abstract::ItemRendererBase {
    RT_CLASS(TreasureMapItem, components::velmarComponents::abstract::ItemRendererBase)
public:
    TreasureMapItem();
    ~TreasureMapItem() override;

    rt::Ref<display::GameTextField> rateText;
    const rt::Ref<components::GameLoader>& picture() const { return _picture; }
    rt::Ref<vo::item::ItemMapVO> map() const;

protected:
    void dataChanged() override;

private:
    void onClick(rt::MouseEvent& e);

    rt::Ref<components::GameLoader> _picture;
    rt::Connections _listeners;
};

}  // namespace game::module::discover
