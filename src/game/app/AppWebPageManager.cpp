/*
 * Gives the account page managers their address helpers and one shared way to show a web page.
 * open tests the base address, makes the panel if there is none yet, then shows the address that
 * the caller's function builds. A subclass follows the page by overriding check, which here does
 * nothing. The panel's handlers hold a bare this, so the panel must not call them once the manager
 * is gone.
 */
#include "game/app/AppWebPageManager.h"

#include <cmath>
#include <string>

#include "game/app/AppChannel.h"
#include "game/app/StageWebPanel.h"
#include "game/common/AppConfig.h"
#include "game/utils/Log.h"
#include "game/vo/ServerSimpleVO.h"
#include "rt/Date.h"
#include "rt/ErrorEvent.h"
#include "rt/LocationChangeEvent.h"
#include "rt/Stage.h"

namespace game::app {

RT_DEFINE_CLASS(AppWebPageManager, "game.app.AppWebPageManager") {}

bool AppWebPageManager::isPageAddress(const rt::String& url) {
    const rt::String lower = url.toLowerCase();
    for (const char16_t* scheme : {u"http://", u"https://"}) {
        const rt::String s = scheme;
        if (lower.startsWith(s) && lower.length() > s.length() && lower[s.length()] != u'/' && lower[s.length()] != u'?')
            return true;
    }
    return false;
}

rt::String AppWebPageManager::originOf(const rt::String& address) {
    const int scheme = address.indexOf(u"://");
    if (scheme <= 0) return u"";
    int end = static_cast<int>(address.length());
    for (const char16_t* stop : {u"/", u"?", u"#"}) {
        const int at = address.indexOf(stop, scheme + 3);
        if (at >= 0 && at < end) end = at;
    }
    if (end == scheme + 3) return u"";
    return address.substring(0, end).toLowerCase();
}

rt::String AppWebPageManager::timeText() { return timeText(rt::Date::now()); }

rt::String AppWebPageManager::timeText(double ms) {
    // The cast to an integer matters: std::to_string on the double would append six decimals.
    // 1500.9 gives "1500".
    return rt::String::fromUtf8(std::to_string(static_cast<long long>(std::floor(ms))));
}

rt::String AppWebPageManager::param(const rt::String& name, const rt::String& value) {
    return u"&" + name + u"=" + rt::encodeURIComponent(value);
}

void AppWebPageManager::post(const rt::String& type, const rt::Value& data) { postOnAppMain(type, data); }

rt::Ref<game::vo::ServerSimpleVO> AppWebPageManager::server(const rt::String& what) {
    auto vo = game::common::AppConfig::serverSimpleVO().as<game::vo::ServerSimpleVO>();
    if (!vo) post(u"AppDebug", what + u": no server chosen");
    return vo;
}

void AppWebPageManager::open(const rt::Ref<rt::Stage>& stage, const rt::String& base,
                             const std::function<rt::String()>& url, const rt::String& what) {
    if (!isPageAddress(base)) {
        post(u"AppDebug", what + u": the server has no page address");
        return;
    }
    if (!_stageWebPanel) {
        _stageWebPanel = rt::make<StageWebPanel>(
            stage, [this](rt::LocationChangeEvent& e) { check(e.location); },
            [this](rt::LocationChangeEvent& e) { check(e.location); }, [this](rt::ErrorEvent& e) { onError(e); },
            [this](rt::Event&) {
                // This notice carries no address, so the panel is asked for it. The member is
                // still null while the panel is being constructed, and a notice raised then is
                // skipped.
                if (_stageWebPanel) check(_stageWebPanel->stageWebViewLocation());
            },
            [] {});
    }
    // url() runs only after base has passed the test, so the caller's function can build on base
    // without checking it again.
    _stageWebPanel->showPanel(url(), 0);
}

void AppWebPageManager::onError(rt::ErrorEvent& e) {
    game::utils::Log::print(rt::Value(self<AppWebPageManager>()), u"onError", e.toString());
}

}  // namespace game::app
