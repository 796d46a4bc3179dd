#pragma once
// The battle props panel. So far the panel the scene shows and hides and the status the scene
// sets while a prop is chosen (false) or none is (true) (the props come with the panel).
#include "game/display/GameSprite.h"

namespace game::module::corps {

class CorpsPropsInfo : public display::GameSprite {
    RT_CLASS(CorpsPropsInfo, display::GameSprite)
public:
    CorpsPropsInfo();
    ~CorpsPropsInfo() override;

    void setStatus(bool value) { _status = value; }
    bool status() const { return _status; }

private:
    bool _status = true;
};

}  // namespace game::module::corps
