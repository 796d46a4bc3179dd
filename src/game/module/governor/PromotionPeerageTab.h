#pragma once
// The governor window's peerage promotion tab ("promotionPeerageTab"): the role's rung beside the
// next one (titles with levels, the limits each grants, the current rung's introduction; "201117"
// at the top of the ladder), the two promotion conditions (military: strictly more than the next
// rung requires; the required story, with a link that opens it), and one action button: promote
// ("201115") while the server allows it, otherwise take the salary ("201118") once it is due, or
// disabled with the tip "201226" and the warning "201227" while it is not. Shown, it asks for the
// peerage state. It redraws on the role, the salary seconds and the peerage model's refresh signal
// (bound for its life). The guide asking for the button point gets null: the tab points the
// guide's arrow itself ("040247" to promote, "040274" for the salary).
// Layout: Governor.xml "promotionPeerageTab" (texts, marks, buttons; needStory by property).
#include "game/Forward.h"
#include "game/display/GameSprite.h"
#include "game/utils/bind/Bindings.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::module::governor {

class PromotionPeerageTab : public display::GameSprite {
    RT_CLASS(PromotionPeerageTab, display::GameSprite)
public:
    PromotionPeerageTab();

    void startup() override;
    void reset() override;
    // Points the guide's arrow at the action button (by its label) and answers null.
    rt::Ref<rt::Point> getPromotionBtnPoint();

    rt::Ref<components::Button> promotionBtn, cancelBtn;
    rt::Ref<display::GameTextField> nowPeeragesText, NPeerageText, NTopText, NShipText, NPartnerText, NRouteNumText,
        peerageInfoText, nextPeeragesText, PpeerageText, PTopText, PShipText, PPartnerText, PRouteNumText,
        needMilitaryText, woringText;
    rt::Ref<components::TextLink> needStory;
    rt::Ref<rt::DisplayObject> militaryOk, militaryNo, storyOk, storyNo;

private:
    void roleUpdate(const rt::Value& role);
    void salaryUpdate(std::uint32_t seconds);
    void clear();
    void toPromotHandler(rt::MouseEvent& e);
    void needStoryHandler(rt::MouseEvent& e);
    void backHandler(rt::MouseEvent& e);

    rt::Ref<vo::main::PeerageSimpleVO> _nowPreeagesVO, _nextPreeagesVO;
    rt::Connections _shownListeners;
    utils::bind::Bindings _bindings;  // the last member: it goes first
};

}  // namespace game::module::governor
