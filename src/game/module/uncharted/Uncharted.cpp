/*
 * Builds the exploration scene once, redraws its grid whenever the run's data changes, turns cell
 * clicks into step requests and plays the chest and treasure effects. Changes arrive through the
 * MainVO bindings; setData takes over the run, and the hover, click and chest code then reads that
 * run together with the current cell list. A click first passes the cool-down check, and the step
 * request goes out from its callback. The list, its listeners and the chest pulses last for one
 * grid, so clearGrid must run before a new grid is built as well as when the scene is left.
 */
#include "game/module/uncharted/Uncharted.h"

#include <algorithm>
#include <cmath>

#include "com/norrik/utils/MyRandom.h"
#include "game/common/AppManager.h"
#include "game/common/CDRequestManager.h"
#include "game/common/ClientClock.h"
#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/SceneName.h"
#include "game/common/UIPositionManager.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/components/Button.h"
#include "game/components/velmarComponents/List.h"
#include "game/components/velmarComponents/events/ListEvent.h"
#include "game/controls/UnchartedController.h"
#include "game/display/GameTextField.h"
#include "game/events/uncharted/GetUnchartedMoveEvent.h"
#include "game/model/MainModelLocator.h"
#include "game/module/gameUI/IGameUI.h"
#include "game/module/gameUI/chatnew/IChat.h"
#include "game/module/gameUI/worldActivity/boss/IBossInfo.h"
#include "game/module/uncharted/UnchartedBtnScene.h"
#include "game/module/uncharted/UnchartedInfoPanel.h"
#include "game/module/uncharted/UnchartedItem.h"
#include "game/module/uncharted/UnchartedMap.h"
#include "game/module/uncharted/UnchartedToolTip.h"
#include "game/module/uncharted/UnchartedTopBar.h"
#include "game/mvc/control/FrontController.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/net/ResultManager.h"
#include "game/ui/Layout.h"
#include "game/utils/Glow.h"
#include "game/utils/HashMap.h"
#include "game/utils/Initialization.h"
#include "game/utils/Log.h"
#include "game/vo/common/ResultVO.h"
#include "game/vo/main/CoolDownSimpleVO.h"
#include "game/vo/main/CoolDownVO.h"
#include "rt/Point.h"
#include "rt/Rectangle.h"
#include "rt/Stage.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/uncharted/UnchartedSimpleVO.h"
#include "game/vo/uncharted/UnchartedStepVO.h"
#include "game/vo/uncharted/UnchartedVO.h"
#include "rt/Array.h"
#include "rt/DynObject.h"
#include "rt/Event.h"
#include "rt/Graphics.h"
#include "rt/MouseEvent.h"
#include "rt/MovieClip.h"
#include "rt/Sprite.h"
#include "rt/Weakly.h"
#include "rt/tween/TweenMax.h"

namespace game::module::uncharted {

// The five registered parts are the ones onCreated checks after layout.build, where a part the
// layout lacks is replaced by a library symbol.
RT_DEFINE_CLASS(Uncharted, "game.module.uncharted.Uncharted") {
    c.implements<IUncharted>()
        .staticInstance()
        .var(u"unchartedBg", &Uncharted::unchartedBg)
        .var(u"unchartedVerticalBg", &Uncharted::unchartedVerticalBg)
        .var(u"unchartedDirectionFlag", &Uncharted::unchartedDirectionFlag)
        .var(u"unchartedStartFlag", &Uncharted::unchartedStartFlag)
        .var(u"unchartedChest", &Uncharted::unchartedChest);
}

namespace {

using common::Constants;
using components::velmarComponents::List;
using components::velmarComponents::events::ListEvent;
using rt::tween::TweenMax;
using vo::uncharted::UnchartedStepVO;

ui::Layout config() { return ui::Layout::of(Constants::UIC_UNCHARTED(), u"Uncharted"); }

double w() { return UnchartedItem::halfWidth(); }
double v() { return UnchartedItem::halfHeight(); }

// A symbol by name, or an empty sprite of that name when the library lacks it.
rt::Ref<rt::DisplayObject> symbol(const rt::String& className, const rt::String& name) {
    // The empty sprite spares callers a null check: they can name, place and add the result at
    // once, and a missing symbol just draws nothing.
    auto made = rt::as<rt::DisplayObject>(utils::Initialization::getInstance(className));
    if (!made) made = rt::make<rt::Sprite>();
    made->setName(name);
    return made;
}

// Drops the handle as well as killing the tween, because stopMoveClip reads a non-null handle as a
// glow that still has to be cleared.
void stopTween(rt::tween::Held<>& tween) {
    tween.kill();
    tween = nullptr;
}

// Adding a child again to its own parent moves it to the end of the child list, above its
// siblings. A null or detached object is left alone.
void toTop(const rt::Ref<rt::DisplayObject>& d) {
    if (d && d->parent()) d->parent()->addChild(d);
}

// The two switches belong to different base types, so each is set only where the object has it; a
// container gets both.
void setMouse(const rt::Ref<rt::DisplayObject>& d, bool on) {
    if (auto i = rt::as<rt::InteractiveObject>(d)) i->setMouseEnabled(on);
    if (auto c = rt::as<rt::DisplayObjectContainer>(d)) c->setMouseChildren(on);
}

}  // namespace

Uncharted::Uncharted(Token) : btnScence(rt::make<UnchartedBtnScene>()) { setName(u"uncharted"); }

// The treasure movie hangs in a UI layer outside this scene, so it has to be taken off by hand.
// killMovie accepts a null moveClip, which covers a scene destroyed before onCreated ran.
Uncharted::~Uncharted() {
    killMovie();
}

// The order counts: the layers exist before the layout is built into the scene, the fallback
// symbols are in place before the parts are used, and the positioning comes last because it needs
// the finished top bar, buttons and movie.
void Uncharted::onCreated(Token) {
    mvc::control::FrontController::install<controls::UnchartedController>();
    const auto layout = config();
    _bgLayer = rt::make<rt::Sprite>();
    _bgLayer->setName(u"bgLayer");
    addChild(_bgLayer);
    if (const rt::String bg = layout.entry(u"bg").key(u"view"); !bg.isEmpty()) {
        unchartedHoleBg = symbol(bg, u"unchartedHoleBg");
        _bgLayer->addChild(unchartedHoleBg);
    }
    // Holds the cells, background and markers together, so placeGrid can move and scale the whole
    // grid through this one sprite.
    allView = rt::make<rt::Sprite>();
    allView->setName(u"allView");
    _borderView = rt::make<rt::Sprite>();
    _borderView->setName(u"borderView");
    _unchartedMap = rt::make<UnchartedMap>();
    _stock = rt::make<rt::Sprite>();
    _stock->setName(u"stock");
    // Lies at the bottom for now; SetStartPoint adds it again after the cells are in, which lifts
    // the block markers above them.
    allView->addChild(_stock);
    _stock->setMouseEnabled(false);
    _stock->setMouseChildren(false);
    layout.build(*this, *this,
                 {ui::Layout::Kind::DisplayObject, ui::Layout::Kind::Text, ui::Layout::Kind::StaticText, ui::Layout::Kind::Button});
    if (ui::Layout::missing(unchartedBg)) unchartedBg = symbol(u"uncharted.Bg", u"unchartedBg");
    if (ui::Layout::missing(unchartedVerticalBg)) unchartedVerticalBg = symbol(u"uncharted.Vertical", u"unchartedVerticalBg");
    if (ui::Layout::missing(unchartedDirectionFlag)) unchartedDirectionFlag = symbol(u"uncharted.directionFlag", u"unchartedDirectionFlag");
    if (ui::Layout::missing(unchartedStartFlag)) unchartedStartFlag = symbol(u"Uncharted.StartPoint", u"unchartedStartFlag");
    if (ui::Layout::missing(unchartedChest)) unchartedChest = symbol(u"uncharted.Chest", u"unchartedChest");
    _bgLayer->addChild(allView);
    btnScence->build();
    layout.place(btnScence, u"btnScence", *this, u"btnScence");
    // Later parts draw above earlier ones. The direction flag is left out here because setData
    // adds it once the current cell is known.
    for (const auto& part : {unchartedBg, unchartedVerticalBg, unchartedStartFlag, unchartedChest}) allView->addChild(part);
    // These parts stay hidden until there is a grid to fit them to: DrawDiamondMask shows the
    // strip, SetStartPoint the start flag and GetRandomUnchartedItem the chest.
    unchartedVerticalBg->setVisible(false);
    unchartedStartFlag->setVisible(false);
    setMouse(unchartedStartFlag, false);
    unchartedChest->setVisible(false);
    moveClip = rt::as<rt::MovieClip>(utils::Initialization::getInstance(u"gameUI.view.ChestBox"));
    if (!moveClip) moveClip = rt::make<rt::MovieClip>();
    moveClip->setName(u"moveClip");
    // Waits on the first frame until PlayTreasureMoveClip starts it.
    moveClip->gotoAndStop(1);
    // Centred on the stage, then shifted by 50 and 100 pixels. On a stage 1000 wide, a clip 200
    // wide stands at (1000 - 200) / 2 + 50 = 450.
    moveClip->setX((common::CommonNew::gameStageWidth() - moveClip->width()) / 2 + 50);
    moveClip->setY((common::CommonNew::gameStageHeight() - moveClip->height()) / 2 + 100);
    // Without a MainVO at this point neither binding is made, and later changes of the run do not
    // reach the scene through them.
    if (const auto main = mainVO()) {
        _bindings.setter(main, u"unchartedChangeFlag", this, &Uncharted::setRoleUncharted);
        _bindings.setter(main, u"unchartedBonus", this, &Uncharted::setUnchartedBonus);
    }
    _coolDownSimpleVO = model::MainModelLocator::getInstance()->coolDown->move();
    setMouse(unchartedDirectionFlag, false);
    overBg = rt::as<rt::Sprite>(symbol(u"uncharted.List.overBorder", u"overBg"));
    // symbol never returns null, but what it found may be a display object other than a sprite;
    // the cast then gives null and a plain sprite takes its place.
    if (!overBg) {
        overBg = rt::make<rt::Sprite>();
        overBg->setName(u"overBg");
    }
    // The hover frame sits beside allView, not in it, so the hover handler has to convert cell
    // positions. It ignores the mouse, since otherwise it would cover the hovered cell and take
    // the pointer from it.
    _bgLayer->addChild(overBg);
    overBg->setMouseEnabled(false);
    overBg->setMouseChildren(false);
    overBg->setVisible(false);
    _topBar = layout.place(rt::make<UnchartedTopBar>(), u"unchartedTopBar", *this, u"unchartedTopBar");
    initPositionResize();
    if (const auto& dispatcher = common::CommonNew::commonEventDispatcher())
        _listeners.on(*dispatcher, common::CommonNew::GAME_STAGE_RESIZE, this, &Uncharted::onStageResize);
}

bool Uncharted::inScene() const {
    const auto main = mainVO();
    return main && main->nowScene() == static_cast<std::int32_t>(common::SceneName::UNCHARTED);
}

void Uncharted::onStageResize(rt::Event& e) { initPositionResize(&e); }

// The event is not read, which lets onCreated call this directly with the default null.
void Uncharted::initPositionResize(rt::Event*) {
    auto parts = rt::make<rt::Array>();
    for (const rt::Ref<rt::DisplayObject>& part : {rt::Ref<rt::DisplayObject>(_bgLayer), rt::Ref<rt::DisplayObject>(_topBar),
                                                   rt::Ref<rt::DisplayObject>(btnScence), rt::Ref<rt::DisplayObject>(moveClip)})
        parts->push(rt::Value(rt::Ref<rt::Object>(part)));
    common::UIPositionManager::getInstance()->initUnchartedHandler(parts);
    // A resize can arrive while another scene is showing, so the map drag is started only when
    // this one is the current scene.
    if (inScene())
        common::Common::ui()->startMapDrag(_bgLayer);
    common::AppManager::getInstance()->initSceneIncreaseHandler(_bgLayer);
}

// ---- the scene's life ----

void Uncharted::startShow() {
    Module::startShow();
    UnchartedInfoPanel::canMove() = true;
    const auto main = mainVO();
    if (main && main->uncharted) setRoleUncharted(rt::Value(common::clientClock()));
    if (main && main->unchartedBonus()) setUnchartedBonus(rt::Value(main->unchartedBonus()));
}

void Uncharted::startup() {
    Module::startup();
    common::Common::ui()->startMapDrag(_bgLayer);
}

void Uncharted::reset() {
    clearGrid();
    killMovie();
    Module::reset();
}

// Shared by reset and setData, so it must cope with having no list yet, as on the first build.
void Uncharted::clearGrid() {
    common::Common::ui()->stopMapDrag(_bgLayer);
    if (_unchartedItemList) {
        // The listeners go first, so that emptying and removing the list cannot reach the cell
        // handlers.
        _listListeners.clear();
        _unchartedItemList->setData(nullptr);
        if (const auto p = _unchartedItemList->parent()) p->removeChild(_unchartedItemList);
        _unchartedItemList = nullptr;
        _borderView->removeChildren();
    }
    stopMoveClip();
    stopTween(_tweenMaxMask);
    stopTween(tweenMaxShowChest);
    stopTween(tweenMaxShowChest2);
    TweenMax::killChildTweensOf(unchartedChest);
    unchartedChest->setVisible(false);
    // GetRandomUnchartedItem does nothing while this flag is set, so clearing it lets the hidden
    // chest appear again for the next grid.
    if (const auto main = mainVO()) main->isRewardTreasure = false;
}

// Cuts off the click and the running tween before the movie is removed, so no late callback can
// continue the sequence and open the quit handling after the scene is gone.
void Uncharted::killMovie() {
    _movieListeners.clear();
    stopTween(tweenMaxMoveClip);
    if (!moveClip) return;
    TweenMax::killChildTweensOf(moveClip);
    if (moveClip->parent())
        common::Common::ui()->removeToView3Layer(moveClip);
    // Covers a movie that still has a parent after the layer call, for instance one that was
    // attached elsewhere.
    if (moveClip->parent()) moveClip->parent()->removeChild(moveClip);
}

// The bound value only signals that something changed; the run itself is read again from MainVO.
void Uncharted::setRoleUncharted(const rt::Value&) { setData(); }

void Uncharted::setUnchartedBonus(const rt::Value& result) {
    _chestResult = result.as<vo::common::ResultVO>();
    btnScence->setChestResult(_chestResult);
}

// ---- the grid ----

std::int64_t Uncharted::clampedMaskX(std::int64_t maskX, std::int64_t maskY, std::uint32_t rows, std::uint32_t cols) {
    return UnchartedMap::lowered(maskX, maskY, rows, cols, _angle, _sideLength);
}

rt::Ref<rt::DisplayObject> Uncharted::arrow(const rt::String& name) const {
    const auto flag = rt::as<rt::DisplayObjectContainer>(unchartedDirectionFlag);
    return flag ? flag->getChildByName(name) : nullptr;
}

// Gives null for a cell outside the sea or beyond the list's children, so callers must test the
// result. Cells lie row by row: with 5 columns, row 2, column 3 is child 2 * 5 + 3 = 13. The index
// is computed in 64 bits, so a large row cannot wrap round to a valid child.
rt::Ref<rt::DisplayObject> Uncharted::cellAt(std::uint32_t row, std::uint32_t col) const {
    if (!_unchartedItemList || !_unchartedSimpleVO || !_unchartedSimpleVO->inGrid(row, col)) return nullptr;
    const std::int64_t i = static_cast<std::int64_t>(row) * _unchartedSimpleVO->cols() + col;
    if (i >= _unchartedItemList->numChildren()) return nullptr;
    return _unchartedItemList->getChildAt(static_cast<std::int32_t>(i));
}

// From the cell (2, 3), the target (2, 2) gives UpBtn and (1, 3) gives RightBtn; the cell itself
// and its diagonals give no arrow. The 1 is added to the smaller side because the coordinates are
// unsigned, and subtracting it from a 0 would wrap.
rt::String Uncharted::arrowOf(std::uint32_t row, std::uint32_t col, std::uint32_t r, std::uint32_t c) {
    if (r == row && c + 1 == col) return u"UpBtn";
    if (r == row && c == col + 1) return u"DownBtn";
    if (c == col && r + 1 == row) return u"RightBtn";
    if (c == col && r == row + 1) return u"LeftBtn";
    return u"";
}

void Uncharted::setData() {
    const auto main = mainVO();
    _unchartedSimpleVO = main ? main->uncharted : nullptr;
    const auto run = _unchartedSimpleVO;
    const std::uint32_t R = run ? run->rows() : 0, C = run ? run->cols() : 0;
    // A grid is built only when there is exactly one step per cell, for example 20 steps for a 4 x
    // 5 sea. Otherwise the previous grid stays as it was, with a log line if there is a run.
    if (run && R * C > 0 && run->steps && run->steps->length() == static_cast<int>(R * C)) {
        clearGrid();
        _topBar->unchartedName->setHtmlText(run->unchartedVO->title);
        _unchartedItemList = rt::make<List>(static_cast<std::int32_t>(R), static_cast<std::int32_t>(C),
                                            &UnchartedItem::staticClassInfo(), 0, 0, u"", false);
        config().place(_unchartedItemList, u"Uncharted", *allView, u"unchartedItemList");
        _listListeners.on(*_unchartedItemList, ListEvent::ITEM_CLICK, this, &Uncharted::UnchartedClickHandle);
        _listListeners.on(*_unchartedItemList, ListEvent::ITEM_ROLL_OVER, this, &Uncharted::UnchartedMouseOverHandle);
        _listListeners.on(*_unchartedItemList, ListEvent::ITEM_ROLL_OUT, this, &Uncharted::UnchartedMouseOutHandle);
        _topBar->initUncharted(R, C);
        _unchartedItemList->setData(run->steps);
        // The arrows: all four, then those pointing off the grid hidden.
        for (const char16_t* name : {u"UpBtn", u"DownBtn", u"LeftBtn", u"RightBtn"})
            if (const auto a = arrow(name)) a->setVisible(true);
        // The arrows only point the way; with the mouse off, clicks on them fall through to the
        // cells below.
        setMouse(unchartedDirectionFlag, false);
        const auto hide = [&](const char16_t* name, bool off) {
            if (const auto a = arrow(name); a && off) a->setVisible(false);
        };
        // In a 4 x 5 sea the cell (0, 0) loses UpBtn and RightBtn, and the cell (3, 4) loses
        // DownBtn and LeftBtn.
        hide(u"UpBtn", run->col == 0);
        hide(u"DownBtn", run->col + 1 >= C);
        hide(u"RightBtn", run->row == 0);
        hide(u"LeftBtn", run->row + 1 >= R);
        // The cells and their borders.
        _borderView->removeChildren();
        for (std::int32_t i = 0; i < _unchartedItemList->numChildren(); ++i) {
            const auto cell = _unchartedItemList->getChildAt(i);
            // The division is on integers on purpose, to get whole rows before the result becomes
            // a double. With 5 columns, child 13 is row 2, column 3, and stands at (w, 5v).
            const double r = i / static_cast<std::int32_t>(C), c = i % static_cast<std::int32_t>(C);
            cell->setX((c - r) * w());
            cell->setY((r + c) * v());
            if (const auto step = rt::as<UnchartedItem>(cell) ? rt::as<UnchartedItem>(cell)->data().as<UnchartedStepVO>() : nullptr)
                cell->setName(UnchartedStepVO::keyOf(step->row, step->col));
            const auto border = symbol(u"uncharted.List.Border", rt::String(u"border") + rt::numberToString(i));
            border->setX(cell->x());
            border->setY(cell->y());
            _borderView->addChild(border);
        }
        _borderView->setMouseEnabled(false);
        _borderView->setMouseChildren(false);
        // Must run before anything is placed by a cell's position, since it moves the cell list to
        // its final origin. The offsets are capped because a larger unsigned value would turn
        // negative as an int32. An unchartedBg that is not a container arrives as null.
        DrawDiamondMask(static_cast<std::int32_t>(std::min<std::uint32_t>(run->offset_x, 0x7FFFFFFF)),
                        static_cast<std::int32_t>(std::min<std::uint32_t>(run->offset_y, 0x7FFFFFFF)), C, R,
                        rt::as<rt::DisplayObjectContainer>(unchartedBg));
        // The list and the borders were added to allView after the start flag and would cover it.
        toTop(unchartedStartFlag);
        if (const auto current = cellAt(run->row, run->col)) {
            unchartedDirectionFlag->setX(current->x() + _unchartedItemList->x() - 48);
            unchartedDirectionFlag->setY(current->y() + _unchartedItemList->y());
        } else {
            utils::Log::print(this, u"the current cell is off the grid", run->row, run->col);
        }
        allView->addChild(unchartedDirectionFlag);
        SetStartPoint();
        // The middle of the diamond measured from its top corner: 4 rows and 6 columns give (w,
        // 5v). The conversion to double comes before the subtraction, because the unsigned C - R
        // would wrap for a sea with more rows than columns.
        placeGrid((static_cast<double>(C) - R) / 2 * w(), (static_cast<double>(C) + R) / 2 * v());
    } else if (run) {
        utils::Log::print(this, u"a run without its sea's grid", run->uncharted_id);
    }
    // The background map, asked for again.
    _unchartedMap->removeChildren();
    // The old tiles are already gone here, so a missing or empty run leaves a bare background.
    if (!run || R * C == 0) return;
    _unchartedMap->SetUnchartedMap(static_cast<std::int32_t>(std::min<std::uint32_t>(run->offset_x, 0x7FFFFFFF)),
                                   static_cast<std::int32_t>(std::min<std::uint32_t>(run->offset_y, 0x7FFFFFFF)), R, C,
                                   _angle, _sideLength, MAP_MAX_ROW);
    const auto place = config().entry(u"config");
    _unchartedMap->setX(place.integer(u"XX"));
    _unchartedMap->setY(place.integer(u"YY"));
    // The tiles go inside the container that carries the diamond mask, which crops them to the
    // sea's outline.
    if (const auto bg = rt::as<rt::DisplayObjectContainer>(unchartedBg)) bg->addChild(_unchartedMap);
}

void Uncharted::DrawDiamondMask(std::int32_t maskX, std::int32_t maskY, std::uint32_t rows, std::uint32_t cols,
                                const rt::Ref<rt::DisplayObjectContainer>& displayContain) {
    // Called with the sea's columns as rows and its rows as cols.
    const double C = rows, R = cols;
    const double x = static_cast<double>(clampedMaskX(maskX, maskY, rows, cols));
    rt::Ref<rt::DisplayObjectContainer> container = displayContain;
    // Without a container the mask is applied to the whole scene.
    if (!container) container = self<Uncharted>();
    // A rebuild makes a new mask each time; the old one has to leave the container or masks would
    // pile up in it.
    if (_mask && _mask->parent()) _mask->parent()->removeChild(_mask);
    _mask = rt::make<rt::Sprite>();
    _mask->setName(u"mask");
    auto& g = *_mask->graphics();
    g.lineStyle(2, 0x00FFFF, 0.25);
    g.beginFill(0xFF0000, 1);
    // Walks the top, left, bottom and right corners. With R = 4 and C = 6 they are (0, 0), (-4w,
    // 4v), (2w, 10v) and (6w, 6v).
    g.moveTo(0, 0);
    g.lineTo(-R * w(), R * v());
    g.lineTo((C - R) * w(), (C + R) * v());
    g.lineTo(C * w(), C * v());
    g.lineTo(0, 0);
    g.endFill();
    // Turns the sea's offset into pixels with the same diamond steps as the cells. With a clamped
    // x of 2 and a maskY of 5, the top corner lies at (498 + 3w, 64 + 7v).
    const double left = _localX + (maskY - x) * w(), top = _localY + (maskY + x) * v();
    _mask->setX(left);
    _mask->setY(top);
    if (_unchartedItemList) {
        // The list shares the mask's origin, one pixel higher, so a cell's own position also fits
        // the masked background.
        _unchartedItemList->setX(left);
        _unchartedItemList->setY(top - 1);
    }
    container->addChild(_mask);
    container->setMask(_mask);
    // Falls back to the same figures the list would have had, so the strip can be placed without a
    // grid.
    const double listX = _unchartedItemList ? _unchartedItemList->x() : left;
    const double listY = _unchartedItemList ? _unchartedItemList->y() : top - 1;
    unchartedVerticalBg->setVisible(true);
    if (const auto strip = rt::as<rt::DisplayObjectContainer>(unchartedVerticalBg))
        if (const auto maskk = strip->getChildByName(u"maskk")) {
            // Cuts the strip to the diamond's width. Together with the strip's own x below, the
            // cut begins at listX - R * w, the left corner: the two 499s and the two C * w cancel
            // out.
            maskk->setWidth((R + C) * w());
            maskk->setX(499 - C * w());
        }
    // Puts the strip's inner point (499, 550) on the bottom corner of the diamond.
    unchartedVerticalBg->setX(listX + (C - R) * w() - 499);
    unchartedVerticalBg->setY(listY + (R + C) * v() - 550);
    _borderView->setX(left - 55);
    _borderView->setY(top + 25);
    // Added again on each rebuild so that the borders lie above the newly added list.
    allView->addChild(_borderView);
    _borderView->setAlpha(0.1);
}

// Needs the list in its final place, as the flag and the markers are set from the list's origin
// plus the cell's position.
void Uncharted::SetStartPoint() {
    _stock->removeChildren();
    const auto run = _unchartedSimpleVO;
    if (run && run->stepsBackup && _unchartedItemList)
        for (const rt::Value& raw : run->stepsBackup->items()) {
            // The backup entry supplies only the row and column; whether the cell is the start or
            // blocked is read from the step the grid holds there. Entries without a matching cell
            // are skipped.
            const auto step = UnchartedStepVO::getInstanceByObject(raw);
            const auto child = cellAt(step->row, step->col);
            const auto item = rt::as<UnchartedItem>(child);
            const auto cell = item ? item->data().as<UnchartedStepVO>() : nullptr;
            if (!cell) continue;
            const double x = child->x() + _unchartedItemList->x(), y = child->y() + _unchartedItemList->y();
            if (cell->isFirstStep) {
                unchartedStartFlag->setX(x - 50);
                unchartedStartFlag->setY(y - 30);
                unchartedStartFlag->setVisible(true);
            } else if (cell->event == UnchartedStepVO::EVENT_BLOCK) {
                const auto block = symbol(u"uncharted.block", u"block" + UnchartedStepVO::keyOf(cell->row, cell->col));
                block->setX(x);
                block->setY(y);
                setMouse(block, false);
                _stock->addChild(block);
            }
        }
    allView->addChild(_stock);
}

void Uncharted::placeGrid(double centreX, double centreY) {
    // Where the map rests, the grid lies centred in the room between the HUD's boss widget (over
    // the sea's top whenever a boss runs) and the chat bar, scaled down where that room is lower
    // than the grid; the grid's middle stays on the sea's centre line.
    allView->setScaleX(1);
    allView->setScaleY(1);
    // Measured in allView's own coordinates, so the height is the unscaled one and can be compared
    // with the room to find the scale.
    const rt::Rectangle grid = _unchartedItemList->getBounds(allView.get());
    const double lineX = common::Common::APP_WIDTH_DISTANCE + 500.0;
    // This full-size placement stands whenever the HUD parts are missing, the layer is off the
    // stage or the room has no height.
    allView->setX(lineX - centreX - _unchartedItemList->x());
    allView->setY(common::Common::APP_HEIGHT_DISTANCE + 270.0 - centreY - _unchartedItemList->y());
    const auto hud = common::Common::ui() ? common::Common::ui()->iGameUI() : nullptr;
    const auto widget = hud ? rt::as<rt::DisplayObject>(hud->bossInfo()) : nullptr;
    const auto chat = hud ? hud->chatNew() : nullptr;
    const auto stage = rt::Stage::getInstance();
    // The layer must be on the stage for the conversions from stage coordinates below, and the
    // grid's height is a divisor.
    if (widget && chat && _bgLayer->stage() && grid.height > 0) {
        const rt::Rectangle box = widget->getBounds(stage.get());
        // Both limits are converted into the layer's coordinates, because allView is positioned
        // there and the layer itself can be dragged and scaled.
        const rt::Point top = _bgLayer->globalToLocal(rt::Point(0, box.y + box.height));
        const rt::Point bottom = _bgLayer->globalToLocal(rt::Point(0, chat->appChatBarGlobalY()));
        if (bottom.y > top.y) {
            // Only ever shrinks: a room of 400 for a grid of 500 gives 0.8, while a room of 600
            // gives 1.
            const double k = std::min(1.0, (bottom.y - top.y) / grid.height);
            allView->setScaleX(k);
            allView->setScaleY(k);
            // Scaling works from allView's origin, so the distance to the grid's middle shrinks by
            // k as well. With k 0.8, a grid from 100 to 600 and a room from 50 to 450, y is 250 -
            // 0.8 * 350 = -30, which puts the middle at 250.
            allView->setX(lineX - k * (centreX + _unchartedItemList->x()));
            allView->setY((top.y + bottom.y) / 2 - k * (grid.y + grid.height / 2));
        }
    }
}

// ---- the cells ----

void Uncharted::UnchartedMouseOverHandle(ListEvent& e) {
    // The roll events carry the cell's renderer, whereas the click event carries the step itself.
    const auto renderer = e.data.as<UnchartedItem>();
    const auto step = renderer ? renderer->data().as<UnchartedStepVO>() : nullptr;
    if (!step || !_unchartedSimpleVO) return;
    overBg->setScaleX(allView->scaleX());
    overBg->setScaleY(allView->scaleY());
    // Repeats allView's transform by hand, as the frame is outside it. With allView at 100 and
    // scale 0.8, a list at 200 and a cell at 50, the frame goes to 100 + 250 * 0.8 = 300.
    overBg->setX(allView->x() + (_unchartedItemList->x() + renderer->x()) * allView->scaleX());
    overBg->setY(allView->y() + (_unchartedItemList->y() + renderer->y()) * allView->scaleY());
    overBg->setVisible(true);
    utils::glow::hover(overBg, 1, 0x00FFFF);
    toTop(overBg);
    if (const auto a = arrow(arrowOf(_unchartedSimpleVO->row, _unchartedSimpleVO->col, step->row, step->col))) a->setAlpha(0.5);
    showEventToolTip(step);
}

void Uncharted::UnchartedMouseOutHandle(ListEvent& e) {
    const auto renderer = e.data.as<UnchartedItem>();
    const auto step = renderer ? renderer->data().as<UnchartedStepVO>() : nullptr;
    if (renderer) {
        stopTween(_tweenMaxMask);
        // A tween of zero length sets the glow to nothing at once, and the filters are then
        // removed altogether.
        _tweenMaxMask = TweenMax::to(renderer, 0, {{u"glowFilter", rt::Value(utils::glow::vars(0xFFFFFF, 0, 5, 1))}});
        renderer->setFilters(nullptr);
        renderer->unchartedClickArea->setAlpha(0);
    }
    // Restores the arrow from the hover's 0.5 and also from the 0.7 that a click leaves.
    if (step && _unchartedSimpleVO)
        if (const auto a = arrow(arrowOf(_unchartedSimpleVO->row, _unchartedSimpleVO->col, step->row, step->col))) a->setAlpha(1);
    UnchartedToolTip::getInstance()->removeEvent();
    overBg->setVisible(false);
}

void Uncharted::UnchartedClickHandle(ListEvent& e) {
    const auto step = e.data.as<UnchartedStepVO>();
    if (!step || !_unchartedSimpleVO) return;
    dispatchMove(step->row, step->col);
    if (const auto a = arrow(arrowOf(_unchartedSimpleVO->row, _unchartedSimpleVO->col, step->row, step->col))) a->setAlpha(0.7);
}

// The target is kept in fields because the check's callback passes only a flag. Two clicks before
// the callback share these fields, so the later target wins.
void Uncharted::dispatchMove(std::uint32_t row, std::uint32_t col) {
    _nextStepRow = row;
    _nextStepCol = col;
    const auto& coolDown = model::MainModelLocator::getInstance()->coolDown;
    // The check and the glow both read this record, so an empty one is created when the model has
    // none, and the scene's own reference is renewed.
    if (!coolDown->move()) coolDown->move(rt::make<vo::main::CoolDownSimpleVO>());
    _coolDownSimpleVO = coolDown->move();
    common::CDRequestManager::getInstance()->checkCDDO(common::lang(u"201428"), _coolDownSimpleVO, 0,
                                                       vo::main::CoolDownSimpleVO::MOVE_TYPE, 0,
                                                       rt::weakly(this, &Uncharted::confirmFunction), true);
}

void Uncharted::confirmFunction(bool) {
    // The step may always spend gold on a missing token, whatever the check passes.
    mvc::control::MvcEventDispatcher::dispatchEvent(
        Constants::MN_UNCHARTED, rt::make<events::uncharted::GetUnchartedMoveEvent>(_nextStepRow, _nextStepCol, true));
}

// The numbers are language ids, which showEventToolTip looks up. A null title marks a kind without
// a tip, so a new event kind needs an entry here to get one.
Uncharted::EventTexts Uncharted::eventTexts(const rt::String& event) {
    if (event == UnchartedStepVO::EVENT_BATTLE) return {u"201423", u"201416"};
    if (event == UnchartedStepVO::EVENT_SPA) return {u"201412", u"201417"};
    if (event == UnchartedStepVO::EVENT_TRAP || event == UnchartedStepVO::EVENT_DISASTER) return {u"201413", u"201418"};
    if (UnchartedStepVO::isRewardEvent(event)) return {u"201414", u"201419"};
    if (event == UnchartedStepVO::EVENT_CHEST) return {u"201415", u"201420"};
    if (event == UnchartedStepVO::EVENT_BLOCK) return {u"201421", u"201422"};
    return {nullptr, nullptr};
}

void Uncharted::showEventToolTip(const rt::Ref<UnchartedStepVO>& step) {
    // An uneventful cell leaves the tip untouched, while an event kind without texts takes down
    // the tip that may still be showing.
    if (!step || step->event.isEmpty() || step->event == u"undefine" || step->event == UnchartedStepVO::EVENT_NONE) return;
    const auto texts = eventTexts(step->event);
    const auto& tip = UnchartedToolTip::getInstance();
    if (!texts.title) {
        tip->removeEvent();
        return;
    }
    tip->setData(common::lang(texts.title), common::lang(texts.introduction));
}

// ---- the quit button's glow ----

void Uncharted::PlayMoveClip() {
    // Counts each call, including those that end up stopping the glow.
    ++_moveClipPlays;
    // A missing cool-down record is treated like having no tokens, so the button glows then too.
    if (_coolDownSimpleVO && _coolDownSimpleVO->tokens != 0) return stopMoveClip();
    if (!btnScence->quitExploreBtn) return;
    stopTween(_tweenMax);
    _tweenMax = TweenMax::to(btnScence->quitExploreBtn, 1,
                             {{u"glowFilter", rt::Value(utils::glow::attentionVars(1))}, {u"yoyo", true}, {u"repeat", -1}});
    _tweenMax->restart(false, true);
}

// Killing the endless tween would leave the glow at whatever strength it had reached, so a
// zero-length tween sets it to 0 afterwards.
void Uncharted::stopMoveClip() {
    if (!_tweenMax) return;
    stopTween(_tweenMax);
    if (btnScence->quitExploreBtn)
        _tweenMax = TweenMax::to(btnScence->quitExploreBtn, 0, {{u"glowFilter", rt::Value(utils::glow::attentionVars(0))}});
}

// ---- the treasure movie ----

void Uncharted::PlayTreasureMoveClip() {
    const auto& ui = common::Common::ui();
    if (!moveClip->parent()) ui->addToView3Layer(moveClip);
    // The previous showing ended with the movie faded to 0.
    moveClip->setAlpha(1);
    moveClip->gotoAndPlay(1);
    // Playing the movie again before it was clicked must not leave two click listeners on it.
    _movieListeners.clear();
    _movieListeners.on(*moveClip, rt::MouseEvent::CLICK, this, &Uncharted::MoveClipClickHandle);
}

void Uncharted::MoveClipClickHandle(rt::MouseEvent&) {
    // Goes first, so a second click cannot show the result twice.
    _movieListeners.clear();
    moveClip->gotoAndPlay(61);
    if (const auto main = mainVO()) net::ResultManager::getInstance()->ShowUnchartedResult(main->unchartedResult);
    stopTween(tweenMaxMoveClip);
    // No property is animated; the tween serves as a 2 second timer. With the 0.5 second fade that
    // follows, the quit handling comes 2.5 seconds after the click.
    tweenMaxMoveClip = TweenMax::to(moveClip, 2, {{u"onComplete", rt::tween::Callback(rt::weakly(this, &Uncharted::onTweenComplete))}});
}

void Uncharted::onTweenComplete() {
    // Stored in the same field as the timer, so killMovie can stop the sequence at either stage.
    tweenMaxMoveClip = TweenMax::to(
        moveClip, 0.5, {{u"alpha", 0}, {u"onComplete", rt::tween::Callback(rt::weakly(this, &Uncharted::onTweenComplete2))}});
}

void Uncharted::onTweenComplete2() {
    tweenMaxMoveClip = nullptr;
    TweenMax::killChildTweensOf(moveClip);
    if (moveClip->parent())
        common::Common::ui()->removeToView3Layer(moveClip);
    // The scene's children take the mouse again before the quit handling runs.
    setMouseChildren(true);
    btnScence->QuitExploreHandle();
}

// ---- the hidden chest ----

std::uint32_t Uncharted::RandomNumber(std::uint32_t max) {
    if (max == 0) return 1;
    // With max 4 and a random value of 0.6 this is 1 + floor(2.4) = 3.
    return static_cast<std::uint32_t>(1 + std::floor(com::norrik::utils::MyRandom::random() * max));
}

void Uncharted::GetRandomUnchartedItem() {
    const auto main = mainVO();
    const auto run = _unchartedSimpleVO;
    if (!main || main->isRewardTreasure || !run || !_unchartedItemList) return;
    // Cells of the sea less the steps in the backup: a 4 x 5 sea with 7 steps gives 13. The signed
    // 64-bit sum may fall below zero, which is raised to 0 before the draw, so n is then 1.
    const std::int64_t left = static_cast<std::int64_t>(run->rows()) * run->cols() -
                              static_cast<std::int64_t>(run->stepsBackup ? run->stepsBackup->length() : 0);
    const std::uint32_t n = RandomNumber(static_cast<std::uint32_t>(std::max<std::int64_t>(left, 0)));
    std::uint32_t eligible = 0;
    for (std::int32_t i = 0; i < _unchartedItemList->numChildren(); ++i) {
        const auto item = rt::as<UnchartedItem>(_unchartedItemList->getChildAt(i));
        const auto cell = item ? item->data().as<UnchartedStepVO>() : nullptr;
        // Visited and blocked cells do not count towards n; the chest goes to the n-th of the
        // remaining cells in list order.
        if (!cell || cell->isRun || cell->event == UnchartedStepVO::EVENT_BLOCK) continue;
        if (++eligible != n) continue;
        unchartedChest->setX(item->x() - 51.5 + _unchartedItemList->x());
        unchartedChest->setY(item->y() - 28.5 + _unchartedItemList->y());
        toTop(unchartedChest);
        unchartedChest->setVisible(true);
        // Starts invisible, so the pulse below swings between 0 and 1. Both endless tweens run
        // until clearGrid or the next chest stops them.
        unchartedChest->setAlpha(0);
        stopTween(tweenMaxShowChest);
        stopTween(tweenMaxShowChest2);
        tweenMaxShowChest = TweenMax::to(unchartedChest, 0.7, {{u"alpha", 1}, {u"yoyo", true}, {u"repeat", -1}});
        tweenMaxShowChest2 = TweenMax::to(unchartedChest, 0.7,
                                          {{u"glowFilter", rt::Value(utils::glow::attentionVars(1))}, {u"yoyo", true}, {u"repeat", -1}});
        return;
    }
}

}  // namespace game::module::uncharted
