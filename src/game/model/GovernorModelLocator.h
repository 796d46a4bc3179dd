#pragma once
// The governor model: peerages, the harbour investment and the harbour arena.
#include "game/vo/Forward.h"
#include "rt/Reflection.h"
#include "rt/Singleton.h"

namespace game::model {

class GovernorModelLocator : public rt::Object, public rt::Singleton<GovernorModelLocator> {
    RT_CLASS(GovernorModelLocator, rt::Object)
public:
    explicit GovernorModelLocator(Token);

    rt::Ref<vo::governor::PeeragesVO> peeragesVO;
    rt::Ref<vo::governor::InvestVO> investVO;
    rt::Ref<vo::governor::HarborArenaVO> harborArenaVO;

private:
    // Creates the value objects (once, from the constructor).
    void init();
};

}  // namespace game::model
