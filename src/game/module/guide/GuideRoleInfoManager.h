#pragma once
// The new-player guide's steps of the role information: in the coin supply panel its OK button
// ("040226"; without one the guide hides); the HUD's buy-coins control hides the guide once it
// is the target and no window is open (hideGuideRoleInfoAddCoin).
#include "game/module/guide/GuideSteps.h"
#include "rt/Reflection.h"
#include "rt/Singleton.h"

namespace game::module::guide {

class GuideRoleInfoManager : public rt::Object, public rt::Singleton<GuideRoleInfoManager>,
                             protected GuideSteps {
    RT_CLASS(GuideRoleInfoManager, rt::Object)
public:
    explicit GuideRoleInfoManager(Token) {}
    void onCreated(Token) { init(); }

    // Whether the coin supply panel's step is the guide's step (then it has pointed or hidden
    // the guide).
    bool isGotoGuideRoleInfoManager();
    // The buy-coins control was used: the guide hides when it was the target.
    void hideGuideRoleInfoAddCoin();
};

}  // namespace game::module::guide
