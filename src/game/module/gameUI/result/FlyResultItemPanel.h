#pragma once
// The small panel that stays after a gained piece of equipment or chest: its picture (pointing at
// it shows the item tip), the name line, a link to where it is used (the fleet's equipment tab,
// the inventory) and a close button. Built once from the "equipmentResultItem" element of the
// "MainUI" document, 195 + 2 x padding wide; the result manager takes panels from the shared
// pool, fills them with setData and places them. The close button sends the panel back to the
// pool; the link opens its window and takes the panel away. Every fill sets the name's colour
// (0xFF0000 for a loss, the layout's colour for a gain); a change whose static item is missing
// keeps the picture empty and the name line without a title.
#include "game/module/gameUI/result/ResultStrip.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::vo::common {
class ResourceResultVO;
}

namespace game::module::gameUI::result {

class FlyResultItemPanel : public ResultStrip {
    RT_CLASS(FlyResultItemPanel, ResultStrip)
public:
    FlyResultItemPanel();

    // A panel from the shared pool, or a new one when the pool holds none.
    static rt::Ref<FlyResultItemPanel> fromPool();

    void setData(const rt::Value& value);

    const rt::Ref<display::GameTextField>& toUseTxt() const { return _toUseTxt; }
    const rt::Ref<rt::SimpleButton>& closeBtn() const { return _closeBtn; }

private:
    void setResourcesData(const rt::Ref<vo::common::ResourceResultVO>& change);
    void toUseClick(rt::MouseEvent& e);
    void closeBtnClick(rt::MouseEvent& e);
    void mousOverHandler(rt::MouseEvent& e);
    void mousOutHandler(rt::MouseEvent& e);
    void removeFromParent();

    rt::Ref<rt::SimpleButton> _closeBtn;
    rt::Ref<display::GameTextField> _toUseTxt;
    rt::Ref<vo::fleet::EquipmentRoleSimpleVO> _EquipmentRoleSimpleVO;
    rt::Ref<vo::item::ItemBasicVO> _ItemBasicVO;
    rt::Ref<vo::common::ResourceResultVO> _ResourceResultVO;
    rt::Connections _listeners;  // on its own parts
};

}  // namespace game::module::gameUI::result
