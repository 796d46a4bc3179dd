#pragma once
// The divination board's card change panel: the drawn card of change mode on the top layer over
// its own black backdrop, with the spirit it would bring (its own value, or a group's bonus plus
// it when it completes a group with the last one or two taken cards), OK (the take) and the gold
// exchange. Made once by the board and kept with it.
//
//   panel->setCard(card);      // then
//   panel->setValue(card);     // opens for the card last given to setCard
//   panel->changeCard(next);   // after a paid exchange: the turn from the old face to next
//
// The exchange turn: four half-turns of open_time (0.5 s) started distance_time (0.3 s) apart,
// at 0, 0.3, 0.6 and 0.9 s, the buttons hidden throughout; it ends in showComplete. In the
// Japanese interface no exchange is offered (the gold button hidden, OK at x 454).
//
// Layout: Fleet.xml "changeCardSprite" (okBtn, goldBtn, spiritTitleText, spiritValueText;
// icon, spiritIcon: placements; config@bgAlpha: the backdrop's alpha).
#include <cstdint>

#include "game/Forward.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"
#include "rt/Sprite.h"

namespace game::module::fleet::spirit {

class CardMovieItem;

class ChangeCardSprite : public rt::Sprite {
    RT_CLASS(ChangeCardSprite, rt::Sprite)
public:
    static constexpr double open_time = 0.5;
    static constexpr double distance_time = 0.3;

    ChangeCardSprite();
    void onCreated();
    ~ChangeCardSprite() override;

    // Gold price of one exchange (the replies write it; a hover of the gold button rereads it).
    std::uint32_t refresh_need_gold = 0;

    const rt::Ref<vo::shipyard::SpiritCardVO>& getCard() const { return card; }
    void setCard(const rt::Ref<vo::shipyard::SpiritCardVO>& value) { card = value; }
    // Opens for the card of setCard (the argument is not read).
    void setValue(const rt::Ref<vo::shipyard::SpiritCardVO>& value = nullptr);
    // Stores the card and, for a card, plays the exchange turn from the old face to it.
    void changeCard(const rt::Ref<vo::shipyard::SpiritCardVO>& value);
    void show();
    void hide();
    // Takes the panel and its backdrop off the top layer (the board's end).
    void dispose();
    // The spirit taking the shown card brings now.
    std::uint32_t getSpiritValue() const;

    rt::Ref<components::Button> okBtn, goldBtn;
    rt::Ref<display::GameTextField> spiritTitleText, spiritValueText;
    rt::Ref<rt::Sprite> cardIcon;
    rt::Ref<CardMovieItem> cardMovieItem;
    rt::Ref<components::GameLoader> spiritIcon;
    const rt::Ref<rt::Sprite>& middleLine() const { return _middleLine; }
    rt::String beforeCardName = rt::String::empty();

private:
    void initPositionResize(rt::Event* e = nullptr);
    void onResize(rt::Event& e) { initPositionResize(&e); }
    void showText(bool flag);
    void goldBtnMouseOverHandler(rt::MouseEvent& e);
    void goldBtnMouseOutHandler(rt::MouseEvent& e);
    void cardIconMouseOverHandler(rt::MouseEvent& e);
    void cardIconMouseOutHandler(rt::MouseEvent& e);
    void okBtnClickHandler(rt::MouseEvent& e);
    void goldBtnClickHandler(rt::MouseEvent& e);
    void clear();
    void turn(bool firstHalf, void (ChangeCardSprite::*next)());
    void tweenComplete();
    void tweenComplete2();
    void tweenComplete3();
    void showComplete();
    void tweenBestGroup();
    void showResult();

    double _time = 0;
    rt::Ref<rt::Sprite> _middleLine;
    rt::Ref<vo::shipyard::SpiritCardVO> card;
    rt::Connections _shownListeners;   // from show to hide
    rt::Connections _resizeListeners;  // the stage's size
};

}  // namespace game::module::fleet::spirit
