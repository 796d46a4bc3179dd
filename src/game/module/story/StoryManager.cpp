/*
 * Sails the ship across a story map from one fort to another along the drawn lines.
 * setStoryLinePointList records each line's points in a static table, keyed by story and by line
 * name, which is two fort names joined by an underscore. testMove prepares the ship's layer, finds
 * the start from the ship's position, measures the way and calls move, which gathers the route.
 * Three tweens then follow one another through their callbacks: to the first point, along the
 * route, and to the target fort. runTime holds a distance in pixels until centerMoveHandler turns
 * it into seconds.
 */
#include "game/module/story/StoryManager.h"

#include <algorithm>
#include <cmath>

#include "com/norrik/utils/MyString.h"
#include "game/common/Common.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/module/mainHarbor/NavigateShipSprite.h"
#include "game/module/story/IStory.h"
#include "game/utils/Initialization.h"
#include "game/utils/Log.h"
#include "rt/Array.h"
#include "rt/MovieClip.h"
#include "rt/Sprite.h"
#include "rt/tween/Ease.h"
#include "rt/tween/TweenMax.h"

namespace game::module::story {

RT_DEFINE_CLASS(StoryManager, "game.module.story.StoryManager") {}

namespace {

using rt::tween::TweenMax;

// An empty name would be found at index 0 of every text, so it is ruled out first; otherwise any
// substring counts.
bool contains(const rt::String& text, const rt::String& name) {
    return !text.isEmpty() && !name.isEmpty() && text.indexOf(name) >= 0;
}

std::pair<rt::String, rt::String> split(const rt::String& key) {
    const auto at = key.indexOf(u"_");
    if (at < 0) return {key, rt::String::empty()};
    return {key.substring(0, at), key.substring(at + 1)};
}

double distance(const rt::Point& a, const rt::Point& b) { return std::hypot(a.x - b.x, a.y - b.y); }

rt::Ref<rt::Array> bezierOf(const std::vector<rt::Point>& points) {
    auto list = rt::make<rt::Array>();
    for (const auto& p : points) list->push(rt::Value(rt::tween::props({{u"x", p.x}, {u"y", p.y}})));
    return list;
}

rt::Ref<IStory> scene() {
    const auto& ui = common::Common::ui();
    return ui->iStory();
}

}  // namespace

// A vector keeps the lines in the order they were recorded, and findNextLine tries them in that
// order. Being static, the points outlive clear and release.
std::vector<std::pair<std::uint32_t, StoryManager::LineTable>>& StoryManager::table() {
    static std::vector<std::pair<std::uint32_t, LineTable>> t;
    return t;
}

StoryManager::StoryManager(Token) {}

bool StoryManager::sailing() const {
    for (const auto* t : {&_firstTweenMax, &_moveTweenMax, &_lastTweenMax})
        if (*t && (*t)->active()) return true;
    return false;
}

// Reads the fifth character alone: fort3 gives 3, fort12 gives 1, and a shorter name or a
// non-digit gives 0. Comparing two of these digits decides which way a voyage runs.
std::uint32_t StoryManager::orderDigit(const rt::String& name) {
    if (name.length() < 5) return 0;
    const char16_t c = name[4];
    return c >= u'0' && c <= u'9' ? static_cast<std::uint32_t>(c - u'0') : 0;
}

// The middle of the clip's lower edge, where the ship moors: a clip at (100, 50) sized 40 by 30
// gives (120, 80).
rt::Point StoryManager::anchorOf(const rt::DisplayObject& clip) {
    return rt::Point(clip.x() + clip.width() / 2, clip.y() + clip.height());
}

double StoryManager::getLineLength(const PointList& list) {
    double g = 0;
    for (std::size_t i = 1; i < list.size(); ++i) g += distance(list[i - 1], list[i]);
    return g;
}

// ---- the lines ----

void StoryManager::setStoryLinePointList(std::uint32_t storyID, const rt::Ref<rt::MovieClip>& lineMc,
                                         const rt::Ref<rt::Sprite>& storyContainer) {
    if (!lineMc || getStoryLinePointList(storyID, lineMc->name())) return;
    lineMc->gotoAndStop(lineMc->totalFrames());
    auto& t = table();
    auto story = std::find_if(t.begin(), t.end(), [&](const auto& e) { return e.first == storyID; });
    if (story == t.end()) {
        t.emplace_back(storyID, LineTable{});
        story = t.end() - 1;
    }
    PointList points;
    // The last child is left out: of four children, 0 to 2 are read.
    for (std::int32_t i = 0; i + 1 < lineMc->numChildren(); ++i) {
        auto child = rt::as<rt::MovieClip>(lineMc->getChildAt(i));
        if (!child) continue;
        rt::Point p(child->x(), child->y());
        if (child->parent()) p = child->parent()->localToGlobal(p);
        if (storyContainer) p = storyContainer->globalToLocal(p);
        points.push_back(p);
    }
    story->second.emplace_back(lineMc->name(), std::move(points));
    lineMc->gotoAndStop(1);
}

// The pointer leads into the static table, so callers sort the stored points in place; recording
// another line may make it dangle.
StoryManager::PointList* StoryManager::getStoryLinePointList(std::uint32_t storyID, const rt::String& lineMcName) {
    for (auto& [id, lines] : table())
        if (id == storyID)
            for (auto& [key, points] : lines)
                if (key == lineMcName) return &points;
    return nullptr;
}

bool StoryManager::isLonelyForts(std::uint32_t storyID, const rt::String& name) const {
    for (const auto& [id, lines] : table())
        if (id == storyID)
            for (const auto& line : lines)
                if (contains(line.first, name)) return false;
    return true;
}

// Returns the names of the lines to sail, or an empty list when a name is empty, both are the
// same, a fort has no line or the search fails. Callers take an empty list as a straight crossing.
std::vector<rt::String> StoryManager::getPointList(std::uint32_t storyID, const rt::String& current, const rt::String& target) {
    _isComplete = false;
    _lineList.clear();
    if (current.isEmpty() || target.isEmpty() || current == target) return {};
    if (isLonelyForts(storyID, current) || isLonelyForts(storyID, target)) return {};
    const bool isLeft = orderDigit(target) < orderDigit(current);
    const LineTable* lines = nullptr;
    for (const auto& [id, t] : table())
        if (id == storyID) lines = &t;
    if (!lines) return {};
    std::vector<rt::String> arr;
    findNextLine(*lines, current, target, arr, isLeft);
    // The search appends to the array it found the target with until every outer call ends.
    if (_isComplete) _lineList = arr;
    return _isComplete ? _lineList : std::vector<rt::String>{};
}

// Depth-first search over the line names. With fort1_fort2 and fort2_fort3, going from fort1 to
// fort3 first takes fort1_fort2, calls itself with fort2, takes fort2_fort3 and then meets the
// target. arr doubles as the list of lines already used, so none is entered twice and the
// recursion ends.
void StoryManager::findNextLine(const LineTable& lines, const rt::String& current, const rt::String& target,
                                std::vector<rt::String>& arr, bool isLeft) {
    if (current == target) {
        utils::Log::print(this, u"path found", rt::Value(static_cast<double>(arr.size())));
        _isComplete = true;
        return;
    }
    for (const auto& line : lines) {
        const auto [first, second] = split(line.first);
        // Lines are followed one way only: rightward they are entered by the first name, leftward
        // by the second.
        const rt::String& side = isLeft ? second : first;
        if (!contains(side, current) || std::find(arr.begin(), arr.end(), line.first) != arr.end()) continue;
        arr.push_back(line.first);
        const rt::String next = first == current ? second : first;
        findNextLine(lines, next, target, arr, isLeft);
    }
}

// Gives the ends in sailing order: leftward, fort1_fort2 becomes fort2 then fort1; rightward the
// key's own order stands.
std::pair<rt::String, rt::String> StoryManager::oriented(const rt::String& key, bool isLeft) const {
    auto [a, b] = split(key);
    if (isLeft && orderDigit(a) < orderDigit(b)) std::swap(a, b);
    return {a, b};
}

// ---- the voyage ----

rt::Ref<rt::MovieClip> StoryManager::fortClip(const rt::String& name) const {
    auto s = scene();
    return s && !name.isEmpty() ? s->getFortByName(name) : nullptr;
}

rt::Point StoryManager::shipPoint() const {
    return navigateShipSprite ? rt::Point(navigateShipSprite->x(), navigateShipSprite->y()) : rt::Point();
}

// Finds the fort the voyage counts from. A ship on the current fort's anchor gives that fort;
// otherwise the map's children are searched, clips without an underscore as forts and the others
// as lines the ship may be on. Finding nothing, it returns the name passed in. linePosition and
// _nextFortName are set on the way for move.
rt::String StoryManager::getCurrentNameByPoint(const rt::String& currentFortsName) {
    linePosition = 0;
    auto s = scene();
    auto map = s ? s->getStoryMC() : nullptr;
    if (!map || !navigateShipSprite) return rt::String();
    const auto ship = shipPoint();
    if (auto current = getCurrentMc()) {
        const auto a = anchorOf(*current);
        if (std::floor(ship.x) == std::floor(a.x) && std::floor(ship.y) == std::floor(a.y)) return _currentFortName;
    }
    rt::String answer;
    for (std::int32_t i = 0; i < map->numChildren() && answer.isEmpty(); ++i) {
        auto child = rt::as<rt::MovieClip>(map->getChildAt(i));
        if (!child) continue;
        if (!contains(child->name(), u"_")) {
            const auto a = anchorOf(*child);
            if (a.x == ship.x && a.y == ship.y) answer = child->name();
            continue;
        }
        for (std::int32_t b = 0; b + 1 < child->numChildren(); ++b) {
            auto p0 = rt::as<rt::MovieClip>(child->getChildAt(b));
            auto p1 = rt::as<rt::MovieClip>(child->getChildAt(b + 1));
            if (!p0 || !p1) continue;
            const double x0 = p0->x() + child->x(), x1 = p1->x() + child->x();
            const bool between = (ship.x > x0 && ship.x < x1) || (ship.x > x1 && ship.x < x0);
            // The ship is on this piece when its x lies strictly between the two points and its y
            // is within 50 pixels of the first point's.
            if (!between || std::abs(ship.y - (p0->y() + child->y())) > 50) continue;
            linePosition = static_cast<std::uint32_t>(b);
            const auto [A, B] = split(child->name());
            auto target = getTargetMc();
            auto ca = fortClip(A), cb = fortClip(B);
            if (target && ca && cb) {
                const rt::Point t(target->x(), target->y());
                // The fort nearer the target becomes the answer and the farther one _nextFortName:
                // with A 400 pixels away and B 200, the answer is B. A tie answers A.
                if (distance(t, rt::Point(ca->x(), ca->y())) > distance(t, rt::Point(cb->x(), cb->y()))) {
                    _nextFortName = A;
                    answer = B;
                } else {
                    _nextFortName = B;
                    answer = A;
                }
            }
            break;
        }
    }
    return answer.isEmpty() ? currentFortsName : answer;
}

void StoryManager::testMove(std::uint32_t storyID, const rt::String& currentFortsName, const rt::String& targetFortsName,
                            const rt::Ref<rt::Sprite>& container) {
    _storyId = storyID;
    _fortsLayer = container;
    // Has to come first: without a ship getCurrentNameByPoint returns an empty name and the voyage
    // ends below.
    init();
    // At this point getTargetMc still works with the target of the previous voyage, or with the
    // current fort if none is set, as _targetFortName changes on the next line.
    _currentFortName = getCurrentNameByPoint(currentFortsName);
    _targetFortName = targetFortsName;
    runTime = 0;
    utils::Log::print(this, u"voyage from", _currentFortName);
    if (_currentFortName.isEmpty() || currentFortsName.isEmpty() || targetFortsName.isEmpty()) return;
    auto current = fortClip(_currentFortName), target = fortClip(_targetFortName);
    if (!current || !target) return;
    const auto path = getPointList(storyID, currentFortsName, targetFortsName);
    double g = 0;
    if (path.empty()) {
        g = distance(rt::Point(current->x(), current->y()), rt::Point(target->x(), target->y()));
    } else {
        const bool isLeft = orderDigit(targetFortsName) < orderDigit(currentFortsName);
        const auto ship = shipPoint();
        const auto a = anchorOf(*current);
        PointList* previous = nullptr;
        rt::Point previousFirst;
        for (std::size_t u = 0; u < path.size(); ++u) {
            auto* list = getStoryLinePointList(storyID, path[u]);
            if (!list || list->empty()) continue;
            if (ship.x == a.x && ship.y == a.y) g += distance(ship, list->front());
            if (u > 0 && previous) g += distance(previousFirst, list->front());
            previous = list;
            previousFirst = list->front();
            const auto [start, end] = oriented(path[u], isLeft);
            auto sc = fortClip(start), ec = fortClip(end);
            if (sc && ec) {
                // Sorts the stored points by x from start to end: with the start at x 300 and the
                // end at 100, points at 120, 280, 200 become 280, 200, 120. move repeats this for
                // its own direction.
                const bool descending = sc->x() > ec->x();
                std::stable_sort(list->begin(), list->end(), [descending](const rt::Point& l, const rt::Point& r) {
                    return descending ? l.x > r.x : l.x < r.x;
                });
            }
            // A ship part way counts a share of the line: 200 pixels, ten points and linePosition
            // 4 give 200 * 4 / 10 = 80.
            if (start == _currentFortName && linePosition != 0)
                g += getLineLength(*list) * linePosition / static_cast<double>(list->size());
            else
                g += getLineLength(*list);
            if (path.size() == 1) g += distance(list->back(), anchorOf(*target)) + distance(list->front(), ship);
        }
    }
    runTime = g;
    move();
}

void StoryManager::stopTweens() {
    for (auto* t : {&_firstTweenMax, &_moveTweenMax, &_lastTweenMax}) {
        t->kill();
        *t = nullptr;
    }
}

void StoryManager::move() {
    stopTweens();
    _hasFirstPoint = false;
    _route.clear();
    auto target = fortClip(_targetFortName);
    if (!target || !navigateShipSprite) return;
    const auto path = getPointList(_storyId, _currentFortName, _targetFortName);
    _route.push_back(shipPoint());
    if (path.empty()) {
        // Without lines the route holds the ship's place alone, and the crossing itself falls to
        // lastMoveHandler.
        _lastDistance = distance(shipPoint(), anchorOf(*target));
        runTime += _lastDistance;
    } else {
        const bool isLeft = orderDigit(_targetFortName) < orderDigit(_currentFortName);
        for (std::size_t j = 0; j < path.size(); ++j) {
            auto* list = getStoryLinePointList(_storyId, path[j]);
            if (!list) continue;
            const auto [start, end] = oriented(path[j], isLeft);
            auto sc = fortClip(start), ec = fortClip(end);
            if (sc && ec) {
                const bool descending = sc->x() > ec->x();
                std::stable_sort(list->begin(), list->end(), [descending](const rt::Point& l, const rt::Point& r) {
                    return descending ? l.x > r.x : l.x < r.x;
                });
            }
            const bool onThisLine = end == _nextFortName && start == _currentFortName;
            for (std::size_t k = 0; k < list->size(); ++k) {
                // On the line the ship is already on, the route starts at index linePosition: with
                // 4, points 0 to 3 are skipped.
                if (onThisLine && k < linePosition) continue;
                _route.push_back((*list)[k]);
            }
            // Only the last line fixes _lastDistance, the gap from its final point to the fort,
            // which lastMoveHandler turns into its duration.
            if (j + 1 == path.size() && !list->empty()) {
                _lastDistance = distance(list->back(), anchorOf(*target));
                runTime += _lastDistance;
            }
        }
    }
    if (_route.size() > 1) {
        _hasFirstPoint = true;
        firstPoint = _route[1];
    }
    utils::Log::print(this, _currentFortName, rt::Value(linePosition), rt::Value(runTime),
                      rt::Value(static_cast<double>(_route.size())));
    firstMoveHandler(_route);
}

// Takes the route by value because it removes the ship's place and hands a copy to a callback that
// runs after this call has returned.
void StoryManager::firstMoveHandler(std::vector<rt::Point> route) {
    stopTweens();
    if (!_hasFirstPoint) {
        centerMoveHandler(route);
        return;
    }
    route.erase(route.begin());
    const double d = distance(shipPoint(), firstPoint);
    _firstTweenMax = TweenMax::to(navigateShipSprite, d / 100,
                                  {{u"bezier", rt::Value(bezierOf({shipPoint(), firstPoint}))},
                                   {u"ease", rt::tween::Linear::easeNone},
                                   {u"onUpdate", rt::tween::Callback([this] { onUpdataFun(); })},
                                   {u"onComplete", rt::tween::Callback([this, route] { centerMoveHandler(route); })}});
}

// 900 pixels at 300 a second take 3 seconds, while the first and last legs go at 100 a second.
void StoryManager::centerMoveHandler(const std::vector<rt::Point>& route) {
    _moveTweenMax = TweenMax::to(navigateShipSprite, runTime / 300,
                                 {{u"bezier", rt::Value(bezierOf(route))},
                                  {u"ease", rt::tween::Linear::easeNone},
                                  {u"onUpdate", rt::tween::Callback([this] { onUpdataFun(); })},
                                  {u"onComplete", rt::tween::Callback([this] { onCompleteFun(); })}});
}

void StoryManager::onCompleteFun() {
    _num = 0;
    if (navigateShipSprite) navigateShipSprite->setVisible(true);  // none once released
    lastMoveHandler();
}

void StoryManager::lastMoveHandler() {
    _lastTweenMax.kill();
    auto target = getTargetMc();
    if (!target || !navigateShipSprite) return;
    _lastTweenMax = TweenMax::to(navigateShipSprite, _lastDistance / 100,
                                 {{u"bezier", rt::Value(bezierOf({shipPoint(), anchorOf(*target)}))},
                                  {u"ease", rt::tween::Linear::easeNone},
                                  {u"onUpdate", rt::tween::Callback([this] { onUpdataFun(); })}});
}

// Every tenth update compares the ship's place with the last sample and picks a heading, counted
// clockwise from 1 for up to 8 for up and left, since y grows downward. A step of (5, -3) gives 2,
// up and right; no movement gives 0, and so does the first sample, which has nothing to compare
// with.
void StoryManager::onUpdataFun() {
    ++_num;
    if (_num % 10 != 0 || !navigateShipSprite) return;
    const double nx = navigateShipSprite->x() + navigateShipSprite->width();
    const double ny = navigateShipSprite->y() + navigateShipSprite->height();
    int code = 0;
    if (_initSet) {
        const double dx = nx - _initX1, dy = ny - _initY1;
        if (dx < 0)
            code = dy < 0 ? 8 : dy > 0 ? 6 : 7;
        else if (dx > 0)
            code = dy < 0 ? 2 : dy > 0 ? 4 : 3;
        else
            code = dy < 0 ? 1 : dy > 0 ? 5 : 0;
    }
    _initX1 = nx;
    _initY1 = ny;
    _initSet = true;
    _headings.push_back(code);
    navigateShipSprite->showShip(code);
}

// ---- the ship ----

void StoryManager::init() {
    if (!_fortsLayer)
        if (auto s = scene()) _fortsLayer = s->getFortsLayer();
    if (!_fortsLayer) return;
    if (_shipLayer) {
        if (_shipLayer->parent().get() != _fortsLayer.get()) _fortsLayer->addChild(_shipLayer);
        return;
    }
    _shipLayer = rt::make<rt::Sprite>();
    _shipLayer->setName(u"shipLayer");
    _shipLayer->setMouseEnabled(false);
    _shipLayer->setMouseChildren(false);
    _fortsLayer->addChild(_shipLayer);
    creatShip();
}

void StoryManager::creatShip() {
    if (navigateShipSprite || !_shipLayer) return;
    navigateShipSprite = rt::make<mainHarbor::NavigateShipSprite>();
    navigateShipSprite->setName(u"navigateShip");
    _shipLayer->addChild(navigateShipSprite);
    navigateShipSprite->setVisible(false);
    if (auto current = getCurrentMc()) {
        const auto a = anchorOf(*current);
        TweenMax::to(navigateShipSprite, 0, {{u"x", a.x}, {u"y", a.y}});
    }
}

// Brings the ship to the current fort, at once with flag set and over two seconds without.
void StoryManager::initNavigateShipHandler(bool flag) {
    if (!navigateShipSprite || !_shipLayer || !_fortsLayer) init();
    auto current = getCurrentMc();
    if (current && navigateShipSprite) {
        const auto a = anchorOf(*current);
        TweenMax::to(navigateShipSprite, flag ? 0 : 2, {{u"x", a.x}, {u"y", a.y}});
        navigateShipSprite->setVisible(true);
    }
    if (!_shipLayer) return;
    if (_fortsLayer && _shipLayer->parent().get() != _fortsLayer.get()) _fortsLayer->addChild(_shipLayer);
    // Adding a child to its own parent again moves it to the top, first the ship in its layer,
    // then the layer in the forts layer.
    if (navigateShipSprite && navigateShipSprite->parent()) navigateShipSprite->parent()->addChild(navigateShipSprite);
    if (_shipLayer->parent()) _shipLayer->parent()->addChild(_shipLayer);
}

void StoryManager::reviewNavigateShip2() {
    _moveTweenMax.kill();
    _moveTweenMax = nullptr;
    initNavigateShipHandler(true);
}

void StoryManager::clear() {
    // Every leg stops: nothing of a voyage outlives the scene's clear, reset or destruction.
    stopTweens();
    // Runs while the current name is still set, so the ship goes back to that fort; with the name
    // empty getCurrentMc would ask the scene.
    reviewNavigateShip2();
    _currentFortName = rt::String();
    _targetFortName = rt::String();
}

void StoryManager::release() {
    stopTweens();
    // The tweens that place the ship are not kept in a field, so they are stopped by their target.
    if (navigateShipSprite) TweenMax::killTweensOf(navigateShipSprite);
    navigateShipSprite = nullptr;
    _shipLayer = nullptr;
    _fortsLayer = nullptr;
    _currentFortName = rt::String();
    _targetFortName = rt::String();
}

// An empty name is filled from the scene and kept, so later calls use the stored one until clear
// or release empties it.
rt::Ref<rt::MovieClip> StoryManager::getCurrentMc() {
    if (_currentFortName.isEmpty())
        if (auto s = scene()) _currentFortName = s->getCurrentFortName();
    return fortClip(_currentFortName);
}

rt::Ref<rt::MovieClip> StoryManager::getTargetMc() {
    if (_targetFortName.isEmpty()) _targetFortName = _currentFortName;
    return fortClip(_targetFortName);
}

}  // namespace game::module::story
