/*
 * Assembles the story window from two StoryTab objects, one for the main and one for the sub
 * stories. The static table is loaded before the tabs are made, and a failure there is logged so
 * that the window still opens. Afterwards the window closes when either tab asks for it and passes
 * cell lookups to the tab that holds the story.
 */
#include "game/module/storyWindow/StoryWindow.h"

#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/WindowName.h"
#include "game/model/StoryModelLocator.h"
#include "game/module/story/StoryTab.h"
#include "game/utils/Log.h"
#include "rt/Point.h"

namespace game::module::storyWindow {

RT_DEFINE_CLASS(StoryWindow, "game.module.storyWindow.StoryWindow") { c.implements<IStoryWindow>().staticInstance(); }

using common::WindowName;

StoryWindow::StoryWindow(Token)
    : TabWindow(common::lang(u"110600"), npcOf(common::Constants::UIC_STORY()),
                WindowName::STORY_WINDOW) {}

void StoryWindow::onCreated(Token) {
    try {
        model::StoryModelLocator::getInstance()->creatData();
    } catch (const std::exception& e) {
        // Without the static story table both tabs stay empty.
        utils::Log::print(this, u"the story table is not readable", e);
    }
    _mainStoryTab = rt::make<story::StoryTab>();
    _subStoryTab = rt::make<story::StoryTab>();
    using common::lang;
    addPanel(_mainStoryTab, WindowName::STORY_TAB, lang(u"110616"), lang(u"110601"), true);
    // Both tabs are the same class; the panel name given here is what StoryTab compares on startup
    // to choose its stories.
    addPanel(_subStoryTab, WindowName::STORY_SUB_TAB, lang(u"110617"), lang(u"110601"), true);
    for (const auto& t : {_mainStoryTab, _subStoryTab}) _closeListeners.on(*t, rt::Event::CLOSE, this, &StoryWindow::onClose);
}

void StoryWindow::onClose(rt::Event&) { click_closeBtn(nullptr); }

// A story whose tab is not "main" is looked up in the sub tab, where one without a cell gives
// null.
rt::Ref<rt::Point> StoryWindow::getItemPointById(std::uint32_t storyId) {
    const bool main = model::StoryModelLocator::getInstance()->getTabByStoryID(storyId) == u"main";
    const auto& tab = main ? _mainStoryTab : _subStoryTab;
    return tab->getItemPointById(storyId);
}

}  // namespace game::module::storyWindow
