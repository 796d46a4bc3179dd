#pragma once
// One two-sided spirit card: the face (openCard, the card's picture) and the back (closeCard,
// the layout's card back, above the face). Its users turn it by tweening rotationY with scaleX
// and show one side at a time; setting data twice leaves only the sides of the second name.
//
// Layout: Fleet.xml "divinationPanel/openCardMovie/cardMovieItem" (openCard: property;
// closeCard: view, property).
#include "rt/Sprite.h"

namespace game::module::fleet::spirit {

class CardMovieItem : public rt::Sprite {
    RT_CLASS(CardMovieItem, rt::Sprite)
public:
    CardMovieItem();

    // Rebuilds both sides for the card of that name.
    void setData(const rt::String& name);

    rt::Ref<rt::DisplayObject> openCard, closeCard;
    // The card name last set.
    rt::String open_card_name = rt::String::empty();
};

}  // namespace game::module::fleet::spirit
