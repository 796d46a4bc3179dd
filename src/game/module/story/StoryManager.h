#pragma once
// The player's ship on a story's fort map and its voyages along the story lines.
//
// Lines: every line clip of a story map (named "<fort>_<fort>") is read once per story and line
// (setStoryLinePointList): the positions of its children but the last, at its last frame, in the
// forts layer's space; the lists live for the run and a voyage reorders those it sails.
// A voyage (testMove) searches the chain of lines from the current fort to the target
// (getPointList: depth first over the story's lines in the order they were read, without
// backtracking, backwards when the target's order digit, the fifth character of its name, is
// smaller; a line the search enters stays on the route even when it leads nowhere), estimates
// its length, and sails in three legs on the tween kit's bezier path: from the ship onto the
// route's first point (distance / 100 s), along the route (estimate / 300 s) and on to the
// target's anchor point (its bottom centre, distance / 100 s). Without a path the ship waits
// the middle leg in place and then sails straight. Every tenth update turns the ship to its
// heading (0 standing, 1 up, 2 up right, ... 8 up left).
//
// The ship ("shipLayer" with the NavigateShipSprite inside the scene's forts layer) is made by
// the first voyage or placement and re-attached when the layer was taken off. The manager reaches
// the scene only through Common::ui()->iStory().
#include <cstdint>
#include <utility>
#include <vector>

#include "game/module/Forward.h"
#include "rt/Forward.h"
#include "rt/Point.h"
#include "rt/Reflection.h"
#include "rt/Singleton.h"
#include "rt/tween/Held.h"

namespace game::module::story {

class StoryManager : public rt::Object, public rt::Singleton<StoryManager> {
    RT_CLASS(StoryManager, rt::Object)
public:
    using PointList = std::vector<rt::Point>;
    // A story's lines in the order they were read.
    using LineTable = std::vector<std::pair<rt::String, PointList>>;

    explicit StoryManager(Token);

    void setStoryLinePointList(std::uint32_t storyID, const rt::Ref<rt::MovieClip>& lineMc,
                               const rt::Ref<rt::Sprite>& storyContainer);
    // The cached points of a line; null when the story or the line has none.
    PointList* getStoryLinePointList(std::uint32_t storyID, const rt::String& lineMcName);
    void testMove(std::uint32_t storyID, const rt::String& currentFortsName, const rt::String& targetFortsName,
                  const rt::Ref<rt::Sprite>& container);
    void reviewNavigateShip2();
    void clear();
    // The scene goes: every leg stops and the manager lets go of its layers and ship (the next
    // voyage makes them anew in the scene of that time).
    void release();
    void initNavigateShipHandler(bool flag = false);
    void init();
    void creatShip();
    rt::Ref<rt::MovieClip> getCurrentMc();
    rt::Ref<rt::MovieClip> getTargetMc();
    rt::String getCurrentNameByPoint(const rt::String& currentFortsName);
    static double getLineLength(const PointList& list);

    // The line keys of the path from current to target in the story; empty when there is none.
    std::vector<rt::String> getPointList(std::uint32_t storyID, const rt::String& current, const rt::String& target);
    // The fifth character of a fort's name as a digit; 0 otherwise.
    static std::uint32_t orderDigit(const rt::String& name);
    // A clip's anchor point: bottom centre.
    static rt::Point anchorOf(const rt::DisplayObject& clip);

    const rt::Ref<mainHarbor::NavigateShipSprite>& ship() const { return navigateShipSprite; }
    const rt::Ref<rt::Sprite>& shipLayer() const { return _shipLayer; }
    double runTime = 0;
    std::uint32_t linePosition = 0;
    // The route of the last voyage (the ship's position first) and the headings shown, in order.
    const std::vector<rt::Point>& route() const { return _route; }
    const std::vector<int>& headings() const { return _headings; }
    bool sailing() const;

private:
    void findNextLine(const LineTable& lines, const rt::String& current, const rt::String& target,
                      std::vector<rt::String>& arr, bool isLeft);
    bool isLonelyForts(std::uint32_t storyID, const rt::String& name) const;
    void move();
    void firstMoveHandler(std::vector<rt::Point> route);
    void centerMoveHandler(const std::vector<rt::Point>& route);
    void lastMoveHandler();
    void onCompleteFun();
    void onUpdataFun();
    void stopTweens();
    rt::Point shipPoint() const;
    rt::Ref<rt::MovieClip> fortClip(const rt::String& name) const;
    // The start and end forts of a line in the direction of travel.
    std::pair<rt::String, rt::String> oriented(const rt::String& key, bool isLeft) const;

    static std::vector<std::pair<std::uint32_t, LineTable>>& table();

    rt::String _currentFortName, _targetFortName, _nextFortName;
    std::uint32_t _storyId = 0;
    rt::Ref<rt::Sprite> _fortsLayer, _shipLayer;
    std::vector<rt::String> _lineList;
    bool _isComplete = false;
    rt::tween::Held<> _moveTweenMax, _firstTweenMax, _lastTweenMax;
    bool _hasFirstPoint = false;
    rt::Point firstPoint;
    double _lastDistance = 0;
    double _initX1 = 0, _initY1 = 0;
    bool _initSet = false;
    std::uint32_t _num = 0;
    rt::Ref<mainHarbor::NavigateShipSprite> navigateShipSprite;
    std::vector<rt::Point> _route;
    std::vector<int> _headings;
};

}  // namespace game::module::story
