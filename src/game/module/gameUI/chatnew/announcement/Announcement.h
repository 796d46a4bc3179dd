#pragma once
// The one-line bulletin strip above the chat: it shows the chat model's bulletin block
// (ChatNewVO::bulletin, bound from the next change on) one bulletin at a time behind a mask. A
// block of two or more bulletins cycles: each rests `remain_seconds`, slides down out of view
// over 2 s while the next slides down into view over 2 s (the rest timer runs from the start of
// the enter slide), and after the last the first comes again. The pointer over the strip freezes
// the text where it is; leaving it finishes the interrupted leave slide over 1 s (and the next
// enters), or brings an entering or resting text to its rest line over 1 s and rests a full
// time. A single bulletin just stands. The rest line is the strip's y minus the chat's
// announceY, worked out at each step. The tip icon ("200849") opens the bulletin window with the
// block's bulletins.
//
// In the app build the strip is wider and shows the bottom tools bar's maintenance text when the
// bar announces a new, non-empty one (Event::CHANGE on its `_maintainTimeText`); the next step of
// the cycle replaces it.
//
// Layout: GameUI.xml "chatNew/announcement" (display objects tipLine and announcementTip, texts
// announcementText and titleText, `config` shapeWidth and shapeHeight for the mask).
//
// The binding, the rest timer and the slide end with the strip and when it leaves the stage (it
// binds again, showing the block then held, when it comes back).
#include <cstdint>

#include "game/Forward.h"
#include "game/utils/bind/Bindings.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"
#include "rt/Sprite.h"
#include "rt/Timers.h"
#include "rt/tween/Held.h"

namespace game::module::gameUI::chatnew::announcement {

class Announcement : public rt::Sprite {
    RT_CLASS(Announcement, rt::Sprite)
public:
    static constexpr double SLIDE_SECONDS = 2;
    static constexpr double RESUME_SECONDS = 1;

    Announcement();

    // Draws the mask (at y 1) once the host has placed the strip.
    void init();

    bool announceStatus = true;
    std::int32_t bullentinId = 0;
    std::uint32_t announcementTextAPPWidth = 0;
    rt::Ref<rt::DisplayObject> tipLine, announcementTip;
    rt::Ref<display::GameTextField> announcementText, titleText;
    const rt::Ref<rt::Shape>& announceShape() const { return _announceShape; }
    const rt::Ref<vo::main::BulletinSimpleVO>& bulletin() const { return _bulletinSimpleVO; }
    const rt::Ref<display::GameTextField>& maintainTimeText() const { return _maintainTimeText; }
    // The y at which a bulletin rests.
    double restLine() const;
    // Whether a rest timer is pending.
    bool resting() const;
    // Whether the text is on its way (a slide out, in, or back to its rest line, not yet done).
    bool sliding() const;

private:
    void bind(bool applyNow);
    void setBulletin(const rt::Value& value);
    void announcementEvent();
    void announcementHandler();
    void onAnnounceComplete();
    void slide(double y, double seconds, void (Announcement::*then)());
    std::size_t count() const;
    void announcementMouseOverHandler(rt::MouseEvent& e);
    void announcementMouseOutHandler(rt::MouseEvent& e);
    void tipHandler(rt::MouseEvent& e);
    void SevisInfoChange(rt::Event& e);
    void onStage(rt::Event& e);
    void stop();

    rt::Ref<rt::Shape> _announceShape;
    double _shapeWidth = 0;
    std::int32_t _shapeHeight = 0;
    rt::Ref<vo::main::BulletinSimpleVO> _bulletinSimpleVO;
    rt::tween::Held<rt::tween::TweenLite> _removeAnnounceTween;
    rt::Ref<display::GameTextField> _maintainTimeText;
    rt::Timers::Id _announceTimeoutId = 0;
    rt::Timers _timers;
    utils::bind::Bindings _bindings;
    rt::Connections _listeners;  // last: goes first
};

}  // namespace game::module::gameUI::chatnew::announcement
