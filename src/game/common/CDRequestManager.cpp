/*
 * Decides whether a request goes out at once or stops behind a purchase. checkCDDO asks hasCD for
 * the flag, packs its arguments into a context object, then tests tokens before the cool-down and
 * returns at the first stop; requestFun is called directly only when neither stops it. The
 * auto-buy settings are looked up again on each call, and the class keeps no fields of its own.
 */
#include "game/common/CDRequestManager.h"

#include <vector>

#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/events/role/GetCDInfoEvent.h"
#include "game/events/role/PurchaseTokenEvent.h"
#include "game/module/PayPanel.h"
#include "game/module/gameUI/BuyCDPanel.h"
#include "game/module/gameUI/BuyTokenPanel.h"
#include "game/module/gameUI/setting/AutoBuySettingManager.h"
#include "game/mvc/control/MvcEvent.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/vo/item/ItemBasicVO.h"
#include "game/vo/main/CoolDownSimpleVO.h"
#include "rt/DynObject.h"
#include "rt/Function.h"

namespace game::common {

RT_DEFINE_CLASS(CDRequestManager, "game.common.CDRequestManager") {}

namespace {

using vo::main::CoolDownSimpleVO;

// The auto-buy setting types.
constexpr const char16_t* kCD = u"cd";
constexpr const char16_t* kToken = u"token";

bool autoSetting(const rt::String& key, const char16_t* type) {
    return module::gameUI::setting::AutoBuySettingManager::getInstance()->getAutoSetting(key, type);
}

// The cool-down blocks: the signed time left against the unsigned bound, as numbers.
bool blocks(const CoolDownSimpleVO& coolDown, std::int32_t leftTime) {
    // The second test matters when bound_time is 0: a leftTime of 0 passes 0 >= 0 yet must not
    // block. With a bound of 300, 299 lets the request through and 300 blocks it.
    return static_cast<std::int64_t>(leftTime) >= static_cast<std::int64_t>(coolDown.bound_time) && leftTime > 0;
}

void cdError() {
    mvc::control::MvcEventDispatcher::dispatchEvent(Constants::MAIN, rt::make<mvc::control::MvcEvent>(CDRequestManager::CD_ERROR));
}

}  // namespace

CDRequestManager::CDRequestManager(Token) {}

bool CDRequestManager::hasCD(const rt::Ref<CoolDownSimpleVO>& coolDown, std::int32_t leftTime,
                             const rt::String& cdName) {
    // These two cases answer before coolDown is dereferenced and ignore leftTime, so the result
    // can be true with no time left at all.
    if (autoSetting(cdName, kCD) || cdName == CoolDownSimpleVO::GOLD_ROUTE) return true;
    return blocks(*coolDown, leftTime);
}

void CDRequestManager::checkCDDO(const rt::String& showTitle, const rt::Ref<CoolDownSimpleVO>& coolDown,
                                 std::int32_t leftTime, const rt::String& cdName, std::uint32_t ordinal,
                                 const RequestFun& requestFun, bool isCheckToken) {
    // An empty std::function would otherwise throw only when called, which may be as late as the
    // confirm of a payment prompt.
    if (!coolDown || !requestFun) rt::throwNullReference();
    const bool autoCD = hasCD(coolDown, leftTime, cdName);
    auto context = rt::make<rt::DynObject>();
    context->set(u"showTitle", showTitle);
    context->set(u"coolDown", coolDown);
    context->set(u"leftTime", leftTime);
    context->set(u"cdName", cdName);
    context->set(u"ordinal", ordinal);
    // requestFun is a reference parameter, so it is captured by value to stay valid after
    // checkCDDO returns. A call without arguments counts as false.
    context->set(u"requestFun", rt::makeFunction([requestFun](const std::vector<rt::Value>& args) {
                     requestFun(!args.empty() && rt::toBoolean(args[0]));
                 }));
    context->set(u"hasCD", autoCD);

    // With token_total 5, tokens 0 and price 10 this is true; one token left, or a price of 0,
    // makes it false and the check moves on to the cool-down.
    const bool tokensExhausted = coolDown->token_total > 0 && coolDown->tokens == 0 && coolDown->token_price != 0 &&
                                 !cdName.isEmpty();
    if (isCheckToken && tokensExhausted && !autoSetting(cdName, kToken)) {
        // Confirming sends the request straight out with true, without coming back through
        // checkCDDO, so the cool-down test below is skipped for it.
        auto confirm = [requestFun] { requestFun(true); };
        if (cdName == CoolDownSimpleVO::SHIP_TYPE) {
            module::PayPanel::showPayPanel(lang(u"200438") + u"\n" + lang(u"200437"), coolDown->token_price, confirm);
        } else if (cdName == CoolDownSimpleVO::CORPS_PROPS) {
            rt::String price = vo::item::ItemBasicVO::getColor(lang(u"3000131"), u"ff1e00", false);
            module::PayPanel::showPayPanel(lang(u"3000130") + price, coolDown->token_price, confirm);
        } else {
            module::gameUI::BuyTokenPanel::showPanel(
                rt::make<events::role::PurchaseTokenEvent>(showTitle, cdName, coolDown, 1), context);
            cdError();
        }
        return;
    }

    // autoCD can't stand in for this condition: hasCD is also true when the setting is on.
    // Whenever this dialog opens autoCD is true, since blocks() holds.
    if (blocks(*coolDown, leftTime) && cdName != CoolDownSimpleVO::SHIP_TYPE && !autoSetting(cdName, kCD)) {
        module::gameUI::BuyCDPanel::showPanel(
            rt::make<events::role::GetCDInfoEvent>(showTitle, coolDown, leftTime, cdName, ordinal), requestFun,
            autoCD, true);
        cdError();
        return;
    }
    // A "ship" request whose cool-down blocks still arrives here, with autoCD true.
    requestFun(autoCD);
}

}  // namespace game::common
