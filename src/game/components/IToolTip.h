#pragma once
// A client of the tool-tip panel: its tip text (toolTip), a function producing the text at the
// moment the tip is shown (functionTip, taking precedence), the panel style it asks for
// (toolTipStyle, null for the panel's default) and a text id the client turns into its toolTip
// itself (toolTipID; the panel never reads it). A client registers with ToolTip::addTarget.
#include <functional>

#include "rt/EventDispatcher.h"
#include "rt/Reflection.h"

namespace game::components {

class IToolTip {
    RT_INTERFACE(IToolTip)
public:
    using TipFunction = std::function<rt::String()>;
    virtual ~IToolTip() = default;

    virtual void setToolTip(const rt::String& value) = 0;
    virtual rt::String toolTip() const = 0;
    virtual void setToolTipStyle(const rt::String& value) = 0;
    virtual void setToolTipID(const rt::String& value) = 0;
    virtual rt::String toolTipStyle() const = 0;
    virtual TipFunction functionTip() const = 0;
    virtual void setFunctionTip(TipFunction value) = 0;
    // The dispatcher the panel's pointer listeners go on (the client itself).
    virtual rt::EventDispatcher& tipDispatcher() = 0;
};

}  // namespace game::components
