#pragma once
// The new-player guide's step in the church's blessings ("blessTab", the target's tab and the
// shown one): the arrow goes to the first priest ("040253"); without the church loaded or a
// priest shown the chain goes on.
#include "game/module/guide/GuideSteps.h"
#include "rt/Reflection.h"
#include "rt/Singleton.h"

namespace game::module::guide {

class GuideBlessManager : public rt::Object, public rt::Singleton<GuideBlessManager>,
                          protected GuideSteps {
    RT_CLASS(GuideBlessManager, rt::Object)
public:
    explicit GuideBlessManager(Token) {}
    void onCreated(Token) { init(); }

    // Whether the blessing step is the guide's step (then it has pointed).
    bool isGotoGuideBlessManager();
    // As the discovery steps' operation of the same name.
    void hideDiscoverGuide();
};

}  // namespace game::module::guide
