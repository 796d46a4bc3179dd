#pragma once
// The HUD's bottom button bar: the three layers of feature buttons (city, harbour, story), the
// right-hand corner group (tasks, story, assistant), the scene switch between the main city and
// the home harbour (with the sail button of a harbour under boss attack) and the reputation bar.
//
// Built from the element "bottomBar" of the HUD layout document; a part the layout does not
// supply is an empty placeholder of its kind under its name (logged), so the rules below always
// find every member. Each gated button is wrapped by FeatureBasic with its view key.
//
// It follows the main model: every change of nowScene applies the scene table (layers, the
// scene-switch buttons, the boss-harbour rule, and in the app build the HUD's own buttons
// through Common::ui()->iGameUI()); the first change of role fills the reputation bar once;
// "MainHarborManagerAllHideComplete" on "main" applies the harbour rule. Those listeners are
// on while the bar is on the stage (and from its construction until it first leaves it) and go
// with the bar; a scene or first role that came while it was off the stage applies when it
// returns.
//
// For the guide: the stage points of its buttons (getBottomPointById 1-18, 19-22 the role
// panel's) and the task button's glow (tweenTask / tweenStop: 5 s glowing, 5 s resting, again
// while no window is open and the guide task is 310 or 283).
#include <cstdint>

#include "game/Forward.h"
#include "game/module/Forward.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "game/utils/bind/Bindings.h"
#include "rt/Forward.h"
#include "rt/Sprite.h"
#include "rt/Timers.h"
#include "rt/tween/Held.h"

namespace game::module::gameUI {

class IGameUI;

class BottomBar : public rt::Sprite {
    RT_CLASS(BottomBar, rt::Sprite)
public:
    BottomBar();

    // The glow of the task button.
    void tweenTask();
    void tweenStop();
    // App build only: the fleet button above the return button.
    void setLinUpBtnPoint();
    // The harbour rule (the home harbour, its boss, the home region).
    void setBottomBtnInBoss();

    // The stage point of a button by its guide anchor id; null outside 1-22 (19-22: null
    // without the UI manager, its HUD or the role panel).
    rt::Ref<rt::Point> getBottomPointById(std::uint32_t id, bool isGuide = true);
    rt::Ref<rt::Point> getOutSideBtnPoint();
    rt::Ref<rt::Point> getInSideBtnPoint();
    rt::Ref<rt::Point> gettoNavigateBtnPoint(bool isGuide = true);
    rt::Ref<rt::Point> getMapBtnPoint(bool isGuide = true);
    rt::Ref<rt::Point> getManagedTradeBtnBtnPoint(bool isGuide = true);
    rt::Ref<rt::Point> getCorsairBtnBtnPoint(bool isGuide = true);
    rt::Ref<rt::Point> getStoryBtnBtnPoint(bool isGuide = true);
    rt::Ref<rt::Point> getTaskBtnPoint(bool isGuide = true);
    rt::Ref<rt::Point> getHaituBtnPoint(bool isGuide = true);
    rt::Ref<rt::Point> getSupplyBtnPoint(bool isGuide = true);
    rt::Ref<rt::Point> getExchangeBtnPoint(bool isGuide = true);
    rt::Ref<rt::Point> getOfficialBtnPoint(bool isGuide = true);
    rt::Ref<rt::Point> getChurchBtnPoint(bool isGuide = true);
    rt::Ref<rt::Point> getShipyardBtnPoint(bool isGuide = true);
    rt::Ref<rt::Point> getGuildBtnPoint(bool isGuide = true);
    rt::Ref<rt::Point> getInnBtnPoint(bool isGuide = true);
    rt::Ref<rt::Point> getAchievementBtnPoint(bool isGuide = true);
    rt::Ref<rt::Point> getFleetBtnPoint(bool isGuide = true);

    // The parts.
    rt::Ref<rt::DisplayObject> bg;
    rt::Ref<rt::MovieClip> rightBackThreeBg;
    rt::Ref<rt::SimpleButton> taskBtn, storyBtn, haituBtn;
    rt::Ref<rt::MovieClip> changeSceneBtn;
    rt::Ref<rt::Sprite> toNavigate;
    rt::Ref<rt::MovieClip> reputation;
    rt::Ref<rt::SimpleButton> churchBtn, transactionBtn, officialBtn, battleReportBtn, chamberBtn, tavernBtn,
        achievementBtn;
    rt::Ref<rt::SimpleButton> mapBtn, theaterBtn, supplyBtn, managedTradeBtn, corsairBtn;
    rt::Ref<rt::SimpleButton> lineupBtn;

    rt::Ref<feature::FeatureBasic> taskBtnFeature, storyBtnFeature, haituBtnFeature, churchBtnFeature,
        transactionBtnFeature, officialBtnFeature, battleReportBtnFeature, chamberBtnFeature, tavernBtnFeature,
        mapBtnFeature, theaterBtnFeature, supplyBtnFeature, managedTradeBtnFeature, corsairBtnFeature,
        lineupBtnFeature;

    // The scene-switch buttons and the layers (for the HUD's own layout and tests).
    const rt::Ref<rt::Sprite>& outSideBtn() const { return _outSide; }
    const rt::Ref<rt::Sprite>& inSideBtn() const { return _inSide; }
    const rt::Ref<rt::Sprite>& cityLayer() const { return _cityLayer; }
    const rt::Ref<rt::Sprite>& harborLayer() const { return _harborLayer; }
    const rt::Ref<rt::Sprite>& storyLayer() const { return _storyLayer; }
    std::uint32_t sceneName() const { return _sceneName; }
    // The glow's pause between two cycles, in milliseconds.
    std::uint32_t times = 5000;
    // Whether the task button glows now (a glow tween runs) and whether a pause is pending.
    bool isGlowing() const;
    bool isResting() const { return _timers.pending(_glowPause); }

private:
    void build();
    void listen();
    void unlisten();
    void onStage(rt::Event& e);
    void offStage(rt::Event& e);

    void tweenStart();
    void stopGlowTimer();
    void roleDataChange(const rt::Value& value);
    void nowSceneDataChange(const rt::Value& value);
    void onMainHarborManagerAllHideComplete(rt::Event& e);
    void showInSideAndOutSide(bool isIn = false, bool isOut = false);
    void setBossBattleBtn();
    void appSceneChanges(std::uint32_t scene);
    void appReset();
    void lineupBesideSupply();
    void chatTexts(bool serviceTime, bool serviceInfo);

    void onClick(rt::MouseEvent& e);
    void onAutoTradeClick(rt::MouseEvent& e);
    void onCorsairBtnClick(rt::MouseEvent& e);
    void onMapBtnClick(rt::MouseEvent& e);
    void onTheaterBtnClick(rt::MouseEvent& e);
    void onTavernBtnClick(rt::MouseEvent& e);
    void onAchievementBtnClick(rt::MouseEvent& e);
    void onChurchBtnClick(rt::MouseEvent& e);
    void onTransactionBtnClick(rt::MouseEvent& e);
    void onBattleReportBtnClick(rt::MouseEvent& e);
    void onInsideClick(rt::MouseEvent& e);
    void onOutsideClick(rt::MouseEvent& e);
    static void closeHandler(events::core::CloseEvent& e);

    rt::Ref<rt::Point> pointOf(const rt::Ref<rt::DisplayObject>& layer, const rt::Ref<rt::DisplayObject>& button,
                               bool isGuide, double dx, double dy);
    rt::Ref<rt::Point> sceneSwitchPoint(const rt::Ref<rt::DisplayObject>& button);
    rt::Ref<IGameUI> gameUI() const;
    rt::Ref<vo::main::MainVO> mainvo() const;

    std::uint32_t _sceneName = 0;
    rt::Ref<rt::Sprite> _cityLayer, _harborLayer, _storyLayer;
    rt::Ref<rt::Sprite> _outSide, _inSide;
    std::weak_ptr<vo::main::MainVO> _mainvo;
    rt::Ref<utils::bind::BindUtils> roleBindUtils;
    rt::Ref<utils::bind::BindUtils> _sceneBind;
    bool _roleFilled = false;
    rt::Ref<feature::FeatureBasic> _inSideFeature, _outSideFeature, _reputationFeature;
    rt::Timers::Id _glowPause = 0;
    rt::tween::Held<> tween1, tween2;
    bool _listening = false;
    // The scene and role when the bar left the stage (what changed meanwhile applies on return).
    std::int32_t _sceneWhenOff = 0;
    rt::Ref<vo::main::RoleVO> _roleWhenOff;
    rt::Connections _mainListeners;
    rt::Connections _listeners;
    rt::Timers _timers;
    utils::bind::Bindings _bindings;
};

}  // namespace game::module::gameUI
