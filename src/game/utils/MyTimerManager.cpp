/*
 * Passes the ticks of one 1000 ms timer on to listeners registered under text keys. The dispatcher
 * holds the listeners themselves, while _addDict records which key uses which of them, so a
 * listener leaves the dispatcher only when its last key lets go of it. Adding or removing by key
 * ends in check, which starts or stops the timer according to whether any key is left. Keys notes
 * what one owner registered and asks the manager whether a note still holds before acting on it.
 */
#include "game/utils/MyTimerManager.h"

#include <algorithm>

#include "game/utils/Log.h"
#include "rt/Timer.h"
#include "rt/TimerEvent.h"

namespace game::utils {

RT_DEFINE_CLASS(MyTimerManager, "game.utils.MyTimerManager") {}

MyTimerManager::MyTimerManager(Token) {
    init();
}

void MyTimerManager::init() {
    _timer = rt::make<rt::Timer>(1000, 0);
    _timerListeners.on(*_timer, rt::TimerEvent::TIMER, this, &MyTimerManager::onTimer);
}

void MyTimerManager::onTimer(rt::TimerEvent& e) { dispatchEvent(e); }

bool MyTimerManager::running() const { return _timer->running(); }

void MyTimerManager::start() {
    _timer->start();
    // stop takes this listener off, so a restart has to put it back; before the first start, init
    // has already added it.
    _timerListeners.on(*_timer, rt::TimerEvent::TIMER, this, &MyTimerManager::onTimer);
    Log::print(this, u"计时器开始!");
}

void MyTimerManager::stop() {
    _timerListeners.off(*_timer, rt::TimerEvent::TIMER, this, &MyTimerManager::onTimer);
    _timer->reset();
    Log::print(this, u"计时器结束!");
}

// The pointer leads into _addDict and is valid only until an entry is added or erased.
MyTimerManager::KeyEntry* MyTimerManager::findKey(const rt::String& key) {
    for (KeyEntry& k : _addDict)
        if (k.key == key) return &k;
    return nullptr;
}

// removeEventListenerByKey asks this after erasing the registration from its own key, so true
// there means that another key still needs the handler.
bool MyTimerManager::heldByAnyKey(const Registration& r) const {
    for (const KeyEntry& k : _addDict)
        for (const Registration& o : k.regs)
            if (o.type == r.type && o.capture == r.capture && o.id == r.id) return true;
    return false;
}

void MyTimerManager::addEventListenerByKey(const rt::String& key, const rt::String& type,
                                           const rt::ListenerId& id, Handler listener,
                                           bool useCapture, int priority, bool useWeakReference) {
    // The dispatcher keeps one registration per (type, identity, capture): a handler shared
    // by several keys is called once per tick.
    addEventListener(type, id, std::move(listener), useCapture, priority, useWeakReference);
    KeyEntry* entry = findKey(key);
    if (!entry) {
        _addDict.push_back(KeyEntry{key, {}});
        // Taken after push_back, because growth may move the entries.
        entry = &_addDict.back();
    }
    Registration reg{type, id, useCapture};
    bool known = std::any_of(entry->regs.begin(), entry->regs.end(), [&](const Registration& o) {
        return o.type == reg.type && o.capture == reg.capture && o.id == reg.id;
    });
    // Adding the same handler twice under a key leaves one record, so a single removal releases
    // it.
    if (!known) entry->regs.push_back(reg);
    check();
}

void MyTimerManager::removeEventListenerByKey(const rt::String& key, const rt::String& type,
                                              const rt::ListenerId& id, bool useCapture) {
    Registration reg{type, id, useCapture};
    if (KeyEntry* entry = findKey(key)) {
        auto& regs = entry->regs;
        auto it = std::find_if(regs.begin(), regs.end(), [&](const Registration& o) {
            return o.type == reg.type && o.capture == reg.capture && o.id == reg.id;
        });
        if (it != regs.end()) {
            regs.erase(it);
            // Unregister only when no other key still uses the handler.
            if (!heldByAnyKey(reg)) removeEventListener(type, id, useCapture);
        }
        if (regs.empty()) {
            // The pointer's offset from data() gives the entry's index. Dropping the emptied entry
            // makes hasEventListenerByKey answer false and lets check see that no key is left.
            _addDict.erase(_addDict.begin() + (entry - _addDict.data()));
        }
    }
    check();
}

bool MyTimerManager::heldByKey(const rt::String& key, const Registration& r) const {
    for (const KeyEntry& k : _addDict)
        if (k.key == key)
            for (const Registration& o : k.regs)
                if (o.type == r.type && o.capture == r.capture && o.id == r.id) return true;
    return false;
}

bool MyTimerManager::hasEventListenerByKey(const rt::String& key) const {
    if (key.isEmpty()) return false;
    for (const KeyEntry& k : _addDict)
        if (k.key == key) return true;
    return false;
}

// ---- Keys ----

void MyTimerManager::Keys::note(const rt::Ref<MyTimerManager>& manager, const rt::String& key,
                                const rt::String& type, const rt::ListenerId& id) {
    // Notes of a manager that is gone, or of one that no longer holds them, go on the way.
    std::erase_if(_noted, [](const Noted& n) {
        const auto m = n.manager.lock();
        return !m || !m->heldByKey(n.key, n.reg);
    });
    // Capture is false because Keys::add registers with the default useCapture.
    const Registration reg{type, id, false};
    for (const Noted& n : _noted)
        if (n.manager.lock() == manager.shared() && n.key == key && n.reg.type == type && n.reg.id == id) return;
    // The manager is held weakly, so a note does not keep it alive.
    _noted.push_back(Noted{manager.shared(), key, reg});
}

void MyTimerManager::Keys::remove(const rt::String& key, const rt::String& type, const rt::ListenerId& id) {
    std::erase_if(_noted, [&](const Noted& n) { return n.key == key && n.reg.type == type && n.reg.id == id; });
    // Goes through existing() rather than getInstance().
    if (const auto manager = MyTimerManager::existing()) manager->removeEventListenerByKey(key, type, id);
}

bool MyTimerManager::Keys::has(const rt::String& key) const {
    // A note alone proves nothing, since the registration may have been removed directly on the
    // manager; heldByKey confirms it.
    for (const Noted& n : _noted)
        if (n.key == key)
            if (const auto manager = n.manager.lock(); manager && manager->heldByKey(n.key, n.reg)) return true;
    return false;
}

void MyTimerManager::Keys::clear() {
    // Taken out first: whatever a removal sets off finds this object empty.
    std::vector<Noted> noted;
    noted.swap(_noted);
    for (const Noted& n : noted)
        if (const auto manager = n.manager.lock())
            if (manager->heldByKey(n.key, n.reg)) manager->removeEventListenerByKey(n.key, n.reg.type, n.reg.id);
}

void MyTimerManager::check() {
    if (!_addDict.empty()) {
        // A further key leaves a running timer undisturbed, so its listener's first tick may come
        // in less than a second.
        if (!_timer->running()) start();
    } else {
        stop();
    }
}

}  // namespace game::utils
