#pragma once
// The check before every action that a cool-down or tokens limit: the view hands its request
// to checkCDDO as a function of one flag, autoCD (ask the server to spend gold on what blocks),
// and the check either calls it at once or first opens a purchase: the token dialog, the
// clear-cool-down dialog or a gold payment prompt.
//
//   CDRequestManager::getInstance()->checkCDDO(title, coolDown, leftTime, CoolDownSimpleVO::TRADE_TYPE,
//                                              vo::main::firstQueueOrdinal(coolDown),
//                                              [](bool autoCD) { /* dispatch the request with autoCD */ });
//
// The order of the check:
//   1. tokens (only when isCheckToken): with tokens of the kind exhausted (token_total > 0,
//      tokens 0), buyable (token_price > 0) and a kind named, and the auto-buy setting
//      (cdName, "token") off: "ship" and "corps_props" ask for the gold in a payment prompt
//      whose confirm sends the request with true; any other kind opens the token dialog with a
//      PurchaseTokenEvent and the call's context object (the dialog runs the check again from
//      it with isCheckToken false after the purchase).
//   2. the cool-down: leftTime at or above bound_time and above 0 blocks a kind other than
//      "ship" whose auto-buy setting (cdName, "cd") is off: the clear-cool-down dialog opens
//      with the request function, hasCD and true.
//   3. otherwise the request goes out with hasCD.
// A check that stops at the token or the clear-cool-down dialog posts the plain event
// "CDError" on "main" (the payment prompts do not). leftTime (signed) and bound_time (unsigned)
// compare as numbers: a negative leftTime never blocks.
//
// The context object: showTitle, coolDown, leftTime, cdName, ordinal, requestFun (an
// rt::Function of the flag) and hasCD. A null cool-down or an empty request function is the
// null-reference TypeError, before anything opens.
#include <cstdint>
#include <functional>

#include "game/vo/Forward.h"
#include "rt/EventDispatcher.h"
#include "rt/Forward.h"
#include "rt/Singleton.h"

namespace game::common {

class CDRequestManager : public rt::EventDispatcher, public rt::Singleton<CDRequestManager> {
    RT_CLASS(CDRequestManager, rt::EventDispatcher)
public:
    using RequestFun = std::function<void(bool autoCD)>;
    // The event posted on "main" when the check stops for a dialog.
    static constexpr const char16_t* CD_ERROR = u"CDError";

    explicit CDRequestManager(Token);

    void checkCDDO(const rt::String& showTitle, const rt::Ref<vo::main::CoolDownSimpleVO>& coolDown,
                   std::int32_t leftTime, const rt::String& cdName, std::uint32_t ordinal, const RequestFun& requestFun,
                   bool isCheckToken = true);
    // Whether the request goes with autoCD true: the auto-buy setting (cdName, "cd") is on,
    // the kind is "gold_route", or the cool-down blocks (leftTime >= bound_time, leftTime > 0).
    bool hasCD(const rt::Ref<vo::main::CoolDownSimpleVO>& coolDown, std::int32_t leftTime, const rt::String& cdName);
};

}  // namespace game::common
