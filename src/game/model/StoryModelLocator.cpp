/*
 * Sorts the static stories into two tabs by the text of their names. The rule lives in
 * getTabByTitle() alone, and both the look-up by id and creatData() go through it, so a story's
 * tab and the map it lands in agree.
 */
#include "game/model/StoryModelLocator.h"

#include "game/common/StaticData.h"
#include "game/utils/HashMap.h"
#include "game/vo/story/StorySimpleVO.h"
#include "game/vo/story/StoryVO.h"
#include "rt/Array.h"
#include "rt/Dictionary.h"

namespace game::model {

RT_DEFINE_CLASS(StoryModelLocator, "game.model.StoryModelLocator") {
    c.var(u"responesData", &StoryModelLocator::responesData)
        .var(u"story", &StoryModelLocator::story)
        .var(u"lastSelectFrotsInStory", &StoryModelLocator::lastSelectFrotsInStory)
        .var(u"raiderIdDict", &StoryModelLocator::raiderIdDict)
        .var(u"mainStaticData", &StoryModelLocator::mainStaticData)
        .var(u"subStaticData", &StoryModelLocator::subStaticData);
}

// The two static maps stay null until creatData() has run.
StoryModelLocator::StoryModelLocator(Token)
    : story(rt::make<vo::story::StoryVO>()),
      lastSelectFrotsInStory(rt::make<rt::Dictionary>()),
      raiderIdDict(rt::make<rt::Dictionary>()) {}

rt::String StoryModelLocator::getTabByTitle(const rt::String& name) {
    // The text may stand anywhere in the name, so "R12" gives "sub" as well; an empty name gives
    // "main".
    return name.contains(u"R1") ? rt::String(u"sub") : rt::String(u"main");
}

rt::String StoryModelLocator::getTabByStoryID(std::uint32_t storyID) const {
    auto table = common::StaticData::getInstance()->storyStaticData();
    auto story = table ? table->getValueByKey(rt::Value(storyID)).as<vo::story::StorySimpleVO>() : nullptr;
    return getTabByTitle(story ? story->name : rt::String());
}

void StoryModelLocator::creatData() {
    // Assigned before the table is tested, so without a table both maps end up empty, not null.
    mainStaticData = rt::make<utils::HashMap>();
    subStaticData = rt::make<utils::HashMap>();
    auto table = common::StaticData::getInstance()->storyStaticData();
    if (!table) return;
    for (const rt::Value& entry : table->arr()->items()) {
        auto story = entry.as<vo::story::StorySimpleVO>();
        // An entry that is no StorySimpleVO is kept and goes to the main map.
        bool sub = story && getTabByTitle(story->name) == u"sub";
        (sub ? subStaticData : mainStaticData)->add(entry);
    }
}

}  // namespace game::model
