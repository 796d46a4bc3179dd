#pragma once
// The system's message box: a skinned box with a title bar, a message in HTML text and a row of
// buttons over its own modal backdrop on the top layer. Every show makes a new alert, so
// alerts opened one after another stack, the newest uppermost.
//
//   Alert::show(lang(u"200143"), Alert::Flags{{Alert::OK(), Alert::CANCEL()}},
//               [](CloseEvent& e) { if (rt::toString(e.detail) == Alert::OK()) ...; });
//
// A button's code is its label; the handler gets a CloseEvent "close" whose detail is the code
// chosen (a click, or Enter for the code at defaultButtonFlag: null outside the row). Buttons
// and Enter answer only while the alert is shown (not during or after its hide effect); both
// close it. The close cross closes without answering and reloads the four standard labels
// (resetLabel), which callers may have relabelled. A click on the backdrop flashes the box
// (a yellow-glowing snapshot on the view-3 layer, six runs of 0.1 s; a second click first ends
// the running flash). Links in the message act on the four link codes, then close the alert.
//
// Style keys (default "alert3"): background, DragAreaHeight, text, closeBtn {view, property},
// okBtnStyle, defaultBtnStyle, btnSpacing, flagY. A style the configuration lacks fails the
// construction with an rt::Error naming it.
//
// Children, bottom to top: "transparency", "bg" (with the drag strip "dragArea"), "text",
// "topTitle" (font.panel.Title, its "titletxt" the title), "closeBtn", "flagCont" (the buttons
// "btn0", "btn1", ...). Listeners: the stage's resizes (CommonNew::commonEventDispatcher) until
// the alert has closed, the backdrop's clicks while shown; the flash holds the alert weakly and
// is ended with it.
#include <cstdint>
#include <vector>

#include "game/Forward.h"
#include "game/components/AlertParts.h"
#include "game/display/GameSprite.h"
#include "rt/Forward.h"
#include "rt/tween/Held.h"

namespace game::components {

// CloseHandler, Flags and the standard codes NO, YES, CANCEL, OK and resetLabel come from
// alertParts::ButtonCodes.
class Alert : public display::GameSprite, public alertParts::ButtonCodes<Alert> {
    RT_CLASS(Alert, display::GameSprite)
public:
    // Link codes in message links.
    static constexpr const char16_t* SHOW_FINANCIAL_SKILL = u"financialSkill";
    static constexpr const char16_t* SHOW_REPORT_SKILL = u"reportSkill";
    static constexpr const char16_t* SHOWGOVERNOR = u"showGovernor";
    static constexpr const char16_t* SHOWSTORED = u"showStored";

    // A new alert on the top layer (modal: passed as true by callers, no effect).
    static rt::Ref<Alert> show(const rt::String& text = u"", Flags flags = std::nullopt,
                               CloseHandler closeHandler = nullptr, bool modal = true,
                               std::int32_t defaultButtonFlag = 0, const rt::String& styleName = u"alert3",
                               const rt::String& title = u"");

    // Builds the alert; show puts it on the top layer.
    Alert(const rt::String& text, Flags flags, CloseHandler closeHandler, bool modal, std::int32_t defaultButtonFlag,
          const rt::String& styleName, const rt::String& title = u"");
    ~Alert() override;

    const rt::Ref<display::GameTextField>& text() const { return _text; }
    void textClickHandler(rt::TextEvent& e);
    // Hides the close cross: the alert must be answered with a button.
    void removeCloseEvent();
    // Closes without answering.
    void clear();

    CloseHandler closeHandler;

    // The message as given, the style's name, the parts.
    const rt::String& message() const { return _message; }
    const rt::String& styleName() const { return _styleName; }
    const std::vector<rt::String>& flags() const { return _flags; }
    std::int32_t defaultButtonFlag() const { return _defaultButtonFlag; }
    const rt::Ref<rt::Sprite>& flagCont() const { return _flagCont; }
    const rt::Ref<rt::DisplayObject>& closeBtn() const { return _closeBtn; }
    const rt::Ref<rt::TextField>& title() const { return _title; }
    const rt::Ref<rt::DisplayObject>& bg() const { return _bg; }
    const rt::Ref<ModalTransparency>& backdrop() const { return _transparency; }
    // The running flash's snapshot (null when none runs).
    const rt::Ref<rt::Sprite>& showSp() const { return _showSp; }

protected:
    void reset() override;
    void startup() override;
    virtual void click_closeBtn(rt::MouseEvent& e);

private:
    // Puts the built alert on the top layer and follows the stage's resizes.
    void open();
    void initPositionResize();
    void resizeHandler(rt::Event& e);
    void keyDownHandler(rt::KeyboardEvent& e);
    void transparencyMouseClickHandler(rt::MouseEvent& e);
    void tweenComplete();
    void mouseClickHandler(rt::MouseEvent& e);

    rt::Ref<rt::MovieClip> _topTitle;
    rt::Ref<rt::DisplayObject> _bg;
    std::int32_t _defaultButtonFlag = 0;
    std::vector<rt::String> _flags;
    rt::Ref<display::GameTextField> _text;
    rt::Ref<rt::TextField> _title;
    rt::Ref<rt::DisplayObject> _closeBtn;
    rt::Ref<ModalTransparency> _transparency;
    rt::Value _style;
    rt::Ref<rt::Sprite> _flagCont;
    rt::Ref<rt::Sprite> _showSp;
    rt::tween::Held<> _tween;
    rt::String _message;
    rt::String _styleName;
    rt::Connections _resizeListener;
    rt::Connections _backdropListener;
    rt::Connections _listeners;  // the last member: it goes first
};

}  // namespace game::components
