#pragma once
// The training tab's book panel ("trainingTab/trainBook"): the shown officer's magic line
// ("050408"; the magic's name coloured until the officer is awakened), the book that awakens it
// and the study button. The book offered is the first of the player's books (setBooksData) of
// the officer's rarity, in colour; without one, the static book of that rarity in grey. The study
// button is enabled only when the officer meets its awakening requirements (otherwise its tip is
// "610109"); it opens TrainStudyPanel with the owned book, or tells "610110" without one. An
// awakened officer shows neither the book nor the button. Hovering the magic line shows the
// training tab's magic tip.
//
// The tab shows the panel only for an officer with a magic while the captain feature is on; the
// panel's listeners are its own, for its life.
#include "game/Forward.h"
#include "game/module/Forward.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"
#include "rt/Sprite.h"

namespace game::module::partners {

class TrainBookSprite : public rt::Sprite {
    RT_CLASS(TrainBookSprite, rt::Sprite)
public:
    TrainBookSprite();

    void setData(const rt::Ref<vo::partners::PartnerSimpleVO>& partner);
    void setBooksData(const rt::Ref<utils::HashMap>& books) { _booksData = books; }
    void setBookData(const rt::Ref<utils::HashMap>& books) { setBooksData(books); }
    const rt::Ref<utils::HashMap>& booksData() const { return _booksData; }
    const rt::Ref<vo::partners::PartnerSimpleVO>& partner() const { return _partner; }
    const rt::Ref<item::ItemList>& item() const { return _item; }

    rt::Ref<display::GameTextField> magicText;
    rt::Ref<components::Button> upgradeBtn;

private:
    // The first of the player's books of the officer's rarity; null without one.
    rt::Ref<vo::item::ItemBookVO> ownedBook() const;
    void upgradeHandler(rt::MouseEvent& e);
    void magicOver(rt::MouseEvent& e);
    void magicOut(rt::MouseEvent& e);

    rt::Ref<item::ItemList> _item;
    rt::Ref<utils::HashMap> _booksData;
    rt::Ref<vo::partners::PartnerSimpleVO> _partner;
    rt::Connections _listeners;  // the last member: it goes first
};

}  // namespace game::module::partners
