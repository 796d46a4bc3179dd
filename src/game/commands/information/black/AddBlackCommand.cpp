#include "game/commands/information/black/AddBlackCommand.h"

#include "game/commands/information/MailboxReplySteps.h"
#include "game/model/InformationModelLocator.h"
#include "game/vo/information/black/BlackListVO.h"

namespace game::commands::information::black {

void AddBlackCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful || !steps::has(data, u"blacklist")) return;
    steps::reload(data, *model::InformationModelLocator::getInstance()->blackListVO, steps::PageFix::Raise,
                  [](auto& page) { model::InformationModelLocator::getInstance()->blackListVO->search = page.search; });
}

}  // namespace game::commands::information::black
