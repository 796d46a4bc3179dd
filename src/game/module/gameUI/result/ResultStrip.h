#pragma once
// What the pooled result views (the feedback strip ResultItem and the panel FlyResultItemPanel
// of a gained piece) hold alike: a back layer and a text layer, the name line, the icon holder
// with its picture loader, the change's type and whether it was a gain, the layout's padding,
// the name's colour of a gain and the value shown.
#include <cstdint>

#include "game/Forward.h"
#include "rt/Forward.h"
#include "rt/Sprite.h"

namespace game::module::gameUI::result {

class ResultStrip : public rt::Sprite {
    RT_CLASS(ResultStrip, rt::Sprite)
public:
    rt::Ref<rt::Sprite> _bgLayer;
    rt::Ref<rt::Sprite> _textLayer;
    rt::Ref<display::GameTextField> _nameGameTextField;
    rt::Ref<rt::MovieClip> _iconBg;
    rt::Ref<components::GameLoader> _gameLoader;
    rt::String _type = u"";
    bool _isAdd = false;

protected:
    ResultStrip() = default;

    std::int32_t _padding = 0;
    std::uint32_t _nameColor = 0;
    rt::Value _data = rt::null;
};

}  // namespace game::module::gameUI::result
