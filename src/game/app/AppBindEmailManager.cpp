/*
 * Opens the chosen server's binding page and picks the bound e-mail out of the page's address.
 * gotoBindEmail hands the page to the inherited open; check passes an address to boundEmailOf and
 * stores the result only when it is not empty.
 */
#include "game/app/AppBindEmailManager.h"

#include "game/common/CommonNew.h"
#include "game/utils/Log.h"
#include "game/vo/ServerSimpleVO.h"

namespace game::app {

RT_DEFINE_CLASS(AppBindEmailManager, "game.app.AppBindEmailManager") {}

AppBindEmailManager::AppBindEmailManager(Token) {}

void AppBindEmailManager::gotoBindEmail(const rt::Ref<rt::Stage>& stage) {
    auto vo = server(u"bindEmail");
    if (!vo) return;
    open(stage, vo->setEmailURL, [&] { return vo->setEmailURL; }, u"bindEmail");
}

rt::String AppBindEmailManager::boundEmailOf(const rt::String& address) {
    const int at = address.indexOf(BACK_KEY);
    if (at < 0) return u"";
    rt::String value = address.substring(at + rt::String(BACK_KEY).length());
    for (const char16_t* stop : {u"&", u"#"}) {
        const int cut = value.indexOf(stop);
        if (cut >= 0) value = value.substring(0, cut);
    }
    try {
        value = rt::decodeURIComponent(value);
    } catch (const std::exception&) {
        return u"";
    }
    // Refuses a missing or leading "@" (sign -1 or 0), one at the very end, and a second one.
    const int sign = value.indexOf(u"@");
    if (sign <= 0 || sign + 1 >= static_cast<int>(value.length()) || value.indexOf(u"@", sign + 1) >= 0) return u"";
    for (std::size_t i = 0; i < value.length(); ++i)
        if (value[i] <= u' ' || value[i] == u'<' || value[i] == u'>' || value[i] == u'"') return u"";
    return value;
}

void AppBindEmailManager::check(const rt::String& address) {
    if (!address.contains(_backKey)) return;
    const rt::String email = boundEmailOf(address);
    if (email.isEmpty()) {
        game::utils::Log::print(u"AppBindEmailManager", u"the page named no e-mail address");
        return;
    }
    game::utils::Log::print(u"AppBindEmailManager", u"e-mail bound");
    game::common::CommonNew::email() = email;
}

}  // namespace game::app
