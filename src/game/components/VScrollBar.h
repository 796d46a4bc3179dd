#pragma once
// The track scroll bar: moves a content object relative to a display area by the thumb's place
// on the track. Its parts come from the owner (track and thumb, optional arrows, all children
// of the bar, the thumb on the track); it sets no mask. Input while the content is taller than
// the area: the wheel on the content, a press on the track (the thumb jumps there), dragging the
// thumb, and pressing an arrow (one step at once, the next after repeatDelay ms, then one every
// repeatInterval ms, tested once per frame, until a release anywhere).
//
//   bar->track = track;  bar->thumb = thumb;  bar->addChild(track);  bar->addChild(thumb);
//   bar->init(content, area);               // and change() whenever their heights change
//
// The thumb's first and last 5 pixels snap to the track's ends. A thumb as tall as the track
// leaves the content at the area's y. The arrow repeat and a drag end when the bar leaves the
// stage, and their listeners go with the bar.
#include <cstdint>

#include "rt/Connections.h"
#include "rt/Forward.h"
#include "rt/Sprite.h"

namespace game::components {

class VScrollBar : public rt::Sprite {
    RT_CLASS(VScrollBar, rt::Sprite)
public:
    VScrollBar();
    ~VScrollBar() override;

    std::int32_t repeatInterval = 100;
    std::int32_t lineScrollSize = 6;
    rt::Ref<rt::DisplayObject> arrowUp;
    rt::Ref<rt::DisplayObject> arrowDown;
    rt::Ref<rt::Sprite> track;
    bool autoDisplay = true;
    std::int32_t repeatDelay = 500;
    rt::Ref<rt::Sprite> thumb;
    rt::Ref<rt::DisplayObject> content;
    rt::Ref<rt::DisplayObject> disArea;

    void init(const rt::Ref<rt::DisplayObject>& content, const rt::Ref<rt::DisplayObject>& disArea);
    // The visibility of the track, the thumb and the arrows.
    void display(bool value);
    // The thumb's bottom to the track's end (the content to its end).
    void moveThumbToDown();
    // Recomputes after the content, the area or the track changed.
    void change();

private:
    void moveThumb(std::int32_t target);
    void arrowMouseDown(rt::MouseEvent& e);
    void thumbMouseMove(rt::MouseEvent& e);
    void trackMouseDown(rt::MouseEvent& e);
    void thumbMouseUp(rt::MouseEvent& e);
    void arrowEnterFrame(rt::Event& e);
    void moveContent();
    void thumbMouseDown(rt::MouseEvent& e);
    void mouseWheelHandler(rt::MouseEvent& e);
    void arrowMouseUp(rt::MouseEvent& e);
    void arrowMoveThumb();
    void removedFromStage(rt::Event& e);
    void endDrag();

    std::int32_t _time1 = 0;
    std::int32_t _time2 = 0;
    rt::Ref<rt::Rectangle> _thumbRectangle;
    bool _moveUp = false;
    bool _dragging = false;
    rt::Connections _inputListeners;  // wheel, track, thumb, arrows: while the content is taller
    rt::Connections _holdListeners;   // an arrow held: ENTER_FRAME and the stage's release
    rt::Connections _dragListeners;   // a thumb drag: the stage's move and release
    rt::Connections _listeners;       // the last member: it goes first
};

}  // namespace game::components
