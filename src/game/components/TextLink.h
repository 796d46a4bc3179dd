#pragma once
// A one-line text with four formats, one per pointer state (upStyle, overStyle, downStyle,
// disabledStyle), switched by its own pointer listeners (isAddListener, always with a width)
// or by its owner (mouseOver, mouseOut, mouseDown). Each applied format dispatches one
// Event::CHANGE. Without a style the colours are 0x333333, 0x000000, 0x666666 and 0x999999;
// a style sets the field (GameTextField's keys) and, when truthy, align, color, bold, stroke and
// size of all four formats, the per-state objects upStyle … disabledStyle, and (construction
// only) textLinkProperty, copied onto the link by name. While disabled the link takes no
// pointer events and only the disabled format applies.
//
// A press listens on the stage for the release; the link drops that listener when the release
// comes, when it leaves the stage and when it goes away.
#include "game/display/GameTextField.h"
#include "rt/Connections.h"
#include "rt/Forward.h"
#include "rt/TextFormat.h"

namespace game::components {

class TextLink : public display::GameTextField {
    RT_CLASS(TextLink, display::GameTextField)
public:
    explicit TextLink(bool isAddListener = true, const rt::Value& style = rt::null, std::int32_t width = -1);
    ~TextLink() override;

    rt::Ref<rt::TextFormat> disabledStyle;
    rt::Ref<rt::TextFormat> upStyle;
    rt::Ref<rt::TextFormat> downStyle;
    rt::Ref<rt::TextFormat> overStyle;

    bool enabled() const { return _enabled; }
    void setEnabled(bool value);
    bool isAddListener() const { return _isAddListener; }
    void setIsAddListener(bool value);

    // The size of all four formats (the current one re-applied).
    void setSize(std::int32_t value) override;
    void setStyle(const rt::Value& style) override;

    void mouseOver();
    void mouseOut();
    void mouseDown();
    // Re-applies the current format.
    void updateStyle();
    const rt::Ref<rt::TextFormat>& nowStyle() const { return _nowStyle; }

private:
    void switchState(const rt::Ref<rt::TextFormat>& format);
    void mouseOverHandler(rt::MouseEvent& e);
    void mouseOutHandler(rt::MouseEvent& e);
    void mouseDownHandler(rt::MouseEvent& e);
    void mouseUpHandler(rt::MouseEvent& e);
    void removedFromStage(rt::Event& e);
    void forAll(const std::function<void(rt::TextFormat&)>& f);

    bool _enabled = false;
    rt::Ref<rt::TextFormat> _nowStyle;
    bool _isAddListener = true;
    rt::Connections _stageListeners;
};

}  // namespace game::components
