#pragma once
// The new-player guide's governor steps. So far the investment step's pointer: the investment
// tab hands it the stage point of its invest button once an amount is typed, and a record of the
// calls made to it (calls(), one line per call); the steps come with the guide's governor part.
#include <string>
#include <vector>

#include "game/module/guide/GuideSteps.h"
#include "rt/Reflection.h"
#include "rt/Singleton.h"

namespace rt {
class Point;
}

namespace game::module::guide {

class GuideGovernorManager : public rt::Object, public rt::Singleton<GuideGovernorManager>,
                             protected GuideSteps {
    RT_CLASS(GuideGovernorManager, rt::Object)
public:
    explicit GuideGovernorManager(Token) {}
    void onCreated(Token) { init(); }

    // Whether these steps have taken the guide's step; never yet.
    bool isGotoGuideGovernorManager() const { return false; }

    // The investment step: point at the invest button (p null: the button is hidden).
    void guideInvest(const rt::Ref<rt::Point>& p);

    // "guideInvest:<x>,<y>" or "guideInvest:null", in call order.
    const std::vector<std::string>& calls() const { return _calls; }

private:
    std::vector<std::string> _calls;
};

}  // namespace game::module::guide
