#pragma once
// The launcher payment. So far it records the purchases it is asked for (calls()): the item's
// name and the amount; the channel's payment road comes with the launcher payment.
#include <cstdint>
#include <vector>

#include "rt/EventDispatcher.h"
#include "rt/Singleton.h"

namespace rt {
class Function;
class Stage;
}  // namespace rt

namespace game::app {

class AppPayManager : public rt::EventDispatcher, public rt::Singleton<AppPayManager> {
    RT_CLASS(AppPayManager, rt::EventDispatcher)
public:
    explicit AppPayManager(Token) {}

    void pay(const rt::Ref<rt::Stage>& stage, const rt::String& itemName, std::uint32_t totalfee,
             const rt::Ref<rt::Function>& completeFun = nullptr);

    struct Call {
        rt::Ref<rt::Stage> stage;
        rt::String itemName;
        std::uint32_t totalfee = 0;
        rt::Ref<rt::Function> completeFun;
    };
    const std::vector<Call>& calls() const { return _calls; }

private:
    std::vector<Call> _calls;
};

}  // namespace game::app
