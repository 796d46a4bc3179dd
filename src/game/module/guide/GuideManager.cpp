#include "game/module/guide/GuideManager.h"

#include "game/vo/guide/GuideTragetVO.h"
#include "rt/Dictionary.h"
#include "rt/Point.h"

namespace game::module::guide {

RT_DEFINE_CLASS(GuideManager, "game.module.guide.GuideManager") {
    c.var(u"canShowGuide", &GuideManager::canShowGuide);
}

GuideManager::GuideManager(Token) : guidePositionDict(rt::make<rt::Dictionary>()) {}

void GuideManager::init() { _calls.emplace_back(u"init"); }

void GuideManager::checkData() {
    ++_checkDataCalls;
    _calls.emplace_back(u"checkData");
}

void GuideManager::guideOperate(const rt::Ref<rt::Point>& p, const rt::String& textID, std::uint32_t arrow,
                                std::uint32_t arrowType) {
    rt::String at = p ? rt::numberToString(p->x) + u"," + rt::numberToString(p->y) : rt::String(u"null");
    _calls.push_back(rt::String(u"guideOperate:") + at + u"|" + textID + u"|" + rt::numberToString(arrow) + u"|" +
                     rt::numberToString(arrowType));
}

void GuideManager::clickTargetTabEndGuide(const rt::String& name) {
    _calls.push_back(rt::String(u"clickTargetTabEndGuide:") + name);
}

void GuideManager::closeTargetTabShowDialogue(const rt::String& name) {
    _calls.push_back(rt::String(u"closeTargetTabShowDialogue:") + name);
}

std::uint32_t GuideManager::getSkillTargetIDByTaskID(std::int32_t taskID) const {
    auto it = _skillTargets.find(taskID);
    return it == _skillTargets.end() ? 0 : it->second.skillID;
}

std::uint32_t GuideManager::getSkillLevelByTaskID(std::int32_t taskID) const {
    auto it = _skillTargets.find(taskID);
    return it == _skillTargets.end() ? 0 : it->second.levels;
}

void GuideManager::skillTarget(std::int32_t taskID, std::uint32_t skillID, std::uint32_t levels) {
    _skillTargets[taskID] = {skillID, levels};
}

}  // namespace game::module::guide
