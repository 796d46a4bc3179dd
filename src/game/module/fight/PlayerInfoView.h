#pragma once
// The battle header: for each side of a report the player's head picture, name, peerage and
// title, the row of partner icons and the link that opens the side's ships, with the VS emblem
// between the sides. It only shows data:
//
//   header->setData(report->original());   // both sides of the report's start data
//
// Pointing at a partner icon (taps in the app build) fills the partner tip for the battle; a ship
// link opens the ship detail panel's battle variant with the side's formation. A head picture
// of a ship ("ships" in its URL) shows 270 x 270 at (-100, -90) unmirrored; other heads 55 x 55,
// the left one mirrored to face the middle. A missing peerage shows "201329". A missing side
// shows an empty half; a null partner entry has no icon (the others keep their places, 25 px
// apart); a link before the first setData, or of a side without formation, does nothing. A
// picture key that is not a plain key loads nothing. Laid out by the fight layout's
// `playerInfoView`.
#include <unordered_map>

#include "game/Forward.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"
#include "rt/Sprite.h"

namespace game::module::fight {

class PlayerInfoView : public rt::Sprite {
    RT_CLASS(PlayerInfoView, rt::Sprite)
public:
    static constexpr double PARTNER_STEP = 25;
    static constexpr double PARTNER_HEAD = 20;  // a partner head's side

    PlayerInfoView();

    virtual void setData(const rt::Ref<vo::battle::BattleOriginalVO>& value);

    rt::Ref<display::GameTextField> _lftdefText, _lftattText, _lftinfText, _ritdefText, _ritattText, _ritinfText;
    rt::Ref<rt::MovieClip> _vsImg;
    rt::Ref<rt::Sprite> _lfthead, _rithead;
    rt::Ref<components::GameLoader> leftHeadLoader, rightHeadLoader;
    rt::Ref<display::GameTextField> rightInfoTxt, leftInfoTxt;
    rt::Ref<rt::Sprite> leftPartnerSp, rightPartnerSp;
    rt::Ref<vo::battle::BattleOriginalVO> _BattleOriginalVO;

    // The partner entry an icon keeps (null for an icon of this view it does not know).
    rt::Value partnerOf(const rt::DisplayObject& icon) const;

private:
    virtual void onImageComplete(rt::Event& e);
    virtual void showLeftSleepInfo(rt::MouseEvent& e);
    virtual void showRightSleepInfo(rt::MouseEvent& e);
    virtual void originalChanged(const rt::Ref<vo::battle::BattleOriginalVO>& _arg);
    virtual void partnerClickHandler(rt::MouseEvent& e);
    virtual void partnerOverHandler(rt::MouseEvent& e);
    virtual void partnerOutHandler(rt::MouseEvent& e);

    void showSide(const rt::Ref<vo::battle::BattlePlayerVO>& player, bool left);
    void showShips(const rt::Ref<vo::battle::BattlePlayerVO>& player);
    void fillTip(rt::MouseEvent& e, bool app);

    std::unordered_map<const rt::Object*, rt::Value> _partnerData;
    rt::Connections _partnerListeners;  // on the partner icons of the report shown
    rt::Connections _listeners;         // the last member: it goes first
};

}  // namespace game::module::fight
