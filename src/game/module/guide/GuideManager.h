#pragma once
// The new-player guide's controller. It follows the player's main task (MainVO::taskID), the
// scene and the open window, and decides where the guide's arrow points next:
//
//   guide->checkData();             // a check 100 ms after the last call (views call it freely)
//   guide->guideOperate(p, u"040237", 3, 2);   // a view's own step: the arrow at stage point p
//
// The check hides the guide in the states where none may show (movies, loading, fights, ...),
// asks the feature guide steps in a fixed order whether one takes the step, and otherwise leads
// the player along the guide document's scene graph to the target scene (findGuideWay), then
// to the control that opens the target window, then to the target tab (or to the close button
// after a completed task). The document (Constants::UIC_GUIDE) becomes ten tables at init; the
// ended guides and shown dialogues are remembered in the player's store (module "guide").
//
// The manager lives for the run; its watchers, its stage-resize listener and its three timers
// (check, arrow, resize) go with it.
#include <cstdint>
#include <map>
#include <vector>

#include "game/utils/bind/Bindings.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"
#include "rt/Reflection.h"
#include "rt/Singleton.h"

namespace game::module::guide {

// The scene graph of the guide document's pathList: a scene id (text) -> the ids of the scenes
// one step away, in listing order. A scene named only as a neighbour has no entry.
using GuidePathTable = std::map<rt::String, std::vector<rt::String>>;

// The pathList text read into a table: trimmed, split at "@@" into entries of the form
// "scene|n1,n2" (a second "|" ends the neighbours); a repeated scene replaces its entry, a
// repeated neighbour counts once.
GuidePathTable readGuidePaths(const rt::String& text);

// The shortest way from the current scene to the nearest of the targets, breadth-first over
// the table in listing order: [from, next, ..., target]; of equally short ways the first in
// listing order, of equally near targets the first named. Targets with their own entry in the
// table come first; one named only as a neighbour is led to when none of those can be reached.
// [] when from is a target or no target can be reached (unreachable targets are passed over).
// Neighbour ids read as unsigned numbers (not numeric: 0).
std::vector<std::uint32_t> findGuideWay(const GuidePathTable& paths, std::uint32_t from,
                                        const std::vector<std::uint32_t>& targets);

class GuideManager : public rt::Object, public rt::Singleton<GuideManager> {
    RT_CLASS(GuideManager, rt::Object)
public:
    static constexpr const char16_t* TASK_GUIDE_END = u"taskGuideEnd";
    static constexpr const char16_t* TASK_GUIDE_CLOSE_TAB_DIALOGUE = u"taskGuideCloseTabDialogue";
    static constexpr const char16_t* GUIDE = u"guide";
    static constexpr const char16_t* DOUBLE_GUIDE = u"doubleGuide";
    static constexpr const char16_t* LEVEL = u"level";
    static constexpr std::int32_t TASK_NAVIGATE_SAIL_ID = 10;
    static constexpr std::int32_t TASK_ENHANCE_ID = 265;
    static constexpr double CHECK_DELAY_MS = 100;
    static constexpr double OPERATE_DELAY_MS = 100;
    static constexpr double RESIZE_DELAY_MS = 500;

    explicit GuideManager(Token);
    void onCreated(Token);
    ~GuideManager() override;

    // Whether the guide may show now: cleared around transitions (a window opening, the sea
    // chart, movies, a stage resize) and set again when they end; while false, checks hide it.
    bool canShowGuide = true;
    // A dialogue alert is due at the next closing of the target tab.
    bool isShowAlert = false;

    // Reads the guide document into the tables again (each starts empty) and watches the main
    // model's scene, task, window and panel (once for the run). A missing document gives empty
    // tables and one log line.
    void init();

    // A check 100 ms after the last call (a pending one is replaced).
    void checkData();
    // The check itself: hides the guide where none may show, otherwise takes the guide step.
    void checkDataHandler();
    // Whether a check is due (checkData called, the check not run yet).
    bool checkPending() const { return _checkTimeOutId != 0; }

    // Whether id is the task the last check read and its guide still runs.
    bool isHasGuide(std::uint32_t id) const;
    // The placement of that name (a scene id in decimal or a window name), or null.
    rt::Ref<vo::guide::GuidePositionVO> guidePositionDict(const rt::String& key) const;

    // The arrow at stage point p 100 ms later (a pending arrow is replaced; no point shows
    // nothing): direction arrow 1-4, kind arrowType 1 horizontal, 2 or 3 vertical. The caller's
    // point is not changed.
    void guideOperate(const rt::Ref<rt::Point>& p, const rt::String& textID = u"040202", std::uint32_t arrow = 3,
                      std::uint32_t arrowType = 1);
    void guideOperateHandler(const rt::Ref<rt::Point>& p, const rt::String& textID = u"040202", std::uint32_t arrow = 3,
                             std::uint32_t arrowType = 1);
    // Points at the open window's close button after a completed task (task and target -1);
    // otherwise hides the guide.
    void guideCloseBtn();
    // Points at the HUD's scene-switch button (nothing without a HUD).
    void guideChangeGameUIScene();

    // The tab name was opened: a task whose guide ends at its target tab ends here.
    void clickTargetTabEndGuide(const rt::String& name);
    // The tab name was closed: the task's dialogue shows once after its guide ended.
    void closeTargetTabShowDialogue(const rt::String& name);

    // The stage changed its size: the arrow hides at once and a check follows 500 ms after the
    // last resize.
    void initPositionResize(rt::Event* e = nullptr);

    // The target of the task the last check read; null when it has none.
    const rt::Ref<vo::guide::GuideTragetVO>& currentGuideTarget() const { return _currentGuideTarget; }
    void currentGuideTarget(const rt::Ref<vo::guide::GuideTragetVO>& value) { _currentGuideTarget = value; }

    // The document's per-task values (0 when the task has none): the fleet step's target, the
    // skill to study and the level wanted, the strengthening level, the story target (an entry
    // 0 means the story guide's newest target).
    std::uint32_t getFleetTargetIDByTaskID(std::int32_t taskID) const;
    std::uint32_t getSkillTargetIDByTaskID(std::int32_t taskID) const;
    std::uint32_t getSkillLevelByTaskID(std::int32_t taskID) const;
    std::uint32_t getStrengthenLevelDictByTaskID(std::int32_t taskID) const;
    std::uint32_t getStroyTargetIDByTaskID(std::int32_t taskID) const;

private:
    void initPathData();
    void initGuidePositionData();
    void initGuideTargetData();
    void initGuideStoryData();
    void initGuideStrengthenData();
    void initGuideSkillData();
    void initGuideFleetData();
    void initGuideWindowTabData();
    void initGuideEndData();
    void initGuideDialogueData();
    // The document's direct children of that name (none without a document).
    std::vector<rt::Ref<rt::XML>> elements(const char16_t* name) const;

    bool hidden();
    void guideScene();
    void showGuideScene();
    void guideWindow();
    void guideTab();
    void tweenTaskNotify();
    void onSceneChange();
    void onTaskIDChange();
    void onWindowChange();
    void delayResizeHandler();
    void onStageResize(rt::Event& e);

    bool storeHas(const char16_t* prefix, std::int32_t taskID) const;
    void storeWrite(const char16_t* prefix, std::int32_t taskID) const;
    // The task's end entry: absent, running (true) or ended (false).
    const bool* endEntry(std::int32_t taskID) const;

    GuidePathTable _pathDict;
    std::map<rt::String, rt::Ref<vo::guide::GuidePositionVO>> _guidePositionDict;
    std::map<std::int32_t, rt::Ref<vo::guide::GuideTragetVO>> _guideTargetDict;
    std::map<std::int32_t, double> _guideStoryDict, _guideSkillDict, _guideSkillLevelDict, _guideStrengthenDict,
        _guideFleetDict;
    std::map<std::int32_t, bool> _guideEndDict;
    std::map<std::int32_t, rt::String> _guideDialogueDict;
    std::map<rt::String, rt::String> _windowTabDict;
    rt::Ref<rt::XML> _config;
    std::int32_t _currentScene = 0;
    std::int32_t _taskID = 0;
    rt::Ref<vo::guide::GuideTragetVO> _currentGuideTarget;
    std::vector<std::uint32_t> _resultList;
    rt::Ref<vo::main::MainVO> _main;
    rt::Connections _listeners;
    unsigned delayTimeOutId = 0;
    unsigned _checkTimeOutId = 0;
    unsigned _guideOperateTimeOutID = 0;
    utils::bind::Bindings _bindings;  // the last member: it goes first
};

}  // namespace game::module::guide
