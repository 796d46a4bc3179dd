#include "game/model/GovernorModelLocator.h"

#include "game/vo/governor/HarborArenaVO.h"
#include "game/vo/governor/InvestVO.h"
#include "game/vo/governor/PeeragesVO.h"
#include "rt/Singletons.h"

namespace game::model {

class GovernorModelLocator::Private {};

RT_DEFINE_CLASS(GovernorModelLocator, "game.model.GovernorModelLocator") {
    c.var(u"peeragesVO", &GovernorModelLocator::peeragesVO)
        .var(u"investVO", &GovernorModelLocator::investVO)
        .var(u"harborArenaVO", &GovernorModelLocator::harborArenaVO);
}

GovernorModelLocator& GovernorModelLocator::getInstance() {
    return *rt::Singletons::instance<GovernorModelLocator>([] {
        Private token;
        return rt::make<GovernorModelLocator>(&token);
    });
}

GovernorModelLocator::GovernorModelLocator(const Private* access) {
    if (!access) throw rt::Error(u"Singleton Class");
    init();
}
GovernorModelLocator::~GovernorModelLocator() = default;

void GovernorModelLocator::init() {
    peeragesVO = rt::make<vo::governor::PeeragesVO>();
    investVO = rt::make<vo::governor::InvestVO>();
    harborArenaVO = rt::make<vo::governor::HarborArenaVO>();
}

}  // namespace game::model
