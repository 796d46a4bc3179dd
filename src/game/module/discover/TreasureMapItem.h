#pragma once
// One cell of the treasure map window: an owned map's picture (its name as a goods picture,
// 50 x 50 at 1, 0.5), its count (numbTxt) and the name line of the layout (nameText, made anew on
// each data change in place of the old one). The tip names the map ("110502" and its title), its
// description when it can be used now ("110504" and its introduction), the harbours it may lead
// to ("110503" and their static titles, each followed by a blank; "110501" without harbours) and,
// for a map used up by its voyage, "110515" on a line of its own.
//
// A map that cannot be used now (available false) is greyed (ASStyle::GRAY_FILTER) and loses its
// button mode: a click then selects nothing. A usable map's click dispatches ITEMRENDER_SELECTED;
// every mouse move over the cell dispatches ITEMRENDERER_ROLL_OVER and leaving it
// ITEMRENDERER_ROLL_OUT (the cell as the data). A value that is not an ItemMapVO leaves the cell
// empty.
//
// Layout: Discover.xml "treasureMapTetm" (its display objects and texts, numbTxt among them;
// nameText property; config width and height, the cell's size in the list).
#include "game/Forward.h"
#include "game/components/velmarComponents/abstract/ItemRendererBase.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::module::discover {

class TreasureMapItem : public components::velmarComponents::abstract::ItemRendererBase {
    RT_CLASS(TreasureMapItem, components::velmarComponents::abstract::ItemRendererBase)
public:
    TreasureMapItem();

    rt::Ref<display::GameTextField> numbTxt;
    rt::Ref<display::GameTextField> nameText;
    const rt::Ref<components::GameLoader>& imgIcon() const { return _imgIcon; }
    rt::Ref<vo::item::ItemMapVO> map() const;
    // The tip text of a map (see above).
    static rt::String tipText(const vo::item::ItemMapVO& map);

protected:
    void dataChanged() override;

private:
    void onClick(rt::MouseEvent& e);
    void onMove(rt::MouseEvent& e);
    void onOut(rt::MouseEvent& e);

    rt::Ref<components::GameLoader> _imgIcon;
    rt::Connections _listeners;
};

}  // namespace game::module::discover
