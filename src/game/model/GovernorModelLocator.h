#pragma once
// The governor model: peerages, the harbour investment and the harbour arena.
#include "rt/Reflection.h"

namespace game::vo::governor {
class PeeragesVO;
class InvestVO;
class HarborArenaVO;
}

namespace game::model {

class GovernorModelLocator : public rt::Object {
    RT_CLASS(GovernorModelLocator, rt::Object)
    class Private;

public:
    static GovernorModelLocator& getInstance();
    // Fails with "Singleton Class" without the token that only getInstance makes.
    explicit GovernorModelLocator(const Private* access);
    ~GovernorModelLocator() override;

    rt::Ref<vo::governor::PeeragesVO> peeragesVO;
    rt::Ref<vo::governor::InvestVO> investVO;
    rt::Ref<vo::governor::HarborArenaVO> harborArenaVO;

private:
    // Creates the value objects (once, from the constructor).
    void init();
};

}  // namespace game::model
