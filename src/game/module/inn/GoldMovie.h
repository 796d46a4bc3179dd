#pragma once
// The throw panel's coin. GoldMovieItem is the coin itself: two faces (openGold, closeGold) and
// its movie, a chain of half turns (rotationY and scaleX over 0.3 s, a step every 0.1 s) that
// spins until stopped, reversed or cleared; stopMovie rests it on the closed face (true) or the
// open one, tweenReverse turns it from closed to open; either then calls callFun once. The
// movie's tweens are kept so that clear can kill them; they hold the coin weakly.
// GoldMovie holds the coin with an invisible 116 x 116 tap area centred on it; taps reach the
// holder, not the coin, and only while the tap area is shown (the coin spinning): at rest the
// holder takes no tap.
// Layout: Inn.xml "gambleTab/gambleSprite/changeGambleSprite/goldMovieItem" (openGold,
// closeGold).
#include <array>
#include <functional>

#include "rt/Shape.h"
#include "rt/Sprite.h"
#include "rt/tween/Held.h"

namespace game::module::inn {

class GoldMovieItem : public rt::Sprite {
    RT_CLASS(GoldMovieItem, rt::Sprite)
public:
    GoldMovieItem();

    // Seconds between two steps of the movie.
    static constexpr double distance_time = 0.1;
    // Seconds of one half turn.
    double time = 0.3;

    rt::Ref<rt::DisplayObject> openGold, closeGold;
    std::function<void()> callFun;

    void startMovie();
    void stopMovie(bool flag);
    void tweenReverse();
    // Kills the movie's tweens.
    void clear();

private:
    void tweenComplete();
    void tweenComplete2();
    void tweenComplete3();
    void tweenComplete4();
    void tweenComplete5();
    void faces(bool open);
    // One step: the face, the half turn (odd field), the next step after distance_time (even).
    void step(std::size_t at, bool open, double fromRotation, double fromScale, double toRotation, double toScale,
              void (GoldMovieItem::*next)(), bool restartOnEnd = false);
    void callOnce();

    std::array<rt::tween::Held<>, 12> _tweens;
};

class GoldMovie : public rt::Sprite {
    RT_CLASS(GoldMovie, rt::Sprite)
public:
    GoldMovie();

    void setCallFun(std::function<void()> fn) { goldMovieItem->callFun = std::move(fn); }
    const std::function<void()>& callFun() const { return goldMovieItem->callFun; }
    void stopMovie(bool flag) { goldMovieItem->stopMovie(flag); }
    const rt::Ref<rt::DisplayObject>& openGold() const { return goldMovieItem->openGold; }
    const rt::Ref<rt::DisplayObject>& closeGold() const { return goldMovieItem->closeGold; }
    void tweenReverse() { goldMovieItem->tweenReverse(); }
    void startMovie() { goldMovieItem->startMovie(); }
    void clear() { goldMovieItem->clear(); }
    // The tap area shown (the holder taking taps) or hidden (the holder taking none).
    void showTapArea(bool shown);

    rt::Ref<GoldMovieItem> goldMovieItem;
    rt::Ref<rt::Shape> bgShape;
};

}  // namespace game::module::inn
