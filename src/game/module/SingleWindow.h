#pragma once
// The framed feature window of 754 x 442: a skinned background, the window's NPC figure with an
// information text beside it, a title plate ("font.panel.TopTitle" with its text field
// "titleTxt") and a close button that asks the UI manager to close the window.
//
//   class InnWindow : public SingleWindow {   // tabbed windows derive from TabWindow instead
//   public:
//       InnWindow() : SingleWindow(lang(u"050001"), u"npc_inn", WindowName::INN_WINDOW) {}
//   };
//
// Style "singleWindow" (web build) or "appSingleWindow" (application build): infoTextLine1Y,
// infoTextLine2Y, infoTextLine3Y, background, npcContainer (properties), closeBtn.view and
// closeBtn.property, infoTextField (properties). The close button and the title plate are
// required (an rt::Error naming the style and the key); a missing background is left out.
//
// Placement: the web build centres the window as a 754 x 442 box in the game area, the
// application build fits it to 677 x 392 (AppManager::initSingleWindow); on construction and on
// every "gameStageResize", shown or not (the listener goes with the window). startup loads the
// NPC figure (none for an empty name or in the application build) and puts the close button
// above the window's content (the background and the figure stay at the bottom); reset rewinds
// the figure. An information text shows 100 ms after it is set, at the y of its line count.
#include "game/Forward.h"
#include "game/module/IWindow.h"
#include "game/module/Module.h"
#include "rt/Forward.h"
#include "rt/Timers.h"

namespace game::module {

class NpcContainer;

class SingleWindow : public Module, public virtual IWindow {
    RT_CLASS(SingleWindow, Module)
public:
    static constexpr double WIDTH = 754;
    static constexpr double HEIGHT = 442;
    static constexpr const char16_t* TITLE_CLASS = u"font.panel.TopTitle";

    // windowName is accepted and not used.
    explicit SingleWindow(const rt::String& title = u"", const rt::String& npcName = u"", const rt::String& windowName = u"");

    // The figure a window's layout document names: the `name` of its `npc` element ("" without
    // one). A window passes it to the base in its constructor: TabWindow(title,
    // npcOf(Constants::UIC_FLEET()), name).
    static rt::String npcOf(const rt::Ref<rt::XML>& layout);

    bool isWindowOrPanel() const override { return true; }

    rt::String getIndexZeroTabName() const override { return u""; }
    rt::Ref<rt::Point> closeBtnPoint() const override;
    // Shows or hides the figure (always hidden in the application build).
    void npcVisible(bool value);
    rt::String panelName() const override { return _panelName; }
    void panelName(const rt::String& value) override { _panelName = value; }
    rt::Ref<rt::Point> getTabBtnPointByName(const rt::String&) const override { return nullptr; }

    const rt::Ref<rt::InteractiveObject>& closeBtn() const { return _closeBtn; }
    const rt::Ref<display::GameTextField>& infoTextField() const { return _infoTextField; }
    const rt::Ref<NpcContainer>& npcContainer() const { return _npcContainer; }
    const rt::Ref<rt::MovieClip>& topTitle() const { return _topTitle; }
    const rt::String& npcName() const { return _npcName; }

protected:
    // An HTML information text beside the figure (nothing in the application build).
    virtual void setInfoTextField(const rt::String& info);
    // Asks the UI manager to close this window.
    virtual void click_closeBtn(rt::MouseEvent* e = nullptr);
    void startup() override;
    void reset() override;

    rt::Ref<rt::InteractiveObject> _closeBtn;
    rt::Ref<display::GameTextField> _infoTextField;
    std::uint32_t _infoTextLine1Y = 0;
    std::uint32_t _infoTextLine2Y = 0;
    std::uint32_t _infoTextLine3Y = 0;
    rt::Ref<NpcContainer> _npcContainer;
    rt::String _npcName;
    rt::String _panelName = u"";

private:
    void centerInfoTextField();
    void initPositionResize();
    void onCloseClick(rt::MouseEvent& e);

    rt::Ref<rt::MovieClip> _topTitle;
    rt::Timers _timers;
    rt::Connections _listeners;  // the last member: it goes first
};

}  // namespace game::module
