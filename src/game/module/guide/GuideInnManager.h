#pragma once
// The new-player guide's steps in the inn: in the partner tab the refresh button while no
// partner is offered ("040251"), then, when the partner tab reports the offered partners
// (hideGuideRefreshPartner), the recruit button ("040250", horizontal); in the sailors tab the
// enlist button ("040252").
#include "game/module/guide/GuideSteps.h"
#include "rt/Reflection.h"
#include "rt/Singleton.h"

namespace game::module::guide {

class GuideInnManager : public rt::Object, public rt::Singleton<GuideInnManager>,
                        protected GuideSteps {
    RT_CLASS(GuideInnManager, rt::Object)
public:
    explicit GuideInnManager(Token) {}
    void onCreated(Token) { init(); }

    // Whether the inn's step is the guide's step (then it has pointed).
    bool isGotoGuideInnManager();

    // The partner tab shows offered partners: the arrow moves on from the refresh button to the
    // recruit button.
    void hideGuideRefreshPartner();
};

}  // namespace game::module::guide
