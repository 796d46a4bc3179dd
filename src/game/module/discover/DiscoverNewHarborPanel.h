#pragma once
// The panel of a newly discovered harbour: its name, its introduction and the row of its
// specialty goods, with a button that takes the fleet there (goHarborBtn, while the navigation
// feature is open; otherwise cancelBtn) and the close box. One panel for the run, on the view-3
// layer over the dim layer, kept and reused after closing.
//
// Opening plays the panel's timeline: the background, heading and name parts play from frame 2;
// at the name part's frame 37 (its last frame when it is shorter) the goods turn to their last
// frames one after the other (0.5 s each, 0.2 s apart), then the introduction and the button part
// follow (0.75 s) and the buttons lay themselves out. A harbour without goods goes on to the
// introduction at once; a goods element that is neither a known specialty id nor a specialty
// object is left out of the row. In the application build everything shows at once.
//
// goHarborBtn: outside the navigation scene it raises Common::IS_GO_TO_NEW_HARBOR and shows the
// navigation scene towards the harbour; in it, the chart sails there at once with the harbour's
// discovery record. Every way out closes the panel (Common::IS_SHOW_NEW_HARBOR_PANEL down) and
// sends rt::Event::CLOSE on it (once per showing: the discovery map presents its next harbour).
// Pointing at a goods picture shows its item in the item tip; leaving it closes the tip.
//
//   DiscoverNewHarborPanel::setNewHarbor(rt::Value(harbour));   // the map's choice
//   DiscoverNewHarborPanel::showPanel(rt::Value(harbour));      // a HarborSimpleVO
//
// Placement: the panel's origin half the offsets of centerToStage(panel, -43, 30) (the
// application build: -43 s, 25 s at its fitted scale s) from the stage's middle; its art
// (discover.view.NewHarborMainBg) is drawn around that origin.
//
// Layout: Discover.xml "discoverNewHarbor" (mainbg view and property, harborTitle view and the
// headings' property, goodslist, harborinfor, goodstitle property, cancelBtn and goHarborBtn
// style); the two headings are the title plate (topTitle view) of the style "singlePanel2".
#include <cstdint>
#include <vector>

#include "game/Forward.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"
#include "rt/Singleton.h"
#include "rt/Sprite.h"
#include "rt/Value.h"

namespace game::module::discover {

class DiscoverNewHarborPanel : public rt::Sprite, public rt::Singleton<DiscoverNewHarborPanel> {
    RT_CLASS(DiscoverNewHarborPanel, rt::Sprite)
public:
    static constexpr std::int32_t GOODS_FRAME = 37;
    static constexpr double GOODS_STEP = 55;

    explicit DiscoverNewHarborPanel(Token);
    void onCreated(Token);
    ~DiscoverNewHarborPanel() override;

    // Keeps the harbour the discovery map is about to present.
    static void setNewHarbor(const rt::Value& value);
    // Shows the panel for value (a HarborSimpleVO).
    static void showPanel(const rt::Value& value = rt::null);

    void setValue(const rt::Value& value = rt::null);
    // The stage point of the go-to-harbour button; null while it is hidden.
    rt::Ref<rt::Point> getHarborBtnPoint() const;
    // Closes the panel.
    void close() { reset(); }

    const rt::Value& newHarborSimpleVO() const { return _newHarbor; }
    std::uint32_t harborId() const { return _harborId; }
    bool isStartup = false;

    rt::Ref<rt::MovieClip> mainMc, harbortitleMc, title1, title2;
    rt::Ref<rt::InteractiveObject> closeBtn;
    rt::Ref<components::Button> cancelBtn, goHarborBtn;
    rt::Ref<display::GameTextField> harborinfor;
    // The harbour's name: the text field "title" of harbortitleMc.
    rt::Ref<rt::TextField> harborTitleText;
    rt::Ref<rt::Sprite> goodsListsp;
    const std::vector<rt::Ref<rt::MovieClip>>& goodListArr() const { return _goodListArr; }

protected:
    void startup();
    void reset();

private:
    rt::Ref<rt::MovieClip> part(const char16_t* name) const;
    void initPositionResize(rt::Event* e = nullptr);
    double appScale() const;
    void onStageResize(rt::Event& e);
    void titleCheckFps(rt::Event& e);
    void doNextTween();
    void btnTweenOver();
    void goHarborClick(rt::Event& e);
    void backUp(rt::Event& e);
    // The goods row's tips: the hovered picture's item (equipment as a reward) and its close.
    void itemMouseOver(rt::Event& e);
    void itemMouseOut(rt::Event& e);
    void stopPresentation();

    std::uint32_t _harborId = 0;
    rt::Value _newHarbor = rt::null;
    rt::Ref<vo::harbor::HarborSimpleVO> _HarborSimpleVO;
    std::vector<rt::Ref<rt::MovieClip>> _goodListArr;
    std::vector<rt::Ref<rt::tween::TweenMax>> _tweens;
    rt::Connections _shownListeners;  // the buttons and the name part's frames, from startup to reset
    rt::Connections _goodsListeners;  // the goods pictures' pointer, while the row holds them
    rt::Connections _listeners;       // last: goes first
};

}  // namespace game::module::discover
