#pragma once
// The 50-pixel item picture cell of reward lists. So far: its frame size (50 x 50), the item
// picture's name and fragment flag, the count and the object it stands for, kept as given
// (the cell's layout and picture come with the cell itself).
#include <cstdint>

#include "rt/Sprite.h"

namespace game::module::gameUI {

class Pic50 : public rt::Sprite {
    RT_CLASS(Pic50, rt::Sprite)
public:
    Pic50();
    ~Pic50() override;

    void setImage(const rt::String& value, bool isFragment = false);
    void setNum(std::int32_t value);
    void setData(const rt::Value& value) { data = value; }

    rt::Value data = rt::null;

    // What was set (tests): the picture's name and fragment flag, the count (0: none).
    const rt::String& imageName() const { return _imageName; }
    bool imageFragment() const { return _imageFragment; }
    std::int32_t num() const { return _num; }

private:
    rt::String _imageName = u"";
    bool _imageFragment = false;
    std::int32_t _num = 0;
};

}  // namespace game::module::gameUI
