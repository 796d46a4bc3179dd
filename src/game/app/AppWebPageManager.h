#pragma once
// What the launcher's account page managers share: a StageWebPanel made on first use with the
// manager's handlers (every address notice goes to check, errors to onError), pages opened
// only at an http or https address of the chosen server's record, and the query values they
// append percent-encoded. AppRepasswordManager, AppBindEmailManager and AppGMManager derive.
#include <functional>

#include "game/vo/Forward.h"
#include "rt/EventDispatcher.h"
#include "rt/Forward.h"

namespace game::app {

class StageWebPanel;

class AppWebPageManager : public rt::EventDispatcher {
    RT_CLASS(AppWebPageManager, rt::EventDispatcher)
public:
    // An http or https address with a host.
    static bool isPageAddress(const rt::String& url);
    // "scheme://host[:port]" of an address, lower-cased; "" when it has none.
    static rt::String originOf(const rt::String& address);
    // The clock (or ms) in milliseconds since 1970 as a whole decimal number.
    static rt::String timeText();
    static rt::String timeText(double ms);
    // "&name=" + the percent-encoded value.
    static rt::String param(const rt::String& name, const rt::String& value);

    const rt::Ref<StageWebPanel>& panel() const { return _stageWebPanel; }

protected:
    // The chosen server's record (null, with a debug line, when none is chosen).
    static rt::Ref<game::vo::ServerSimpleVO> server(const rt::String& what);
    // Opens url (built on base, the server's own page address) in the panel; no page (a debug
    // line) when base is not a page address.
    void open(const rt::Ref<rt::Stage>& stage, const rt::String& base, const std::function<rt::String()>& url,
              const rt::String& what);
    virtual void check(const rt::String&) {}
    virtual void onError(rt::ErrorEvent& e);
    static void post(const rt::String& type, const rt::Value& data);

    rt::Ref<StageWebPanel> _stageWebPanel;
};

}  // namespace game::app
