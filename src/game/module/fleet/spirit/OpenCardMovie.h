#pragma once
// The opening movie of a divination: five face-up cards turn to their backs (two half-turns of
// DivinationPanel::open_time started distance_time apart), the backs gather (TempSprite), the
// shuffle clip plays once, and the backs spread again; then the board's onCompleteFun deals.
// The gathering hands over to the clip, never to the board. The clip's frame listener stays
// attached after its end (it finds frame 1) until the next run replaces it.
//
// Layout: Fleet.xml "divinationPanel/openCardMovie" (card1..card5: placements; cardMovie: view,
// property; tempSprite: property).
#include <vector>

#include "rt/Connections.h"
#include "rt/Forward.h"
#include "rt/Sprite.h"

namespace game::module::fleet::spirit {

class CardMovieItem;
class TempSprite;

class OpenCardMovie : public rt::Sprite {
    RT_CLASS(OpenCardMovie, rt::Sprite)
public:
    OpenCardMovie();
    ~OpenCardMovie() override;

    void startMovie();
    void showCard(bool flag);
    void show() { setVisible(true); }
    void hide() { setVisible(false); }

    rt::Ref<CardMovieItem> card1, card2, card3, card4, card5;
    std::vector<rt::Ref<CardMovieItem>> cardArr;
    rt::Ref<rt::MovieClip> cardMovie;
    rt::Ref<TempSprite> tempSprite;

private:
    void tweenCompleteHandler2(const rt::Ref<CardMovieItem>& card);
    void toCenterHandler();
    void showFreshCardMovie();
    void onMovieComplete(rt::Event& e);

    rt::Connections _frameListeners;  // the shuffle clip's frames
};

}  // namespace game::module::fleet::spirit
