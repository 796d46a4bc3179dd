/*
 * Registers the governor model's three references for reflection and fills them with fresh value
 * objects during construction.
 */
#include "game/model/GovernorModelLocator.h"

#include "game/vo/governor/HarborArenaVO.h"
#include "game/vo/governor/InvestVO.h"
#include "game/vo/governor/PeeragesVO.h"

namespace game::model {

RT_DEFINE_CLASS(GovernorModelLocator, "game.model.GovernorModelLocator") {
    c.var(u"peeragesVO", &GovernorModelLocator::peeragesVO)
        .var(u"investVO", &GovernorModelLocator::investVO)
        .var(u"harborArenaVO", &GovernorModelLocator::harborArenaVO);
}

GovernorModelLocator::GovernorModelLocator(Token) {
    init();
}

// Replaces all three references, so running it again would leave holders of the earlier objects
// with records the model no longer uses.
void GovernorModelLocator::init() {
    peeragesVO = rt::make<vo::governor::PeeragesVO>();
    investVO = rt::make<vo::governor::InvestVO>();
    harborArenaVO = rt::make<vo::governor::HarborArenaVO>();
}

}  // namespace game::model
