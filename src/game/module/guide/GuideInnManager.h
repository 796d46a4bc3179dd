#pragma once
// The new-player guide's steps in the inn. So far it counts the partner tab's reports that
// candidates are shown (hideGuideRefreshPartner) and points nowhere; the steps come with the
// tasks and guide.
#include <cstdint>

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

    // Whether these steps have taken the guide's step (the guide manager's chain); never yet.
    bool isGotoGuideInnManager() const { return false; }

    // The partner tab shows candidates: the guide's arrow may move on from the refresh button.
    void hideGuideRefreshPartner();
    std::uint32_t refreshPartnerHidden() const { return _refreshPartnerHidden; }

private:
    std::uint32_t _refreshPartnerHidden = 0;
};

}  // namespace game::module::guide
