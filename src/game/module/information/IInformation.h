#pragma once
// The mailbox window as the UI manager keeps it (its opener fills the field on first opening).
#include "game/vo/Forward.h"
#include "rt/Reflection.h"

namespace game::module::information {

class IInformation {
    RT_INTERFACE(IInformation)
public:
    virtual ~IInformation() = default;

    // Opens the write-mail panel addressed to that player.
    virtual void initWriteName(const rt::String& value) = 0;
    // Opens the chat's channel chooser for sharing that report.
    virtual void battleSharePanel(const rt::Value& obj) = 0;
    // The report being shared (null for none), and the close of its chooser.
    virtual rt::Ref<vo::information::report::ReportSimpleVO> getCurrentReport() const = 0;
    virtual void closeBattleSharePanel() = 0;
};

}  // namespace game::module::information
