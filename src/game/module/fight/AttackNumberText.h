#pragma once
// The number that rolls up and disappears on the panel layer (the guild battle's hits, the world
// boss's damage): one view for the whole run, empty between roll-ups. Its glyphs are drawn as
// FightNumberText draws them.
//
//   AttackNumberText::getInstance()->show(-80, 100, 200, [this] { next(); });
//   // y 230 -> 200 over 0.5 s, then the glyphs go and the callback runs
//
// The value 0 draws nothing and calls nothing. Made by getInstance only (on first use it is put
// on the UI manager's view-3 layer). A roll-up stops without calling back when the view leaves
// the stage.
#include <cstdint>
#include <functional>

#include "rt/Connections.h"
#include "rt/MovieClip.h"
#include "rt/Singleton.h"

namespace game::module::fight {

class AttackNumberText : public rt::MovieClip, public rt::Singleton<AttackNumberText> {
    RT_CLASS(AttackNumberText, rt::MovieClip)
public:
    explicit AttackNumberText(Token);
    void onCreated(Token);

    void show(std::int32_t param1, std::int32_t paramX, std::int32_t paramY, std::function<void()> requestFun = {},
              double paramTime = 0.5, std::int32_t rollHeight = 30);
    void setNum(std::int32_t param1);
    void renderHp(std::int32_t param1, const rt::String& param2, double param3, bool isRed);

private:
    void rolledUp();
    void removedFromStage(rt::Event& e);
    void stopRoll();

    std::function<void()> _fun;
    rt::Connections _listeners;  // the last member: it goes first
};

}  // namespace game::module::fight
