/*
 * Shows the forts of the battle and lets the player ask to enter one. onFortsDataChange stores
 * each fort record in the data property of its clip, and the mouse handlers read it back through
 * fortOf. A click has to pass the battle, permission and cool-down checks before requestFun sends
 * the enter event. Boss notices reach updateFortInfo, which changes the records in place and then
 * runs the same refresh as a new table.
 */
#include "game/module/corps/OutCorps.h"

#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/events/corps/CorpsEnterEvent.h"
#include "game/model/CorpsModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/corps/CorpsGlow.h"
#include "game/module/corps/CorpsInfo.h"
#include "game/module/navigate/GuildFortToolTip.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/net/ResultManager.h"
#include "game/ui/Layout.h"
#include "game/utils/HashMap.h"
#include "game/vo/corps/CorpsAttackSimpleVO.h"
#include "game/vo/corps/CorpsBossInfoVO.h"
#include "game/vo/corps/CorpsFortVO.h"
#include "game/vo/corps/CorpsVO.h"
#include "game/vo/main/MainVO.h"
#include "rt/Array.h"
#include "rt/MouseEvent.h"
#include "rt/MovieClip.h"
#include "rt/Weakly.h"

namespace game::module::corps {

RT_DEFINE_CLASS(OutCorps, "game.module.corps.OutCorps") {
    c.constructible().var(u"outterFort", &OutCorps::outterFort).var(u"innerFort", &OutCorps::innerFort);
}

using common::lang;
using vo::corps::CorpsFortVO;

namespace {

rt::Ref<vo::corps::CorpsVO> corpsVO() { return model::CorpsModelLocator::getInstance()->corpsVO; }

rt::Ref<rt::MovieClip> clipOf(rt::Object* o) { return o ? rt::as<rt::MovieClip>(o->self<rt::Object>()) : nullptr; }

void tip(const char16_t* id) { net::ResultManager::getInstance()->addSingleData(rt::Value(lang(id)), u""); }

}  // namespace

OutCorps::OutCorps() {
    const auto layout = ui::Layout::of(common::Constants::UIC_CORPS(), u"corps/outCorps");
    layout.build(*this, *this, {ui::Layout::Kind::DisplayObject});
    _onFortsDataChangeBind = _bindings.setter(corpsVO(), u"fortsHashMap", this, &OutCorps::onFortsDataChange);
    // Off until startup, so a map that is built but not shown ignores table changes.
    _onFortsDataChangeBind->unbind();
}

rt::Ref<CorpsFortVO> OutCorps::fortOf(const rt::Ref<rt::DisplayObject>& clip) {
    // A clip has no data until the first table with its fort arrives, so callers have to expect
    // null.
    if (!clip || !rt::hasProperty(*clip, u"data")) return nullptr;
    return rt::getProperty(*clip, u"data").as<CorpsFortVO>();
}

void OutCorps::startup() {
    GameSprite::startup();
    if (auto p = parent()) p->setChildIndex(self<rt::DisplayObject>(), 0);
    // Bound before initEnterData, so a table set by that call is not missed.
    _onFortsDataChangeBind->bind();
    model::CorpsModelLocator::getInstance()->initEnterData();
}

void OutCorps::reset() {
    GameSprite::reset();
    // Only the binding stops here. The clips keep their data, which also keeps listen from
    // attaching their handlers again after the next startup.
    _onFortsDataChangeBind->unbind();
}

void OutCorps::listen(const rt::Ref<rt::MovieClip>& clip) {
    // Once per clip: the clips keep their handlers for the map's life.
    if (!clip || rt::hasProperty(*clip, u"data")) return;
    _listeners.on(*clip, rt::MouseEvent::CLICK, this, &OutCorps::onFortsClick);
    _listeners.on(*clip, rt::MouseEvent::MOUSE_OVER, this, &OutCorps::onMouseOver);
    _listeners.on(*clip, rt::MouseEvent::MOUSE_OUT, this, &OutCorps::onMouseOut);
}

void OutCorps::onFortsDataChange(const rt::Value& value) {
    const auto forts = value.as<utils::HashMap>();
    if (!forts || forts->length() == 0) return;
    for (int i = 0; i < forts->length(); ++i) {
        const auto fort = forts->getValueByIndex(i).as<CorpsFortVO>();
        if (!fort) continue;
        rt::Ref<rt::MovieClip> clip;
        if (fort->category == CorpsFortVO::FORT_OUTER_DEFENCE) {
            clip = outterFort;
            if (clip) {
                // Frame 1 stands for a living boss, frame 2 for a fallen or missing one. The inner
                // fort's clip gets no frame change.
                clip->gotoAndStop(rt::Value(fort->boss && fort->boss->life > 0 ? 1 : 2));
                clip->setVisible(true);
            }
        } else if (fort->category == CorpsFortVO::FORT_INTER_DEFENCE) {
            clip = innerFort;
        }
        // Forts of other categories have no clip on this map and are passed over.
        if (!clip) continue;
        // This must come before data is written: listen takes an existing data property as the
        // sign that the handlers are attached, so in the other order none would ever be.
        listen(clip);
        rt::setProperty(*clip, u"data", rt::Value(fort));
    }
}

void OutCorps::onMouseOver(rt::MouseEvent& e) {
    const auto clip = clipOf(e.currentTarget());
    const auto fort = fortOf(clip);
    if (!fort) return;
    // A closed fort still shows its tooltip, but neither the hand cursor nor the glow.
    clip->setButtonMode(fort->is_allow_enter);
    if (fort->is_allow_enter) corpsGlow(clip, 0, 1, 5, 3);
    navigate::GuildFortToolTip::getInstance()->setData(fort);
}

void OutCorps::onMouseOut(rt::MouseEvent& e) {
    // The glow is taken off without asking is_allow_enter, which may have turned false while the
    // pointer was over the fort.
    corpsGlow(clipOf(e.currentTarget()), 0, 0, 5, 3);
    navigate::GuildFortToolTip::getInstance()->removeEvent(rt::null);
}

void OutCorps::onFortsClick(rt::MouseEvent& e) {
    const auto& main = model::MainModelLocator::getInstance()->main;
    if (!main || !main->guildWorldGameSimpleVO()) {
        tip(u"3000061");
        return;
    }
    const auto fort = fortOf(clipOf(e.currentTarget()));
    if (!fort) return;
    // Kept in a member because the cool-down check passes only autoCD to requestFun. A refused
    // click overwrites it as well.
    fort_id = fort->fort_id;
    if (!fort->is_allow_enter) {
        // The order sets the tip: the two born categories come before the boss test, and a closed
        // fort without a boss ends at 3000045.
        if (fort->category == CorpsFortVO::FORT_ATTACK_BORN)
            tip(u"3000042");
        else if (fort->category == CorpsFortVO::FORT_DEFENCE_BORN)
            tip(u"3000043");
        else if (fort->boss && fort->boss->life <= 0)
            tip(u"3000044");
        else
            tip(u"3000045");
        return;
    }
    CorpsInfo::checkCoolDown(false, rt::weakly(this, &OutCorps::requestFun));
}

void OutCorps::requestFun(bool autoCD) {
    mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MAIN,
                                                    rt::make<events::corps::CorpsEnterEvent>(fort_id, autoCD));
}

void OutCorps::updateFortInfo(const rt::Ref<vo::corps::CorpsAttackSimpleVO>& vo) {
    const auto forts = corpsVO()->fortsHashMap();
    if (!vo || !forts || forts->length() == 0) return;
    const auto fortAt = [&](int i) { return forts->getValueByIndex(i).as<CorpsFortVO>(); };
    bool outerFell = false;
    for (int i = 0; i < forts->length(); ++i) {
        const auto fort = fortAt(i);
        // boss_id is turned into text to match the notice's id. The loop does not stop at a match,
        // so each fort with that boss is updated.
        if (!fort || !fort->boss || rt::toString(rt::Value(fort->boss->boss_id)) != vo->id) continue;
        fort->boss->life = vo->life;
        // A fallen boss closes its own fort. If the outer fort's boss drops to 0, later clicks
        // there get tip 3000044, while the second pass opens the inner fort.
        if (vo->life <= 0) {
            fort->is_allow_enter = false;
            outerFell = outerFell || fort->category == CorpsFortVO::FORT_OUTER_DEFENCE;
        }
    }
    // A second pass, so that an inner fort listed before the fallen outer one opens too.
    if (outerFell)
        for (int i = 0; i < forts->length(); ++i) {
            const auto fort = fortAt(i);
            // An inner fort whose own boss has already fallen stays as it is.
            if (fort && fort->category == CorpsFortVO::FORT_INTER_DEFENCE && fort->boss && fort->boss->life > 0)
                fort->is_allow_enter = true;
        }
    // Changing records in place does not assign fortsHashMap, so the refresh is called by hand. It
    // updates the outer clip's frame right after the notice.
    onFortsDataChange(rt::Value(forts->clone()));
}

}  // namespace game::module::corps
