#pragma once
// A chest of the day's activity bar (one AssistentRewardVO threshold): its points, and the chest
// in one of three states against the points the model held when the chest was made: grey below
// the threshold, plain while reached and still to take, open once taken (chest_id 0). A click
// on a plain chest takes it ("assistant/acquire" with the threshold); a grey or an open chest
// sends nothing. Both chests show the threshold's chest text as their tip.
//
// Layout: "assistentActivityItem" of the assistant layout's "assistentTab" (activityText,
// itemLine, receiveBtn, chestBtn, openChestBtn).
#include "game/Forward.h"
#include "game/components/velmarComponents/abstract/ItemRendererBase.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::module::assistent {

class AssistentActivityItem : public components::velmarComponents::abstract::ItemRendererBase {
    RT_CLASS(AssistentActivityItem, components::velmarComponents::abstract::ItemRendererBase)
public:
    AssistentActivityItem();

    rt::Ref<display::GameTextField> activityText;
    rt::Ref<rt::DisplayObject> itemLine, chestBtn, openChestBtn;
    rt::Ref<components::Button> receiveBtn;
    // The model's points when the chest was made.
    rt::Ref<vo::assistent::AssistentRoleActivityVO> vo;

    rt::Ref<vo::assistent::AssistentRewardVO> reward() const;

protected:
    void dataChanged() override;

private:
    void clickHandler(rt::MouseEvent& e);
    void overHandler(rt::MouseEvent& e);
    void outHandler(rt::MouseEvent& e);
    void takeHandler(rt::MouseEvent& e);

    rt::Connections _listeners;  // the last member: it goes first
};

}  // namespace game::module::assistent
