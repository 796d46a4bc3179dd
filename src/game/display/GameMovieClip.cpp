/*
 * Shows one cell of a sheet by sliding the whole bitmap under a fixed scroll rectangle. The
 * constructor derives the grid from the sheet and frame sizes, and show() turns a 0-based index
 * into a bitmap offset. Two paths lead there: setCurrentFrame() with a 1-based number, and the
 * interval started by playAction(), which calls play() on each tick.
 */
#include "game/display/GameMovieClip.h"

#include <algorithm>

#include "game/utils/Initialization.h"
#include "rt/Bitmap.h"
#include "rt/BitmapData.h"
#include "rt/Event.h"
#include "rt/Rectangle.h"
#include "rt/Timing.h"

namespace game::display {

RT_DEFINE_CLASS(GameMovieClip, "game.display.GameMovieClip") {
    c.getter(u"totalFrames", &GameMovieClip::totalFrames)
        .accessor(u"frame", &GameMovieClip::frame, &GameMovieClip::setFrame)
        .accessor(u"currentFrame", &GameMovieClip::currentFrame, &GameMovieClip::setCurrentFrame)
        .constructible();
}

GameMovieClip::GameMovieClip(const rt::String& className, std::int32_t w, std::int32_t h) {
    setMouseEnabled(false);
    setMouseChildren(false);
    _unitBitmap = rt::make<rt::Bitmap>(nullptr, u"auto", false);
    _unitBitmap->setName(u"unitBitmap");
    addChild(_unitBitmap);
    if (!className.isEmpty()) _bitmapData = rt::as<rt::BitmapData>(utils::Initialization::getInstance(className));
    // Integer division drops a remainder: a 350 x 200 sheet with 100 x 100 frames gives 3 columns,
    // 2 rows and 6 frames. The size test also keeps the default 0 x 0 from dividing by zero.
    if (_bitmapData && w > 0 && h > 0) {
        _line = _bitmapData->width() / w;
        _row = _bitmapData->height() / h;
    }
    _totalFrames = _row * _line;
    _width = w;
    _height = h;
    _unitBitmap->setBitmapData(_bitmapData);
    setScrollRect(rt::make<rt::Rectangle>(0, 0, w, h));
    show(0);
    _listeners.on(*this, rt::Event::REMOVED_FROM_STAGE, this, &GameMovieClip::removedFromStage);
}

GameMovieClip::~GameMovieClip() { stop(); }

// With 3 columns of 100 x 100 frames, index 4 is column 1, row 1, so the bitmap moves to (-100,
// -100). Index 6 gives y -200, below a two-row sheet.
void GameMovieClip::show(std::int32_t index) {
    ++_draws;
    if (_line <= 0) return;
    _unitBitmap->setX(-(index % _line) * _width);
    _unitBitmap->setY(-(index / _line) * _height);
}

void GameMovieClip::setCurrentFrame(std::int32_t value) {
    if (_totalFrames <= 0) return;
    value = std::clamp(value, 1, _totalFrames);
    if (value == _currentFrame) return;
    _currentFrame = value;
    show(value - 1);
}

// Delay is in seconds: 2 s over 6 frames ticks about every 333 ms.
void GameMovieClip::playAction(double delay, CompleteFun onComplete, std::vector<rt::Value> onCompleteParams) {
    stop();  // a new run replaces a running one
    _completeFun = std::move(onComplete);
    _completeParams = std::move(onCompleteParams);
    if (_totalFrames <= 0) {
        _currentFrameIdx = 0;
        const CompleteFun fun = std::move(_completeFun);
        const std::vector<rt::Value> params = std::move(_completeParams);
        if (fun) fun(params);
        return;
    }
    _out = rt::setInterval([this] { play(); }, delay * 1000 / _totalFrames);
}

void GameMovieClip::play() {
    ++_currentFrameIdx;
    show(_currentFrameIdx);
    if (_currentFrameIdx < _totalFrames) return;
    stop();
    _currentFrameIdx = 0;  // before the completion, which may start a new run or drop the clip
    // The completion may release the last outside reference to the clip; this one keeps it alive
    // until the call returns. The callback and parameters are moved to locals because a new
    // playAction() inside it overwrites the members.
    auto keep = self<GameMovieClip>();
    const CompleteFun fun = std::move(_completeFun);
    const std::vector<rt::Value> params = std::move(_completeParams);
    _completeFun = {};
    _completeParams.clear();
    if (fun) fun(params);
}

void GameMovieClip::stop() {
    if (_out == 0) return;
    rt::clearInterval(_out);
    _out = 0;
}

void GameMovieClip::removedFromStage(rt::Event& e) {
    if (e.target() == this) stop();
}

}  // namespace game::display
