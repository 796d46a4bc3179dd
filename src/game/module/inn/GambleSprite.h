#pragma once
// The gambling hall of the tavern tab (shown in the gambling harbour while the gambling
// feature is shown). So far it only shows and hides; the gamble replies and the throw panel's
// results reach it through the tab and are kept (handled(), by name) for the hall that draws
// them.
#include <vector>

#include "rt/Sprite.h"

namespace game::vo::inn {
class InnGambleVO;
}

namespace game::module::inn {

class GambleSprite : public rt::Sprite {
    RT_CLASS(GambleSprite, rt::Sprite)
public:
    void setGambleVO();
    void changeHandler();
    void acceptHandler();
    void flipHandler(const rt::Ref<vo::inn::InnGambleVO>& flip);
    void show();
    void hide();

    const std::vector<rt::String>& handled() const { return _handled; }

private:
    std::vector<rt::String> _handled;
};

}  // namespace game::module::inn
