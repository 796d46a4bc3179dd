#pragma once
// The panel the downloader shows while it works off a list: the title (resources, or the
// package with its new version), the overall bar ("dwonProgerssBar") with its percentage, the
// second bar ("upProgerssBar"), the time left, the average speed with the megabytes done and
// in all, and the current file's name once the overall bar has been tapped. It only displays.
//
// Updates closer than 50 ms to the last accepted one are dropped before anything is
// formatted; the speed (the average since start, in KiB/s) is sampled by a 1000 ms timer.
// Until the first sample the time left shows "--"; percentages are kept in [0, 100] (a list
// of total 0 shows 0 %) and bar frames in the bars' frame range.
#include <cstdint>

#include "rt/Connections.h"
#include "rt/Forward.h"
#include "rt/Sprite.h"
#include "rt/Value.h"

namespace game::app {

class AppDownProgressBar : public rt::Sprite {
    RT_CLASS(AppDownProgressBar, rt::Sprite)
public:
    static constexpr const char16_t* SKIN = u"enterMovie.DownProgressBar";
    static constexpr int THROTTLE_MS = 50;
    static constexpr double SPEED_SAMPLE_MS = 1000;

    AppDownProgressBar();
    ~AppDownProgressBar() override;

    void start(bool isApk = false);
    // The bytes of the current file (event), those of the list done before it (downPart) and
    // of the whole list (listTotal); loadObj is the entry being fetched (its "url" is shown).
    void setProgress(const rt::ProgressEvent& event, double downPart, double listTotal, const rt::Value& loadObj);
    void reset();

    // The time-left text of a number of seconds: two-digit minutes and seconds, the hours in
    // front only when there are any, only the seconds when hours and minutes are 0.
    static rt::String leftTimeText(std::uint32_t seconds);
    // "512 k/s (1.50m / 20.00m)": whole KiB/s, then MiB cut (not rounded) to two decimals.
    static rt::String speedText(double speedKiB, double doneBytes, double totalBytes);

    const rt::String& leftTitle() const { return _leftTitle; }
    const rt::String& spedTitle() const { return _spedTitle; }
    double speed() const { return _speed; }
    const rt::Ref<rt::MovieClip>& mainmc() const { return mainmc_; }

private:
    void onTimer(rt::Event& e);
    void showLoadName(rt::Event& e);
    void toFrame(const rt::Ref<rt::MovieClip>& bar, double value);

    rt::Ref<rt::MovieClip> downProgressMc_;
    rt::Ref<rt::MovieClip> upProgressMc_;
    rt::Ref<rt::TextField> progressTxt_;
    rt::String _leftTitle;
    rt::String _spedTitle;
    rt::Ref<rt::TextField> leftTxt_;
    rt::Ref<rt::TextField> spedTxt_;
    int _preTime = 0;
    rt::Value _nowLoadObj;
    rt::Ref<rt::TextField> _loadName;
    rt::Ref<rt::MovieClip> mainmc_;
    double _speed = 0;
    rt::Ref<rt::Timer> _speedTimer;
    int _startTime = 0;
    double _downData = 0;
    rt::Connections listeners_;  // the last member: it goes first
};

}  // namespace game::app
