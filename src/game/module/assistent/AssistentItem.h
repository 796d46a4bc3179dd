#pragma once
// A row of the daily tasks list (one AssistentTaskVO, 250 x 25, named "task" + its task_id): the
// task's title with its guide links in the colour of its state (875d38 unfinished, 0b7200
// finished; its tip the detail and "2700007" with the task's points), the steps done of the
// steps needed (at most the needed), the points earned so far ("+" done x points, empty for
// none), the finished icon, and the redeem icon while the task has a gold offer: its hover glows
// it and shows the offer's tip (through the list's roll events), its click asks the payment
// confirmation "2700024" (coins, gold) and, confirmed, redeems the offer's category. Neither the
// player's gold nor the VIP level needed is checked here: the payment panel and the server decide.
//
// Layout: "assistentItem" of the assistant layout's "assistentTab" (titleText, completeText,
// activityText, statusIcon, itemLine, redeemIcon).
#include "game/Forward.h"
#include "game/components/velmarComponents/abstract/ItemRendererBase.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::module::assistent {

class AssistentItem : public components::velmarComponents::abstract::ItemRendererBase {
    RT_CLASS(AssistentItem, components::velmarComponents::abstract::ItemRendererBase)
public:
    static constexpr const char* UNFINISHED_COLOR = "875d38";
    static constexpr const char* FINISHED_COLOR = "0b7200";

    AssistentItem();

    rt::Ref<display::GameTextField> titleText, completeText, activityText;
    rt::Ref<rt::DisplayObject> statusIcon, itemLine, redeemIcon;
    // The offer of the row's task, or null.
    rt::Ref<vo::assistent::AssistentRedeemVO> redeem;

    rt::Ref<vo::assistent::AssistentTaskVO> task() const;

protected:
    void dataChanged() override;

private:
    void clickHandler(rt::MouseEvent& e);
    void redeemOver(rt::MouseEvent& e);
    void redeemOut(rt::MouseEvent& e);
    void redeemClick(rt::MouseEvent& e);
    void linkHandler(rt::TextEvent& e);
    void confirmRedeem();

    rt::Connections _listeners;  // the last member: it goes first
};

}  // namespace game::module::assistent
