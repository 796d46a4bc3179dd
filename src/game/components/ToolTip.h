#pragma once
// The one tool-tip panel: a grid-9 background and a markup label, styled from the layout
// configuration (the client's toolTipStyle, "toolTip1" by default: labelStyle, paddingLeft/
// Top/Right/Bottom, labelMaxWidth, background with its grid x, y, right, bottom, bgWidth,
// bgHeight).
//
// Clients (IToolTip) register with addTarget on every tip change; a client with a tip gets the
// roll-over and roll-out listeners (and, in the application build, mouse-up), one without loses
// them. Rolling over a client shows its tip (functionTip's result, else toolTip): the panel goes
// on the top layer, fades in after SHOW_DELAY over ToolTipUtil::showEffDuration, follows the
// pointer 20 px below it (flipped left / up where it would leave the game stage), and fades out
// by itself HIDE_DELAY seconds after it has fully appeared; rolling out (and lifting the finger
// in the application build) hides it. A target that is not an IToolTip is served through its
// ToolTipUtil binding.
//
// The panel is an rt::Singleton, made on first use (getInstance) and gone with every registry
// reset; existing() answers it without making one. It listens to the stage's
// MOUSE_MOVE only while showing, and never beyond its own life.
#include "game/Forward.h"
#include "game/components/IToolTip.h"
#include "rt/Connections.h"
#include "rt/Forward.h"
#include "rt/Singleton.h"
#include "rt/Sprite.h"

namespace game::components {

class ToolTip : public rt::Sprite, public rt::Singleton<ToolTip> {
    RT_CLASS(ToolTip, rt::Sprite)
public:
    static constexpr double HIDE_DELAY = 5;
    static double& SHOW_DELAY();
    static constexpr const char16_t* DEFAULT_STYLE = u"toolTip1";

    explicit ToolTip(Token);
    ~ToolTip() override;

    static void addTarget(IToolTip& target);
    static void mouseOverHandler(rt::MouseEvent& e);
    static void mouseOutHandler(rt::MouseEvent& e);

    static bool isShow();
    // The client whose tip is showing (null when none or it is gone).
    static IToolTip* target();

    void hide();
    // Shows or updates the panel with this markup for the current target.
    void setText(const rt::String& text);

    const rt::Ref<display::GameTextField>& label() const { return _label; }
    double panelWidth() const { return _panelWidth; }
    double panelHeight() const { return _panelHeight; }

private:
    static void mouseUpHandler(rt::MouseEvent& e);
    void showComplete();
    void stageMouseMove(rt::MouseEvent& e);
    void hideComplete();
    static void setTarget(IToolTip* t);

    rt::Ref<rt::Sprite> _bg;
    rt::Ref<display::GameTextField> _label;
    double _panelWidth = 0;
    double _panelHeight = 0;
    rt::Connections _stageListeners;
};

}  // namespace game::components
