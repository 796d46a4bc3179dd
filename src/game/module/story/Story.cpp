#include "game/module/story/Story.h"

#include <cmath>

#include "game/common/Common.h"
#include "game/common/CommonNew.h"

namespace game::module::story {

RT_DEFINE_CLASS(Story, "game.module.story.Story") { c.implements<IStory>().staticInstance(); }

Story::Story(Token) { setName(u"story"); }

Story::~Story() = default;

void Story::setTargetListScaleHandler() {
    _targetListScale = common::Common::story_target_scale();
    _targetListX = std::floor(common::CommonNew::gameStageWidth() - 147 * _targetListScale);
}

}  // namespace game::module::story
