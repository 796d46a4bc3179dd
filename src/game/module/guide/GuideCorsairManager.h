#pragma once
// The new-player guide's step in the corsair scene (a target of scene "131" without a tab, the
// scene shown with no window): the arrow goes to the first wanted corsair's attack button
// ("040266"). The step is the scene's with or without that point; without the scene loaded the
// chain goes on.
#include "game/module/guide/GuideSteps.h"
#include "rt/Reflection.h"
#include "rt/Singleton.h"

namespace game::module::guide {

class GuideCorsairManager : public rt::Object, public rt::Singleton<GuideCorsairManager>,
                            protected GuideSteps {
    RT_CLASS(GuideCorsairManager, rt::Object)
public:
    explicit GuideCorsairManager(Token) {}
    void onCreated(Token) { init(); }

    // Whether the corsair scene's step is the guide's step.
    bool isGotoGuideCorsairManager();
};

}  // namespace game::module::guide
