/*
 * Packs title and message into one options object for a single SDK call. click takes the success
 * place and loses the answer's value; the error and cancel places stay empty, so those answers run
 * nothing.
 */
#include "app/ane/mobage/AlertDialog.h"

#include "app/ane/mobage/Mobage.h"
#include "rt/DynObject.h"

namespace app::ane::mobage {

void AlertDialog::show(const rt::String& title, const rt::String& message, std::function<void()> click) {
    auto options = rt::make<rt::DynObject>();
    options->set(u"title", title);
    options->set(u"message", message);
    Mobage::getInstance()->sdk(u"AlertDialog.show", {rt::Value(options)}, {Mobage::ignoring(std::move(click)), {}, {}});
}

}  // namespace app::ane::mobage
