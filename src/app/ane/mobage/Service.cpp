/*
 * Opens the community screen with dismiss in the success place; error and cancel answers run
 * nothing.
 */
#include "app/ane/mobage/Service.h"

#include "app/ane/mobage/Mobage.h"

namespace app::ane::mobage {

void Service::showCommunityUI(std::function<void()> dismiss) {
    Mobage::getInstance()->sdk(u"Service.showCommunityUI", {}, {Mobage::ignoring(std::move(dismiss)), {}, {}});
}

}  // namespace app::ane::mobage
