#pragma once
// What the two panel bases (SinglePanel1 and its older twin SinglePanel) share: the close button,
// the current-window record (MainVO nowWindow and nowPanelName) written on show and restored on
// close, the UI manager's one modal layer (transparency) taking clicks from startup to reset,
// the refusal blink when the dimmed area is clicked, and the resting position recorded 0.5 s
// after each placement. Each base builds and places itself; see SinglePanel1.h and SinglePanel.h.
//
// Show: the record the panel replaces (another name) is kept; the record becomes {type 2,
// instance: the panel, panelName}. Close: when the panel is the current window, the kept record
// (of another name) comes back, otherwise both are cleared; a panel that is not current leaves
// the record alone. The blink: a snapshot of the panel on the panel's layer glows and jitters by
// a pixel for 1.2 s (six 0.2 s legs) while the panel is invisible; a new click or a close
// finishes a running one first, so one snapshot at most exists. The panel drops its listener on
// the modal layer and its stage resize listener, and kills its tweens, when it goes away.
//
// A panel class is an rt::Singleton of itself, builds in onCreated, and opens through open:
//
//   class RenamePanel : public SinglePanel1, public rt::Singleton<RenamePanel> { ... };
//   void RenamePanel::showPanel(const rt::Value& value) { open<RenamePanel>(value); }
//   void RenamePanel::hidePanel() { if (auto p = existing()) p->closePanel(); }
#include <exception>
#include <functional>

#include <memory>

#include "game/module/IPanel.h"
#include "game/module/Module.h"
#include "rt/Forward.h"
#include "rt/Singleton.h"
#include "rt/tween/Held.h"

namespace game::module {

class PanelBase : public Module, public IPanel {
    RT_CLASS(PanelBase, Module)
public:
    ~PanelBase() override;

    bool isWindowOrPanel() const override { return true; }
    // The UI manager's shared modal layer.
    rt::Ref<rt::DisplayObject> transparency() const override;

    void show() override;
    void hide() override;

    rt::String getIndexZeroTabName() const override { return u""; }
    rt::Ref<rt::Point> closeBtnPoint() const override;
    rt::String panelName() const override { return _panelName; }
    void panelName(const rt::String& value) override { _panelName = value; }
    rt::Ref<rt::Point> getTabBtnPointByName(const rt::String&) const override { return nullptr; }
    // The title plate's text.
    rt::String title() const;

    const rt::Ref<rt::InteractiveObject>& closeBtn() const { return _closeBtn; }
    const rt::Ref<rt::Sprite>& bgLayer() const { return _bgLayer; }
    const rt::Ref<rt::MovieClip>& topTitle() const { return _topTitle; }
    // The window this panel opened over, as its current-window record, to be current again when
    // this one closes; null without one, or once that window is gone (the panel does not keep it).
    rt::Value oldWindow() const;
    // The snapshot of the last refusal blink, and whether one runs.
    const rt::Ref<rt::Sprite>& showSp() const { return _showSp; }
    bool isBlinking() const;

    std::uint32_t initWidth = 0;
    std::uint32_t initHeight = 0;
    double appScale = 1;

    // Shows T's one panel with value: made on the first call (a panel that cannot be made is
    // logged, and nothing opens: null), centred on the stage once when made, prepared (the
    // opener's own state, before the value draws it), given value, and added to its layer.
    template <class T>
    static rt::Ref<T> open(const rt::Value& value = rt::null, const std::function<void(T&)>& prepare = nullptr) {
        static_assert(std::is_base_of_v<PanelBase, T> && std::is_base_of_v<rt::Singleton<T>, T>);
        const bool made = !T::exists();
        rt::Ref<T> panel;
        try {
            panel = T::getInstance();
        } catch (const std::exception& e) {
            cannotMake(T::staticClassInfo(), e);
            return nullptr;
        }
        if (!panel) return nullptr;  // opened again while it is being made
        PanelBase& base = *panel;
        if (made) base.centreOnce();
        if (prepare) prepare(*panel);
        static_cast<IPanel&>(base).setValue(value);
        base.addToLayer();
        return panel;
    }

protected:
    PanelBase(double width, double height);

    // Closes the panel: the close button's handler.
    virtual void click_closeBtn(rt::MouseEvent* e = nullptr);
    void startup() override;
    void reset() override;
    // The modal layer dimmed at once, at the bottom of the view-3 layer.
    void dimGame();
    // Listens for the close button's clicks and the game area's resizes.
    void listen();
    // 0.5 s later the panel's position becomes its resting position.
    void restLater();
    // The layer the blink's snapshot goes on.
    virtual void addSnapshot(const rt::Ref<rt::Sprite>& snapshot) = 0;
    virtual void initPositionResize() = 0;
    // open's steps: centred on the stage when just made; on its layer once the value is set
    // (the panel's layer; one that stays where setValue put it needs nothing more).
    virtual void centreOnce();
    virtual void addToLayer();
    // The layer open puts the panel on once its value is set: its own (where setValue put it,
    // the default), the panels' view-3 layer or the top layer. Given once per class.
    enum class PanelLayer { Own, View3, Top };
    virtual PanelLayer panelLayer() const { return PanelLayer::Own; }
    // When show starts, and once its effect has finished.
    virtual void beforeShow() {}
    virtual void onShowEffectsComplete() = 0;
    void stopModalClicks();

    rt::Ref<rt::InteractiveObject> _closeBtn;
    rt::Ref<rt::MovieClip> _topTitle;
    rt::String _titleName = u"titleTxt";
    rt::Ref<rt::Sprite> _bgLayer;
    rt::Value _oldWindow = rt::null;  // the record without its instance (see oldWindow)
    std::weak_ptr<rt::Object> _oldInstance;
    bool _oldHasInstance = false;
    rt::String _panelName = u"";

private:
    void rememberOldWindow(const rt::Value& instance, const rt::String& panelName, const rt::Value& type,
                           bool keep = true);
    static void cannotMake(const rt::ClassInfo& panel, const std::exception& e);
    void transparencyMouseClickHandler(rt::MouseEvent& e);
    void tweenComplete();
    void setHandlerDelay();
    void onCloseClick(rt::MouseEvent& e);
    void showEffectsDone(rt::Event& e);

    rt::Ref<rt::Sprite> _showSp;
    rt::tween::Held<> _tween;
    bool _blinking = false;
    rt::tween::Held<> _restTween;
    rt::Connections _modalListeners;
    rt::Connections _listeners;  // the last member: it goes first
};

}  // namespace game::module
