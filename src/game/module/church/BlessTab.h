#pragma once
// The church window's blessing tab: up to five priests (PriestListItem, sorted by id) and the
// blessings drawn from them and waiting (BlessListItem, 2 rows of 10), the one-key donation,
// pick-up-all and sell-all buttons, the back button and the skip box.
//
// The skip box ("200340") is kept in the local store (module "church", key "skip"); its state is
// isSikpChurchMc: while it is set the reward feedback leaves out the changes of "church/pickup_all"
// replies, the one-key rounds apply at once and a pick-up redraws without flying rows (false at
// start and after every registry reset).
//
// Each showing binds blessesFlag (the list and the priests redraw on it), asks for the church
// state (GetBlessUiEvent), listens for the rows' roll-over and the back button and restores the
// box; each hiding unbinds it, tells the one-key rounds to stop and closes the item tip. The
// bindings of blessesPickFlag (a pick-up: the rows missing from blessesPick fly to (180, 0),
// shrinking and fading, for distance / 200 s within 0.5..2 s; the copies come from the object
// pool and go back at the next pick-up or with the tab), deletFlag (one type-0 blessing removed
// while the rounds sell) and isShowOneKeyBlessBtn stay for the tab's life.
//
// Layout: Church.xml "blessTab" (allBlessBtn, goldBlessBtn, oneBlessBtn, onePickBtn, oneSellBtn,
// backBtn; blessList, priestList and checkBox1 place the lists and the box).
#include <vector>

#include "game/Forward.h"
#include "game/display/GameSprite.h"
#include "game/utils/bind/Bindings.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::module::church {

class BlessListItem;

class BlessTab : public display::GameSprite {
    RT_CLASS(BlessTab, display::GameSprite)
public:
    BlessTab();
    ~BlessTab() override;

    static bool& isSikpChurchMc();

    // The one-key rounds started (the tab takes no clicks) and ended.
    virtual void lockView();
    virtual void unlockView();
    // The pick-up reaction (the bound blessesPickFlag; value ignored).
    void PickUpMoveClip(std::uint32_t value = 0);
    // The stage point of the first priest (25 right of its row's corner), null while none shows.
    rt::Ref<rt::Point> getBlessPoint();

    rt::Ref<components::Button> allBlessBtn, goldBlessBtn, oneBlessBtn, onePickBtn, oneSellBtn, backBtn;
    const rt::Ref<components::velmarComponents::List>& blessList() const { return _blessList; }
    const rt::Ref<components::velmarComponents::List>& priestList() const { return _priestList; }
    const rt::Ref<components::CheckBox>& checkBox() const { return _checkBox; }
    // The flying copies of the last pick-up.
    const std::vector<rt::Ref<BlessListItem>>& pickUpArray() const { return _pickUpArray; }
    // The flight time in seconds of a row at (x, y) in the tab.
    static double flightSeconds(double x, double y);

protected:
    void startup() override;
    void reset() override;

private:
    void onClickCheckBox(rt::MouseEvent& e);
    void ShowOneKeyBlessBtnChange(bool bol);
    void allBlessHandle(rt::MouseEvent& e);
    void OneKeyBlessHandle(rt::MouseEvent& e);
    void PickUpBlessHandle(rt::MouseEvent& e);
    void SellBlessHandle(rt::MouseEvent& e);
    void PriestOutHandle(components::velmarComponents::events::ListEvent& e);
    void PriestOverHandle(components::velmarComponents::events::ListEvent& e);
    void BlessOutHandle(components::velmarComponents::events::ListEvent& e);
    void BlessOverHandle(components::velmarComponents::events::ListEvent& e);
    void deleteBless();
    void TweenMaxFromTo(const rt::Ref<BlessListItem>& row);
    void ClearPickUpArray();
    void setPriests();
    void setBlesses();
    void onBackBtn(rt::MouseEvent& e);

    rt::Ref<components::velmarComponents::List> _blessList, _priestList;
    rt::Ref<components::CheckBox> _checkBox;
    std::vector<rt::Ref<BlessListItem>> _pickUpArray;
    rt::Ref<utils::bind::BindUtils> _setBlessesBind;  // a handle: bound while shown
    utils::bind::Bindings _bindings;
    rt::Connections _listeners;       // for the tab's life
    rt::Connections _shownListeners;  // from startup to reset
};

}  // namespace game::module::church
