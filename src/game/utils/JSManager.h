#pragma once
// The bridge to the web page that hosts the game in the web build (rt::ExternalInterface): it
// calls the page's functions and offers the page three callbacks. In the app build
// (AppConfig::isApp) every call returns at once and nothing is offered to the page.
//
// Page functions, no answer read:
//   showGrade          "show_grade" ()                   the first entry into the world
//   sendBmgCreateRole  "bmg_create_role" ()              role creation
//   sendFeed           "feed" (task_id, title, summary, msg, pics); remembers task_id
//   reload             "reload_game" ()
//   invite             "invite" ()
//   relogin            "relogin" ()                      the reply error "ERROR_QQ_LOGOUT"
//   qqBuy              "buy" (false, param, CommonNew::debug(), context)
//   qqReport           "report" (url)
// Callbacks, offered when the bridge is made (in this order):
//   "showReport" (mail_id)  opens that mail's report (GetReportInfoEvent on "main"); nothing
//                           while the UI is loading (or without a UI manager), and nothing
//                           for a mail_id that is not a whole number above 0
//   "assistentInvite" ()    the assistant window shows the invite activity and the weekly
//                           calendar is asked for; nothing while loading or without the window
//   "feedCallback" ()       claims the feed reward of the last task handed to "feed"
//                           (ShareTaskFeedEvent on "main"; task 0 before any feed)
// and then makes the QQ manager, which offers the purchase's three (common/QQManager.h).
// The page may script the client from the configured page domain (CommonNew::js_domain())
// only: an empty domain or a wildcard allows nothing (logged once). A callback that arrives
// after the bridge has gone does nothing.
#include <cstdint>

#include "rt/Reflection.h"
#include "rt/Singleton.h"

namespace game::utils {

class JSManager : public rt::Object, public rt::Singleton<JSManager> {
    RT_CLASS(JSManager, rt::Object)
public:
    // The page's functions.
    static constexpr const char16_t* BMG_CREATE_ROLE = u"bmg_create_role";
    static constexpr const char16_t* RELOAD_GAME = u"reload_game";
    static constexpr const char16_t* QQ_BUY = u"buy";
    static constexpr const char16_t* QQ_INVITE = u"invite";
    static constexpr const char16_t* QQ_REPORT = u"report";
    static constexpr const char16_t* QQ_FEED = u"feed";
    static constexpr const char16_t* QQ_RELOGIN = u"relogin";
    static constexpr const char16_t* SHOW_GRADE = u"show_grade";
    // The callbacks offered to the page.
    static constexpr const char16_t* SHOW_REPORT = u"showReport";
    static constexpr const char16_t* ASSISTENT_INVITE = u"assistentInvite";
    static constexpr const char16_t* FEED_CALLBACK = u"feedCallback";

    explicit JSManager(Token);
    void onCreated(Token) { init(); }

    void showGrade();
    void sendBmgCreateRole();
    void sendFeed(std::uint32_t task_id, const rt::String& title, const rt::String& summary, const rt::String& msg,
                  const rt::String& pics);
    void reload();
    void invite();
    void relogin();
    void qqBuy(const rt::String& param, const rt::String& context);
    void qqReport(const rt::String& url);

private:
    void showReport(std::uint32_t mail_id);
    void showInvite();
    void feedCallBack();
    void init();

    std::uint32_t _task_id = 0;
};

}  // namespace game::utils
