#include "game/common/OpenerFakes.h"

#include <algorithm>

#include "rt/DynObject.h"

namespace testsupport {

RT_DEFINE_CLASS(QueueRecorder, "testsupport.QueueRecorder") {}
RT_DEFINE_CLASS(TableConfig, "testsupport.TableConfig") {}

bool QueueRecorder::addRes(const rt::String& name, const rt::String& url, const rt::String& type,
                           const rt::String& version, const rt::String& caption) {
    if (hasRes(name)) return true;
    queued.push_back(name.toUtf8() + "|" + caption.toUtf8() + "|" + url.toUtf8() + "|" + type.toUtf8() + "|" +
                     version.toUtf8());
    return false;
}

bool QueueRecorder::load(std::function<void()> fn, bool) {
    ++loads;
    if (fn) waiting.push_back(std::move(fn));
    return true;
}

void QueueRecorder::finish() {
    for (const auto& q : queued) held.push_back(q.substr(0, q.find('|')));
    auto calls = std::move(waiting);
    waiting.clear();
    for (auto& fn : calls) fn();
}

bool QueueRecorder::hasRes(const rt::String& name) {
    return std::find(held.begin(), held.end(), name.toUtf8()) != held.end();
}

rt::Value QueueRecorder::getJson(const rt::String& name, bool) {
    auto it = json.find(name);
    return it == json.end() ? rt::Value(rt::null) : it->second;
}

TableConfig::TableConfig(const std::string& resConfig) : table(rt::XML::parseUtf8(resConfig)) {}

rt::String TableConfig::getLanguage(const rt::String& id) {
    auto it = texts.find(id.toUtf8());
    return rt::String::fromUtf8(it == texts.end() ? "[" + id.toUtf8() + "]" : it->second);
}

rt::Value TableConfig::getStyle(const rt::String& name) {
    return name.startsWith(u"alert") ? rt::Value(rt::make<rt::DynObject>()) : rt::Value();
}

}  // namespace testsupport
