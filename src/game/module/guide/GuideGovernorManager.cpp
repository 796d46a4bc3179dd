#include "game/module/guide/GuideGovernorManager.h"

#include "rt/Point.h"

namespace game::module::guide {

RT_DEFINE_CLASS(GuideGovernorManager, "game.module.guide.GuideGovernorManager") {}

void GuideGovernorManager::guideInvest(const rt::Ref<rt::Point>& p) {
    _calls.push_back(p ? "guideInvest:" + rt::numberToString(p->x).toUtf8() + "," + rt::numberToString(p->y).toUtf8()
                       : std::string("guideInvest:null"));
}

}  // namespace game::module::guide
