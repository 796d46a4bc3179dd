#pragma once
// The unlock movies: when the server opens a feature, each newly opened element with a movie
// setting (FeatureViewSettingVO, showMovie) is announced once. The screen dims, a bitmap copy
// of the element rests enlarged in the middle, flies to the element's place and size, the
// dimming lifts and the element shows; the movie is then marked seen (module "featureMovie" of
// the local store) and never plays again for this user on this server. Movies play one at a
// time, in the order their keys were queued.
//
//   FeatureMovieManager::getInstance()->reviewFeatureView();   // after a rebuild or a navigation
//
// A review is debounced by REVIEW_DELAY_MS; the pass queues every FEATURE key whose movie is
// due and starts the first that can play: not in a battle (FIGHT) or in the uncharted waters,
// not in a boss harbour, in a scene of its setting, with its element registered, no window
// open and no story movie running. Phases: dim 1 s, rest stopTime ms (the document's
// `config`), flight 2 s, pause 1 s, undim 1 s. Tab keys ("Tab") never play from the queue nor
// wait for it; showDebugFeature replays any key of a feature.
//
// Going away (a registry reset) cancels the pending review, the rest timer and the tweens.
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "game/vo/Forward.h"
#include "rt/Forward.h"
#include "rt/Reflection.h"
#include "rt/Singleton.h"
#include "rt/Timers.h"
#include "rt/Weakly.h"

namespace game::module::feature {

class FeatureMovieManager : public rt::Object, public rt::Singleton<FeatureMovieManager> {
    RT_CLASS(FeatureMovieManager, rt::Object)
public:
    static constexpr std::uint32_t FEATURE_SIZE = 300;
    static constexpr const char16_t* FEATURE_MOVIE_OPEN_COMPLETE = u"FEATURE_MOVIE_OPEN_COMPLETE";
    static constexpr double SCAL = 0.5;
    static constexpr double REVIEW_DELAY_MS = 200;

    using Callback = std::function<void()>;

    explicit FeatureMovieManager(Token);
    void onCreated(Token);
    ~FeatureMovieManager() override;

    // Schedules a review pass (a pending one is replaced); fun is called when a movie of the
    // pass ends, or by a pass that finds a key without a due movie.
    void reviewFeatureView(Callback fun = nullptr);
    // The element of a view key (a later one replaces it); an element that has gone has no movie.
    void setFeatureMc(const rt::String& viewKey, const rt::Ref<rt::DisplayObject>& viewMc);
    // Replays the movies of every key of the feature that has one, seen or not.
    void showDebugFeature(std::uint32_t id);
    // The marker of the key back to the pool and off its feature layer; nothing without one.
    void hide(const rt::String& viewkey);
    // (Re)reads the settings of the feature layout document.
    void initFeatureViewData();
    rt::Ref<vo::feature::FeatureViewSettingVO> getFeatureViewDataByKey(const rt::String& viewKey) const;
    // Calls fun at once when no movie is due for the key (no setting, state SHOW, no movie, seen
    // outside a replay, or a tab); otherwise nothing (the review plays it).
    void checkMovie(const rt::String& viewkey, Callback fun = nullptr);

    // Set by showDebugFeature: a seen movie counts as due again until the next queued start.
    bool isDebug = false;
    // The copy in flight, the element whose movie plays and its setting.
    rt::Ref<rt::Sprite> drawSprite;
    rt::Ref<rt::DisplayObject> displaySprite;
    rt::Ref<vo::feature::FeatureViewSettingVO> featureData;
    rt::Ref<rt::XML> config;
    // The keys whose movies are due, in the order they were found.
    std::vector<rt::String> array;

private:
    void init();
    void reviewFeatureViewHandler(const Callback& fun);
    bool checkHasViewkey(const rt::String& viewkey) const;
    void startMovieArray();
    bool isTab(const rt::String& viewkey) const;
    void showFeatureView(const rt::String& viewkey);
    void showNormalFeatureView(const rt::String& viewkey);
    void startMovie();
    void initScale(const rt::Ref<rt::DisplayObject>& obj) const;
    void showMovieClip();
    void tweenEffect();
    void clearText();
    void tweenComplete();
    void hideAll();
    void onHideMovieComplete();
    void deleteArrayAlreadyPlay(const rt::String& viewkey);
    static rt::Ref<rt::Sprite> getLine(std::uint32_t height);
    bool checkCanPlayMovie(const rt::String& viewkey) const;

    bool isSeen(const rt::String& viewkey) const;
    bool isDue(const rt::String& viewkey) const;
    // Due and not a tab: the movies the queue plays.
    bool hasQueuedMovie(const rt::String& viewkey) const;
    bool sceneAllows(const vo::feature::FeatureViewSettingVO& setting) const;
    bool isFree(const rt::String& viewkey) const;
    // The element registered under the key while it lives, else null.
    rt::Ref<rt::DisplayObject> elementOf(const rt::String& viewkey) const;
    double configNumber(const char16_t* name) const;
    // Runs fn on this manager later, unless it has gone by then.
    std::function<void()> later(void (FeatureMovieManager::*fn)());

    std::uint32_t _time = 1;
    unsigned _reviewFeatureViewTimeOutId = 0;
    rt::Timers::Id _stopTimeOutId = 0;
    // Held weakly: each element's view holds it (a view dropped goes, and its key has no element).
    std::map<rt::String, rt::Weak<rt::DisplayObject>> _featureViewMovieClipDict;
    std::map<rt::String, rt::Ref<vo::feature::FeatureViewSettingVO>> _featureViewDataDict;
    rt::Ref<vo::main::MainVO> _main;
    rt::Ref<vo::feature::FeatureViewTabSettingVO> _featureViewTabSettingVO;
    rt::Ref<rt::Sprite> _middleLine;
    Callback _fun;
    rt::Timers _timers;  // the last member: it goes first
};

}  // namespace game::module::feature
