/*
 * Drives one story tab from showing to hiding. On startup the open panel's name decides whether
 * the main or the sub stories are listed, and the tab takes that name as its own. The list is then
 * built from the static table before the player's states are requested. Each filling replaces the
 * list object, so the listeners tied to it live in a connection set of their own, while the cancel
 * button's stays for the life of the tab. On reset the tip goes, the list's listeners are dropped
 * and the list is hidden until the next startup.
 */
#include "game/module/story/StoryTab.h"

#include "game/common/Common.h"
#include "game/common/Constants.h"
#include "game/common/WindowName.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/components/Button.h"
#include "game/components/MyScrollBar.h"
#include "game/components/velmarComponents/List.h"
#include "game/components/velmarComponents/events/ListEvent.h"
#include "game/events/story/GetStoryStatesEvent.h"
#include "game/model/MainModelLocator.h"
#include "game/model/StoryModelLocator.h"
#include "game/module/story/StoryItem.h"
#include "game/module/story/StoryToolTip.h"
#include "game/module/task/TaskGuideManager.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/ui/Layout.h"
#include "game/utils/HashMap.h"
#include "game/utils/Log.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/story/StorySimpleVO.h"
#include "rt/MouseEvent.h"
#include "rt/Point.h"

namespace game::module::story {

RT_DEFINE_CLASS(StoryTab, "game.module.story.StoryTab") {
    c.var(u"cancelBtn", &StoryTab::cancelBtn).var(u"scrollBar", &StoryTab::scrollBar);
}

using common::WindowName;
using components::velmarComponents::List;
using components::velmarComponents::events::ListEvent;

namespace {

ui::Layout panelLayout() { return ui::Layout::of(common::Constants::UIC_STORY(), u"storyPanel"); }

}  // namespace

StoryTab::StoryTab() : _list(rt::make<List>()) {  // empty, on no layer, until the story table is read
    using ui::Layout;
    const auto config = panelLayout();
    // The build has to come before the cancel listener below, which dereferences cancelBtn. Only
    // texts and buttons are built here; the scroll bar and the list are placed by code.
    config.build(*this, *this, {Layout::Kind::Text, Layout::Kind::Button});
    _lineHeight = config.entry(u"list").integer(u"lineHeight", 0);
    // Without its skin the list is shown without a scroll bar.
    scrollBar = config.place(components::MyScrollBar::create(), u"scrollBar", *this);
    scrollBar->setHeight(config.entry(u"scrollBar").integer(u"height", 0), _lineHeight);
    _listeners.on(*cancelBtn, rt::MouseEvent::CLICK, this, &StoryTab::cancelHandler);
}

// With a panel name that is neither of the two, or without main data, the tab keeps its name and
// the request goes out with an empty tab string.
void StoryTab::startup() {
    GameSprite::startup();
    const auto& main = model::MainModelLocator::getInstance()->main;
    const rt::String panel = main ? main->nowPanelName() : rt::String::empty();
    rt::String tab = rt::String::empty();
    if (panel == WindowName::STORY_TAB) {
        tab = u"main";
        setName(WindowName::STORY_TAB);
    } else if (panel == WindowName::STORY_SUB_TAB) {
        tab = u"sub";
        setName(WindowName::STORY_SUB_TAB);
    }
    // Filled first, so the cells already stand when an answer to the request arrives.
    setCurrentPage(1);
    mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MN_STORY_WINDOW,
                                                    rt::make<events::story::GetStoryStatesEvent>(tab));
}

// The last list stays a child and is only hidden; setCurrentPage shows it again. Its listeners go
// now, so hover and selection events no longer reach this tab.
void StoryTab::reset() {
    GameSprite::reset();
    if (auto tip = StoryToolTip::existing()) tip->removeEvent();
    _listListeners.clear();
    module::task::TaskGuideManager::getInstance()->storyId = 0;
    _list->setVisible(false);
}

// The page number is ignored: the whole source goes into one scrolled list. A missing main or sub
// table triggers another load, and a load that throws is logged rather than passed on. With a null
// or empty source the previous list object is kept and merely made visible.
void StoryTab::setCurrentPage(std::uint32_t) {
    const auto& main = model::MainModelLocator::getInstance()->main;
    auto stories = model::StoryModelLocator::getInstance();
    if (!stories->mainStaticData || !stories->subStaticData) {
        try {
            stories->creatData();
        } catch (const std::exception& e) {
            utils::Log::print(this, u"the story table is not readable", e);
        }
    }
    // Without main data this is false, so the main stories are the fallback.
    const bool sub = main && main->nowPanelName() == WindowName::STORY_SUB_TAB;
    auto source = sub ? stories->subStaticData : stories->mainStaticData;
    // Every story of the source in table order; the list makes cells for the first twelve.
    if (source && source->length() > 0) onDataChange(source);
    _list->setVisible(true);
}

// Swaps in a new list for the given stories. The old list's listeners are cleared before the
// reference is replaced, and the parent is checked because the list made in the constructor was
// never added to one.
void StoryTab::onDataChange(const rt::Ref<utils::HashMap>& value) {
    _listListeners.clear();
    if (const auto p = _list->parent()) p->removeChild(_list);
    _list = panelLayout().place(rt::make<List>(4, 3, &StoryItem::staticClassInfo(), 5, 10, u"", false), u"list", *this);
    _list->setData(value);
    // Handed over where the layout put it: the bar keeps it there and scrolls it by the line
    // height setHeight gave.
    scrollBar->source(_list);
    _listListeners.on(*_list, ListEvent::ITEM_SELECTED, this, &StoryTab::itemSelectedHandler);
    _listListeners.on(*_list, ListEvent::ITEM_ROLL_OVER, this, &StoryTab::itemOverHandler);
    _listListeners.on(*_list, ListEvent::ITEM_ROLL_OUT, this, &StoryTab::itemOutHandler);
}

// Searches the list's present children only, and passes over those that are not story cells or
// whose data is no story.
rt::Ref<rt::Point> StoryTab::getItemPointById(std::uint32_t storyId) {
    for (int i = 0; i < _list->numChildren(); ++i) {
        auto item = rt::as<StoryItem>(_list->getChildAt(i));
        if (!item) continue;
        auto vo = item->data().as<vo::story::StorySimpleVO>();
        if (vo && vo->story_id == storyId) return getPoint(*item);
    }
    return nullptr;
}

// Aims right of the cell's middle, near its top, in list coordinates before converting to the
// stage. A cell at x 100, y 50 and 80 wide gives (100 + 40 + 15, 50 + 25) = (155, 75).
rt::Ref<rt::Point> StoryTab::getPoint(const StoryItem& item) {
    rt::Point inList(item.x() + item.width() / 2 + 15, item.y() + 25);
    return rt::make<rt::Point>(_list->localToGlobal(inList));
}

void StoryTab::cancelHandler(rt::MouseEvent&) { dispatchEvent(rt::make<rt::Event>(rt::Event::CLOSE)); }

void StoryTab::itemSelectedHandler(ListEvent&) {
    common::Common::ui()->closeAllWindow();
}

// The event may carry either the cell or the story itself, so a cell is unwrapped to its data
// first. Data that is no story leaves the tip untouched.
void StoryTab::itemOverHandler(ListEvent& e) {
    auto render = e.data.as<components::velmarComponents::abstract::ItemRendererBase>();
    const rt::Value data = render ? render->data() : e.data;
    if (auto vo = data.as<vo::story::StorySimpleVO>()) StoryToolTip::getInstance()->setData(vo);
}

void StoryTab::itemOutHandler(ListEvent&) {
    if (auto tip = StoryToolTip::existing()) tip->removeEvent();
}

}  // namespace game::module::story
