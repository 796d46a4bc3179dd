#pragma once
// A picture frame: an image loader with a frame on top, an optional hover look and two short
// attention effects.
//
//   auto pic = rt::make<Pic>(rt::make<GameLoader>(url, 50, 50), frameSkin, u"equipGrid");
//   pic->shine();   // the picture glows on ticks 1, 3, 5, 7 and 9 of ten 50 ms ticks
//
// Without a frame the picture shows alone. The effect type "equipGrid" brightens the frame and
// its picture while the pointer is over them (from the time the frame first has a parent).
// shake jiggles the loader, shine blinks the glow; both run ten ticks of 50 ms, and starting one
// while the other runs switches the effect and keeps the count. A run ends with the loader at
// its rest place (2, 0) and no effect, no glow either. Ticks are counted over the frame's whole
// life (the glow is on at odd counts), so a shine that runs to its end leaves the glow off.
// Leaving the stage ends a running effect at once, and so does destruction.
#include "game/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"
#include "rt/Sprite.h"

namespace game::ui {

class Pic : public rt::Sprite {
    RT_CLASS(Pic, rt::Sprite)
public:
    explicit Pic(const rt::Ref<components::GameLoader>& loader = nullptr,
                 const rt::Ref<rt::DisplayObject>& frame = nullptr, const rt::String& effectType = u"");
    ~Pic() override;

    virtual void shake();
    virtual void shine();
    virtual rt::Ref<rt::DisplayObject> frame() const { return _frame; }
    virtual rt::Ref<components::GameLoader> loader() const { return _loader; }

    const rt::Ref<rt::Timer>& timer() const { return effectTimer; }
    std::int32_t effectCount() const { return _effectCount; }

    static constexpr const char16_t* EQUIP_GRID = u"equipGrid";
    static constexpr double REST_X = 2;
    static constexpr double REST_Y = 0;

private:
    void timerComplete(rt::TimerEvent& e);
    void timerHandler(rt::TimerEvent& e);
    void removedFromStage(rt::Event& e);
    void addedHandler(rt::Event& e);
    void rest();

    bool _shake = false;
    bool _shine = false;
    rt::Ref<components::GameLoader> _loader;
    rt::Ref<rt::Timer> effectTimer;
    rt::Ref<rt::DisplayObject> _frame;
    std::int32_t _effectCount = 0;
    bool _glowOn = false;  // the shine's glow is on the loader now
    rt::Connections _listeners;  // the last member: it goes first
};

}  // namespace game::ui
