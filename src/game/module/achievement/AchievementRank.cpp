/*
 * Shows one of two ranking lists from the shared achievement model, with the headings acting as
 * the switch. Clicks and model changes end in the same two methods, RankFrontHandle and
 * RankFastHandle, which recolour both headings and refill the one list. The completion text
 * follows its own binding and does not touch the lists. Nothing is cached here: each refresh reads
 * the model again.
 */
#include "game/module/achievement/AchievementRank.h"

#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/components/velmarComponents/List.h"
#include "game/display/GameTextField.h"
#include "game/model/TaskModelLocator.h"
#include "game/module/achievement/AchievementRankItem.h"
#include "game/ui/Layout.h"
#include "game/utils/HashMap.h"
#include "game/vo/achievement/AchievementManageVO.h"
#include "rt/MouseEvent.h"

namespace game::module::achievement {

using P = AchievementRank;
RT_DEFINE_CLASS(AchievementRank, "game.module.achievement.AchievementRank") {
    c.var(u"achievementRankFlag", &P::achievementRankFlag).var(u"processText", &P::processText);
}

using components::velmarComponents::List;

namespace {
const rt::Ref<vo::achievement::AchievementManageVO>& model() {
    return model::TaskModelLocator::getInstance()->achievementManageVO;
}
}  // namespace

AchievementRank::AchievementRank() {
    setName(u"achievementRank");
    using ui::Layout;
    const auto config = Layout::of(common::Constants::UIC_ACHIEVEMENT(), u"equipAchievementTab/achievementRank");
    config.build(*this, *this, {Layout::Kind::DisplayObject, Layout::Kind::StaticText, Layout::Kind::Text});
    // The two headings are made here and not by the layout build, and get their left auto-size
    // before they are placed.
    for (auto* field : {&_frontText, &_fastText}) {
        *field = rt::make<display::GameTextField>();
        (*field)->setAutoSize(u"left");
    }
    config.place(_frontText, u"frontText", *this, u"frontText");
    config.place(_fastText, u"fastText", *this, u"fastText");
    _achievementRankList = config.place(rt::make<List>(3, 1, &AchievementRankItem::staticClassInfo(), 8, 20),
                                        u"achievementRankItemList", *this, u"achievementRankItemList");
    // Bound only once the headings and the list exist, because the handler for a new fastest list
    // writes to all three.
    _bindings.setter(model(), u"achievementFastRankList", this, &P::FastRankListChange);
    _bindings.setter(model(), u"equipComplate", this, &P::EquipComplateChange);
    _listeners.on(*_frontText, rt::MouseEvent::CLICK, this, &P::frontClick);
    _listeners.on(*_fastText, rt::MouseEvent::CLICK, this, &P::fastClick);
    // The markup makes the heading a link, but the switch comes from the CLICK listeners above,
    // not from a link event.
    _frontText->setHtmlText(u"<a href='event:#'>" + common::lang(u"201305") + u"</a>");
    _fastText->setHtmlText(u"<a href='event:#'>" + common::lang(u"201306") + u"</a>");
    processText->setHtmlText(u"0%");
}

// The event is unused and may be null, so code without a mouse event can switch the view too.
void AchievementRank::RankFrontHandle(rt::MouseEvent*) {
    _frontText->setTextColor(SHOWN);
    _fastText->setTextColor(OTHER);
    _achievementRankList->setData(model()->achievementFirstRankList());
}

void AchievementRank::RankFastHandle(rt::MouseEvent*) {
    _frontText->setTextColor(OTHER);
    _fastText->setTextColor(SHOWN);
    _achievementRankList->setData(model()->achievementFastRankList());
}

void AchievementRank::frontClick(rt::MouseEvent& e) { RankFrontHandle(&e); }
void AchievementRank::fastClick(rt::MouseEvent& e) { RankFastHandle(&e); }

// The passed value is ignored and the list is read back from the model, so the model must already
// hold the new list when it notifies.
void AchievementRank::FastRankListChange(const rt::Value&) { RankFastHandle(); }

void AchievementRank::EquipComplateChange(const rt::Value&) {
    processText->setHtmlText(model()->equipComplate());
}

}  // namespace game::module::achievement
