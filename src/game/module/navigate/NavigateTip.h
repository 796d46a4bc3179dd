#pragma once
// What the guild battle's fixed-size tips share (GuildFortToolTip and RoleInfoToolTip): the tip's
// back (TipBg "bg") under the lines of its element of the game layout, one tip for the run on the
// view-3 layer, and a show at a fixed size after the hover delay.
#include "game/module/Forward.h"
#include "game/module/gameUI/ToolTipInfo.h"

namespace game::module::navigate {

class NavigateTip : public gameUI::ToolTipInfo {
    RT_CLASS(NavigateTip, gameUI::ToolTipInfo)
public:
    const rt::Ref<TipBg>& bg() const { return _bg; }
    double bgWidth() const { return _bgWidth; }
    double bgHeight() const { return _bgHeight; }

protected:
    NavigateTip() = default;
    // Names the tip as its layout element, makes the back and the lines, and puts the tip on the
    // view-3 layer.
    void buildTip(const rt::String& element);
    // Sizes the back and shows the tip after the hover delay.
    void showSized(double width, double height);
    // A text from the server or a player, escaped for a field (null as "").
    static rt::String html(const rt::String& text);

private:
    rt::Ref<TipBg> _bg;
    double _bgWidth = 0, _bgHeight = 0;
};

}  // namespace game::module::navigate
