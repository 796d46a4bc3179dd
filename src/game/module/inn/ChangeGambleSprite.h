#pragma once
// The gambling hall's throw panel. So far it records what the hall hands it (calls(), by
// name); the coins, their movie and the throw and reverse requests come with the panel itself.
#include <vector>

#include "rt/Sprite.h"

namespace game::vo::inn {
class InnGambleVO;
}

namespace game::module::inn {

class ChangeGambleSprite : public rt::Sprite {
    RT_CLASS(ChangeGambleSprite, rt::Sprite)
public:
    ChangeGambleSprite();

    void startup();
    void flipHandler(const rt::Ref<vo::inn::InnGambleVO>& flip);
    void changeHandler();
    void acceptHandler();

    const std::vector<rt::String>& calls() const { return _calls; }

private:
    std::vector<rt::String> _calls;
};

}  // namespace game::module::inn
