#pragma once
// A small tip of a title and a detail text (the profession task tab's skill icons): the body
// symbol named by the Skills document's tooltip.view, padded by tooltip.padding on a TipBg.
// One for the run, on the view-3 layer.
//
//   SkillIconTip::getInstance()->setData(info, title);   // shows it near the pointer
#include <cstdint>

#include "game/module/Forward.h"
#include "game/module/gameUI/ToolTipInfo.h"
#include "rt/Forward.h"
#include "rt/Singleton.h"

namespace game::module::skills {

class SkillIconTip : public gameUI::ToolTipInfo, public rt::Singleton<SkillIconTip> {
    RT_CLASS(SkillIconTip, gameUI::ToolTipInfo)
public:
    explicit SkillIconTip(Token) {}
    void onCreated(Token);

    void setData(const rt::String& info, const rt::String& title);
    const rt::Ref<TipBg>& bg() const { return _bg; }
    const rt::Ref<rt::DisplayObject>& tooltip() const { return _tooltip; }

private:
    void onResize();

    rt::Ref<TipBg> _bg;
    rt::Ref<rt::DisplayObject> _tooltip;
    std::uint32_t _padding = 0;
};

}  // namespace game::module::skills
