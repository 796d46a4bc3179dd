#pragma once
// One cell of the emoticon palette (the option panel's 5 x 5 grid over ChatNew's eipData): the
// picture of its ChatEipSimpleVO, a glow while the pointer is over it, and a click that puts
// emoticon index + 1 into the chat's input at the caret (the app input in the app build), at
// most 3 per message and only while ChatNew::isIntoEip; otherwise the chat shows the line
// "200845". Either way the cell then reports itself selected (ITEMRENDER_SELECTED).
//
// An emoticon travels as CODE + two digits ("/:05"); its picture is the class EIP + the number.
#include <cstdint>

#include "game/components/velmarComponents/abstract/ItemRendererBase.h"
#include "rt/Connections.h"

namespace game::module::gameUI::chatnew {
namespace rtf {
class RichTextField;
}

class ChatEipItem : public components::velmarComponents::abstract::ItemRendererBase {
    RT_CLASS(ChatEipItem, components::velmarComponents::abstract::ItemRendererBase)
public:
    static constexpr const char16_t* EIP = u"eip";
    static constexpr const char16_t* CODE = u"/:";

    ChatEipItem();

    void setData(const rt::Value& value) override;
    void setSelected(bool value) override;

    void addFace(const rt::Ref<rtf::RichTextField>& centent, bool isapp = false);

private:
    void mouseOverHandler();
    void mouseOutHandler();
    void clickHandler();
    void glow(double alpha);
    rt::Connections _listeners;
};

}  // namespace game::module::gameUI::chatnew
