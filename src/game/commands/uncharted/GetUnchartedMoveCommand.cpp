/*
 * Moves the player one cell at a time across the uncharted grid, with the panel's canMove flag as
 * a lock around each request. The result is handled in three stages: checks that leave the run
 * untouched, then the marks and the event of the cell reached, then the write into the run. The
 * order matters because the event stage reads the old cell, which the write stage replaces.
 */
#include "game/commands/uncharted/GetUnchartedMoveCommand.h"

#include "game/model/MainModelLocator.h"
#include "game/module/uncharted/UnchartedInfoPanel.h"
#include "game/net/ResultManager.h"
#include "game/utils/HashMap.h"
#include "game/utils/Log.h"
#include "game/vo/VOUtil.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/uncharted/UnchartedSimpleVO.h"
#include "game/vo/uncharted/UnchartedStepVO.h"
#include "rt/Array.h"
#include "rt/DynObject.h"

namespace game::commands::uncharted {

namespace {

using module::uncharted::UnchartedInfoPanel;
using vo::uncharted::UnchartedStepVO;

void reopen(const char16_t* why) {
    utils::Log::print(u"GetUnchartedMoveCommand", why, u"- steps open again");
    UnchartedInfoPanel::canMove() = true;
}

}  // namespace

void GetUnchartedMoveCommand::execute(mvc::control::MvcEvent& event) {
    // A step asked for while another is pending is dropped, not queued. The flag belongs to the
    // panel and not to this object, so it holds across command instances.
    if (!UnchartedInfoPanel::canMove()) return;
    // Closed before the send, so that an opening done by an early reply or failure is not
    // overwritten afterwards.
    UnchartedInfoPanel::canMove() = false;
    RequestCommand::execute(event);
}

rt::Ref<rt::DynObject> GetUnchartedMoveCommand::params() {
    auto p = rt::make<rt::DynObject>();
    p->set(u"row", rt::Value(event().unchartedMoveRow));
    p->set(u"col", rt::Value(event().unchartedMoveCol));
    p->set(u"auto_token", rt::Value(event().auto_token));
    return p;
}

void GetUnchartedMoveCommand::unanswered() { reopen(u"a step without a reply"); }

void GetUnchartedMoveCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful) {
        UnchartedInfoPanel::canMove() = true;
        return;
    }
    const auto raw = data ? data->getAs<rt::DynObject>(u"step") : nullptr;
    if (!raw) return reopen(u"a step reply without a step");
    if (!raw->getAs<rt::DynObject>(u"event")) return reopen(u"a step reply without its event");
    const auto locator = model::MainModelLocator::getInstance();
    const auto& main = locator->main;
    const auto run = main->uncharted;
    if (!run || !run->steps) return reopen(u"a step reply without a current run");
    auto step = UnchartedStepVO::getInstanceByObject(rt::Value(raw));
    // This is the last check before stored cells change, and it guards the coordinates that stepAt
    // and setStep use below.
    if (!run->inGrid(step->row, step->col)) return reopen(u"a step reply outside the grid");

    step->isRun = true;
    step->isLastStep = true;
    // Finds the cell that was last until now and whether a first cell is marked. Example: with the
    // last mark on row 2, column 3 and no first mark, a step to column 4 leaves column 3 visited
    // and first, and column 4 last. If no cell had the last mark, no first mark is set until the
    // next step.
    bool hasFirst = false;
    rt::Ref<UnchartedStepVO> previous;
    for (const rt::Value& entry : run->steps->arr()->items())
        if (const auto cell = entry.as<UnchartedStepVO>()) {
            hasFirst = hasFirst || cell->isFirstStep;
            if (cell->isLastStep) previous = cell;
        }
    if (previous) {
        previous->isRun = true;
        previous->isLastStep = false;
        if (!hasFirst) previous->isFirstStep = true;
    }

    // Looked up after the previous cell was marked visited, so a reply that names that same cell
    // again counts as a revisit and does not open its event twice.
    const auto landed = run->stepAt(step->row, step->col);
    if (landed && landed->isRun) {
        // A cell visited before keeps its event.
        step->event = landed->event;
        step->battle_id = landed->battle_id;
        step->detail = landed->detail;
        // Carried over because setStep puts the new object in the old cell's place. Otherwise a
        // return to the start would lose the first mark, and the next step would give it to the
        // wrong cell.
        step->isFirstStep = landed->isFirstStep;
        auto event = rt::make<rt::DynObject>();
        event->set(u"event_name", rt::Value(landed->event));
        event->set(u"battle_id", rt::Value(landed->battle_id));
        event->set(u"event_detail", rt::Value(landed->detail));
        // The raw step is what stepsBackup keeps, so it has to carry the cell's own event and not
        // the one in this reply.
        raw->set(u"event", rt::Value(event));
        UnchartedInfoPanel::canMove() = true;
    } else if (step->event.isEmpty() || step->event == UnchartedStepVO::EVENT_NONE) {
        UnchartedInfoPanel::canMove() = true;
    } else {
        // show() takes no arguments, so the event, its text and the battle id are placed in the
        // locator before it is called.
        locator->unchartedEvent = step->event;
        // The panel's text is the event's "detail" (the cell keeps its "event_detail").
        const rt::Value text = vo::VOUtil::member(raw->get(u"event"), u"detail");
        locator->unchartedEventDetail = text.isNullish() ? rt::String(u"") : rt::toString(text);
        locator->unchartedBattleID = step->battle_id;
        UnchartedInfoPanel::show();
        net::ResultManager::getInstance()->isCatchResult = true;
    }

    run->setStep(step);
    if (!run->stepsBackup) run->stepsBackup = rt::make<rt::Array>();
    // The backup receives the raw reply object, while the run's steps hold the built
    // UnchartedStepVO.
    run->stepsBackup->push(rt::Value(raw));
    run->row = step->row;
    run->col = step->col;
    main->uncharted = run;
    if (data->hasOwn(u"total")) main->unchartedTotalReward(data->get(u"total"));
    main->stampRoleUncharted();
}

}  // namespace game::commands::uncharted
