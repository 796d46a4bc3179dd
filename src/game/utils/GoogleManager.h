#pragma once
// The analytics reports of the running game: each event is one page path handed to the
// web-analytics tracker (rt::kit::GATracker), "/" + the server key (Common::sharedObjectKey) and
// the event's segments, most ending with the uid, the server time of day and the role level
// (-1 before a role exists). Nothing is sent before start() has made the tracker (only while
// CommonNew::isGoogle) or without a signed-in user; the two lists below record regardless.
//
// Kept in memory: the last 20 server-clock checks (addCheckTimeData) and the last 20 caught
// errors (sendErrorFunction), printed by the developer console (getCheckTimeString,
// getFunctionString). In debug mode the new-player steps, chat displays and voyage starts are
// also echoed as "1@@" + path through the result pop-ups.
//
// A reply that is not JSON is reported by its action and length only: the body itself never
// goes into a third-party path. The tracker's property id is a setting (GOOGLE_ID, which the
// client takes from NAVAL_GOOGLE_ID); without one no tracker is made.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

#include "game/vo/Forward.h"
#include "rt/Forward.h"
#include "rt/Reflection.h"
#include "rt/Singleton.h"

namespace game::utils {

class GoogleManager : public rt::Object, public rt::Singleton<GoogleManager> {
    RT_CLASS(GoogleManager, rt::Object)
public:
    static constexpr const char16_t* FIGHT = u"fight";
    static constexpr const char16_t* NEWBIE_CREAT_ROLE = u"010_CreatRole";
    static constexpr const char16_t* NEWBIE_START_MOVIE = u"020_StartMovie";
    static constexpr const char16_t* NEWBIE_START_TALK = u"030_StartTalk";
    static constexpr const char16_t* NEWBIE_JOIN_BATTLE = u"040_JoinBattle";
    static constexpr const char16_t* NEWBIE_CLOSE_BATTLE = u"050_CloseBattle";
    static constexpr const char16_t* NEWBIE_OVER_MOVIE = u"060_OverMovie";
    static constexpr const char16_t* NEWBIE_SKIP_MOVIE = u"070_SkipMovie";
    static constexpr const char16_t* DISPLAY_EQUIPMENT_TO_CHAT = u"displayEquipmentToChat";
    static constexpr const char16_t* DISPLAY_PARTNER_TO_CHAT = u"displayPartnerToChat";
    static constexpr const char16_t* DISPLAY_SHIP_TO_CHAT = u"displayShipToChat";
    static constexpr const char16_t* DISPLAY_BLESS_TO_CHAT = u"displayBlessToChat";
    static constexpr const char16_t* VIEW_DISPLAY_EQUIPMENT_IN_CHAT = u"viewDisplayEquipmentInChat";
    static constexpr const char16_t* VIEW_DISPLAY_PARTNER_IN_CHAT = u"viewDisplayPartnerInChat";
    static constexpr const char16_t* VIEW_DISPLAY_SHIP_IN_CHAT = u"viewDisplayShipInChat";
    static constexpr const char16_t* VIEW_DISPLAY_BLESS_IN_CHAT = u"viewDisplayBlessInChat";
    static constexpr const char16_t* VIEW_DISPLAY_STUFF_IN_CHAT = u"viewDisplayStuffInChat";

    static constexpr std::size_t FUNCTION_MAX = 20;
    static constexpr std::size_t CHECK_MAX = 20;

    explicit GoogleManager(Token);

    // The property id the tracker reports to: a setting (the client's NAVAL_GOOGLE_ID), empty
    // until set.
    rt::String GOOGLE_ID = u"";

    // Makes the tracker on value, once, while CommonNew::isGoogle; source has no effect.
    void start(const rt::Ref<rt::Sprite>& value, const rt::String& source = u"");
    const rt::Ref<rt::kit::AnalyticsTracker>& tracker() const { return _tracker; }
    // The corrected server clock's time of day, "HH:MM:SS".
    rt::String serverTimeString() const;
    // The role's level; -1 (and a log line) while there is none.
    std::int32_t roleLevel() const;

    // ---- reports ----
    void sendNetError(const rt::String& url, const rt::String& erroryType);
    void sendTimeOut(const rt::Ref<vo::monitor::MonitorNetVO>& net);
    void sendJsonError(const rt::Ref<vo::monitor::MonitorNetVO>& net);
    void sendLoadResError(const rt::String& name);
    void chatConnectNetError();
    // One server-clock check: the round trip in ms and the client clock (ms) at the reply.
    void addCheckTimeData(double gap, double responseDateTime);
    void sendErrorFunction(const rt::String& module, const rt::String& functionName, const rt::String& errorString);
    void sendNewBieStep(const rt::String& step);
    void displayItemToChat(const rt::String& type = u"", const rt::String& id = u"");
    void viewDisplayItemInChat(const rt::String& type = u"", const rt::String& id = u"");
    void navigateSailByType(const rt::String& type = u"");

    // ---- the lists ----
    struct CheckTimeData {
        double gap = 0;
        double clientDateTime = 0;
    };
    struct FunctionData {
        rt::String module, functionName, errorString;
    };
    const std::deque<CheckTimeData>& checkTimeArray() const { return _checkTimeArray; }
    const std::deque<FunctionData>& functionArray() const { return _functionArray; }
    rt::String getCheckTimeString() const;
    rt::String getFunctionString() const;

private:
    bool canSend() const;
    void send(const std::vector<rt::String>& segments, bool echo = false);

    std::deque<FunctionData> _functionArray;
    std::deque<CheckTimeData> _checkTimeArray;
    rt::Ref<rt::kit::AnalyticsTracker> _tracker;
    double _startMovieTime = 0;
};

}  // namespace game::utils
