#pragma once
// The purchase question with a do-not-ask-again box: one message box for the run (an
// rt::Singleton, built by the first request that shows it; existing() answers it), bound per request to an auto-buy setting (key and type, AutoBuySettingManager). When that
// setting is on, show answers at once with OK and shows nothing; otherwise it puts the box on
// the top layer with this request's text, buttons, default button, handler, style and title
// (a reused box answers the caller that asked last) and the box unticked.
//
//   Alert2::show(lang(u"190546"), Alert2::Flags{{Alert2::OK(), Alert2::CANCEL()}}, onAnswer, true, 0,
//                u"alert3", u"", AutoBuySettingManager::FLEET_ENHANCE, u"levelUp");
//
// The box answers as Alert does (buttons, Enter; only while shown) and stores nothing: a caller
// that keeps the choice reads isShowCheckBox and calls setAutoSetting. Its look: the style's
// background, a panel body drawn from "mainUI.view.AllPanelBg", the title field (the style's
// title attributes), the check box (style "checkBox1", placed by GameUI.xml's
// alert.isShowCheckBox.property, labelled "040137"), the close cross and the button row.
//
// Children: "transparency", "bg" (with "dragArea"), "panelBody", "text", "title",
// "isShowCheckBox", "closeBtn", "flagCont" ("btn0", ...).
#include <cstdint>
#include <vector>

#include "game/Forward.h"
#include "game/components/AlertParts.h"
#include "game/display/GameSprite.h"
#include "rt/Forward.h"
#include "rt/Singleton.h"

namespace game::components {

// CloseHandler, Flags and the standard codes NO, YES, CANCEL, OK and resetLabel (its own, apart
// from Alert's) come from alertParts::ButtonCodes.
class Alert2 : public display::GameSprite, public rt::Singleton<Alert2>, public alertParts::ButtonCodes<Alert2> {
    RT_CLASS(Alert2, display::GameSprite)
public:
    // The auto-buy key and type of the current request.
    static rt::String& _key();
    static rt::String& _type();

    static rt::Ref<Alert2> show(const rt::String& text = u"", Flags flags = std::nullopt,
                                CloseHandler closeHandler = nullptr, bool modal = true,
                                std::int32_t defaultButtonFlag = 0, const rt::String& styleName = u"alert3",
                                const rt::String& title = u"", const rt::String& key = u"",
                                const rt::String& type = u"");

    // Made empty by getInstance; the first request builds it (build).
    explicit Alert2(Token) {}

    // The first button of the row whose code is name, or null.
    rt::Ref<Button> getButtonByName(const rt::String& name) const;
    void clear();

    CloseHandler closeHandler;
    rt::Ref<CheckBox> isShowCheckBox;

    const std::vector<rt::String>& flags() const { return _flags; }
    const rt::Ref<display::GameTextField>& text() const { return _text; }
    const rt::Ref<display::GameTextField>& title() const { return _title; }
    const rt::Ref<rt::Sprite>& flagCont() const { return _flagCont; }
    const rt::Ref<rt::DisplayObject>& closeBtn() const { return _closeBtn; }

protected:
    void startup() override;
    virtual void click_closeBtn(rt::MouseEvent& e);

private:
    // The box's parts in the first request's style, and that request.
    void build(const rt::String& text, Flags flags, CloseHandler closeHandler, std::int32_t defaultButtonFlag,
               const rt::String& styleName, const rt::String& title, const rt::String& key, const rt::String& type);
    // This request's message, buttons, default button, handler, title and style.
    void apply(const rt::String& text, std::vector<rt::String> flags, CloseHandler handler,
               std::int32_t defaultButtonFlag, const rt::String& styleName, const rt::String& title);
    void initPositionResize(rt::Event& e);
    void keyDownHandler(rt::KeyboardEvent& e);
    void mouseClickHandler(rt::MouseEvent& e);
    void drawPanelBody();

    rt::Ref<rt::DisplayObject> _bg;
    std::int32_t _defaultButtonFlag = 0;
    std::vector<rt::String> _flags;
    rt::Ref<display::GameTextField> _text;
    rt::Ref<display::GameTextField> _title;
    rt::Ref<rt::DisplayObject> _closeBtn;
    rt::Ref<ModalTransparency> _transparency;
    rt::Value _style;
    rt::Ref<rt::Sprite> _flagCont;
    rt::Ref<rt::Bitmap> _panelBody;
    rt::Connections _listeners;  // the last member: it goes first
};

}  // namespace game::components
