/*
 * Turns the billing items into script objects, sends them with the comment in one SDK call and
 * converts the answer for one of the three caller functions. The wrappers own their functions,
 * because the answer is delivered through an asynchronous call.
 */
#include "app/ane/mobage/Debit.h"

#include "app/ane/mobage/Mobage.h"
#include "rt/Array.h"
#include "rt/DynObject.h"
#include "rt/Reflection.h"

namespace app::ane::mobage {

void Debit::createTransaction(const std::vector<BillingItem>& items, const rt::String& comment,
                              std::function<void(const Transaction&)> success, std::function<void()> cancel,
                              std::function<void(const ErrorCode&)> error) {
    auto list = rt::make<rt::Array>();
    for (const BillingItem& b : items) {
        auto row = rt::make<rt::DynObject>();
        row->set(u"item", b.item);
        // A double holds every 32-bit unsigned quantity exactly, so nothing is rounded.
        row->set(u"quantity", static_cast<double>(b.quantity));
        list->push(rt::Value(row));
    }
    std::function<void(const rt::Value&)> ok;
    // Without a success function ok stays empty and the answer is dropped unread.
    if (success)
        ok = [success](const rt::Value& v) {
            success({rt::toString(rt::getProperty(v, u"id")), rt::getProperty(v, u"items")});
        };
    Mobage::getInstance()->sdk(u"Debit.createTransaction", {rt::Value(list), rt::Value(comment)},
                               {ok, Mobage::asError(std::move(error)), Mobage::ignoring(std::move(cancel))});
}

}  // namespace app::ane::mobage
