#pragma once
// The display base of nearly every view: a shown or hidden state with its effects, removal from
// the parent while hidden (the parent is remembered, so show puts the view back), and the
// lifecycle hooks startup (once a show effect has finished) and reset (once a hide effect has
// finished), which strictly alternate.
//
//   class ShipPanel : public game::display::GameSprite {
//       RT_CLASS(ShipPanel, game::display::GameSprite)
//   protected:
//       void startup() override;   // build what depends on data
//       void reset() override;     // clear it
//   };
//
// Effects: a fade of autoAlpha (show 0.3 s, hide 0.2 s; both 0 in the application build, where
// show and hide finish inside the call); a window or panel (isWindowOrPanel()) in the web build
// zooms a bitmap snapshot out of the click point (setInitClickPosition, else the stage's mouse)
// and hideMovie shrinks one back into it. After every completed show the guide is told 500 ms
// later (checkData for windows and panels, clickTargetTabEndGuide with the current panel name
// for every view); a repeated show leaves one of each pending. Events on the view (not
// bubbling): "showAppEffectsComplete" when a fade-in starts, "showEffectsComplete" when a show
// effect has finished.
//
// The "added" handler does not look at the event's target: adding a child to a hidden
// auto-remove view takes the view out of its container too. A window shown without a parent
// stays transparent and never starts; one hidden during its zoom out of the click point ends that
// zoom and starts nothing. A view destroyed with its guide notifications or its zoom pending
// cancels them (the zoom tweens hold the view weakly; they move only the snapshot).
#include "game/display/IGameSprite.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Sprite.h"
#include "rt/tween/Held.h"

namespace game::display {

// IGameSprite is a virtual base: a module base adds IModule (which extends it) and stays one
// IGameSprite.
class GameSprite : public rt::Sprite, public virtual IGameSprite {
    RT_CLASS(GameSprite, rt::Sprite)
public:
    static constexpr const char16_t* SHOW_APP_EFFECTS_COMPLETE = u"showAppEffectsComplete";
    static constexpr const char16_t* SHOW_EFFECTS_COMPLETE = u"showEffectsComplete";

    GameSprite();
    ~GameSprite() override;

    bool isAutoRemove() const override { return _isAutoRemove; }
    void isAutoRemove(bool value) override { _isAutoRemove = value; }
    bool isShow() const override { return _isShow; }
    double showEffDuration() const override { return _showEffDuration; }
    void showEffDuration(double value) override { _showEffDuration = value; }
    void hide() override;
    virtual void setInitPosition(std::int32_t pX, std::int32_t pY);
    virtual void setInitClickPosition(std::int32_t pX, std::int32_t pY);
    // Called when a fade-in starts.
    virtual void startShow() {}
    virtual void showOrHide();
    double hideEffDuration() const override { return _hideEffDuration; }
    void hideEffDuration(double value) override { _hideEffDuration = value; }
    void hideMovie() override;
    void show() override;

    double alpha() const override { return rt::Sprite::alpha(); }
    void setAlpha(double value) override { rt::Sprite::setAlpha(value); }
    bool visible() const override { return rt::Sprite::visible(); }
    void setVisible(bool value) override { rt::Sprite::setVisible(value); }

    // Answered by the window and panel bases: the view zooms and notifies the guide as a window.
    virtual bool isWindowOrPanel() const { return false; }
    // Answered by the panel bases: the modal layer hideMovie hides (null: none).
    virtual rt::Ref<rt::DisplayObject> transparency() const { return nullptr; }

    // The resting position in the parent (captured at every show, restored after every hide).
    std::int32_t initX = 0;
    std::int32_t initY = 0;
    // The stage point the window zoom starts from and ends at.
    std::int32_t clickX = 0;
    std::int32_t clickY = 0;
    // The snapshot the window zoom animates.
    rt::Ref<rt::Sprite> tempSprite;
    // clickX/clickY came from setInitClickPosition (the next show does not read the mouse).
    bool isSetClick = false;

protected:
    virtual void reset() {}
    virtual void startup() {}
    // After every completed show effect; the base notifies the guide.
    virtual void onShowComplete();
    // On every "added" event.
    virtual void onShowStart() {}
    // The main value object of the model (null once the model is gone).
    rt::Ref<vo::main::MainVO> mainVO() const { return rt::Ref<vo::main::MainVO>(_main.lock()); }

    double _showEffDuration = 0.3;
    bool _isShow = false;

private:
    void showEffectsComplete();
    void showEffectsInit();
    void endGuide();
    void checkDataComplete();
    void addedHandler(rt::Event& e);
    void hideEffectsComplete();
    void clearTempSprite();
    void showSingleWindow();
    // A snapshot of the view put into parent (as the zoom's tempSprite).
    void makeTempSprite(const rt::Ref<rt::DisplayObjectContainer>& parent);
    void cancelGuideTimers();
    // Stops a running zoom out of the click point and takes its snapshot away.
    void endZoomIn();

    bool _isReset = true;
    // The remembered container, held weakly (it holds the view while the view is shown).
    std::weak_ptr<rt::DisplayObjectContainer> _parent;
    rt::Ref<rt::DisplayObjectContainer> rememberedParent() const { return rt::Ref<rt::DisplayObjectContainer>(_parent.lock()); }
    bool _isStartup = false;
    double _hideEffDuration = 0.2;
    bool _isAutoRemove = true;
    // Held weakly: the current-window record in it may hold this view.
    std::weak_ptr<vo::main::MainVO> _main;
    unsigned timeOutId = 0;
    unsigned endGuideTimeOutId = 0;
    // The zoom of a window's snapshot out of the click point, until the window shows.
    rt::tween::Held<> _zoomIn;
    bool _zooming = false;
    rt::Connections listeners_;  // the last member: it goes first
};

}  // namespace game::display
