#pragma once
// The small picture cell of reward and result lists: a frame, a picture of an item, ship or
// partner, an optional count and level, and the object it stands for (read by the list that
// opens a tip for it). Built from the element "pic50" of the HUD layout document, whose own
// property dresses the cell and whose entry "loader" gives the picture's size. Each image call
// adds a new picture above the earlier ones; a cell is filled once.
#include <cstdint>

#include "game/Forward.h"
#include "game/ui/Layout.h"
#include "rt/Sprite.h"

namespace game::module::gameUI {

class Pic50 : public rt::Sprite {
    RT_CLASS(Pic50, rt::Sprite)
public:
    Pic50();

    // The item picture of name at (1, 1), as a fragment when isFragment.
    void setImage(const rt::String& value, bool isFragment = false);
    // The ship picture of name at (1, 0.5).
    void setShipImage(const rt::String& value);
    // The picture at assets/img/<path>.png at (1, 0.5).
    void setPartnerImage(const rt::String& value);
    // A count above 0 shows and goes on top of the earlier pictures; 0 or less changes nothing.
    void setNum(std::int32_t value);
    // A text that reads as an integer above 0 shows as "Lv." + the text; otherwise nothing changes.
    void setLevel(const rt::String& value);
    // Moves the picture (not the cell); nothing without one.
    void setPosition(double x, double y);
    void setData(const rt::Value& value) { data = value; }

    rt::Value data = rt::null;
    rt::Ref<rt::DisplayObject> bg;
    rt::Ref<display::GameTextField> numText, levelText;
    // The newest picture (null until an image call).
    rt::Ref<components::GameLoader> loader;

private:
    void addPicture(const rt::String& url, bool isFragment, double x, double y);

    ui::Layout _config;
};

// A text field of a cell's static record, as the reward strips hand it to the image calls
// ("" for a null record or one without the field).
rt::String recordText(const rt::Ref<rt::Object>& record, const char16_t* name);

}  // namespace game::module::gameUI
