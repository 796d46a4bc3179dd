#pragma once
// The story campaign's fort map scene: one story as a map the player drags.
//
// Layers, bottom to top: "bgLayer" (the story's background picture and, once a background is
// set, "fortsLayer" with the story's map clip and the ship's layer), "storyTopBar" (the title
// line "nameTextField", the attack counter "fightTimes", the clear-token button "clearToken"
// and the chest icon "chestBox"), "targetList" (5 x 1 TargetItem cells "targetItem<index>"), and
// on top when shown the big title ("font.StoryBigName") and the story-over movie. The treasure
// movie "chestMc" ("gameUI.view.ChestBox") shows on the UI manager's panel layer.
//
// The story id set by the scene manager clears the map, sets up the background and title for a
// new id (the big title 500 ms later), asks for the story's data ("story/getdata") at once when
// the scene is shown, else at its next start-up, and sets up the chest icon. Each fort list of
// StoryVO.storyFortsList rebuilds the map from the static story (forts and lines by their clip
// names, hidden) and reveals the listed forts: a fort seen before on this device shows at once
// with its line complete; a new one draws its line (a run-time script on the line's last frame),
// then fades in with "ui.view.CopyBornEffects". When every listed fort is revealed the scene
// selects the remembered fort (or the first starting fort), except right after a fight, and
// marks the forts seen. A click on a fort sails the ship there (StoryManager), slides its targets
// in and pulses it; a double click attacks its last target that may be fought.
//
// The column's rest position is UIPositionManager::storyTargetListX (floored); the guide's points
// answer only while the column is there. The listeners of the "main" channel and of the stage live
// for the run and go with the scene; the voyage, the big-title and guide-check timers stop on
// clear, reset and destruction.
//
//   auto m = Story::instance();   // made on first access, kept for the run
//
// Layout: Story.xml "storyTopBar" (view, property), "fightTimes" (property), "clearToken"
// (style, property).
#include <cstdint>
#include <map>
#include <vector>

#include "game/Forward.h"
#include "game/module/Module.h"
#include "game/module/story/IStory.h"
#include "game/utils/bind/Bindings.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"
#include "rt/Point.h"
#include "rt/Singleton.h"
#include "rt/tween/Held.h"

namespace game::module::story {

class TargetItem;

class Story : public Module, public IStory, public rt::Singleton<Story> {
    RT_CLASS(Story, Module)
public:
    static constexpr std::uint32_t NUMX = 623, NUMY = 314;

    explicit Story(Token);
    void onCreated(Token);
    ~Story() override;
    static rt::Ref<Story> instance() { return getInstance(); }

    // ---- IStory ----
    void storyID(std::uint32_t value) override;
    std::uint32_t storyID() const { return _storyID; }
    rt::Ref<rt::Point> getFortsPointById(std::uint32_t fortsID) override;
    rt::Ref<rt::Point> getTargetPointById(std::uint32_t targetID) override;
    void setTargetListScaleHandler() override;
    rt::Ref<rt::MovieClip> getFortsById(std::uint32_t fortID) override;
    std::uint32_t getSelectFortId() override { return currentFortId; }
    void shipMoveInStory() override;
    rt::Ref<rt::MovieClip> getFortByName(const rt::String& fortName) override;
    rt::String getCurrentFortName() override { return _currentFortName; }
    rt::Ref<rt::Sprite> getFortsLayer() override { return _fortsLayer; }
    rt::Ref<rt::MovieClip> getStoryMC() override { return _storyMC; }
    void setSsRaiderBattle(bool value) override { _isRaiderBattle = value; }

    void initPositionResize(rt::Event* e = nullptr);
    void firstFortsView(const rt::Ref<rt::MovieClip>& mc, const rt::Ref<rt::MovieClip>& lineMc = nullptr);
    void setReadForts(const rt::Ref<rt::Array>& value);
    void PlayTreasureMoveClip();
    void addBg();
    void initLineMoveHandler();
    void startMoveHandler();
    // The selected fort's centre minus the stage's centre; null without a selected fort clip.
    rt::Ref<rt::Point> getFortPoint();
    // Centres the map on the selected fort: a 1 s glide, or at once with flag false.
    void moveToCenter(bool flag = true);
    void clear();

    // ---- parts, by their display names ----
    rt::Ref<rt::Sprite> _bgLayer, _fortsLayer;
    rt::Ref<rt::MovieClip> storyTopBar;
    rt::Ref<rt::DisplayObject> nameTextField;
    rt::Ref<display::GameTextField> fightTimes;
    rt::Ref<components::Button> clearToken;
    rt::Ref<components::velmarComponents::List> targetList;
    rt::Ref<rt::MovieClip> chestMc, storyCompletMc, _storyNameMc, shipMc;
    const rt::Ref<rt::Sprite>& chestBox() const { return _chestbox; }
    const rt::Ref<vo::story::ChestSimpleVO>& chest() const { return _ChestSimpleVO; }

    // ---- state the tests read ----
    std::uint32_t selectFortsId() const { return _selectFortsId; }
    std::uint32_t showComplete() const { return _showComplete; }
    std::uint32_t revealLength() const { return _length; }
    bool isShowLineMovie() const { return _isShowLineMovie; }
    bool isRaiderBattle() const { return _isRaiderBattle; }
    bool isBuyCDStory() const { return _isBuyCDStory; }
    const rt::String& gameFortName() const { return _gameFortName; }
    const std::vector<rt::Ref<rt::MovieClip>>& storyItems() const { return _storyItemArr; }
    const rt::Ref<vo::story::TargetVO>& doubleFireTarget() const { return doubleFireTargetVo; }
    std::uint32_t currentFortId = 0;
    std::int32_t i = 0;
    bool isStartMove = false;
    std::map<rt::String, std::vector<rt::Point>> lineMoveDict;

protected:
    void startup() override;
    void reset() override;

private:
    void startMapDrag();
    void gameFortUpdate(const rt::Value& value);
    void clearTokenclick(rt::MouseEvent& e);
    rt::Ref<rt::Point> getPoint(const TargetItem& item);
    // Shows the server's forts: of the rows of one fort, the last is shown and revealed (the
    // reveal count takes it once); a won check point in any row ends the story.
    void updataFortsList(const rt::Value& value);
    void doWithFortsList();
    void completStoryComplete();
    void doubleFireClick(rt::MouseEvent& e);
    void onAttackClick();
    void requestFun(bool autoCD);
    void complete();
    void nextDo(const rt::Ref<rt::Array>& value);
    std::uint32_t getSelectFortsId(const rt::Ref<rt::Array>& value);
    bool isFirstForts(std::uint32_t fortsId);
    rt::Ref<rt::MovieClip> getLineMc(const rt::String& name);
    void addChestBox();
    void chestClickHandle(rt::MouseEvent& e);
    void chestOverHandle(rt::MouseEvent& e);
    void chestOutHandle(rt::MouseEvent& e);
    void showBuyChest(rt::Event& e);
    void freshChest(rt::Event& e);
    void MoveClipClickHandle(rt::MouseEvent& e);
    void onTweenComplete();
    void onTweenComplete2();
    void showBuyChestAlert();
    void getBuyChest();
    void setFightTimes();
    void storyCDUpdate(const rt::Value& value);
    void showName(const rt::String& name);
    void onMouseOver(rt::MouseEvent& e);
    void onMouseOut(rt::MouseEvent& e);
    void onFortsClick(rt::MouseEvent& e);
    void onComplete();
    void storyGuideCheckData();
    void setBtnColor(const rt::Ref<rt::MovieClip>& e);
    void onEnterFrameHandler(rt::Event& e);
    void onStageResize(rt::Event& e);
    // The point of a fort clip the guide points at.
    rt::Ref<rt::Point> fortPoint(const rt::MovieClip& mc) const;
    void selectFort(const rt::Ref<rt::MovieClip>& mc);
    void stopTimers();
    // The cells' slide-in tweens (the last one calls back into the scene).
    void killCellTweens();
    void dropFortListeners();
    static rt::Ref<vo::story::FortsVO> fortData(const rt::DisplayObject& mc, const char16_t* key);
    bool inScene() const;

    std::uint32_t _storyID = 0, _selectFortsId = 0;
    rt::Ref<vo::story::StoryVO> _story;
    rt::Ref<rt::MovieClip> _storyMC;
    std::map<std::uint32_t, rt::Ref<rt::MovieClip>> _fortsItemDict;
    // Line clips by name, in the map clip's child order.
    std::vector<std::pair<rt::String, rt::Ref<rt::MovieClip>>> _lineDict;
    std::vector<rt::Ref<rt::MovieClip>> _storyItemArr;
    // The current map's game-fort and story cool-down bindings, each replaced by the next map.
    rt::Ref<utils::bind::BindUtils> gameFortCDBind, _storyCDBind;
    bool _isShowLineMovie = false, _isRaiderBattle = false, _isBuyCDStory = false, _isNeedStartupRequest = false;
    std::uint32_t _showComplete = 0, _length = 0;
    rt::Ref<vo::story::TargetVO> doubleFireTargetVo;
    rt::tween::Held<> timeOutID, _settimeOut, _storyOverTimer, tweenMaxMoveClip;
    rt::Ref<vo::story::ChestSimpleVO> _ChestSimpleVO;
    rt::Ref<rt::Sprite> _chestbox;
    rt::String _storyCDName, _storyCDTitle, _gameFortName, _currentFortName, _targetFortName;
    rt::Ref<vo::main::CoolDownSimpleVO> stoyClooDownSimpVO;
    rt::Ref<vo::story::FortsVO> _currentForts, _targetForts;
    // The reveal tweens and line scripts of the current pass.
    std::vector<rt::Ref<rt::MovieClip>> _scriptedLines;
    rt::Connections _fortListeners, _chestListeners, _movieListeners, _shipListeners;
    rt::Connections _listeners;
    utils::bind::Bindings _bindings;  // the last member: it goes first
};

}  // namespace game::module::story
