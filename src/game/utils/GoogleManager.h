#pragma once
// The analytics reports of the running game. So far it takes the server clock's measurements
// (addCheckTimeData keeps the last one), the new-player funnel steps (sendNewBieStep keeps
// them in order) and the resources that failed to load (sendLoadResError, in order); the
// reports themselves and their lists come with the diagnostics.
#include <cstddef>
#include <optional>
#include <vector>

#include "rt/Reflection.h"
#include "rt/Singleton.h"

namespace game::utils {

class GoogleManager : public rt::Object, public rt::Singleton<GoogleManager> {
    RT_CLASS(GoogleManager, rt::Object)
public:
    // The funnel step of role creation.
    static constexpr const char16_t* NEWBIE_CREAT_ROLE = u"010_CreatRole";
    // The funnel steps of the opening movie.
    static constexpr const char16_t* NEWBIE_START_MOVIE = u"020_StartMovie";
    static constexpr const char16_t* NEWBIE_START_TALK = u"030_StartTalk";
    static constexpr const char16_t* NEWBIE_OVER_MOVIE = u"060_OverMovie";
    static constexpr const char16_t* NEWBIE_SKIP_MOVIE = u"070_SkipMovie";

    explicit GoogleManager(Token);

    // One step of the new-player funnel.
    void sendNewBieStep(const rt::String& step);
    // The steps given, in order.
    const std::vector<rt::String>& newBieSteps() const { return _newBieSteps; }

    // A resource that failed to load.
    void sendLoadResError(const rt::String& name);
    const std::vector<rt::String>& loadResErrors() const { return _loadResErrors; }

    // One server-clock check: the round trip in ms and the device time (ms) when the reply
    // arrived.
    void addCheckTimeData(double gap, double responseDateTime);

    struct CheckTimeData {
        double gap = 0;
        double responseDateTime = 0;
    };
    // The last check given, and how many were given.
    const std::optional<CheckTimeData>& lastCheckTimeData() const { return _lastCheckTimeData; }
    std::size_t checkTimeDataCount() const { return _checkTimeDataCount; }

    // The developer console's texts of the clock checks (so far of the last one) and of the
    // caught view errors (so far none are caught).
    rt::String getCheckTimeString() const;
    rt::String getFunctionString() const;

private:
    std::optional<CheckTimeData> _lastCheckTimeData;
    std::size_t _checkTimeDataCount = 0;
    std::vector<rt::String> _newBieSteps;
    std::vector<rt::String> _loadResErrors;
};

}  // namespace game::utils
