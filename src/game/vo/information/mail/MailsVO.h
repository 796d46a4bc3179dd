#pragma once
// One server page of mails, 4 a page, with the filter it is shown under (category) and the
// archive's limit. total sets pageNum to ceil(total / PAGE_NUM); a page without entries leaves
// dataList null.
#include <cstdint>

#include "game/vo/PageData.h"

namespace game::vo::information::mail {

class MailSimpleVO;

class MailsVO : public game::vo::PageData {
    RT_CLASS(MailsVO, game::vo::PageData)
public:
    static constexpr std::uint32_t PAGE_NUM = 4;

    MailsVO();

    std::int32_t total() const { return _total; }
    void total(std::int32_t value);
    // The most mails the archive holds (a plain field).
    std::uint32_t max_archives = 0;
    // The filter in force ("" at first).
    rt::String category = rt::String::empty();
    GAME_BINDABLE(rt::Ref<MailSimpleVO>, currentMail);

    // Appends one mail; the first creates dataList.
    void addMail(const rt::Ref<MailSimpleVO>& value);

    // A page parsed from a whole reply: "total", "current_page" and the "mails" entries.
    static rt::Ref<MailsVO> getInstanceByObject(const rt::Value& object);

private:
    std::int32_t _total = 0;
};

}  // namespace game::vo::information::mail
