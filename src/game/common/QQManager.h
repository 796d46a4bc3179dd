#pragma once
// The QQ platform's purchases, VIP and reporting in the web build. So far only made: the web
// page bridge creates it when it starts (the platform features come with the QQ platform).
#include "rt/Reflection.h"
#include "rt/Singleton.h"

namespace game::common {

class QQManager : public rt::Object, public rt::Singleton<QQManager> {
    RT_CLASS(QQManager, rt::Object)
public:
    explicit QQManager(Token);
};

}  // namespace game::common
