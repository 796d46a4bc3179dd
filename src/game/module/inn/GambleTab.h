#pragma once
// The inn's tavern tab: so far the one tab object the gamble replies report to.
// It keeps what each handler was handed, in order, for the gamble hall and the
// throw panel that come with the tavern.
//
//   if (auto tab = GambleTab::existing()) tab->setGambleVO();   // nothing
//   before the tab exists
#include <vector>

#include "game/display/GameSprite.h"
#include "rt/Singleton.h"

namespace game::vo::inn {
class InnGambleVO;
}

namespace game::module::inn {

class GambleTab : public game::display::GameSprite, public rt::Singleton<GambleTab> {
    RT_CLASS(GambleTab, game::display::GameSprite)
public:
    explicit GambleTab(Token);
    ~GambleTab() override;
    static rt::Ref<GambleTab> instance() { return getInstance(); }

    // The stored gamble state changed.
    void setGambleVO();
    // The result of a throw (a gamble object with only the throw's keys).
    void flipHandler(const rt::Ref<vo::inn::InnGambleVO>& flip);
    // A failed throw was reversed.
    void changeHandler();
    // The stage was accepted.
    void acceptHandler();

    // The handlers called so far, by name, and the last throw handed over.
    std::vector<rt::String> handled;
    rt::Ref<vo::inn::InnGambleVO> lastFlip;
};

}  // namespace game::module::inn
