#pragma once
// The start-up funnel: each milestone of the way from opening the app to playing is announced
// as two events, "GA" on the channel "GoogleAnalytics" (data: the milestone name, "\" and the
// channel id CommonNew::FUID()) and then "Umeng" on "UmengAnalytics" (data: the array
// [name, ""]). The native bridges listen there and forward them; nobody listening is no fault.
// "joinGame" is announced at most once per run.
#include "rt/Reflection.h"
#include "rt/Singleton.h"

namespace game::utils {

class GoogleAnalyticsManager : public rt::Object, public rt::Singleton<GoogleAnalyticsManager> {
    RT_CLASS(GoogleAnalyticsManager, rt::Object)
public:
    static constexpr const char16_t* GA_CHANNEL = u"GoogleAnalytics";
    static constexpr const char16_t* GA_TYPE = u"GA";
    static constexpr const char16_t* UMENG_CHANNEL = u"UmengAnalytics";
    static constexpr const char16_t* UMENG_TYPE = u"Umeng";

    explicit GoogleAnalyticsManager(Token);

    void openGame();
    void getServerListComplete();
    void requestPassport();
    void loginComplete();
    // "joinGame", the first time of the run only.
    void firstJoinMainCity();
    void creatRole();
    void heartbeat();
    bool isJoin() const { return _isJoin; }

private:
    void sendGA(const rt::String& key);
    void sendUmeng(const rt::String& key = u"", const rt::String& label = u"");
    void milestone(const rt::String& name);

    bool _isJoin = false;
};

}  // namespace game::utils
