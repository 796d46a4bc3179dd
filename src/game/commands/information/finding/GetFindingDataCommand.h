#pragma once
// "mailbox/findings": the catalogues rebuilt from the reply's "classes" and "total", then the
// catalogue of the category last chosen in the catalogue tab selected, or "All". The classes are
// read as their records (common::FINDING_CLASS, each miracle a common::FINDING): a list with a
// class or a miracle that is none is refused with one failure logged, and the catalogues stay.
#include "game/events/information/finding/GetFindingDataEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::information::finding {

class GetFindingDataCommand
    : public mvc::commands::RequestCommand<events::information::finding::GetFindingDataEvent,
                                           game::common::ServiceList::GET_FINDINGS_DATA> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::information::finding
