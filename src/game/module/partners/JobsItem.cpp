/*
 * Draws the cell of one post from its job_id: picture, title and two coloured ability lines. The
 * constructor does all the building, taking the lines from skillLines and its table;
 * holderLaidOver later hides the title once an officer's cell covers it.
 */
#include "game/module/partners/JobsItem.h"

#include <array>

#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/display/GameTextField.h"
#include "game/ui/Layout.h"
#include "game/vo/item/ItemBasicVO.h"
#include "game/vo/partners/JobSimpleVO.h"
#include "game/vo/partners/PartnerSimpleVO.h"
#include "rt/Graphics.h"

namespace game::module::partners {

RT_DEFINE_CLASS(JobsItem, "game.module.partners.JobsItem") {
    c.var(u"nameText", &JobsItem::nameText).var(u"skillText", &JobsItem::skillText);
}

namespace {

// The abilities each post asks for, first and second, by job_id 1 .. 8: leadership "610014",
// knowledge "610015", insight "610016", fencing "610017".
constexpr std::array<std::array<const char16_t*, 2>, 8> kAbilities = {{
    {u"610017", u"610015"},
    {u"610014", u"610016"},
    {u"610017", u"610014"},
    {u"610015", u"610017"},
    {u"610015", u"610014"},
    {u"610016", u"610017"},
    {u"610016", u"610015"},
    {u"610016", u"610014"},
}};

}  // namespace

rt::String JobsItem::skillLines(std::uint32_t jobId) {
    // Tested before the subtraction below, since id 0 would wrap round to a huge unsigned index.
    if (jobId < 1 || jobId > kAbilities.size()) return u"";
    using common::lang;
    using vo::item::ItemBasicVO;
    // Ids start at 1, the table at 0: job 3 reads row 2, fencing first and leadership second.
    const auto& a = kAbilities[jobId - 1];
    return lang(a[0]) + ItemBasicVO::getColor(lang(u"610084"), u"ff1e00") + u"\n" + lang(a[1]) +
           ItemBasicVO::getColor(lang(u"610085"), u"0b7200");
}

JobsItem::JobsItem(const rt::Ref<vo::partners::JobSimpleVO>& job) : _jobVO(job) {
    const auto layout = ui::Layout::of(common::Constants::UIC_PARTNERS(), u"jobItem");
    layout.build(*this, *this, {ui::Layout::Kind::Text});
    // A missing post counts as id 0, which gives neither picture nor ability lines.
    const std::uint32_t id = job ? job->job_id : 0;
    if (id >= 1 && id <= kAbilities.size()) {
        partnerBg = layout.view(u"partner" + rt::numberToString(id), *this, u"partnerBg");
        skillText->setHtmlText(skillLines(id));
    }
    // The layout made the texts before the picture was placed, so adding them again brings them in
    // front of it.
    addChild(nameText);
    addChild(skillText);
    // Pointer events then name the cell itself as target, not a text or the picture inside it.
    setMouseChildren(false);
    if (job) {
        setName(job->name);
        nameText->setText(job->title);
    }
}

void JobsItem::holderLaidOver() { nameText->setVisible(false); }

}  // namespace game::module::partners
