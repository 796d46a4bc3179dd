/*
 * Turns events heard on a channel into running commands. addCommand stores a factory per event
 * type and attaches a shared listener; when an event arrives, that listener looks up the factory,
 * makes a command and executes it. The channel of each type is remembered so that its listener
 * comes off the right one, and a shared registry holds the installed controllers.
 */
#include "game/mvc/control/FrontController.h"

#include <algorithm>
#include <vector>

#include "game/mvc/commands/ICommand.h"
#include "game/mvc/control/MvcEvent.h"
#include "rt/Singletons.h"

namespace game::mvc::control {

RT_DEFINE_CLASS(FrontController, "game.mvc.control.FrontController") {}

namespace {

struct InstalledControllers {
    std::vector<rt::Ref<FrontController>> all;
};

InstalledControllers& installedControllers() {
    return *rt::Singletons::instance<InstalledControllers>([] { return rt::make<InstalledControllers>(); });
}

}  // namespace

void FrontController::keep(const rt::Ref<FrontController>& controller) { installedControllers().all.push_back(controller); }

std::vector<rt::Ref<FrontController>> FrontController::installed() { return installedControllers().all; }

std::vector<rt::String> FrontController::commandTypes() const {
    std::vector<rt::String> types;
    for (const auto& [type, make] : commands)
        if (make) types.push_back(type);
    // The map has no order of its own, so sorting makes the list repeatable.
    std::sort(types.begin(), types.end());
    return types;
}

FrontController::FrontController() = default;

FrontController::~FrontController() = default;  // _listeners removes what listening_ names

void FrontController::addCommand(const rt::String& type, CommandClass commandClass, bool /*useWeakReference*/) {
    if (!eventDispatcher) throw rt::Error(u"请指定一个eventDispatcher", 0);
    commands[type] = std::move(commandClass);
    auto old = listening_.find(type);
    // eventDispatcher is public and may have changed since type was added. The listener must leave
    // the old channel before the entry is overwritten, or the type would be heard on both.
    if (old != listening_.end() && !(old->second == eventDispatcher)) {
        _listeners.off(*old->second, type, this, &FrontController::executeCommand);
    }
    _listeners.on(*eventDispatcher, type, this, &FrontController::executeCommand);
    listening_[type] = eventDispatcher;
}

void FrontController::removeCommand(const rt::String& type) {
    commands.erase(type);
    auto it = listening_.find(type);
    if (it == listening_.end()) return;
    _listeners.off(*it->second, type, this, &FrontController::executeCommand);
    listening_.erase(it);
}

void FrontController::executeCommand(rt::Event& e) {
    CommandClass make = getCommand(e.type());
    // A type without a class returns before the event's own class is checked, so no error is
    // raised for it.
    if (!make) return;
    auto* event = dynamic_cast<MvcEvent*>(&e);
    if (!event) throw rt::TypeError(u"Error #1034: Type Coercion failed: the event is not an MvcEvent.", 1034);
    rt::Ref<commands::ICommand> command = make();
    if (!command) throw rt::TypeError(u"Error #1034: Type Coercion failed: the class made no ICommand.", 1034);
    // The local reference ends on return, so a command awaiting a reply must be held elsewhere, as
    // CommandBase is by its callbacks.
    command->execute(*event);
}

FrontController::CommandClass FrontController::getCommand(const rt::String& type) const {
    auto it = commands.find(type);
    return it == commands.end() ? CommandClass() : it->second;
}

}  // namespace game::mvc::control
