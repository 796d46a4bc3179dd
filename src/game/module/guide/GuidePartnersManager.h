#pragma once
// The new-player guide's steps in the partners window: in the training tab, once a partner is
// selected, the potential button during task 1114 ("040287") and the training button in any
// other task ("040234"); in the post tab, once the posts are there, the automatic posting button
// ("040272").
#include <cstdint>

#include "game/module/guide/GuideSteps.h"
#include "rt/Reflection.h"
#include "rt/Singleton.h"

namespace game::module::guide {

class GuidePartnersManager : public rt::Object, public rt::Singleton<GuidePartnersManager>,
                             protected GuideSteps {
    RT_CLASS(GuidePartnersManager, rt::Object)
public:
    // The task whose training step is the potential button.
    static constexpr std::int32_t TASK_POTENTIAL_ID = 1114;

    explicit GuidePartnersManager(Token) {}
    void onCreated(Token) { init(); }

    // Whether the partners window's step is the guide's step (then it has pointed).
    bool isGotoGuidePartnersManager();
    // Does nothing: the partners window has no refresh step of its own.
    void hideGuideRefreshPartner() {}
};

}  // namespace game::module::guide
