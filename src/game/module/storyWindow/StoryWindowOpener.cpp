// The story window's opener, registered with the UI manager's opener table.
#include "game/module/storyWindow/StoryWindowOpener.h"
#include "game/common/Constants.h"
#include "game/common/UIManager.h"
#include "game/module/storyWindow/IStoryWindow.h"
#include "game/utils/GoogleGuideManager.h"
#include "game/common/OpenerCall.h"

namespace game::module::storyWindow {

namespace {

using common::UIManager;

// Built during static initialisation, with no call needed from elsewhere in this file. The key has
// to stay the same text that showStoryWindow passes below, since that text is how the call names
// this row. The after step ignores the object and value it receives and just tells
// GoogleGuideManager that the window has opened.
const UIManager::Opener storyWindowOpener{UIManager::OpenerRow{
    .key = u"storyWindow",
    .libraries = {{u"storyView", u"0020129"}, {u"story", u"0020130"}, {u"storyWindow", u"0020131"}},
    .className = common::Constants::MN_STORY_WINDOW,
    .kind = UIManager::OpenerKind::Window,
    .slot = UIManager::slot(&UIManager::Modules::storyWindow),
    .loadedAtOnce = [](UIManager&) { return false; },
    .bar = [](UIManager&) { return true; },
    .after = [](UIManager&, const rt::Ref<rt::Object>&,
                const rt::Value&) { utils::GoogleGuideManager::getInstance()->openStoryWindow(); },
}};

}  // namespace

// Both arguments travel as named fields, so a reader finds them by "panelName" and "storyId", not
// by position.
void showStoryWindow(const rt::String& panelName, std::uint32_t storyId) {
    common::opener::show("showStoryWindow", u"storyWindow", common::opener::field(u"panelName", panelName),
                         common::opener::field(u"storyId", storyId));
}

}  // namespace game::module::storyWindow
