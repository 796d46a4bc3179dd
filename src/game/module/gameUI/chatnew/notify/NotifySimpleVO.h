#pragma once
// One notice of the HUD's notice column: its NotifyManager category, the button's tip, the
// notice's own id (a task id for task notices, otherwise 0) and an extra parameter text.
//
// btnCategory groups the categories into buttons (1 mail, 2 arena, 3 guild, 4 report, 5 market,
// 6 task, 7 achievement, 8 governor's salary, 9 new ship, 10 activity reward, 11 governor report,
// 12 new trade route, 13 route earnings, 14 tokens restored); the gated ones (7, 8, 10, 11, 12)
// count only while their feature is shown; 0 for every other category. hashMapKey is the id when
// it is not 0, else the button category.
#include <cstdint>

#include "game/components/velmarComponents/abstract/IHashData.h"

namespace game::module::gameUI::chatnew::notify {

class NotifySimpleVO : public rt::Object, public components::velmarComponents::abstract::IHashData {
    RT_CLASS(NotifySimpleVO, rt::Object)
public:
    NotifySimpleVO(const rt::String& _category = u"", const rt::String& _tip = u"", std::uint32_t _id = 0,
                   const rt::String& _notifyString = u"");

    rt::String category;
    rt::String tip;
    std::uint32_t id = 0;
    rt::String notifyString;

    std::int32_t btnCategory() const;
    rt::Value hashMapKey() const override;
};

}  // namespace game::module::gameUI::chatnew::notify
