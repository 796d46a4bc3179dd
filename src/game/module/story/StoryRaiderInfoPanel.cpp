#include "game/module/story/StoryRaiderInfoPanel.h"

#include "game/vo/story/TargetVO.h"

namespace game::module::story {

RT_DEFINE_CLASS(StoryRaiderInfoPanel, "game.module.story.StoryRaiderInfoPanel") {}

StoryRaiderInfoPanel::StoryRaiderInfoPanel(Token) {}

void StoryRaiderInfoPanel::showPanel(const rt::Ref<vo::story::TargetVO>& target) { getInstance()->_shown.push_back(target); }

}  // namespace game::module::story
