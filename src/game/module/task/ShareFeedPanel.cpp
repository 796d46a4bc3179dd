/*
 * Shows a feed with its reward strip and leads both ways out to one ending. setValue() keeps the
 * feed, which the share and close handlers read later; both handlers reach shareOver(), which
 * sends the give-up event with the feed's task id. The real close is removePanel(), since
 * click_closeBtn() is overridden here to ask a question.
 */
#include "game/module/task/ShareFeedPanel.h"

#include "com/norrik/utils/MyStringUtils.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/StaticData.h"
#include "game/common/WindowName.h"
#include "game/components/Alert.h"
#include "game/components/Button.h"
#include "game/display/GameTextField.h"
#include "game/events/core/CloseEvent.h"
#include "game/events/task/GiveUpFeedRewardEvent.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/ui/Layout.h"
#include "game/utils/HashMap.h"
#include "game/utils/JSManager.h"
#include "game/utils/StringUtil.h"
#include "game/vo/task/TaskBasicVO.h"
#include "game/vo/task/TaskFeedVO.h"
#include "rt/MouseEvent.h"
#include "rt/Sprite.h"
#include "rt/Weakly.h"

namespace game::module::task {

RT_DEFINE_CLASS(ShareFeedPanel, "game.module.task.ShareFeedPanel") {
    using P = ShareFeedPanel;
    c.var(u"titleTxt", &P::titleTxt).var(u"shareBtn", &P::shareBtn).var(u"rewardIcon", &P::rewardIcon);
}

using common::lang;

void ShareFeedPanel::showPanel(const rt::Value& value) { open<ShareFeedPanel>(value); }

ShareFeedPanel::ShareFeedPanel(Token)
    : SinglePanel1(lang(u"010301"), common::WindowName::SHARE_FEED_PANEL, 376, 247, u"singlePanel2") {}

void ShareFeedPanel::onCreated(Token) {
    using ui::Layout;
    const auto layout = Layout::of(common::Constants::UIC_TASK(), u"shareFeed");
    layout.build(*this, *this, {Layout::Kind::StaticText, Layout::Kind::Button, Layout::Kind::Text});
    rewardIcon = layout.place(rt::make<rt::Sprite>(), u"rewardIcon", *this);
}

void ShareFeedPanel::setValue(const rt::Value& value) {
    SinglePanel1::setValue(value);
    // Null when value is not a TaskFeedVO; each later use checks for that.
    _taskFeedVO = value.as<vo::task::TaskFeedVO>();
    // The field takes HTML, so the title is escaped first: a "<" or "&" in it would otherwise be
    // read as markup.
    titleTxt->setHtmlText(utils::StringUtil::substitute(
        lang(u"1102013"), _taskFeedVO ? com::norrik::utils::MyStringUtils::getInstance()->escapeHtml(_taskFeedVO->title) : rt::String(u"")));
    // The record behind the feed: an achievement, else a task.
    rt::Ref<vo::task::TaskBasicVO> record;
    if (_taskFeedVO) {
        const auto& data = common::StaticData::getInstance();
        const rt::Value key(_taskFeedVO->task_id);
        // The first table that holds the id wins: with id 12 in both, the achievement fills record
        // and the task table is skipped. A null table is passed over.
        for (const auto& table : {data->achievementStaticData(), data->tasksStaticData()}) {
            if (record || !table) continue;
            record = table->getValueByKey(key).as<vo::task::TaskBasicVO>();
        }
    }
    // The panel is reused, so without the clear a feed with no record would still show the strip
    // of the feed before it.
    if (record) _rewards.draw(*rewardIcon, record->feed_rewards);
    else _rewards.clear(*rewardIcon);
}

void ShareFeedPanel::startup() {
    SinglePanel1::startup();
    _shareListener.on(*shareBtn, rt::MouseEvent::CLICK, this, &ShareFeedPanel::shareHandler);
}

void ShareFeedPanel::reset() {
    // Undoes the listener added in startup(), so that repeated starts do not pile up click
    // handlers.
    _shareListener.clear();
    SinglePanel1::reset();
}

void ShareFeedPanel::click_closeBtn(rt::MouseEvent*) {
    using components::Alert;
    Alert::show(lang(u"1102016"), Alert::Flags{{Alert::OK(), Alert::CANCEL()}},
                rt::weakly(this, [this](events::core::CloseEvent& e) {
                    if (rt::toString(e.detail) == Alert::OK()) shareOver();
                }),
                true, 0, u"alert3", u"");
}

void ShareFeedPanel::shareHandler(rt::MouseEvent&) {
    if (_taskFeedVO)
        utils::JSManager::getInstance()->sendFeed(_taskFeedVO->task_id, _taskFeedVO->title, _taskFeedVO->summary,
                                                  _taskFeedVO->msg, _taskFeedVO->pics);
    // shareOver() still reads _taskFeedVO after this, so closing must not drop the feed.
    removePanel();
    shareOver();
}

// Without a feed the event carries task id 0.
void ShareFeedPanel::shareOver() {
    mvc::control::MvcEventDispatcher::dispatchEvent(
        common::Constants::MAIN, rt::make<events::task::GiveUpFeedRewardEvent>(_taskFeedVO ? _taskFeedVO->task_id : 0));
    removePanel();
}

// Off the view-3 layer (a second call does nothing); the base close restores the window record
// and clears the stage's keyboard focus.
void ShareFeedPanel::removePanel() {
    // The qualified call reaches the base close directly; an unqualified one would come back to
    // the override and ask again.
    if (parent()) SinglePanel1::click_closeBtn(nullptr);
}

}  // namespace game::module::task
