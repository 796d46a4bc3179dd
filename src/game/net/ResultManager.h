#pragma once
// The reward and feedback queue: the one way the player sees what a request brought. Every
// reply's "result" block (addResultData, from the reply handling) and every short feedback line
// of a view or command (addSingleData) becomes entries that start one after another,
// NEXT_SHOW x Common::resultSpeed() seconds apart (0.525 s at the default 1.5):
//
//   ResultManager::getInstance()->addSingleData(rt::Value(lang(u"2501016")));   // "digit@@text": a tip
//
// Each entry becomes a pooled ResultItem on the rim layer near the point the player touched
// (RequestPointManager), clamped to the stage; after its fade-in a gain flies along a curve to
// the HUD element that holds it (the role panel's icons, the right button bar, the main city's
// buildings), a text line or a loss rises 150 and fades. A gain whose HUD target cannot be read
// rises and fades too. A gained chest or piece of equipment gets a FlyResultItemPanel in the
// lower right, a fragment being collected the fragment notice, a found miracle the miracle
// notice after the next scene switch; taskComplete plays the task banner.
//
// A command that must not show its reply's rewards yet sets isCatchResult in its result
// function: the next block goes to MainVO::unchartedResult instead, and ShowUnchartedResult
// shows it later. Changes of "skills/upgrade" and "items/strengthen_confim" are dropped when
// their turn comes; while the church's skip switch is set, "church/pickup_all" shows only its
// tips. Bad data (a block that is not an object, unknown kinds, missing ids) is queued or
// skipped, never thrown.
//
// One instance for the run: its stage-resize listener, its pacing timer and the tweens it
// starts are the run's; items and panels go back to the shared object pool with no tween left.
#include <cstdint>
#include <deque>

#include "rt/Connections.h"
#include "rt/Forward.h"
#include "rt/Point.h"
#include "rt/Reflection.h"
#include "rt/Singleton.h"
#include "rt/Timers.h"

namespace game::vo::common {
class ResultVO;
}

namespace game::net {

class ResultManager : public rt::Object, public rt::Singleton<ResultManager> {
    RT_CLASS(ResultManager, rt::Object)
public:
    static constexpr std::uint32_t FIX_GAP = 10;      // pixels kept from the stage's edges
    static constexpr std::uint32_t _moveSpeed = 600;  // pixels a second at speed factor 1
    static constexpr std::uint32_t GAP_Y = 150;       // the smallest item y, and how far an item rises
    static constexpr double NEXT_SHOW = 0.35;         // seconds between two starts (times the speed)
    static constexpr double SHOW_PANEL_DELAY = 1.8 - NEXT_SHOW;  // before a follow-up panel shows

    explicit ResultManager(Token);
    void onCreated(Token);

    // The next reply's block goes to MainVO::unchartedResult instead of the screen (one block).
    bool isCatchResult = false;

    // A reply's "result" block and the request's action.
    void addResultData(const rt::Value& result, const rt::String& action = u"");
    // One entry: a text (a ResultString is made of it), a ResultString, a ResourceResultVO (its own
    // action kept when action is empty) or any other value (shown as an empty strip).
    void addSingleData(const rt::Value& value, const rt::String& action = u"");
    // A block captured earlier; null does nothing.
    void ShowUnchartedResult(const rt::Ref<vo::common::ResultVO>& result);
    // The chest, equipment and fragment changes of a block (a ResultVO), with the empty action.
    void parseResultAddTip(const rt::Value& value);
    // Plays the task-complete banner (nothing when the start parameters carry a fid).
    void taskComplete();

    // The clamped x and y of an item at (x, y) of that size on the stage: whole pixels, in
    // signed arithmetic, never left of 0 or past W - width (H - height).
    static std::int32_t fixX(double x, double width, double stageWidth);
    static std::int32_t fixY(double y, double height, double stageHeight);

    // What the queue holds and does now, for the views' tests.
    std::size_t waiting() const { return _resultList.size(); }
    bool isDoing() const { return _isDoing; }
    const rt::Point& point1() const { return _point1; }
    // The strip shown last (a gameUI::result::ResultItem) and the chest or equipment panel shown
    // last (a gameUI::result::FlyResultItemPanel).
    const rt::Ref<rt::Sprite>& resultItem() const { return _resultItem; }
    const rt::Ref<rt::Sprite>& flyResultItemPanel() const { return _flyResultItemPanel; }
    const rt::Ref<rt::MovieClip>& taskCompleteView() const { return _taskCompleteView; }
    // The fragment change waiting for its notice (null once shown).
    const rt::Value& fragment() const { return obj; }

private:
    void addToList(const rt::Ref<vo::common::ResultVO>& result, const rt::String& action);
    void showResult();
    void addItemToStage(const rt::Value& entry);
    void showNext();
    void showCompleteBg(const rt::Ref<rt::Sprite>& item);
    void moveComplete(const rt::Ref<rt::Sprite>& item);
    void initPositionResize();
    void displayFragment();
    void placePanel();
    void revealPanel(const rt::String& type);
    void scheduleFragment();
    double speed() const;

    bool _isDoing = false;
    std::deque<rt::Value> _resultList;
    rt::Ref<rt::MovieClip> _taskCompleteView;
    rt::Value obj = rt::null;
    rt::Ref<rt::Sprite> _flyResultItemPanel;
    rt::Point _point1;
    rt::Ref<rt::Sprite> _resultItem;
    rt::Timers _timers;
    rt::Connections _listeners;
};

}  // namespace game::net
