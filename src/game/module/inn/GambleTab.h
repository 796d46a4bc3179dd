#pragma once
// The inn's tavern tab. What it shows depends on the harbour the player stands in: the bar
// girl (BargirlSprite) in her harbour (Common::BARGIRL_HARBOR_ID), the gambling hall
// (GambleSprite) in the gambling harbour (Common::GAMBLE_HARBOR_ID) while the gambling feature
// is shown, the pointer view (OtherSprite) everywhere else and without a current harbour. Its
// close button closes every window. The gamble replies and the throw panel hand their results
// to the hall through the tab:
//
//   if (auto tab = GambleTab::existing()) tab->setGambleVO();   // nothing before the tab exists
//
// Layout: Inn.xml "gambleTab" (cancelBtn; gambleSprite, bargirlSprite and otherSprite place
// the three views).
#include "game/Forward.h"
#include "game/display/GameSprite.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"
#include "rt/Singleton.h"

namespace game::module::inn {

class BargirlSprite;
class GambleSprite;
class OtherSprite;

class GambleTab : public game::display::GameSprite, public rt::Singleton<GambleTab> {
    RT_CLASS(GambleTab, game::display::GameSprite)
public:
    explicit GambleTab(Token);
    static rt::Ref<GambleTab> instance() { return getInstance(); }

    // The stored gamble state changed.
    void setGambleVO();
    // The result of a throw (a gamble object with only the throw's keys).
    void flipHandler(const rt::Ref<vo::inn::InnGambleVO>& flip);
    // A failed throw was reversed.
    void changeHandler();
    // The stage was accepted.
    void acceptHandler();

    rt::Ref<components::Button> cancelBtn;
    const rt::Ref<GambleSprite>& gambleSprite() const { return _gambleSprite; }
    const rt::Ref<BargirlSprite>& bargirlSprite() const { return _bargirlSprite; }
    const rt::Ref<OtherSprite>& otherSprite() const { return _otherSprite; }

protected:
    void startup() override;
    void reset() override;

private:
    void cancelBtnClickHandler(rt::MouseEvent& e);

    rt::Ref<GambleSprite> _gambleSprite;
    rt::Ref<BargirlSprite> _bargirlSprite;
    rt::Ref<OtherSprite> _otherSprite;
    rt::Connections _shownListeners;  // from startup to reset
};

}  // namespace game::module::inn
