#pragma once
// The governor window's harbour arena tab ("harborArenaTab"): ten rows of the ladder
// (HarborArenaRankItem: the top when the player is among the first ten, else the ten ending with
// the player's row with the row before it preselected, or the last ten with the tenth
// preselected when the player is not on it; rankBtn switches to the whole top), the rival panel
// (picture, name, rank, force x morale, morale arrows), the top badge while the rank-1 entry is
// the player's, the current harbour's equity, the challenge attempts and the challenge cool-down
// counting down on the shared one-second timer under "Challenge" (kept while hidden), the
// prerogative link, and the fight button, which challenges the rival shown after the cool-down
// check (title "201000", "challenge"); a row's fight link does the same for its row through
// "harborArenaToFight" on "main". Shown, it asks for the ladder; hidden, it clears the rival
// panel. The bindings and the "main" listener last as long as the tab; the "Challenge" listener
// goes with it.
//
// Layout: Governor.xml "harborArenaTab" (buttons, texts, arrows, roleHead, overImg with
// topnameText, rankList); GameUI.xml "cdList/sailor" (the clear button) and "cdList/normal"
// (the cool-down styles).
#include <cstdint>

#include "game/Forward.h"
#include "game/display/GameSprite.h"
#include "game/module/governor/CoolDownTicks.h"
#include "game/utils/bind/Bindings.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::module::governor {

class HarborArenaTab : public display::GameSprite {
    RT_CLASS(HarborArenaTab, display::GameSprite)
public:
    HarborArenaTab();

    // The rival shown: its user_id and decimal rank (null before the first, "" after clear).
    static rt::Value& arenaRoleID();
    static rt::Value& arenaRoleRank();

    void startup() override;
    void reset() override;
    // The guide's fight button point: null while the button is hidden.
    rt::Ref<rt::Point> getFightBtnPoint();
    // "Challenge", the tab's key on the shared timer.
    rt::String getProfessionKey() const { return u"Challenge"; }

    rt::Ref<components::Button> fightBtn, rankBtn, cancelBtn;
    rt::Ref<display::GameTextField> occupancyText, nicknameText, titleText, levelText, rankText, prerogativeLink, cdText,
        timesText, _topnameText;
    rt::Ref<rt::DisplayObject> rightdownarrow, downarrow, clearCDBtn;
    rt::Ref<rt::MovieClip> roleHead;
    rt::Ref<rt::Sprite> overImg;
    rt::Ref<components::GameLoader> roleHeadLoader;
    rt::Ref<components::velmarComponents::List> _rankList;
    rt::Value _style2, _style3;

    std::int32_t challengeTime() const { return _challengeTime; }
    bool isInTern() const { return _isInTern; }
    const rt::Ref<utils::HashMap>& myDate() const { return _myDate; }

private:
    void harborChange(const rt::Value& value);
    void ranksUpdate(const rt::Value& value);
    void rivalUpdate(const rt::Ref<vo::governor::HarborArenaRankSimpleVO>& rival);
    void challengeCDChange(const rt::Value& value);
    void professionTimer(rt::TimerEvent& e);
    void professionReview();
    void onImageComplete(rt::Event& e);
    void onRankItemFightClick(rt::Event& e);
    void checkChallenge(bool fromRow);
    void requestFun(bool autoCD);
    void requestFun2(bool autoCD);
    void clear();

    void backHandle(rt::MouseEvent& e);
    void fightHandle(rt::MouseEvent& e);
    void prerogatClick(rt::MouseEvent& e);
    void doRankHandle(rt::MouseEvent& e);
    void click_clearCDBtn(rt::MouseEvent& e);
    void arenaListClic(rt::Event& e);

    rt::Ref<vo::governor::HarborArenaVO> _HarborArenaVO;
    rt::Ref<vo::main::CoolDownSimpleVO> _challengeCoolDownSimpleVO;
    rt::Ref<utils::HashMap> _topTernDate, _myDate;
    rt::Value _rankItemFightObj;
    std::int32_t _challengeTime = 0;
    bool _isInTern = false;
    rt::Connections _listeners;
    rt::Connections _shownListeners;
    utils::bind::Bindings _bindings;
    CoolDownTicks _ticks{getProfessionKey(), this, &HarborArenaTab::professionTimer};  // the last member: it goes first
};

}  // namespace game::module::governor
