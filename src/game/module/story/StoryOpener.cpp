// The story scene's opener, registered with the UI manager's opener table.
#include "game/module/story/StoryOpener.h"
#include "game/common/Common.h"
#include "game/common/Constants.h"
#include "game/common/SceneName.h"
#include "game/common/StaticData.h"
#include "game/common/UIManager.h"
#include "game/module/navigate/NavigateShipLibrary.h"
#include "game/module/story/IStory.h"
#include "game/utils/HashMap.h"
#include "game/utils/ImgUrlUtil.h"
#include "game/utils/Log.h"
#include "game/vo/story/StorySimpleVO.h"
#include "rt/DynObject.h"
#include "game/common/OpenerCall.h"

namespace game::module::story {

namespace {

using common::UIManager;
using utils::Log;

// The story's background image: keyed by Common::getStoryBgKey, no version.
UIManager::OpenerLibrary storyBackground(std::uint32_t storyID) {
    UIManager::OpenerLibrary bg;
    // Key and caption get the same string, so the background appears under one name in both roles.
    bg.key = bg.caption = common::Common::getStoryBgKey(storyID);
    bg.type = common::Constants::RES_TYPE_IMG;
    rt::Ref<vo::story::StorySimpleVO> story;
    // A story table that throws while being read is logged here and goes no further. The story
    // then stays null, so the branch below logs the id as well and the opener still gets an entry.
    try {
        if (auto stories = common::StaticData::getInstance()->storyStaticData())
            story = stories->getValueByKey(rt::Value(storyID)).as<vo::story::StorySimpleVO>();
    } catch (const std::exception& e) {
        Log::print(u"UIManager", u"story: the story table does not read:", rt::String::fromUtf8(e.what()));
    }
    if (story)
        bg.url = utils::ImgUrlUtil::getStoryBg(story->name, false);
    else
        Log::print(u"UIManager", u"story: no story record", storyID);
    // Without a story record the entry goes out with key, caption and type set but no url of its
    // own.
    return bg;
}

// The lambdas run at opening time and read their arguments by name: storyID picks the background
// and is handed to the scene, isShowLoadBar decides the loading bar. The library list stands here
// and again in libraryRows, so a changed library or version has to be edited in both places.
const UIManager::Opener storyOpener{UIManager::OpenerRow{
    .key = u"story",
    .libraries = {{u"navigateView", u"0020122"},
                  {u"navigateShip", nullptr},
                  {u"storyView", u"0020129"},
                  {u"story", u"0020130"},
                  {u"storyWindow", u"0020131"}},
    .className = common::Constants::MN_STORY,
    .kind = UIManager::OpenerKind::Scene,
    .scene = common::SceneName::STORY,
    .slot = UIManager::slot(&UIManager::Modules::story),
    // The story's background always, the rest the first time.
    .libraryRows =
        [](UIManager& m, bool loaded) {
            std::vector<UIManager::OpenerLibrary> out;
            // With loaded false the result holds six entries, the five libraries and then the
            // background; with loaded true it holds the background alone. The navigateShip entry
            // comes from its own helper, as its pair above carries a null version.
            if (!loaded)
                out = {UIManager::libraryOf({u"navigateView", u"0020122"}), navigate::navigateShipLibrary(),
                       UIManager::libraryOf({u"storyView", u"0020129"}), UIManager::libraryOf({u"story", u"0020130"}),
                       UIManager::libraryOf({u"storyWindow", u"0020131"})};
            // This has to follow the assignment above, which replaces the whole vector and would
            // drop a background pushed earlier.
            out.push_back(storyBackground(
                rt::toUint32(rt::getProperty(m.openerArgs(u"story"), u"storyID"))));
            return out;
        },
    .loadedAtOnce = [](UIManager&) { return false; },
    .bar = [](UIManager& m) { return rt::toBoolean(rt::getProperty(m.openerArgs(u"story"), u"isShowLoadBar")); },
    .before =
        [](UIManager&, const rt::Ref<rt::Object>& story, const rt::Value& args) {
            // The id goes through the IStory interface, so this code needs no knowledge of the
            // concrete scene class.
            rt::as<module::story::IStory>(story)->storyID(
                rt::toUint32(rt::getProperty(args, u"storyID")));
        },
}};

}  // namespace

void showStory(std::uint32_t storyID, bool isShowLoadBar) {
    // The field names must stay equal to the ones the row's lambdas read, since they are matched
    // as strings and a misspelling would not stop the build.
    common::opener::show("showStory", u"story", common::opener::field(u"storyID", storyID),
                         common::opener::field(u"isShowLoadBar", isShowLoadBar));
}

// A null pointer gives false, because dynamic_cast of null is null.
bool isStory(const rt::Object* object) { return dynamic_cast<const IStory*>(object) != nullptr; }

}  // namespace game::module::story
