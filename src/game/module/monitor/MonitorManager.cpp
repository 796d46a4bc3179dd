/*
 * Keeps four bounded lists of monitor records in one shared MonitorVO. The public add methods
 * differ only in the pair of accessors they hand to append, which does the trimming, adding and
 * storing for them all. The MonitorVO is made in init, which onCreated runs before any record can
 * be added through the singleton.
 */
#include "game/module/monitor/MonitorManager.h"

#include "game/utils/HashMap.h"
#include "game/vo/monitor/MonitorNetVO.h"
#include "game/vo/monitor/MonitorSocketVO.h"
#include "game/vo/monitor/MonitorVO.h"

namespace game::module::monitor {

using utils::HashMap;
using vo::monitor::MonitorVO;

MonitorManager::MonitorManager(Token) {}

void MonitorManager::init() { _monitorVO = rt::make<MonitorVO>(); }

namespace {

// Appends value to the list read by get and stores a copy through set.
template <class Get, class Set>
void append(MonitorVO& vo, Get get, Set set, const rt::Value& value) {
    rt::Ref<HashMap> list = (vo.*get)();
    // A property that holds no list yet starts with an empty one.
    if (!list) list = rt::make<HashMap>();
    // Dropping before adding keeps the length within MAX: a list of 30 goes to 29 and back to 30.
    // Index 0 is the oldest, since new records go to the end.
    if (list->length() >= static_cast<int>(MonitorManager::MAX)) list->removeByIndex(0);
    list->add(value);
    (vo.*set)(rt::as<HashMap>(list->clone()));
}

using Getter = rt::Ref<HashMap> (MonitorVO::*)() const;
using Setter = void (MonitorVO::*)(const rt::Ref<HashMap>&);

}  // namespace

void MonitorManager::addMessage(const rt::Ref<vo::monitor::MonitorNetVO>& value) {
    // Getter and setter share one name, so the casts are needed to choose the overload.
    append(*_monitorVO, static_cast<Getter>(&MonitorVO::netHashMap), static_cast<Setter>(&MonitorVO::netHashMap),
           value);
}
void MonitorManager::addError(const rt::Ref<vo::monitor::MonitorNetVO>& value) {
    append(*_monitorVO, static_cast<Getter>(&MonitorVO::errorHashMap),
           static_cast<Setter>(&MonitorVO::errorHashMap), value);
}
void MonitorManager::addSocketReceive(const rt::Ref<vo::monitor::MonitorSocketVO>& value) {
    append(*_monitorVO, static_cast<Getter>(&MonitorVO::socketReceiveHashMap),
           static_cast<Setter>(&MonitorVO::socketReceiveHashMap), value);
}
void MonitorManager::addSocketError(const rt::Ref<vo::monitor::MonitorSocketVO>& value) {
    append(*_monitorVO, static_cast<Getter>(&MonitorVO::socketErrorHashMap),
           static_cast<Setter>(&MonitorVO::socketErrorHashMap), value);
}

}  // namespace game::module::monitor
