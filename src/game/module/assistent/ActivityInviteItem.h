#pragma once
// One invitation reward tier of the weekly calendar's invite section (named "invite" + level):
// the tier's title, "current / amount", the static chest's introduction as the chest's tip, the
// reward strip (as the online rows), and the take button while current is not 0. The tier of
// level 0 (the day's invitations) appends the underlined green link "2700034", which asks the
// hosting page to invite; without invitations at the day's limit it shows "2700041". The take
// button sends "assistant/take_invite_rewards" with the tier's level.
//
// Layout: "activityTab/onlineIcon/activityInviteItem" of the assistant layout (itemBG, chest,
// rewardBtn, rewardText, timeText, amountText; icon with property and width, numtxt).
#include "game/Forward.h"
#include "game/components/velmarComponents/abstract/ItemRendererBase.h"
#include "game/ui/Layout.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::module::assistent {

class ActivityInviteItem : public components::velmarComponents::abstract::ItemRendererBase {
    RT_CLASS(ActivityInviteItem, components::velmarComponents::abstract::ItemRendererBase)
public:
    static constexpr const char16_t* INVITE = u"INVITE";

    ActivityInviteItem();

    void setSelected(bool) override {}

    rt::Ref<display::GameTextField> rewardText, timeText, amountText;
    rt::Ref<components::Button> rewardBtn;
    rt::Ref<rt::DisplayObject> itemBG, chest;
    const rt::Ref<rt::Sprite>& rewardIcon() const { return _rewardIcon; }

protected:
    void dataChanged() override;

private:
    void clickHandler(rt::MouseEvent& e);
    void timeTextClickHandler(rt::TextEvent& e);

    ui::Layout _local1;
    rt::Ref<rt::Sprite> _rewardIcon;
    rt::Connections _listeners;  // the last member: it goes first
};

}  // namespace game::module::assistent
