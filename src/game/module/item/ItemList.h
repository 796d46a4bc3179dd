#pragma once
// The item cell of every item grid, 52 x 52 (the inventory and synthesis tabs, the fleet's
// enhancement and spirit tabs, the partners' training panels, the golden-boat sale).
// An ItemBasicVO shows its picture (a fragment's in the fragment look; a fragment of a
// blessing shows the blessing's picture over its rarity glow, BlessPicture), its count above 1,
// a fragment's "owned/needed" (green "00fe00" once enough for one synthesis), an equipment's
// "+level" and "710076" while fitted (role_ship_id not "0"; an equipment shows no count).
// No data hides the cell. The pointer over shows the item tip and reports
// ITEMRENDERER_ROLL_OVER, out reports ITEMRENDERER_ROLL_OUT and closes the tip; a click reports
// ITEMRENDER_SELECTED and makes the item the items tab's selected one (cheatItemsList.selectItem),
// whatever grid the cell is in.
// Layout: Item.xml "depot/itemList" (itemIcon: the picture's placement; numText, levelText,
// statusText).
#include "game/Forward.h"
#include "game/components/velmarComponents/abstract/ItemRendererBase.h"
#include "game/module/church/BlessPicture.h"
#include "game/ui/Layout.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::module::item {

class ItemList : public components::velmarComponents::abstract::ItemRendererBase {
    RT_CLASS(ItemList, components::velmarComponents::abstract::ItemRendererBase)
public:
    ItemList();

    void setData(const rt::Value& value) override;

    ui::Layout config;
    rt::Ref<display::GameTextField> numText, levelText, statusText;
    // The holder of the picture and, for a blessing's fragment, its back and glow.
    rt::Ref<rt::Sprite> _itemIcon;
    // The picture shown (null without an item).
    rt::Ref<components::GameLoader> icon;
    const church::BlessPicture& picture() const { return _picture; }

protected:
    virtual void clickHandler(rt::MouseEvent& e);
    virtual void mouseOutHandler(rt::MouseEvent& e);
    virtual void mouseOverHandler(rt::MouseEvent& e);
    virtual void setBgForBless(const rt::Ref<vo::church::BlessBasicVO>& bless);

private:
    church::BlessPicture _picture;
    rt::Connections _listeners;  // the last member: it goes first
};

}  // namespace game::module::item
