#pragma once
// flash.display.Stage: the root of the display list. One stage per test (per singleton
// reset): Stage::getInstance() makes it on first use; Singletons::reset() drops it.
//
// stageWidth/stageHeight are settable here (the headless window): a change dispatches RESIZE.
// frameRate reads and writes the event loop's. focus: setting it dispatches FOCUS_OUT to the
// old object and FOCUS_IN to the new one (bubbling, relatedObject the other one). width/height
// are the bounds of what is on the stage. The pointer state and the synthesized input live in
// input() (see InputDriver.h).
#include <memory>

#include "rt/DisplayObjectContainer.h"
#include "rt/Singleton.h"

namespace rt {

class InputDriver;
class Sprite;

class Stage : public DisplayObjectContainer, public Singleton<Stage> {
    RT_CLASS(Stage, DisplayObjectContainer)
public:
    static constexpr double kDefaultWidth = 1280;
    static constexpr double kDefaultHeight = 800;

    explicit Stage(Token);
    ~Stage() override;

    double stageWidth() const { return stageWidth_; }
    double stageHeight() const { return stageHeight_; }
    void setStageWidth(double w);
    void setStageHeight(double h);
    // Sets both, one RESIZE when either changed.
    void setStageSize(double w, double h);
    double fullScreenWidth() const { return fullScreenWidth_; }
    double fullScreenHeight() const { return fullScreenHeight_; }
    void setFullScreenSize(double w, double h) { fullScreenWidth_ = w; fullScreenHeight_ = h; }

    double frameRate() const;
    void setFrameRate(double fps);

    Ref<InteractiveObject> focus() const;
    InteractiveObject* focusPtr() const;
    void setFocus(const Ref<InteractiveObject>& obj);

    // Kept as data.
    const String& align() const { return align_; }
    void setAlign(const String& a) { align_ = a; }
    const String& scaleMode() const { return scaleMode_; }
    void setScaleMode(const String& m) { scaleMode_ = m; }
    const String& quality() const { return quality_; }
    void setQuality(const String& q) { quality_ = q; }
    const String& displayState() const { return displayState_; }
    void setDisplayState(const String& s) { displayState_ = s; }
    bool stageFocusRect() const { return stageFocusRect_; }
    void setStageFocusRect(bool v) { stageFocusRect_ = v; }

    // The synthesized pointer and keyboard of this stage.
    InputDriver& input();

    // The last pointer position (stage coordinates).
    double pointerX() const { return pointerX_; }
    double pointerY() const { return pointerY_; }

    // The main document: the first object ever added to the stage while it is still there,
    // else the first child (null when the stage is empty).
    Ref<DisplayObject> mainDocument() const;

    // The sprite being dragged (null when none).
    Sprite* dragSprite() const { return drag_.sprite; }

private:
    friend class InputDriver;
    friend class Sprite;
    friend class DisplayObject;
    friend class DisplayObjectContainer;
    struct Drag {
        Sprite* sprite = nullptr;
        std::weak_ptr<Object> keep;
        bool lockCenter = false;
        bool bounded = false;
        Rectangle bounds;
        double offsetX = 0, offsetY = 0;  // sprite origin - pointer, in the parent's space
    };
    void beginDrag(Sprite& s, bool lockCenter, const Rectangle* bounds);
    void endDrag(Sprite& s);
    void followPointer();
    // Called as a focused object leaves the stage.
    void dropFocusIfWithin(DisplayObject& leaving);

    double stageWidth_ = kDefaultWidth, stageHeight_ = kDefaultHeight;
    double fullScreenWidth_ = kDefaultWidth, fullScreenHeight_ = kDefaultHeight;
    double pointerX_ = 0, pointerY_ = 0;
    String align_ = u"";
    String scaleMode_ = u"showAll";
    String quality_ = u"high";
    String displayState_ = u"normal";
    bool stageFocusRect_ = true;
    std::weak_ptr<Object> focus_;
    std::weak_ptr<Object> mainDocument_;
    Drag drag_;
    std::unique_ptr<InputDriver> input_;
};

}  // namespace rt
