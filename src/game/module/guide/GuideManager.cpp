#include "game/module/guide/GuideManager.h"

#include "game/vo/guide/GuideTragetVO.h"

namespace game::module::guide {

RT_DEFINE_CLASS(GuideManager, "game.module.guide.GuideManager") {
    c.var(u"canShowGuide", &GuideManager::canShowGuide);
}

GuideManager::GuideManager(Token) {}

void GuideManager::init() { _calls.emplace_back(u"init"); }

void GuideManager::checkData() {
    ++_checkDataCalls;
    _calls.emplace_back(u"checkData");
}

void GuideManager::clickTargetTabEndGuide(const rt::String& name) {
    _calls.push_back(rt::String(u"clickTargetTabEndGuide:") + name);
}

void GuideManager::closeTargetTabShowDialogue(const rt::String& name) {
    _calls.push_back(rt::String(u"closeTargetTabShowDialogue:") + name);
}

}  // namespace game::module::guide
