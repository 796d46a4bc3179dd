#pragma once
// The base of nearly every modal panel: a grid-9 background of any size (the style's
// background.data cut by background.x/y/w/h), a title plate (topTitle.view, with its text field
// "titletxt"; an empty title shows the text "040132"), a close button 20 px in from the style's
// padding, placement at a requested point (setValue {setX, setY}) or centred, and scaling in the
// application build. On the top layer, over the dimmed game (the modal layer under the top
// layer, at the bottom of the view-3 layer).
//
//   class RenamePanel : public SinglePanel1 {
//   public:
//       static void showPanel(const rt::Value& value);   // made once, then setValue(value)
//       RenamePanel() : SinglePanel1(lang(u"020101"), WindowName::RENAME_PANEL, 320, 200) {}
//       void setValue(const rt::Value& value) override { /* read value */ SinglePanel1::setValue(value); }
//   };
//
// Dispatches "reset" from reset. See PanelBase.h for the record, the modal layer and the blink.
#include "game/module/PanelBase.h"

namespace game::module {

class SinglePanel1 : public PanelBase {
    RT_CLASS(SinglePanel1, PanelBase)
public:
    static constexpr const char16_t* RESET = u"reset";

    explicit SinglePanel1(const rt::String& title = u"", const rt::String& panelName = u"", double width = 400,
                          double height = 227, const rt::String& stylename = u"singlePanel2");

    bool isAppShowFull() const { return _isAppShowFull; }
    void isAppShowFull(bool value) { _isAppShowFull = value; }
    // The position of the next placement (-1, -1: centred).
    void setXYHandler(std::int32_t setX = -1, std::int32_t setY = -1);
    // No more refusal blink: stops listening for clicks on the modal layer.
    void resetMovie() { stopModalClicks(); }
    // Empty in the base: a panel class that opens by its data declares its own.
    static void showPanel(const rt::Value& = rt::null) {}
    void setValue(const rt::Value& value = rt::null) override;
    void closePanel() { click_closeBtn(); }

    const rt::Value& style() const { return _style; }
    const rt::Ref<rt::Sprite>& bgGrid9Shape() const { return _bgGrid9Shape; }

protected:
    void setSize(double w, double h);
    void initPositionResize() override;
    void addSnapshot(const rt::Ref<rt::Sprite>& snapshot) override;
    void beforeShow() override;
    void onShowEffectsComplete() override;
    void reset() override;

private:
    void placeByBackground();

    bool _isAppShowFull = false;
    rt::Ref<rt::Sprite> _bgGrid9Shape;
    double _setX = -1;
    double _setY = -1;
    rt::Value _style = rt::null;
};

}  // namespace game::module
