#pragma once
// The inn model: plain holders of the inn's window and its value objects.
#include <cstdint>

#include "game/vo/Forward.h"
#include "rt/Forward.h"
#include "rt/Reflection.h"
#include "rt/Singleton.h"

namespace game::model {

class InnModelLocator : public rt::Object, public rt::Singleton<InnModelLocator> {
    RT_CLASS(InnModelLocator, rt::Object)
public:
    explicit InnModelLocator(Token);

    std::int32_t tab = 0;
    std::uint32_t force_price = 0;
    std::uint32_t certain_price = 0;
    bool is_show_certain = false;
    rt::Ref<vo::inn::InnInfoVO> innInfo;
    rt::Ref<vo::inn::InnGambleVO> innGambleVO;
    rt::Ref<rt::Array> icertain_price;
};

}  // namespace game::model
