#pragma once
// The feed sharing panel: a reply's "task_feed" (TaskFeedVO) names a task or achievement the
// player may share on the page that hosts the game, for the reward in its static record's
// feed_rewards. The title "1102013" with the feed's title, the reward strip (TaskRewards: resource
// icons and Pic50 item cells with their item tip), and two ways out: sharing hands the feed to
// the page (JSManager::sendFeed; the page's answer asks for the reward), closing asks first
// ("1102016"); both then give the reward up (GiveUpFeedRewardEvent on "main") and close. One
// panel for the run, on the view-3 layer; each showPanel replaces the feed and its strip.
// Layout: Task.xml "shareFeed" (titleTxt, shareBtn, rewardIcon).
//
//   ShareFeedPanel::showPanel(rt::Value(taskFeedVO));
#include "game/Forward.h"
#include "game/module/SinglePanel1.h"
#include "game/module/task/TaskRewards.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::module::task {

class ShareFeedPanel : public SinglePanel1, public rt::Singleton<ShareFeedPanel> {
    RT_CLASS(ShareFeedPanel, SinglePanel1)
public:
    static void showPanel(const rt::Value& value);
    explicit ShareFeedPanel(Token);
    void onCreated(Token);

    void setValue(const rt::Value& value = rt::null) override;
    // Asks before closing: OK gives the reward up and closes, any other answer keeps the panel.
    void click_closeBtn(rt::MouseEvent* e = nullptr) override;

    const rt::Ref<vo::task::TaskFeedVO>& taskFeedVO() const { return _taskFeedVO; }

    rt::Ref<display::GameTextField> titleTxt;
    rt::Ref<components::Button> shareBtn;
    rt::Ref<rt::Sprite> rewardIcon;

protected:
    void startup() override;
    void reset() override;
    PanelLayer panelLayer() const override { return PanelLayer::View3; }

private:
    void shareHandler(rt::MouseEvent& e);
    void shareOver();
    void removePanel();

    rt::Ref<vo::task::TaskFeedVO> _taskFeedVO;
    TaskRewards _rewards{TaskRewards::Kinds::Main};
    rt::Connections _shareListener;  // the last member: it goes first
};

}  // namespace game::module::task
