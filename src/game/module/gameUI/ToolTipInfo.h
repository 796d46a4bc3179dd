#pragma once
// The base of every pop-up tip and small option menu. A subclass builds its content, sizes its
// background and ends its content setter with one of the four shows:
//
//   init(delay)            hover tip: after the delay (0.3 s) it fades in beside the pointer,
//                          follows it, fades out by itself 20 s after the fade-in ended and
//                          closes on any click on the stage;
//   initMouseTip()         pointer tip: at once, follows the pointer until it is closed;
//   initOption(optionTip)  pinned tip at the preset point (setOptionToPosition, one show) or
//                          beside the pointer; as an option menu its entries (every child but
//                          the one named BG_NAME) light up under the pointer and close it on a
//                          click;
//   initOptionToPosition   placed tip at a given point (the application build's centred tips).
//
// removeEvent is the normal close (the owner's pointer-out, a view's reset); subclasses that
// override it call the base's. removeChatUserOptionEvent closes at once.
//
// Placement is computed in signed pixels: a tip wider than the stage ends at a negative x,
// flush with the right edge. A tip that its scale (the app build's tipScale) makes larger than
// the game area is first shrunk to the largest scale that fits, down to 1. The stage pointer-move and click listeners go with removeEvent,
// with the tip's removal from its layer and with the tip; the pending delayed show (timeOutId,
// an id of the tip's own timers) is cancelled with the tip. Every fade lasts showEffDuration
// seconds (0.3; the application build sets 0 on the first tip's first addition to the stage).
//
// A tip of one instance is an rt::Singleton of itself whose onCreated builds it (initData) and
// adds it to the view-3 layer.
#include <cstdint>

#include "rt/Connections.h"
#include "rt/Forward.h"
#include "rt/Sprite.h"
#include "rt/Timers.h"

namespace game::module::gameUI {

class ToolTipInfo : public rt::Sprite {
    RT_CLASS(ToolTipInfo, rt::Sprite)
public:
    static constexpr double SHOW_TIME = 0.3;              // seconds, the default delay of init
    static constexpr double DISPLAY_TIME = 20;            // seconds a hover tip stays shown
    static constexpr double TWEEN_LITE_BLUR_TIME = 0.3;   // the drag lists' return tween, seconds
    static constexpr const char16_t* BG_NAME = u"optionBG";
    static constexpr std::uint32_t DOWN_UP_DISTANCE = 250;  // the longest press that is a tap, ms
    // The duration of every tip fade, seconds (0.3 until the application build sets 0; back to
    // 0.3 at every registry reset).
    static double& showEffDuration();

    ToolTipInfo();

    // The pending delayed show (0 until the first hover show; never reset).
    rt::Timers::Id timeOutId = 0;
    // The point of the next pinned show; a 0 coordinate means beside the pointer.
    std::uint32_t pX = 0, pY = 0;
    double delay = DISPLAY_TIME;  // seconds
    double showTimeDelay = 300;   // milliseconds

    bool isShow() const { return _isShow; }

    void init(double showTimeDelay = SHOW_TIME);
    void initMouseTip();
    void setOptionToPosition(std::uint32_t mX = 0, std::uint32_t mY = 0);
    void initOption(bool optionTip = false);
    void initOptionToPosition(double mX, double mY);
    void hide();
    void addOrRemoveOnStageMoveHandler(bool flag);
    virtual void removeEvent(const rt::Value& obj = rt::null);
    void removeChatUserOptionEvent();
    void clearEvent();

private:
    void onRemoveStage(rt::Event& e);
    void onAddToStage(rt::Event& e);
    void showTooltip();
    void addOrRemoveOptionEvent(bool flag);
    void optionMouseOver(rt::MouseEvent& e);
    void optionMouseOut(rt::MouseEvent& e);
    void showComplete();
    void optionMouseClick(rt::MouseEvent& e);
    void hideComplete();
    void stageMouseMove(rt::MouseEvent& e);
    void stageClick(rt::MouseEvent& e);
    void modifyPosition();
    // Shrinks a tip that its scale above 1 makes larger than the game area to the largest scale
    // that fits, 1 at least (the app build's tip scale assumes a screen a tall item tip fits
    // on); the scale comes back at the next placement unless someone else changed it meanwhile.
    void fitInto(double stageW, double stageH);
    void fadeTo(double alpha, double delay, void (ToolTipInfo::*onComplete)(), bool placeOnInit);
    void removeStageMove();
    void placeAndFollow();
    void follow();

    bool _isShow = false;
    double _scaleBeforeFit = 0, _fittedScale = 0;  // 0: not shrunk
    rt::Connections _own;     // the once-only stage handlers on the tip itself
    rt::Connections _stage;   // the stage's pointer-move and click
    rt::Connections _option;  // the option entries
    rt::Timers _timers;
};

}  // namespace game::module::gameUI
