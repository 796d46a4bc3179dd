#pragma once
// One ship slot of the battle screen: the ship model (or a harbour boss figure), its flag with
// the two sailors bars, its grade icon, its title or caption, bitmap overlays for the states a
// report lists, the full-morale clips, the sinking clip, the recoil of a firing ship, the
// captain's skill bubble and the hover glow that opens the ship tip (ForceInfo). Every number
// comes from the report's records.
//
//   auto ship = rt::make<Ship>(false);     // invisible until init
//   ship->setName(u"ship3");               // the battle screen names it by its slot
//   ship->init(shipVO);                    // shows the report's ship
//   ship->setState(stateVO);               // numbers and overlays ("FIRE", "CHAOS", ...)
//   ship->setBattleRoundTargetVo(target);  // morale and supply changes of a hit
//   ship->isbombardShip();  ship->setHide();  ship->showCaptainSkill(skill, talk, src);
//
// Children, bottom to top: "magicLayerFloor", "shipLayer", "magicLayer", "titleText",
// "flagView", "gradeLoader", "hit". Layout from the fight layout (`titleText`, `captionText`,
// `attFlag`/`defFlag` and its `text`, `leftTailing`/`rightTailing`, `captainSkillPanel/speed`)
// and the home harbour's `bossImg`. A bar frame is floor(sailors / full * 100), never below 1
// (the clips have no frame 0); a full value of 0 leaves the bars full. A model from the report
// names a figure only when it is a plain name. In the app build ships get neither wake nor bob.
//
// The ship's tweens (bob, recoil, fade-in, bubble, glow) stop with it, and its bubble (which
// lives on the ship's parent) goes with it.
#include <cstdint>

#include "game/Forward.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"
#include "rt/Sprite.h"
#include "rt/tween/Held.h"

namespace game::module::fight::ship {

class CaptainSkillPanel;

class Ship : public rt::Sprite {
    RT_CLASS(Ship, rt::Sprite)
public:
    explicit Ship(bool isDef = false);
    ~Ship() override;

    void init(const rt::Ref<vo::battle::BattleShipVO>& value);
    void setState(const rt::Ref<vo::battle::BattleShipStateVO>& value);
    void clearState();
    void setBattleRoundTargetVo(const rt::Ref<vo::battle::BattleRoundTargetVO>& value);
    void setHide();
    void isbombardShip();
    void showCaptainSkill(const rt::String& skillName, const rt::String& talk, const rt::String& src);
    void removePanel();
    void clear();

    const rt::Ref<rt::MovieClip>& flagView() const { return _flagView; }
    bool isLeft() const;
    bool isB() const;
    bool isT() const;
    bool isM() const;
    bool isDef() const { return _isDef; }

    // The frame of both bars for sailors out of full (100 for a full value of 0).
    static std::int32_t barFrame(double sailors, double full);

    rt::Ref<vo::battle::BattleShipVO> battleShipVO;
    rt::Ref<vo::battle::BattleRoundTargetVO> battleRoundTargetVo;
    std::int32_t nowSailors = 0, nowMp = 0, nowSupply = 0;
    rt::Ref<rt::DisplayObject> _target;
    rt::Ref<rt::Sprite> _shipLayer;
    rt::Ref<rt::MovieClip> _hideMC;
    rt::Ref<rt::kit::GBitmapMovieClip> _fireMc, _chaosMc, _highMc, _backMc, _offsetMc, _leakMc, _lackingMc,
        _strongMc, _powerMc, _iceMc;

    // Parts the tests and the playback read.
    const rt::Ref<rt::Sprite>& magicLayer() const { return _magicLayer; }
    const rt::Ref<rt::Sprite>& magicLayerFloor() const { return _magicLayerFloor; }
    const rt::Ref<display::GameTextField>& titleText() const { return _titleText; }
    const rt::Ref<display::GameTextField>& captionText() const { return _captionText; }
    const rt::Ref<display::GameTextField>& flagText() const { return _flagText; }
    const rt::Ref<components::GameLoader>& gradeLoader() const { return _gradeLoader; }
    const rt::Ref<rt::Sprite>& hit() const { return _hit; }
    const rt::Ref<rt::MovieClip>& fullMcUp() const { return _fullMcUp; }
    const rt::Ref<rt::MovieClip>& fullMcFloor() const { return _fullMcFloor; }
    const rt::Ref<CaptainSkillPanel>& captainSkillPanel() const { return _captainSkillPanel; }
    const rt::Ref<rt::tween::TweenMax>& yoyoTweenMax() const { return _yoyoTweenMax.get(); }
    const rt::Ref<rt::tween::TweenMax>& yoyoTweenMaxBom() const { return _yoyoTweenMaxBom.get(); }
    const rt::Ref<rt::MovieClip>& tailing() const { return _tailing; }

private:
    void fullMorale();
    void startBob();
    void killBob();
    void onRecoilComplete();
    void onOver(rt::MouseEvent& e);
    void onOut(rt::MouseEvent& e);
    rt::Ref<rt::kit::GBitmapMovieClip>* overlayOf(const rt::String& label, rt::String& sheet, std::uint32_t& w,
                                                  std::uint32_t& h, std::uint32_t& extra, double& x, double& y);

    bool _isDef = false;
    double initX = 0, initY = 0, initTextX = 0, initTextY = 0;
    rt::Ref<rt::Sprite> _magicLayerFloor;
    rt::Ref<rt::Sprite> _magicLayer;
    rt::Ref<display::GameTextField> _titleText;
    rt::Ref<display::GameTextField> _captionText;
    rt::Ref<display::GameTextField> _flagText;
    rt::Ref<rt::MovieClip> _flagView;
    rt::Ref<components::GameLoader> _gradeLoader;
    rt::Ref<rt::Sprite> _hit;
    rt::Ref<rt::MovieClip> _fullMcUp;
    rt::Ref<rt::MovieClip> _fullMcFloor;
    rt::Ref<rt::MovieClip> _tailing;  // the wake of the model shown, if any
    rt::tween::Held<> _yoyoTweenMax;
    rt::tween::Held<> _yoyoTweenMaxBom;
    rt::Ref<CaptainSkillPanel> _captainSkillPanel;
    rt::Connections _listeners;  // the last member: it goes first
};

}  // namespace game::module::fight::ship
