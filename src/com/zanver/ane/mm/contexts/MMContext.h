#pragma once
// The carrier billing context: init and order are one context call each; the native side's
// status events come back as game events on the channel "ANE", by their level:
//   "InitFinish"    -> MvcEvent("MM_INIT_COMPLETE"), no data
//   "BillingFinish" -> MvcEvent("MM_PAY"), data: the code (the billing result text)
// and any other level is ignored.
#include "com/zanver/ane/ToolBase.h"

namespace com::zanver::ane::mm::contexts {

class MMContext : public ToolBase {
    RT_CLASS(MMContext, ToolBase)
public:
    explicit MMContext(const rt::Ref<rt::ExtensionContext>& context);

    // The SDK's start with the billing application's id and key; false unless it answers true.
    bool init(const rt::String& appID, const rt::String& appKey);
    // Places an order by pay code; the answer as a text, null unless it is one.
    rt::String order(const rt::String& paycode);

private:
    void onStatus(rt::StatusEvent& e);
    void onBillingFinish(const rt::String& code);
    void onInitFinish();
};

}  // namespace com::zanver::ane::mm::contexts
