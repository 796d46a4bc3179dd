/*
 * Plays the board's opening sequence as a chain in which each step starts the next. Five cards
 * turn from face to back, tempSprite plays its centre movement, the clip runs once, and tempSprite
 * spreads left and right before the board's onCompleteFun is called. The callbacks are held
 * weakly, so a step whose target is gone does not run.
 */
#include "game/module/fleet/spirit/OpenCardMovie.h"

#include "game/common/Constants.h"
#include "game/module/fleet/spirit/CardMovieItem.h"
#include "game/module/fleet/spirit/DivinationPanel.h"
#include "game/module/fleet/spirit/TempSprite.h"
#include "game/ui/Layout.h"
#include "rt/Event.h"
#include "rt/MovieClip.h"
#include "rt/Weakly.h"
#include "rt/tween/TweenMax.h"

namespace game::module::fleet::spirit {

RT_DEFINE_CLASS(OpenCardMovie, "game.module.fleet.spirit.OpenCardMovie") {}

using rt::tween::TweenMax;

OpenCardMovie::OpenCardMovie() {
    const auto layout = ui::Layout::of(common::Constants::UIC_FLEET(), u"divinationPanel/openCardMovie");
    // Pointers to the named fields let one loop fill them and cardArr with the same objects; i = 0
    // gives the layout name card1 and the data CARD_001.
    rt::Ref<CardMovieItem>* cards[] = {&card1, &card2, &card3, &card4, &card5};
    for (int i = 0; i < 5; ++i) {
        const rt::String name = u"card" + rt::numberToString(i + 1);
        *cards[i] = layout.place(rt::make<CardMovieItem>(), name, *this, name);
        (*cards[i])->setData(u"CARD_00" + rt::numberToString(i + 1));
        cardArr.push_back(*cards[i]);
    }
    layout.viewInto(cardMovie, u"cardMovie", *this, u"cardMovie");
    tempSprite = layout.place(rt::make<TempSprite>(), u"tempSprite", *this, u"tempSprite");
    hide();
}

// The cards' tweens stop with the movie.
OpenCardMovie::~OpenCardMovie() {
    for (const auto& card : cardArr) TweenMax::killTweensOf(card);
}

void OpenCardMovie::showCard(bool flag) {
    for (const auto& card : cardArr) card->setVisible(flag);
}

void OpenCardMovie::startMovie() {
    // Drops a completion left from an earlier run, so it cannot carry on into this one.
    tempSprite->onCompleteFun = nullptr;
    showCard(true);
    show();
    for (const auto& card : cardArr) {
        if (card->openCard) card->openCard->setVisible(true);
        if (card->closeCard) card->closeCard->setVisible(false);
        TweenMax::fromTo(card, DivinationPanel::open_time, {{u"rotationY", 180}, {u"scaleX", 1}},
                         {{u"rotationY", 90}, {u"scaleX", 0.1}});
        // A tween of no length serves as a timer: the second half-turn starts at 0.5 s, before the
        // first one's 0.7 s are over, and the whole turn ends at 1.2 s.
        rt::tween::TweenVars wait{{u"onComplete", rt::tween::Callback(rt::weakly(this, [this, card] { tweenCompleteHandler2(card); }))}};
        wait.delay = DivinationPanel::distance_time;
        TweenMax::to(card, 0, wait);
    }
}

void OpenCardMovie::tweenCompleteHandler2(const rt::Ref<CardMovieItem>& card) {
    if (card->openCard) card->openCard->setVisible(false);
    if (card->closeCard) card->closeCard->setVisible(true);
    rt::tween::TweenVars to{{u"rotationY", 0}, {u"scaleX", 1}};
    // The five cards share one timing, so the last alone continues the chain; otherwise the centre
    // step would start five times.
    if (card == card5) to.set(u"onComplete", rt::tween::Callback(rt::weakly(this, &OpenCardMovie::toCenterHandler)));
    TweenMax::fromTo(card, DivinationPanel::open_time, {{u"rotationY", 90}, {u"scaleX", 0.1}}, to);
}

void OpenCardMovie::toCenterHandler() {
    showCard(false);
    tempSprite->showCenterMovie(rt::weakly(this, &OpenCardMovie::showFreshCardMovie));
}

void OpenCardMovie::showFreshCardMovie() {
    // onMovieComplete leaves its listener connected, so an earlier run's is removed here before a
    // new one is added.
    _frameListeners.clear();
    if (!cardMovie) {  // no clip in the library: the backs spread at once
        if (auto board = DivinationPanel::instance())
            tempSprite->showLeftAndRightMovie(rt::weakly(board.get(), &DivinationPanel::onCompleteFun));
        return;
    }
    cardMovie->gotoAndPlay(1);
    cardMovie->setVisible(true);
    _frameListeners.on(*cardMovie, rt::Event::ENTER_FRAME, this, &OpenCardMovie::onMovieComplete);
}

// Checked at every frame until the clip reaches its last one; it is then rewound and hidden, ready
// for the next run. Without a board the chain ends here and nothing is spread.
void OpenCardMovie::onMovieComplete(rt::Event&) {
    auto board = DivinationPanel::instance();
    if (cardMovie->currentFrame() != cardMovie->totalFrames()) return;
    cardMovie->gotoAndStop(1);
    cardMovie->setVisible(false);
    if (board) tempSprite->showLeftAndRightMovie(rt::weakly(board.get(), &DivinationPanel::onCompleteFun));
}

}  // namespace game::module::fleet::spirit
