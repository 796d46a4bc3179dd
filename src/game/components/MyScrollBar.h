#pragma once
// The content scroll bar: scrolls one display object (the content, made a child of the bar)
// vertically behind a mask, a line at a time by the arrows ("Up", "Down") and the wheel, freely
// by dragging the thumb ("Bar") over the track ("BG"). The skin is the symbol named by the
// game UI document's scrollBar view; it is hidden while the content fits.
//
//   auto bar = rt::make<MyScrollBar>();
//   bar->setHeight(200, 20);              // visible height, line height
//   bar->setSource(list, 20);             // content left of the skin (or bar->source(list))
//   bar->setMaxY();                       // to the end
//
// The document's scrollBar element: view (the skin class), bgHeight (how much shorter the track
// is than the visible height), barInstance and bgInstance (how far above the up arrow's bottom
// the thumb and the track start; bgInstance also places the down arrow above the track's end).
// The skin draws each part from its origin, since the layout places the parts by their y: with
// 16-px arrows and a bgHeight of 32 the down arrow ends at the visible height's bottom. The thumb
// is dragged only vertically, at the x the skin gives it.
// A document without it, or a skin without the four parts, is an rt::Error for the constructor;
// create() instead logs it and gives a stand-in: an invisible bar without a skin whose calls
// do nothing, so content handed to it stays where it is, unscrolled, and its view needs no
// check of its own.
//
// Each move of the content (arrows, wheel, thumb, setSpriteInitY) dispatches rt::Event::SCROLL on
// the bar; scrolled() is how far the content has moved up from its top. Content that builds only
// what is in view (a List with a view height) is handed over with the whole height it stands for.
//
// While the pointer is over the bar, SystemManager::IS_IN_SCROLLBAR is true (the scene's wheel
// zoom stays off); leaving the stage or going away while hovered clears it. A press on the thumb
// drags it until a release on the thumb or anywhere on the stage; the stage listeners go when the
// bar leaves the stage and with the bar.
//
// The thumb's height is the track's share that the visible height is of the content, at least
// LEAST_THUMB_HEIGHT (or the thumb's width when wider) so that a long list's thumb can still be
// seen and held, and at most the track.
//
// Guards: a line height of 0 (or less) scrolls 1 pixel per step, and a thumb with no room to
// travel keeps the thumb at its top and the content at cmcNowY, so no ratio divides by 0.
#include <cstdint>

#include "game/ui/Layout.h"
#include "rt/Connections.h"
#include "rt/Forward.h"
#include "rt/MovieClip.h"

namespace game::components {

class MyScrollBar : public rt::MovieClip {
    RT_CLASS(MyScrollBar, rt::MovieClip)
public:
    // The thumb's least height, in the bar's own pixels: a finger's hold.
    static constexpr double LEAST_THUMB_HEIGHT = 24;

    MyScrollBar();
    // The stand-in of create(): no skin, no listeners, invisible; every call does nothing.
    struct StandIn {};
    explicit MyScrollBar(StandIn);
    ~MyScrollBar() override;

    // A bar with its skin; the stand-in (the failure logged) when the skin cannot be made.
    static rt::Ref<MyScrollBar> create();
    // Made for want of a skin: content handed over stays with its owner.
    bool isStandIn() const { return !scrollBar; }

    // The skin.
    rt::Ref<rt::MovieClip> scrollBar;

    // The scroll bar constructed last with its skin (null once it is gone).
    static rt::Ref<MyScrollBar> instance();

    // Scrolls the content to y (clamped to cmcMaxY..cmcNowY), thumb to match; nothing while the
    // skin is hidden.
    void setSpriteInitY(std::int32_t currentY);
    // To the end.
    void setMaxY();
    // Hides the skin.
    void clear();
    // Hands over content that stays where it was on the screen (or, already a child, goes back
    // to where it was handed over).
    void source(const rt::Ref<rt::DisplayObject>& value);
    // As source(value), measured as totalHeight pixels high.
    void source(const rt::Ref<rt::DisplayObject>& value, std::int32_t totalHeight);
    // How far the content is scrolled past its top (0 at the top, without content or skin).
    std::int32_t scrolled() const;
    // Hands over content placed beside the skin: left of it (at -lWidth, or -its width when
    // lWidth is 0) or right of it; y 0.
    void setSource(const rt::Ref<rt::DisplayObject>& sprite, std::int32_t lineHeight = 20, std::int32_t lWidth = 0,
                   bool leftAlgin = true);
    void setSourcePosition(std::int32_t pX, std::int32_t pY);
    void lineHeight(std::int32_t value) { _lineHeight = value; }
    // The mask and the wheel background at the content, as wide as from the content to the skin.
    void createMask();
    // Lays the skin out for a visible height (the display object's own setHeight(double) stays
    // in reach beside it).
    void setHeight(std::int32_t maxHeight, std::uint32_t lineHeight = 20);
    using rt::MovieClip::setHeight;
    // A filled rectangle of shapeWidth x shapeHeight at (shapeX, shapeY), alpha 0.
    void setDisplayShape(const rt::Ref<rt::Shape>& shape, const rt::Value& parentObject, std::int32_t shapeWidth,
                         std::int32_t shapeHeight, std::int32_t shapeX = 0, std::int32_t shapeY = 0);
    // Measures and wires: shows the skin when totalHeight > displayHeight.
    void setDisplayObject(const rt::Ref<rt::DisplayObject>& sprite, std::int32_t totalHeight,
                          std::int32_t displayHeight, std::int32_t lineHeight);

    // For inspection.
    std::int32_t barDefaultY() const { return _barDefaultY; }
    std::int32_t cmcNowY() const { return _cmcNowY; }
    std::int32_t cmcMaxY() const { return _cmcMaxY; }
    double scrollBarMaxHeight() const { return _scrollBarMaxHeight; }
    const rt::Ref<rt::MovieClip>& bar() const { return _bar; }
    const rt::Ref<rt::MovieClip>& bg() const { return _bg; }
    const rt::Ref<rt::MovieClip>& up() const { return _up; }
    const rt::Ref<rt::MovieClip>& down() const { return _down; }
    const rt::Ref<rt::DisplayObject>& displaySprite() const { return _displaySprite; }

private:
    void onAddToStage(rt::Event& e);
    void onRemovedFromStage(rt::Event& e);
    void mouseOverHandler(rt::MouseEvent& e);
    void mouseOutHandler(rt::MouseEvent& e);
    void mouseWheelHandler(rt::MouseEvent& e);
    void ScrollIt(rt::MouseEvent* e = nullptr);
    void ScrollItHandler(rt::MouseEvent& e) { ScrollIt(&e); }
    void StartDrag(rt::MouseEvent& e);
    void StopDrag(rt::MouseEvent* e = nullptr);
    void StopDragHandler(rt::MouseEvent& e) { StopDrag(&e); }
    void ScrollUp(rt::MouseEvent* e = nullptr);
    void ScrollUpHandler(rt::MouseEvent& e) { ScrollUp(&e); }
    void ScrollDown(rt::MouseEvent* e = nullptr);
    void ScrollDownHandler(rt::MouseEvent& e) { ScrollDown(&e); }
    void MouseWheel(rt::MouseEvent& e);
    void scrollBGWheelHandler(rt::MouseEvent& e);
    // The thumb step for one line, and the guards.
    std::int32_t step() const;
    std::int32_t line() const { return _lineHeight > 0 ? _lineHeight : 1; }
    double travel() const;
    std::int32_t configInt(const char16_t* attribute) const;
    void leaveStage();
    // Moves the content to y, then SCROLL.
    void moveTo(double y);

    ui::Layout _layout;
    rt::Ref<rt::MovieClip> _bar;
    rt::Ref<rt::MovieClip> _bg;
    rt::Ref<rt::MovieClip> _up;
    rt::Ref<rt::MovieClip> _down;
    std::int32_t _barDefaultY = 0;
    std::int32_t _dataTotalHeight = 0;
    std::int32_t _displayHeight = 0;
    std::int32_t _cmcNowY = 0;
    rt::Ref<rt::DisplayObject> _displaySprite;
    std::int32_t _lineHeight = 0;
    double _scrollBarMaxHeight;
    std::int32_t _cmcMaxY = 0;
    rt::Ref<rt::Shape> _bgShape;
    rt::Ref<rt::Sprite> _scrollBG;
    std::int32_t _initX = 0;
    std::int32_t _initY = 0;
    bool _hovered = false;
    bool _dragging = false;
    rt::Connections _stageListeners;
    rt::Connections _listeners;  // the last member: it goes first
};

}  // namespace game::components
