#pragma once
// A small picture-only tile of a goods item (skin "goodsbox2" under the picture), scaled to 0.7,
// for the lists that only name a harbour's goods. setData takes any object with a "name".
#include "game/Forward.h"
#include "rt/MovieClip.h"

namespace game::module::exchange::exchange {

class GoodsBoxSimple : public rt::MovieClip {
    RT_CLASS(GoodsBoxSimple, rt::MovieClip)
public:
    GoodsBoxSimple();

    void setData(const rt::Value& value);
    const rt::Value& getData() const { return _data; }
    const rt::Ref<components::GameLoader>& loader() const { return _loader; }
    const rt::Ref<rt::MovieClip>& skin() const { return _skin; }

private:
    rt::Ref<components::GameLoader> _loader;
    rt::Ref<rt::MovieClip> _skin;
    rt::Value _data = rt::null;
};

}  // namespace game::module::exchange::exchange
