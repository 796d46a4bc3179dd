#pragma once
// The thin strip under the game area (web build): the server clock, the information label with
// the home page, game master and forum links ("040149"–"040152"; the links hidden for "zh_tw",
// "jp" and "en", their widths still counted in centring the group), the game master's contact
// text (a click copies what follows its first ":", the whole text without one, and shows
// "110829"), and on the QQ platform the QQ activity link, the QQ id (a click copies it) and the
// friend invitation. The game entry adds one bar to the main clip (CommonNew::mainMc), named
// "bottomToolsBar"; the chat and the bulletin strip find it there by its type.
//
// Its one-second tick (the shared timer's key "ServerTimeManager", registered the first time the
// bar reaches the stage, never twice, removed when the bar goes) writes the clock (the server's
// wall clock and zone, "hh:mm:ss MM/DD (+hh:00)"), raises the token-resume notice when the clock
// crosses 12:00:00 or 18:00:00 between two ticks (once per crossing), writes the maintenance
// count-down ("040153" until the close, else "040154" until the start, else empty) and
// announces a changed maintenance text with Event::CHANGE on `_maintainTimeText`, and refreshes
// the contact text from the login information. In the app build the bar is invisible and ticks
// all the same.
//
// The home, forum and QQ activity addresses come from the login information and the start
// configuration: only an http or https address opens ("_blank"); anything else is logged and
// ignored.
//
// Layout: GameUI.xml "bottomToolsBar" (static texts; the placements toHomeBtn, gmBtn, bbsBtn,
// gmQQBtn, qqAd, qqFriend, qqID, infor, timerList, maintainTimerList).
#include <cstdint>

#include "game/Forward.h"
#include "game/utils/MyTimerManager.h"
#include "rt/Connections.h"
#include "rt/Forward.h"
#include "rt/Sprite.h"

namespace game::module::gameUI {

class BottomToolsBar : public rt::Sprite {
    RT_CLASS(BottomToolsBar, rt::Sprite)
public:
    static constexpr const char16_t* TIMER_KEY = u"ServerTimeManager";

    BottomToolsBar();

    rt::Ref<components::TextLink> toHomeBtn, gmBtn, bbsBtn, gmQQBtn, qqAdLink, qqFriendLink, qqID;
    rt::Ref<display::GameTextField> _inforTextfield, _timeGameTextfield, _maintainTimeText;
    // The server's wall clock as the bar shows it: "hh:mm:ss MM/DD (+hh:00)".
    static rt::String clockText();

private:
    // One tick of the shared timer.
    void onTimer(rt::Event* e = nullptr);
    void onAddToStage(rt::Event& e);
    void initPositionResize(rt::Event* e = nullptr);
    void onResize(rt::Event& e) { initPositionResize(&e); }
    void cdNodify(double wallMs);
    void maintenance();
    void homeClick(rt::MouseEvent& e);
    void gmClick(rt::MouseEvent& e);
    void bbsClick(rt::MouseEvent& e);
    void gmQQBtnClick(rt::MouseEvent& e);
    void gIdBtnClick(rt::MouseEvent& e);
    void qqADClick(rt::MouseEvent& e);
    void qqFriendClick(rt::MouseEvent& e);
    void tick(rt::Event& e) { onTimer(&e); }

    double _lastWallSecond = -1;  // the whole second of the last tick's clock; -1 before the first
    rt::Connections _listeners;
    utils::MyTimerManager::Keys _clockKeys;  // last: goes first
};

}  // namespace game::module::gameUI
