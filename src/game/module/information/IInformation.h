#pragma once
// The mailbox window as the UI manager keeps it (its opener fills the field on first opening).
#include <vector>
#include "rt/Reflection.h"

namespace game::vo::information::report {
class ReportSimpleVO;
}

namespace game::module::information {

class IInformation {
    RT_INTERFACE(IInformation)
public:
    virtual ~IInformation() = default;

    // Opens the write-mail panel addressed to that player.
    virtual void initWriteName(const rt::String& value) = 0;
    // The report open in the mailbox (null for none), and the close of its share panel.
    virtual rt::Ref<vo::information::report::ReportSimpleVO> getCurrentReport() const = 0;
    virtual void closeBattleSharePanel() = 0;
};

}  // namespace game::module::information
