/*
 * Shows one figure at a time, taking its content from a run-wide map of finished loaders and
 * downloading only addresses the map lacks. loadElement either plays at once or starts a download,
 * whose completion moves the loader from _loading to the shared map. For a clip, play starts a
 * cycle: setTimeoutDo waits, playMc tweens the frames, and playEnd repeats the run or goes back to
 * setTimeoutDo. A still picture ends that cycle by cancelling the timer.
 */
#include "game/module/NpcContainer.h"

#include "com/norrik/utils/MyRandom.h"
#include "game/common/CommonNew.h"
#include "rt/Bitmap.h"
#include "rt/EventLoop.h"
#include "rt/Graphics.h"
#include "rt/IOErrorEvent.h"
#include "rt/Loader.h"
#include "rt/LoaderInfo.h"
#include "rt/MovieClip.h"
#include "rt/SecurityErrorEvent.h"
#include "rt/Timing.h"
#include "rt/URLRequest.h"
#include "rt/Weakly.h"
#include "rt/tween/TweenMax.h"

namespace game::module {

RT_DEFINE_CLASS(NpcContainer, "game.module.NpcContainer") { c.constructible(); }

namespace {

// The loaders of the run, by address.
class NpcDict : public rt::Object, public rt::Singleton<NpcDict> {
    RT_CLASS(NpcDict, rt::Object)
public:
    explicit NpcDict(Token) {}
    std::map<rt::String, rt::Ref<rt::Loader>> loaders;
};

// The same owner gives the same key, so detach can remove what loadElement added without keeping
// the closures.
rt::ListenerId listenerKey(const void* owner) { return rt::ListenerId::key(owner, rt::String(u"npc")); }

// The three listeners of a finished download.
void detach(const rt::Ref<rt::Loader>& loader, const void* owner) {
    const auto& info = loader->contentLoaderInfo();
    for (const char16_t* type : {rt::IOErrorEvent::IO_ERROR, rt::SecurityErrorEvent::SECURITY_ERROR, rt::Event::COMPLETE})
        info->removeEventListener(type, listenerKey(owner));
}

}  // namespace

}  // namespace game::module

RT_DEFINE_CLASS(game::module::NpcDict, "game.module.NpcContainer.npcDict") {}

namespace game::module {

using com::norrik::utils::MyRandom;
using rt::tween::TweenMax;

std::map<rt::String, rt::Ref<rt::Loader>>& NpcContainer::npcDict() { return NpcDict::getInstance()->loaders; }

NpcContainer::NpcContainer() {
    setName(u"npcContainer");
    auto g = graphics();
    g->beginFill(0x00FF00, 0);
    g->drawRect(0, 0, 317, 436);
    g->endFill();
}

// The timer and tween callbacks hold a bare this, so both are ended before the object goes. Only
// unfinished downloads are closed; finished loaders stay in the shared map.
NpcContainer::~NpcContainer() {
    cancelTimer();
    if (_target) rt::tween::TweenLite::killTweensOf(_target);
    for (auto& [url, loader] : _loading) loader->close();
}

// An id of 0 means no timer. Without a current event loop nothing is cleared, but the id is still
// reset.
void NpcContainer::cancelTimer() {
    if (_timeOut != 0 && rt::EventLoop::currentIfAny()) rt::clearTimeout(_timeOut);
    _timeOut = 0;
}

void NpcContainer::loadElement(const rt::String& value) {
    show();
    _url = value;
    auto& dict = npcDict();
    if (dict.count(_url)) {
        play();
        return;
    }
    if (_loading.count(_url)) return;  // asked again while its download runs
    auto loader = rt::make<rt::Loader>();
    // Entered before load starts, because both handlers ignore an address that is not in _loading.
    _loading[_url] = loader;
    // The handlers need the address of this download; _url may name a later request by the time
    // they run.
    const rt::String url = _url;
    auto info = loader->contentLoaderInfo();
    auto failed = rt::weakly(this, [this, url](rt::Event&) { errorHandler(url); });
    info->addEventListener(rt::IOErrorEvent::IO_ERROR, listenerKey(this), failed);
    info->addEventListener(rt::SecurityErrorEvent::SECURITY_ERROR, listenerKey(this), failed);
    info->addEventListener(rt::Event::COMPLETE, listenerKey(this),
                           rt::weakly(this, [this, url](rt::Event&) { classCompleteHandler(url); }));
    loader->load(rt::make<rt::URLRequest>(common::CommonNew::getHttpUrl(_url)));
}

void NpcContainer::classCompleteHandler(const rt::String& url) {
    auto it = _loading.find(url);
    if (it == _loading.end()) return;
    rt::Ref<rt::Loader> loader = it->second;
    _loading.erase(it);
    detach(loader, this);
    npcDict()[url] = loader;
    // If A and then B are asked for and neither is loaded, A's completion only fills the map.
    if (url == _url) play();
}

void NpcContainer::errorHandler(const rt::String& url) {
    auto it = _loading.find(url);
    if (it == _loading.end()) return;
    detach(it->second, this);
    // The loader may be the one dispatching: it goes on a later turn.
    rt::Ref<rt::Loader> keep = it->second;
    _loading.erase(it);
    rt::EventLoop::current().post([keep] {});
}

void NpcContainer::play() {
    auto it = npcDict().find(_url);
    if (it == npcDict().end()) return;
    rt::Ref<rt::DisplayObject> next = it->second->content();
    if (_target && _target != next) {
        rt::tween::TweenLite::killTweensOf(_target);
        // The content comes from a shared loader, so another container may have taken it
        // meanwhile; it is removed only while this one is its parent.
        if (_target->parent().get() == this) removeChild(_target);
    }
    _target = next;
    if (auto clip = rt::as<rt::MovieClip>(_target)) {
        clip->gotoAndStop(1);
        addChild(clip);
        setTimeoutDo();
    } else if (rt::is<rt::Bitmap>(_target)) {
        cancelTimer();  // a still picture has no timer
        addChild(_target);
    }
}

void NpcContainer::setTimeoutDo() {
    cancelTimer();
    _playTimes = static_cast<std::uint32_t>(MyRandom::randBetween(0, 2));
    _timeOut = rt::setTimeout(
        [this] {
            // The timer has fired, so its id is dropped and cancelTimer will not clear a spent
            // one.
            _timeOut = 0;
            playMc();
        },
        MyRandom::randBetween(5, 10) * 1000);
}

void NpcContainer::playMc() {
    auto clip = rt::as<rt::MovieClip>(_target);
    if (!clip) return;
    // A run takes 0.5 s whatever the clip's length: 20 frames pass at 40 a second.
    TweenMax::fromTo(clip, 0.5, {{u"frame", 1}},
                     {{u"frame", clip->totalFrames()}, {u"onComplete", rt::tween::Callback([this] { playEnd(); })}});
}

// The run started by the timer is not counted in _playTimes. With 1, the first end starts a second
// run and leaves 0; the second end rewinds the clip and sets a new pause.
void NpcContainer::playEnd() {
    if (_playTimes != 0) {
        playMc();
        --_playTimes;
        return;
    }
    if (auto clip = rt::as<rt::MovieClip>(_target)) clip->gotoAndStop(1);
    setTimeoutDo();
}

void NpcContainer::stop() {
    if (auto clip = rt::as<rt::MovieClip>(_target)) clip->gotoAndStop(1);
}

}  // namespace game::module
