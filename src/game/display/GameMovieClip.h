#pragma once
// A sprite sheet played cell by cell: one bitmap of equally sized frames in rows, of which one
// cell at a time shows through a scroll rectangle of the frame size.
//
//   auto clip = rt::make<GameMovieClip>(u"fight.effect.Skill", 100, 100);
//   clip->setCurrentFrame(5);                              // the fifth cell, clamped to 1 .. total
//   clip->playAction(2, [this](const auto& p) { done(p); }, {id});   // every cell over 2 s
//
// Cells are numbered from 0 row by row; a remainder column or row of the sheet is ignored. A
// timed run steps every delay * 1000 / totalFrames ms from the cell it was at, and after the
// last tick (which moves past the last cell, so the clip ends empty) calls its completion with
// its parameters. A playAction while a run is going replaces that run. A class that gives no
// bitmap, or a frame larger than the sheet, gives a clip of 0 frames whose playAction completes
// at once. The run stops when the clip leaves the stage or is destroyed, without completing.
// The frame number (currentFrame) and the run are independent.
#include <functional>
#include <vector>

#include "rt/Connections.h"
#include "rt/Forward.h"
#include "rt/Sprite.h"
#include "rt/Value.h"

namespace game::display {

class GameMovieClip : public rt::Sprite {
    RT_CLASS(GameMovieClip, rt::Sprite)
public:
    using CompleteFun = std::function<void(const std::vector<rt::Value>& params)>;

    explicit GameMovieClip(const rt::String& className = u"", std::int32_t w = 0, std::int32_t h = 0);
    ~GameMovieClip() override;

    virtual std::int32_t totalFrames() const { return _totalFrames; }
    virtual std::int32_t frame() const { return currentFrame(); }
    virtual void setFrame(std::int32_t value) { setCurrentFrame(value); }
    virtual std::int32_t currentFrame() const { return _currentFrame; }
    virtual void setCurrentFrame(std::int32_t value);
    // A one-shot run over delay seconds in all, then onComplete(onCompleteParams).
    virtual void playAction(double delay, CompleteFun onComplete = {}, std::vector<rt::Value> onCompleteParams = {});

    // The sheet (null without one), the bitmap under the scroll rectangle and the run's interval
    // (0 when none runs).
    const rt::Ref<rt::BitmapData>& bitmapData() const { return _bitmapData; }
    const rt::Ref<rt::Bitmap>& unitBitmap() const { return _unitBitmap; }
    unsigned interval() const { return _out; }
    // The times the shown cell was moved (for the one-move-per-change rule).
    std::uint64_t draws() const { return _draws; }

private:
    void play();
    void show(std::int32_t index);
    void stop();
    void removedFromStage(rt::Event& e);

    rt::Ref<rt::Bitmap> _unitBitmap;
    std::int32_t _currentFrameIdx = 0;
    rt::Ref<rt::BitmapData> _bitmapData;
    std::int32_t _line = 0;
    std::int32_t _row = 0;
    std::int32_t _width = 0;
    std::int32_t _height = 0;
    unsigned _out = 0;
    std::int32_t _totalFrames = 0;
    CompleteFun _completeFun;
    std::vector<rt::Value> _completeParams;
    std::int32_t _currentFrame = 0;
    std::uint64_t _draws = 0;
    rt::Connections _listeners;  // the last member: it goes first
};

}  // namespace game::display
