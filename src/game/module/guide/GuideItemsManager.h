#pragma once
// The new-player guide's steps in the item window: the strengthen tab's strengthen button once
// an equipment is selected ("040240", or "040286" when the guide task wants a strengthening
// level), the synthesis tab's integrate button ("040241").
#include "game/module/guide/GuideSteps.h"
#include "rt/Reflection.h"
#include "rt/Singleton.h"

namespace game::module::guide {

class GuideItemsManager : public rt::Object, public rt::Singleton<GuideItemsManager>,
                          protected GuideSteps {
    RT_CLASS(GuideItemsManager, rt::Object)
public:
    explicit GuideItemsManager(Token) {}
    void onCreated(Token) { init(); }

    // Whether the item window's step is the guide's step (then it has pointed).
    bool isGotoGuideItemsManager();
};

}  // namespace game::module::guide
