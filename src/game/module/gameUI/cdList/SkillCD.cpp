/*
 * Turns two kinds of record into four queue counters and draws them as one line. update fills the
 * study pair and update2 the battle pair, and both then call review, which formats whatever the
 * counters hold at that moment. No remaining time is worked out here apart from the 0 that
 * clearData sets.
 */
#include "game/module/gameUI/cdList/SkillCD.h"

#include "com/norrik/utils/MyString.h"
#include "game/common/Lang.h"
#include "game/components/TextLink.h"
#include "game/module/feature/FeatureViewKey.h"
#include "game/module/skills/SkillsOpener.h"
#include "game/utils/StringUtil.h"
#include "game/vo/main/CoolDownQueuesVO.h"
#include "game/vo/main/CoolDownSimpleVO.h"
#include "rt/Array.h"

namespace game::module::gameUI::cdList {

RT_DEFINE_CLASS(SkillCD, "game.module.gameUI.cdList.SkillCD") {
    c.constructible()
        .var(u"studay1LeftQueues", &SkillCD::studay1LeftQueues)
        .var(u"studay1TotleQueues", &SkillCD::studay1TotleQueues)
        .var(u"studay2LeftQueues", &SkillCD::studay2LeftQueues)
        .var(u"studay2TotleQueues", &SkillCD::studay2TotleQueues);
}

using common::lang;
using vo::main::CoolDownSimpleVO;

namespace {
CDWidget::Traits skillTraits() {
    // Setting announce and clears by name below leaves the fields skipped in this list at their
    // defaults.
    CDWidget::Traits s{u"skills", CoolDownSimpleVO::STUDY_TYPE, feature::FeatureViewKey::CD_SKILL, u"", u"", u"", u""};
    s.announce = u"skillCDUpdate";
    s.clears = false;
    return s;
}
const CDWidget::Traits kTraits = skillTraits();
}  // namespace

SkillCD::SkillCD() : CDWidget(kTraits) {
    // Replaces the base's _style2 with the text attribute style3, so a row with a free queue of
    // either kind is drawn in it.
    _style2 = parseStyle(cdTextAttribute(u"style3"));
    bindAlso(CoolDownSimpleVO::STUDY_BATTLE_TYPE, [this](const rt::Value& v) { update2(v); });
}

void SkillCD::update(const rt::Value& value) {
    const auto record = value.as<CoolDownSimpleVO>();
    const auto queues = record ? record->queues : nullptr;  // a record without a list counts no queues
    // All queues start as free and the loop takes off the busy ones: with bound_time 300 and left
    // times 0, 200 and 900, one is busy and the counts become 2 of 3.
    studay1TotleQueues = studay1LeftQueues = queues ? static_cast<std::int32_t>(queues->length()) : 0;
    if (queues) {
        for (std::size_t i = 0; i < queues->length(); ++i) {
            const auto q = vo::main::CoolDownQueuesVO::getInstanceByObject(queues->get(i));
            if (q && q->left_time > q->bound_time) --studay1LeftQueues;
        }
    }
    review();
}

void SkillCD::update2(const rt::Value& value) {
    const auto record = value.as<CoolDownSimpleVO>();
    studay2TotleQueues = 1;
    // The test for above 0 comes before the cast, as a negative time would turn into a huge
    // unsigned number and look busy; a missing record gives 1 free.
    studay2LeftQueues =
        record && record->left_time > 0 && static_cast<std::uint32_t>(record->left_time) > record->bound_time ? 0 : 1;
    review();
}

void SkillCD::review() {
    // The study queues are tested first: with none of them free the text is 200452, whether or not
    // the battle queue is free.
    const char16_t* id = studay1LeftQueues == 0 ? u"200452" : studay2LeftQueues == 0 ? u"200457" : u"200458";
    const rt::String line = utils::StringUtil::substitute(
        lang(id), rt::numberToString(studay1LeftQueues), rt::numberToString(studay1TotleQueues),
        rt::numberToString(studay2LeftQueues), rt::numberToString(studay2TotleQueues));
    // Markup goes through htmlText, so the link shows as a link and not as its tags.
    cdText->setHtmlText(com::norrik::utils::MyString::getEventHtmlString(line, u"#"));
    cdText->setStyle(studay1LeftQueues == 0 && studay2LeftQueues == 0 ? _style3 : _style2);
    // A shown clear button stands after the line, as on every other row, not under it.
    if (clearCDBtn->visible()) placeAfterText(clearCDBtn);
}

void SkillCD::openWindow() { skills::showSkills(); }

void SkillCD::clearData() {
    _leftTime = 0;
    setLeftTime(0);
    cdText->setText(u"");
}

}  // namespace game::module::gameUI::cdList
