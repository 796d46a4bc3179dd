#pragma once
// A line of the harbour war log (WarDeclareInfoEventSimpleVO): its text and time, three blanks
// apart; a line of a finished war is underlined and written as a link, and a click on it asks
// for that war's battle report (WarWatchEvent on "main"); a click on any other line does
// nothing. Even rows show itemBg under the text, odd rows itemBg1 stretched to the text's
// height + 7. Server texts are escaped before they go into the link.
// Layout: Governor.xml "harborWarTab/list" (itemBg, itemBg1, titleText, timeText).
#include "game/Forward.h"
#include "game/components/velmarComponents/abstract/ItemRendererBase.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::module::governor {

class HarborWarEventItem : public components::velmarComponents::abstract::ItemRendererBase {
    RT_CLASS(HarborWarEventItem, components::velmarComponents::abstract::ItemRendererBase)
public:
    static constexpr const char16_t* SPACE_STRING = u"   ";

    HarborWarEventItem();

    rt::Ref<display::GameTextField> titleText, timeText;
    rt::Ref<rt::DisplayObject> itemBg, itemBg1;
    const rt::Ref<vo::war::WarDeclareInfoEventSimpleVO>& vo() const { return _vo; }

protected:
    void dataChanged() override;

private:
    void clickHandler(rt::MouseEvent& e);

    rt::Ref<vo::war::WarDeclareInfoEventSimpleVO> _vo;
    rt::Connections _listeners;  // the last member: it goes first
};

}  // namespace game::module::governor
