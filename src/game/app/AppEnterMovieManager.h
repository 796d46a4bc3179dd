#pragma once
// The enter screen and the region list: the launcher hands over its root sprite; the manager
// shows the enter movie (com.wyb.EnterMovie, 60 frames, scaled 1.3, the language's logo) with
// the language's start text (com.wyb.language.StartText_<language>) in an 800 x 480 clipped
// layer scaled by APP_LOADING_SCALE and centred, and when the movie has ended asks the platform
// service for the region list:
//
//   GET <platformURL>site/regionals?tmp=<ms since 1970>&deviceID=..&fuid=..&os=..&ver=..
//       &system=..&fbl=..&cpu=..&memory=..&language=..
//
// in that key order, every value percent-encoded (rt::URLVariables), so no device value adds
// or changes a parameter. The reply {recommendList: [...], areas: [...]} is read into two new
// maps (RecommendSimpleVO by language, RegionalSimpleVO by region id with their servers); only
// when both arrays are there and every entry is read are AppConfig::recommendList() and
// regionalList() replaced, together. Then the movie and the text leave the layer, the loading
// clip hides and PLAY_COMPLETE is dispatched on the manager, once for the run.
//
// A transport failure, a reply that is not JSON or lacks either array: the loading clip hides
// and the native alert ("send_alert" through AppManager) offers a retry (the launcher texts
// "checkServerList" and "btn1"), which sends a fresh request; the lists keep what they had.
// While the run sets a step time-out (CommonNew::stepTimeoutMs, the run's --timeout), a
// request without progress for that long is closed and fails the same way ("no progress for
// N s" in its debug line), so a silent platform holds the start-up no longer than the run
// allows. Every step posts its "AppDebug" lines on "AppMain". The manager holds the container
// weakly: a movie that ends after the container has gone asks for nothing.
#include <memory>

#include "rt/Connections.h"
#include "rt/EventDispatcher.h"
#include "rt/Forward.h"
#include "rt/Singleton.h"

namespace game::app {

class AppEnterMovieManager : public rt::EventDispatcher, public rt::Singleton<AppEnterMovieManager> {
    RT_CLASS(AppEnterMovieManager, rt::EventDispatcher)
public:
    static constexpr const char16_t* PLAY_COMPLETE = u"PLAY_COMPLETE";
    static constexpr const char16_t* ENTER_MOVIE = u"com.wyb.EnterMovie";
    static constexpr const char16_t* START_TEXT = u"com.wyb.language.StartText";
    static constexpr const char16_t* REGIONALS_PATH = u"site/regionals";
    static constexpr std::uint64_t MAX_REPLY_BYTES = std::uint64_t(1) << 20;

    // The platform service's base address (ending in "/"); a setting of the client, empty after
    // every registry reset.
    static rt::String& platformURL();

    explicit AppEnterMovieManager(Token);
    ~AppEnterMovieManager() override;

    // Builds the enter screen in value and starts the movie (and so the whole sequence).
    void addEnterMovie(const rt::Ref<rt::Sprite>& value);
    // The region list URL for the current device values and time.
    static rt::String regionalsURL();

    const rt::Ref<rt::Sprite>& layer() const { return _layer; }
    const rt::Ref<rt::MovieClip>& enterMc() const { return _enterMc; }
    // Region list requests sent so far.
    int requests() const { return requests_; }

private:
    void onPlayComplete(rt::Event& e);
    void requestRegionals();
    void completeHandler(rt::Event& e);
    void errorHandler(rt::Event& e);
    void progressHandler(rt::Event& e);
    // (Re)starts the wait for the request's next progress; nothing without a step time-out.
    void armStall();
    void stopStall();
    void onStall(double limit);
    void failed();
    void dispatchComplete();
    void debug(const rt::String& line);

    std::weak_ptr<rt::Sprite> _value;  // the launcher's root: the sequence stops once it is gone
    rt::Ref<rt::Sprite> _layer;
    rt::Ref<rt::MovieClip> _enterMc;
    rt::Ref<rt::Sprite> _text;
    rt::Ref<rt::URLLoader> loader_;
    int requests_ = 0;
    unsigned stallId_ = 0;
    bool complete_ = false;
    rt::Connections loaderListeners_;
    rt::Connections listeners_;  // the last member: it goes first
};

}  // namespace game::app
