#include "game/module/fight/Fight.h"

#include "game/model/FightModelLocator.h"
#include "game/vo/battle/BattleReportVO.h"

namespace game::module::fight {

RT_DEFINE_CLASS(Fight, "game.module.fight.Fight") { c.implements<IFight>().staticInstance(); }

Fight::Fight(Token) { setName(u"fight"); }

Fight::~Fight() = default;

void Fight::setReport(const rt::Value& value, bool isRepeat) {
    _report = value;
    _isRepeat = isRepeat;
    if (auto report = value.as<vo::battle::BattleReportVO>()) model::FightModelLocator::getInstance()->battleReportData = report;
}

}  // namespace game::module::fight
