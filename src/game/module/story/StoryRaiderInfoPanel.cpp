/*
 * Lists the raiders held by the story model and turns the choice of a row into a replay request.
 * The list and the binding to the model are made once in onCreated, while the click listeners are
 * attached in startup and dropped in reset. Rows reach the list through freeList, which is called
 * from the binding, from setValue and from startup. setValue also sends the request for the
 * target's raiders.
 */
#include "game/module/story/StoryRaiderInfoPanel.h"

#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/WindowName.h"
#include "game/components/Button.h"
#include "game/components/velmarComponents/List.h"
#include "game/components/velmarComponents/events/ListEvent.h"
#include "game/display/GameTextField.h"
#include "game/events/story/GetStoryRaiderinforEvent.h"
#include "game/events/story/StoryRaiderEvent.h"
#include "game/model/StoryModelLocator.h"
#include "game/module/story/StoryRaiderItem.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/ui/Layout.h"
#include "game/utils/HashMap.h"
#include "game/utils/StringUtil.h"
#include "game/vo/story/StoryRaidersVO.h"
#include "game/vo/story/StoryVO.h"
#include "game/vo/story/TargetVO.h"
#include "rt/MouseEvent.h"
#include "rt/Weakly.h"

namespace game::module::story {

RT_DEFINE_CLASS(StoryRaiderInfoPanel, "game.module.story.StoryRaiderInfoPanel") {
    c.var(u"cancelBtn", &StoryRaiderInfoPanel::cancelBtn).var(u"titleText", &StoryRaiderInfoPanel::titleText);
}

using components::velmarComponents::List;
using components::velmarComponents::events::ListEvent;

void StoryRaiderInfoPanel::showPanel(const rt::Ref<vo::story::TargetVO>& target) {
    open<StoryRaiderInfoPanel>(rt::Value(target));
}

StoryRaiderInfoPanel::StoryRaiderInfoPanel(Token)
    : SinglePanel1(common::lang(u"110603"), common::WindowName::STORY_RAIDERINFOR_PANEL, 390, 260, u"singlePanel2") {}

void StoryRaiderInfoPanel::onCreated(Token) {
    setName(u"storyRaiderInfoPanel");
    const auto l = ui::Layout::of(common::Constants::UIC_STORY(), u"storyRaiderInfoPanel");
    l.build(*this, *this, {ui::Layout::Kind::DisplayObject, ui::Layout::Kind::StaticText, ui::Layout::Kind::Text,
                           ui::Layout::Kind::Button});
    // The list is created by hand and put at the layout's "list" place. It has to exist before the
    // binding below is made, because freeList uses _list without a null check.
    _list = l.place(rt::make<List>(5, 1, &StoryRaiderItem::staticClassInfo(), 0, 0, u"", false), u"list", *this, u"list");
    _bindings.setter(model::StoryModelLocator::getInstance()->story, u"raidersHashMap", this,
                     &StoryRaiderInfoPanel::freeList);
}

void StoryRaiderInfoPanel::setValue(const rt::Value& value) {
    SinglePanel1::setValue(value);
    const auto target = value.as<vo::story::TargetVO>();
    // A null target, the default of showPanel, leaves target_id and the title as they are and
    // sends no request.
    if (!target) return;
    target_id = target->target_id;
    titleText->setText(utils::StringUtil::substitute(common::lang(u"110618"), rt::Value(target->target_name)));
    // The request is only dispatched here and no result is read from it. The map held by the model
    // is shown next, and a map set later comes in through the binding.
    mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MN_STORY,
                                                    rt::make<events::story::GetStoryRaiderinforEvent>(target_id));
    freeList(rt::Value(model::StoryModelLocator::getInstance()->story->raidersHashMap()));
}

void StoryRaiderInfoPanel::startup() {
    SinglePanel1::startup();
    // Clearing first keeps a repeated startup from attaching the handlers twice, which would send
    // two replay events for one selection.
    _shownListeners.clear();
    if (cancelBtn) _shownListeners.on(*cancelBtn, rt::MouseEvent::CLICK, this, &StoryRaiderInfoPanel::onClick);
    _shownListeners.on(*_list, ListEvent::ITEM_SELECTED, this, &StoryRaiderInfoPanel::itemClick);
    // reset empties the list, so a reopening has to fill it again even if the model's map has not
    // changed since and the binding has nothing to report.
    freeList(rt::Value(model::StoryModelLocator::getInstance()->story->raidersHashMap()));
}

void StoryRaiderInfoPanel::reset() {
    SinglePanel1::reset();
    _shownListeners.clear();
    _list->setData(nullptr);
}

void StoryRaiderInfoPanel::freeList(const rt::Value& value) {
    const auto map = value.as<utils::HashMap>();
    // A value that is null or not a HashMap leaves the present rows standing; the list is emptied
    // in reset.
    if (map) _list->setData(map);
}

void StoryRaiderInfoPanel::onClick(rt::MouseEvent& e) {
    if (cancelBtn && e.currentTarget() == cancelBtn.get()) click_closeBtn();
}

void StoryRaiderInfoPanel::itemClick(ListEvent& e) {
    // The event carries the row object, and the raider is taken from that row's data. If either is
    // missing, nothing is sent and the panel stays open.
    const auto row = e.data.as<StoryRaiderItem>();
    const auto raider = row ? row->data().as<vo::story::StoryRaidersVO>() : nullptr;
    if (!raider) return;
    mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MN_STORY,
                                                    rt::make<events::story::StoryRaiderEvent>(raider->battle_id));
    click_closeBtn();
}

}  // namespace game::module::story
