#pragma once
// The fleet window's captain tab: a page of the fleet's ships (six, under a pager), the selected
// ship (name in its rarity colour, stars, picture, ability, the captain's effects and the captain
// place with the captain's cell) and a page of the partners that captain no ship (role_ship_id
// exactly "0"; twelve, under a pager).
//
// The tab holds no game state: it draws MainVO's ships and selectShip and PartnersVO's
// partnersHashMap through its three bindings (bound between startup and reset; the ship detail
// may take them over while it is open) and changes them only by requests on the fleet channel
// and by choosing the selected ship and the selected partner. The cells of both lists are named
// by their index on the page ("captainTab.equipmentList.0").
//
// Placing captains: a partner cell dragged onto the captain place (or double-clicked) is put on
// the selected ship; the captain's cell dragged off its place, double-clicked, or the take-off
// button takes the captain off. A drop on the place is refused with "710061" (no ship; the cell
// stays where it fell), "1400343" (the partner sails a route), "1400344" (it holds a post) or
// "1400342" (the ship sails a route); a refused or missed partner cell glides back in 0.5 s
// (game::utils::CellDrag), the captain's cell goes back onto its place. A double-click sends
// without these checks (the server decides) and turns the page's double-clicks off until the
// list is next built. A press and release at most 250 ms apart is a click: it selects the
// partner, and a click on the selected partner opens its options beside the cell. While a cell
// is dragged no tip opens and the captain place glows.
//
// Lifetime: the listeners of a visit (lists, pagers, buttons, the stage's clicks), the cells'
// listeners and a drag under way (its stage listener) end with reset and on leaving the stage;
// the destructor clears the bindings.
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "game/Forward.h"
#include "game/module/Forward.h"
#include "game/module/fleet/FleetShipTab.h"
#include "game/ui/Layout.h"
#include "game/utils/CellDrag.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::module::fleet::captain {

class CaptainItem;

class CaptainTab : public FleetShipTab {
    RT_CLASS(CaptainTab, FleetShipTab)
public:
    static constexpr std::int32_t equipEachNum = 12;
    // The glide of a refused or missed partner cell back to its place in the list, in seconds.
    static constexpr double RETURN_SECONDS = 0.5;

    CaptainTab();

    // The guide's point (stage coordinates) 20 below the partner list's top left corner, while
    // the first partner listed is free (no ship, no route, no post); null otherwise.
    rt::Ref<rt::Point> getFirstCaptainPoint();

    const rt::Ref<components::velmarComponents::List>& captainList() const { return _captainList; }
    const rt::Ref<ui::Page1>& equipmentPage() const { return _equipmentPage; }
    // The partners listed (all pages), null when none.
    const rt::Ref<utils::HashMap>& captainsData() const { return _captainsData; }
    // The cells of the partner page on show.
    const std::vector<rt::Ref<CaptainItem>>& dragArry() const { return _dragArry; }

    rt::Ref<rt::InteractiveObject> takeOffBtn;
    rt::Ref<rt::DisplayObject> selectCaptainIcon;
    rt::Ref<display::GameTextField> captainEffectText, captainWarningText;
    rt::Ref<gameUI::MagicTipPanel> magicTipPanel;
    // The captain's cell on the captain place (null while the selected ship has no captain).
    rt::Ref<CaptainItem> selectCaptain;

protected:
    void startup() override;
    void reset() override;

private:
    void clear();
    void selectChange(const rt::Ref<vo::shipyard::ShipSimpleVO>& value) override;
    void shipPageShown() override;
    void shipItemMouseOutHandler(components::velmarComponents::events::ListEvent& e) override;
    void setCaptainsList(const rt::Ref<utils::HashMap>& value);
    void showCaptainPage();
    void initCaptainEvent();
    void putOn(const rt::Ref<vo::partners::PartnerSimpleVO>& partner);

    void captainPageChange(events::core::PageEvent& e);
    void removeChatUserOptionHandler(rt::MouseEvent& e);
    void onMouseOver(components::velmarComponents::events::ListEvent& e);
    void onMouseOut(components::velmarComponents::events::ListEvent& e);
    void captainMouseOver(rt::MouseEvent& e);
    void captainMouseOut(rt::MouseEvent& e);
    void showPartnerTip(const rt::Ref<vo::partners::PartnerSimpleVO>& partner);
    void mouseDown(rt::MouseEvent& e);
    void mouseReleased(rt::MouseEvent& e);
    void mouseClick(rt::MouseEvent& e);
    void takeOnCaptainHandler(rt::MouseEvent& e);
    void takeOffAllHandler(rt::MouseEvent& e);
    void clearMouseEvent(bool flag);
    void endDrag();

    rt::Ref<vo::partners::PartnersVO> _partnersVO;
    rt::Ref<components::velmarComponents::List> _captainList;
    rt::Ref<ui::Page1> _equipmentPage;
    rt::Ref<utils::HashMap> _captainsData;
    std::vector<rt::Ref<CaptainItem>> _dragArry;
    std::vector<std::pair<double, double>> _homes;  // each partner cell's place when its page was built
    rt::Ref<CaptainItem> _currentItem;               // the cell pressed or dragged
    rt::Connections _dragListeners;  // the release of the drag under way
    rt::Connections _captainListeners;   // on the captain's cell
    rt::Connections _cellListeners;      // on the partner page's cells
    rt::Connections _listeners;          // of a visit; the last member: it goes first
};

}  // namespace game::module::fleet::captain
