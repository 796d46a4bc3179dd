#pragma once
// What the two corner notices (a fragment ready for synthesis, a miracle found) share: built from
// an element of the "MainUI" document, the back, the message (nameTxt), the link (toUseTxt,
// "200232" around the notice's own words), the icon holder and the close button; one instance
// for the run on the view-3 layer, invisible until shown, 330 left of the right edge and 150
// above the bottom edge of the game stage (nearer where its scaled size would pass an edge).
// The close button, above the message, closes the notice (removeEvent).
#include <cstdint>

#include "game/Forward.h"
#include "game/module/gameUI/ToolTipInfo.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::module::gameUI::result {

class ResultNoticeTip : public ToolTipInfo {
    RT_CLASS(ResultNoticeTip, ToolTipInfo)
public:
    rt::Ref<rt::Sprite> _bgLayer;
    rt::Ref<display::GameTextField> nameTxt;
    rt::Ref<display::GameTextField> toUseTxt;
    rt::Ref<rt::MovieClip> _iconBg;
    const rt::Ref<rt::SimpleButton>& closeBtn() const { return _closeBtn; }

protected:
    ResultNoticeTip() = default;

    // On the view-3 layer, invisible.
    void placeHidden();
    // The parts of the element entry; the link's words are the text link. The notice's icon
    // comes between the close button and the back (addIcon); a stage resize runs
    // initPositionResize.
    void initNotice(const char16_t* entry, const char16_t* link);
    virtual void addIcon() = 0;
    virtual void toUseClick(rt::MouseEvent& e) = 0;
    virtual void initPositionResize() = 0;
    // The message shown (nameTxt as html).
    void showMessage(const rt::String& html);
    // At the corner, on the view-3 layer again if it was taken off.
    void showAtCorner();

    std::int32_t _padding = 0;
    rt::Value _data = rt::null;
    rt::Value _vo = rt::null;
    rt::Ref<rt::SimpleButton> _closeBtn;
    rt::Connections _listeners;  // its parts and the stage resize, for the run

private:
    void closeClick(rt::MouseEvent& e);
};

}  // namespace game::module::gameUI::result
