#pragma once
// The older twin of SinglePanel1 (the ship detail panel, the profession task window, the VIP
// panel): a grid-9 background drawn once at its size, a body picture (backimg.view) cropped at
// (5, 35) to width - 10 by 262 (transparent) above a height of 304 and height - 42 (opaque)
// otherwise, the title plate "font.TableTitle$over" (text field "titleTxt", no default text),
// a close button at the style's padding; centred by its own size when made, as a 526 x 447 box
// when the game area's size changes. On the view-3 layer with the modal layer under it. See PanelBase.h for the record, the modal layer and the blink.
#include "game/module/PanelBase.h"
#include "rt/Forward.h"

namespace game::module {

class SinglePanel : public PanelBase {
    RT_CLASS(SinglePanel, PanelBase)
public:
    static constexpr const char16_t* TITLE_CLASS = u"font.TableTitle$over";

    explicit SinglePanel(const rt::String& title = u"", const rt::String& panelName = u"", double width = 400,
                         double height = 227);

    void initPositionResize() override;
    // Scales the whole panel (nothing is redrawn).
    void setSize(double w, double h);
    // Empty in the base: a panel class that opens by its data declares its own.
    static void showPanel(const rt::Value& = rt::null) {}
    void setValue(const rt::Value& value = rt::null) override;
    // The modal layer dimmed at once under the panel.
    void showModal();

    const rt::Ref<rt::MovieClip>& backimg() const { return _backimg; }
    // The cropped body picture on the panel.
    const rt::Ref<rt::Bitmap>& backimgBitmap() const { return _backimgBitmap; }

protected:
    void addSnapshot(const rt::Ref<rt::Sprite>& snapshot) override;
    void onShowEffectsComplete() override { showModal(); }

private:
    rt::Ref<rt::MovieClip> _backimg;
    rt::Ref<rt::Bitmap> _backimgBitmap;
};

}  // namespace game::module
