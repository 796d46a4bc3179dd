// volume, pan: a sound channel's transform (any target whose soundTransform is settable).
#include "rt/SoundChannel.h"
#include "rt/SoundTransform.h"
#include "rt/tween/TweenVars.h"
#include "rt/tween/plugins/PluginTable.h"

namespace rt::tween::plugins {
namespace {

// One component of the channel's transform; the other is left where it stands at each render,
// so a volume ramp and a pan ramp of the same channel run side by side.
template <bool Pan>
class SoundTransformPlugin : public TweenPlugin {
public:
    bool init(Object& target, const Value& value, const TweenVars&) override {
        auto* c = dynamic_cast<SoundChannel*>(&target);
        if (!c) return false;
        Ref<SoundTransform> t = c->soundTransform();
        start_ = Pan ? t->pan : t->volume;
        change_ = tweenEndValue(value, start_) - start_;
        names_ = {Pan ? u"pan" : u"volume"};
        return true;
    }
    void render(Object& target, double ratio) override {
        auto& c = static_cast<SoundChannel&>(target);
        Ref<SoundTransform> t = c.soundTransform();
        (Pan ? t->pan : t->volume) = start_ + change_ * ratio;
        c.setSoundTransform(t);
    }

private:
    double start_ = 0, change_ = 0;
};

}  // namespace

void addSoundPlugins(Table& t) {
    t[u"volume"] = &makePlugin<SoundTransformPlugin<false>>;
    t[u"pan"] = &makePlugin<SoundTransformPlugin<true>>;
}

}  // namespace rt::tween::plugins
