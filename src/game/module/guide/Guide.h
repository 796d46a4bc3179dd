#pragma once
// The new-player guide's overlay: a transparent layer on the UI manager's guide layer that
// shows one arrow with its caption at the control the player must press next, bobbing, and
// never takes pointer input. Its children: "guideTextArea" (the speech box, kept hidden),
// "guideArrow1" (the horizontal arrow, kind 1) and "guideArrow2" (the vertical arrow, kinds 2
// and 3).
//
//   guide->guidePositionVO(step);   // the arrow placed (review), bobbing when on the game stage
//   guide->show();                  // faded in (0.3 s) unless the guide manager forbids it
//   guide->hide();                  // faded out (0.3 s); it stays on its layer
//
// A placement: the kind, direction and caption text id are taken from it (textID), then the
// application layout may replace them (AppManager::initAppUIGuideHandler, through
// setArrowValue); the arrow of that kind gets them (setData), stands at the placement's arrowX,
// arrowY (game-stage coordinates) when its direction is 1 to 4 (else where it stood), and is
// moved and scaled by the application layout; its caption then moves in by what it would run
// past the game stage's sides (an arrow at a button by the stage's edge). An arrow within the game stage (bounds included)
// bobs 10 pixels along x (kind 1) or y, 0.5 s each way, for ever, and its first turn fades the
// overlay in; one outside is neither faded in nor bobbed. A null placement or another kind
// shows no arrow.
//
// The fade and the bobbing are killed by hide, reset and destruction; a new placement restarts
// the bobbing, a show restarts the fade.
#include <cstdint>

#include "game/module/Module.h"
#include "game/module/guide/IGuide.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"
#include "rt/Singleton.h"
#include "rt/tween/Held.h"

namespace game::module::guide {

class GuideArrow1;
class GuideArrow2;
class GuideTextArea;

class Guide : public Module, public virtual IGuide, public rt::Singleton<Guide> {
    RT_CLASS(Guide, Module)
public:
    // The caption text id before any placement (the application layout's change text).
    static constexpr const char16_t* DEFAULT_TEXT_ID = u"040285";

    explicit Guide(Token);
    static rt::Ref<Guide> instance() { return getInstance(); }

    void hide() override;
    void show() override;
    rt::Ref<IGuideArrow> guideArrow() override;
    void guidePositionVO(const rt::Ref<vo::guide::GuidePositionVO>& value) override;
    const rt::Ref<vo::guide::GuidePositionVO>& guidePositionVO() const { return _guidePositionVO; }
    // The kind, direction and caption text id the arrow is given next.
    void setArrowValue(std::uint32_t arrowType, std::uint32_t arrow, const rt::String& textID);

    const rt::Ref<GuideTextArea>& guideTextArea() const { return _guideTextArea; }
    const rt::Ref<GuideArrow1>& guideArrow1() const { return _guideArrow1; }
    const rt::Ref<GuideArrow2>& guideArrow2() const { return _guideArrow2; }
    std::uint32_t arrowType() const { return _arrowType; }
    std::uint32_t arrow() const { return _arrow; }
    const rt::String& textID() const { return _textID; }
    // The running fade of the overlay and the running bobbing (null when none).
    const rt::Ref<rt::tween::TweenMax>& fade() const { return _tweenMax.get(); }
    const rt::Ref<rt::tween::TweenMax>& yoyo() const { return _yoyo.get(); }

protected:
    void reset() override;
    void startup() override;

private:
    void review();
    void init();
    void onRemove(rt::Event& e);
    void onCompleteFun();
    // The current arrow lies on the game stage (bounds included).
    bool check();
    void onInitFun();
    void fadeIn();
    void killFade();
    void killYoyo();

    rt::Ref<vo::guide::GuidePositionVO> _guidePositionVO;
    rt::Ref<GuideTextArea> _guideTextArea;
    rt::Ref<GuideArrow1> _guideArrow1;
    rt::Ref<GuideArrow2> _guideArrow2;
    rt::tween::Held<> _tweenMax;
    std::uint32_t _arrowType = 0;
    std::uint32_t _arrow = 0;
    rt::String _textID = DEFAULT_TEXT_ID;
    rt::tween::Held<> _yoyo;
    rt::Connections listeners_;
};

}  // namespace game::module::guide
