#pragma once
// One online-time chest of the weekly calendar's online section (named "online" + chest_id):
// the static chest's title (its introduction as the chest's tip), the resources of its rewards
// as a strip of small icons with their amounts, and its state from the server's flags:
//   - taken: "2700027", no button, glowing;
//   - takable: the take button, glowing;
//   - waiting: neither, no glow.
// flag tells the tab the chest is reached (taken or takable). The take button sends
// "assistant/take_online_rewards" with the chest while it may be taken.
//
// Layout: "activityTab/onlineIcon/activityOnlineItem" of the assistant layout (itemBG, chest,
// rewardBtn, rewardText, timeText; icon with property and width, numtxt).
#include "game/Forward.h"
#include "game/components/velmarComponents/abstract/ItemRendererBase.h"
#include "game/ui/Layout.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::vo::common {
class ResultVO;
}

namespace game::module::assistent {

// The reward strip of a reward row: each resource change of rewards (other changes skipped) as
// its icon on the 32 x 32 reward back with its amount and the tip title "：" amount, 37 apart;
// with two changes or more (drawn or not) the strip moves left by (changes - 1) x icon.width.
void drawRewardStrip(rt::Sprite& rewardIcon, const ui::Layout& row, const rt::Ref<vo::common::ResultVO>& rewards);
// The take rows' glow, set at once (or taken off).
void rewardGlow(const rt::Ref<rt::DisplayObject>& target, bool on);

class ActivityOnlineItem : public components::velmarComponents::abstract::ItemRendererBase {
    RT_CLASS(ActivityOnlineItem, components::velmarComponents::abstract::ItemRendererBase)
public:
    ActivityOnlineItem();

    void setSelected(bool) override {}

    bool flag = false;
    rt::Ref<display::GameTextField> rewardText, timeText;
    rt::Ref<components::Button> rewardBtn;
    rt::Ref<rt::DisplayObject> itemBG, chest;
    const rt::Ref<rt::Sprite>& rewardIcon() const { return _rewardIcon; }

protected:
    void dataChanged() override;

private:
    void clickHandler(rt::MouseEvent& e);

    ui::Layout _local1;
    rt::Ref<rt::Sprite> _rewardIcon;
    rt::Connections _listeners;  // the last member: it goes first
};

}  // namespace game::module::assistent
