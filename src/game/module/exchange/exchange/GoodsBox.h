#pragma once
// One goods item of the harbour's market as a tile: its picture, name, the units still on offer
// and the price of one unit with its tax; locked goods ("SCALE") show "???", the harbour scale
// that unlocks them in #FF3300 (wrapped on two lines over the empty count line), the tinted lock
// mark and a greyed picture. The skin "goodsbox" holds the text fields "goodspriceout",
// "goodsTitle", "numtext" and the picture "icon"; the lock mark is "mainUI.result.HelpIcon". In
// the application build the small information button ("increaseBtn") opens the exchange tip
// pinned. A box shows one goods for its life.
#include "game/Forward.h"
#include "game/vo/Forward.h"
#include "rt/Forward.h"
#include "rt/MovieClip.h"

namespace game::module::exchange::exchange {

class GoodsBox : public rt::MovieClip {
    RT_CLASS(GoodsBox, rt::MovieClip)
public:
    GoodsBox();

    static constexpr const char16_t* LOCKED = u"SCALE";
    // The most boxes a harbour goods column draws (two columns, 20 rows of 60: no stage shows the
    // column, which does not scroll, below them); the goods after them are not drawn.
    static constexpr std::size_t MAX_IN_COLUMN = 40;
    // The height of a box (its skin's), the bottom of a locked box's wrapped price line.
    static constexpr double HEIGHT = 56;

    // The display object that takes the tabs' click listener.
    const rt::Ref<rt::MovieClip>& skin() const { return _skin; }
    // A SpecialItemVO; anything else leaves the box without goods and the screen as it is.
    void setData(const rt::Value& value);
    const rt::Ref<vo::exchange::SpecialItemVO>& getData() const { return _data; }

    rt::Ref<rt::Sprite> woringSp;
    const rt::Ref<rt::TextField>& goodspriceout() const { return _goodspriceout; }
    const rt::Ref<rt::TextField>& goodsTitle() const { return _goodsTitle; }
    const rt::Ref<rt::TextField>& numtext() const { return _numtext; }
    const rt::Ref<components::GameLoader>& loader() const { return _loader; }
    // The information button (null outside the application build).
    const rt::Ref<rt::DisplayObject>& increaseBtn() const { return _increaseBtn; }

    // The skin's text field of that name; a skin lacking it (or no skin) gives an empty field
    // outside the display list, so a box's texts are never null.
    static rt::Ref<rt::TextField> skinText(const rt::Ref<rt::MovieClip>& skin, const char16_t* name);

    // The grey, darkened look of a locked goods' picture (also the tip's picture holder).
    static void greyOut(const rt::Ref<rt::DisplayObject>& target);

private:
    void increaseBtnClickHandler(rt::Event& e);

    rt::Ref<rt::TextField> _goodspriceout, _goodsTitle, _numtext;
    rt::Ref<components::GameLoader> _loader;
    rt::Ref<rt::MovieClip> _skin;
    rt::Ref<vo::exchange::SpecialItemVO> _data;
    rt::Ref<rt::DisplayObject> _increaseBtn;
};

}  // namespace game::module::exchange::exchange
