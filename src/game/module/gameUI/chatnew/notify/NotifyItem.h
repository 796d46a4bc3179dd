#pragma once
// One button of the HUD's notice column (a List renderer of NotifySimpleVO values), 60 x 60: the
// icon of the notice's button category (the `view` of its child of GameUI.xml
// "chatNew/notify/notifyItem": mail, arena, guild, report, exchange, task, donation, motion) as
// "btnIcon", the notice's tip as its tool tip, a hand cursor, a yellow glow on hover, and outside
// the app build an endless glow, tint and bob while it is on the stage. A click opens where the
// notice points (through the openers of Common::ui(): mail and reports, the arena, the guild on
// its information tab or, without a guild, its list, the market, the task window on the task's
// tab, the governor's tabs, the shipyard, the achievement tab of the achievement's code, the
// assistant, the navigation screen with the new trade route, the automatic trade), posts the
// cool-down list request for restored tokens, and then reports the selection
// (ITEMRENDER_SELECTED with the renderer), which takes the notice away.
#include <vector>

#include "game/components/velmarComponents/abstract/ItemRendererBase.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::module::gameUI::chatnew::notify {

class NotifySimpleVO;

class NotifyItem : public components::velmarComponents::abstract::ItemRendererBase {
    RT_CLASS(NotifyItem, components::velmarComponents::abstract::ItemRendererBase)
public:
    NotifyItem();
    ~NotifyItem() override;

    const rt::Ref<rt::DisplayObject>& btnIcon() const { return _btnIcon; }
    // The layout child of a button category.
    static const char16_t* iconOf(std::int32_t btnCategory);
    // The achievement tab of an achievement id ("" when the id or its code is unknown); stores
    // the code in the achievement's target_type.
    static rt::String getTabNameById(std::uint32_t id);
    // A new trade route's harbours from the notice's text ("…@purchase|sell").
    static void setParam(const NotifySimpleVO& vo);
    // Whether the attention tweens run.
    bool isTweening() const { return !_tweens.empty(); }

protected:
    void dataChanged() override;

private:
    void clickHandler(rt::MouseEvent& e);
    void mouseOverHandler(rt::MouseEvent& e);
    void mouseOutHandler(rt::MouseEvent& e);
    void onStage(rt::Event& e);
    void initTween();
    void stopTween();

    rt::Ref<rt::DisplayObject> _btnIcon;
    std::vector<rt::Ref<rt::tween::TweenMax>> _tweens;
    bool _clickListening = false;
    rt::Connections _listeners;  // the last member: it goes first
};

}  // namespace game::module::gameUI::chatnew::notify
