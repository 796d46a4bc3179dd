/*
 * Handles a boss-attack reply in two stages: the model is updated for any successful reply with
 * data, then the sender's animation runs only if several checks pass. The damage pop-up comes
 * first and sets the hit flag, which is read again only at the end, after the fort checks.
 */
#include "game/commands/corps/CorpsAttackBossCommand.h"

#include "game/commands/corps/CorpsReplySteps.h"
#include "game/common/Lang.h"
#include "game/model/CorpsModelLocator.h"
#include "game/net/ResultManager.h"
#include "game/utils/StringUtil.h"
#include "game/vo/corps/CorpsFortVO.h"
#include "game/vo/corps/CorpsVO.h"
#include "game/vo/item/ItemBasicVO.h"

namespace game::commands::corps {

void CorpsAttackBossCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful || !data) return;
    auto model = model::CorpsModelLocator::getInstance();
    model->corpsVO->responseTempData = rt::Value(data);
    bool hit = false;
    // An injure of "350" pops up and counts as a hit; 0, "0" or a missing key does neither, yet
    // the model is still updated below.
    if (data->hasOwn(u"injure")) {
        const rt::Value injure = data->get(u"injure");
        const rt::String text = rt::toString(injure);
        // A damage that is no number (or none) shows nothing.
        if (!injure.isNullish() && !rt::looseEquals(injure, rt::Value(0)) && rt::parseInt(text, 10) > 0) {
            hit = true;
            net::ResultManager::getInstance()->addSingleData(
                rt::Value(utils::StringUtil::substitute(common::lang(u"3000068"),
                                                        vo::item::ItemBasicVO::getColor(text, u"ff1e00"))),
                u"");
        }
    }
    steps::takeSide(data);
    model->initEnterData();
    // The fort is looked up after both model updates, so the checks see the state this reply left.
    if (!model->corpsVO->currentFort()) return;
    if (steps::backFromBirthFort(steps::battleIdIsZero(data))) return;
    if (!hit) return;
    const auto& e = event();
    if (!e.requestFun) return;
    // The sender's animation runs only while the sender lives.
    if (e.requestOwner.address() == nullptr) {
        e.requestFun();
    } else if (auto keep = e.requestOwner.lock()) {
        // The locked reference keeps the sender alive during the call; if the lock fails, the
        // callback is skipped.
        e.requestFun();
    }
}

}  // namespace game::commands::corps
