#pragma once
// The shipyard's inheritance tab ("shipInheritTab"): the player's ships as a paged list of six
// ShipItem cells (3 rows by 2, under a pager), less the ships in the two slots, and the two slots
// (the parent, who gives its gains away, and the child, who receives them), each with its info
// panel (ShipInheritItem) once it holds a ship. A ship goes into a slot by being dragged there
// (game::utils::CellDrag, the inclusive hit test against the slot areas parentShipItem and
// childShipItem); the pair rules are InheritRules' (the drop tests the level rule first, the
// inherit button the rarity rule first; a ship whose enhancement runs goes into no slot). Both
// slots filled ask for the preview (ShipyardGetInheritPreviewEvent); its options arrive through
// the window's setRadioList as ShipInheritRaido cells, the first chosen, and the panels preview
// the levels. The inherit button asks the price (PayPanel) and sends ShipyardInheritEvent; the
// reply's ships (ShipsVO::shipInheritHashMap) return to the slots with the spark over each.
//
// A press and release at most 250 ms apart on the server clock is a click: it selects the ship
// in the main model; a click on the selected ship opens the ship option menu 50 right of and 40
// below the cell; a press elsewhere or a stage click whose target's parent is no ShipItem closes
// it. While a cell is dragged, the slots it may go to glow.
//
// The ship list comes only through the binding on MainVO::ships (set again by a reply): showing
// the tab takes a copy of the list (tempShipData) and asks for the inheritance information. A
// list of as many ships as the copy hides the slot ships; a list of another count shows them all
// until the next such list. A slot ship the new list lacks leaves its slot.
//
// Lifetime: the bindings are bound from startup to reset and cleared on destruction; the
// listeners of a visit, the cells' listeners, a drag under way and the glides end with reset and
// on destruction; a glide's end after that does nothing. Layout: Shipyard.xml "shipInheritTab".
#include <cstdint>
#include <map>
#include <utility>

#include "game/display/GameSprite.h"
#include "game/utils/CellDrag.h"
#include "game/utils/bind/Bindings.h"
#include "rt/Connections.h"

namespace rt {
class MouseEvent;
class MovieClip;
class Sprite;
}  // namespace rt
namespace game::components {
class Button;
class RadioButtonGroup;
}  // namespace game::components
namespace game::components::velmarComponents {
class List;
}
namespace game::components::velmarComponents::events {
class ListEvent;
}
namespace game::display {
class GameTextField;
}
namespace game::events::core {
class PageEvent;
}
namespace game::ui {
class Page1;
}
namespace game::utils {
class HashMap;
class IHashMap;
}  // namespace game::utils
namespace game::utils::bind {
class BindUtils;
}
namespace game::vo::fleet {
class EnhanceSimpleVO;
}
namespace game::vo::main {
class MainVO;
}
namespace game::vo::shipyard {
class ShipSimpleVO;
class ShipsVO;
}  // namespace game::vo::shipyard

namespace game::module::shipyard {
class ShipItem;
}

namespace game::module::shipyard::inherit {

class ShipInheritItem;

class ShipInheritTab : public game::display::GameSprite {
    RT_CLASS(ShipInheritTab, game::display::GameSprite)
public:
    static constexpr std::int32_t shipEachNum = 6;
    static constexpr const char16_t* PARENT_SHIP = u"parentShip";
    static constexpr const char16_t* CHILD_SHIP = u"childShip";

    ShipInheritTab();
    ~ShipInheritTab() override;

    // The chosen option, the radio group of the shown options (new for each option list) and the
    // options of the last inheritance preview (the preview command's).
    static rt::Ref<vo::fleet::EnhanceSimpleVO>& selectInheritRadio();
    static rt::Ref<components::RadioButtonGroup>& group();
    static rt::Ref<game::utils::HashMap>& previewHashData();

    // Shows the options of an inheritance preview, the first chosen, and previews the slots.
    void setRadioList(const rt::Ref<game::utils::HashMap>& value);
    // The options shown (null while none are).
    rt::Ref<game::utils::IHashMap> radioList() const;
    // The parent slot's ship (the tab's own copy) and its info panel; the ship is null while
    // the slot is empty.
    const rt::Ref<game::vo::shipyard::ShipSimpleVO>& parentShip() const { return _selectParentShip; }
    const rt::Ref<ShipInheritItem>& parentInheritItem() const { return _parentInheritShip; }
    const rt::Ref<game::vo::shipyard::ShipSimpleVO>& childShip() const { return _selectChildShip; }
    const rt::Ref<ShipInheritItem>& childInheritItem() const { return _childInheritShip; }

    const rt::Ref<components::velmarComponents::List>& list() const { return _list; }
    const rt::Ref<components::velmarComponents::List>& inheritRadioList() const { return _inheritRadioList; }
    const rt::Ref<ui::Page1>& page() const { return _page; }
    const rt::Ref<game::utils::HashMap>& tempData() const { return _tempData; }
    // The ship cell of a slot ("parentShip" or "childShip"); null while the slot is empty.
    rt::Ref<ShipItem> slotItem(const rt::String& category) const;
    std::uint32_t childLevel() const { return _childLevel; }

    rt::Ref<rt::DisplayObject> parentShipItem, childShipItem, inheritArrow;
    rt::Ref<rt::MovieClip> sparkBoxParent, sparkBoxChild;
    rt::Ref<display::GameTextField> parentTextField, childTextField, warningParentText, warningChildText;
    rt::Ref<components::Button> inheritBtn, cancelBtn;

protected:
    void startup() override;
    void reset() override;

private:
    // The ship list and the slots.
    void setList(const rt::Ref<game::utils::HashMap>& value);
    void initShipListData();
    void showPage();
    void pageChange(events::core::PageEvent& e);
    void setInheritShip(const rt::Ref<vo::shipyard::ShipSimpleVO>& ship, const rt::String& category);
    void emptySlot(const rt::String& category);
    void clear();
    void setWarningTextByCategory(const rt::String& str, const rt::String& category);
    void cancelHandler(rt::MouseEvent& e);

    // The options, the preview and the confirmation.
    void setInheritShips(const rt::Ref<game::utils::HashMap>& value);
    void setLevelTextByCategory(const rt::String& category);
    void inheritRadioItemClickHandler(components::velmarComponents::events::ListEvent& e);
    void clearInheritRadioList();
    void inhertBtnClickHandler(rt::MouseEvent& e);
    void confirmFunction();

    // Dragging and clicking.
    void initShipEvent();
    void listenToItem(ShipItem& item, bool withClick);
    void unlisten(ShipItem& item);
    void mouseDownHandler(rt::MouseEvent& e);
    void clearMouseEvent(bool flag);
    void mouseReleasedHandler(rt::MouseEvent& e);
    void checkMouseUpHandler(const rt::Ref<ShipItem>& item, const rt::String& category);
    void refuse(const rt::Ref<ShipItem>& item, const rt::String& tip, const rt::String& warning,
                const rt::String& warningCategory);
    void tweenLiteToInitPosition(const rt::Ref<ShipItem>& item);
    void onCompleteFun();
    void placeOptions(const ShipItem& item);
    void mouseClickHandler(rt::MouseEvent& e);
    void stopClick(ShipItem& item);
    void removeChatUserOptionHandler(rt::MouseEvent& e);
    void shipItemMouseOverHandler(rt::MouseEvent& e);
    void shipItemMouseOutHandler(rt::MouseEvent& e);
    void endDrag();
    rt::Ref<vo::shipyard::ShipSimpleVO> getReverseShip(const rt::String& category) const;
    static rt::String getReverseCategory(const rt::String& category);
    bool inList(const rt::DisplayObject& item) const;

    rt::Ref<vo::main::MainVO> _vo;
    rt::Ref<vo::shipyard::ShipsVO> _shipsVO;
    rt::Ref<components::velmarComponents::List> _list, _inheritRadioList;
    rt::Ref<ui::Page1> _page;
    rt::Ref<game::utils::HashMap> _tempData, _tempShipData;
    std::map<rt::String, std::pair<double, double>> _initpositionObj;
    rt::Ref<vo::shipyard::ShipSimpleVO> _selectParentShip, _selectChildShip;
    rt::Ref<ShipInheritItem> _parentInheritShip, _childInheritShip;
    rt::Ref<ShipItem> _currentItem;
    rt::String _tempCategory;
    std::uint32_t _childLevel = 0;
    game::utils::CellDrag _drag;
    rt::Connections _dragListeners;   // the release of the drag under way
    rt::Connections _itemListeners;   // on the shown page's cells
    rt::Connections _slotListeners;   // on the slots' cells
    rt::Connections _listeners;  // of a visit
    game::utils::bind::Bindings _bindings;  // ships, the inherit list and the slots' ships, bound during a visit
};

}  // namespace game::module::shipyard::inherit
