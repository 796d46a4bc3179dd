#pragma once
// What the four operation events' icons share (ArenaActivity, ForceActivity, InvestActivity and
// Reputation): shown with the assistant's feature and only while the event has the most time left
// of the four (a tie shows each tied one), the caption's first line the common operation text
// ("3200013"), and the layout node named as the event whose record the icon watches
// ("<node>WorldGameSimpleVO").
#include "game/module/gameUI/worldActivity/activity/ActivityIcon.h"

namespace game::module::gameUI::worldActivity::operate {

class OperateActivity : public activity::ActivityIcon {
    RT_CLASS(OperateActivity, activity::ActivityIcon)
protected:
    OperateActivity(const rt::String& node, const rt::String& category, const rt::String& key);

    std::uint32_t feature() const override;
    bool gateMaxTime() const override { return true; }
    rt::String firstLine(const vo::main::WorldGameVO&) const override;
};

}  // namespace game::module::gameUI::worldActivity::operate
