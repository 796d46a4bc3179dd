/*
 * Installs the client's front controllers and holds references to them in one registry object. The
 * presence of that object doubles as the mark that wiring is done: wireClient finds it and returns
 * at once. After a registry reset has dropped it, the next call installs a new set.
 */
#include "game/GameWiring.h"

#include "game/controls/AssistentController.h"
#include "game/controls/ChurchController.h"
#include "game/controls/GuildController.h"
#include "game/controls/InformationController.h"
#include "game/controls/ItemController.h"
#include "game/controls/MainController.h"
#include "game/controls/ShipyardController.h"
#include "game/controls/StoryController.h"
#include "game/controls/StoryWindowController.h"
#include "game/controls/TaskController.h"
#include "rt/Singletons.h"

namespace game {

namespace {

// The controllers of this registry lifetime; made on the first wiring after each reset.
struct Controllers {
    rt::Ref<controls::MainController> main;
    rt::Ref<controls::InformationController> information;
    rt::Ref<controls::ChurchController> church;
    rt::Ref<controls::GuildController> guild;
    rt::Ref<controls::ShipyardController> shipyard;
    rt::Ref<controls::StoryController> story;
    rt::Ref<controls::StoryWindowController> storyWindow;
    rt::Ref<controls::ItemController> item;
    rt::Ref<controls::AssistentController> assistent;
    rt::Ref<controls::TaskController> task;
};

void registerControllers() {
    // Without this test a second wiring would have to rely on the registry call below to skip the
    // installs.
    if (rt::Singletons::exists<Controllers>()) return;
    // The installs run inside the factory, in the order written, with main first. A new controller
    // needs a field in Controllers as well as an install line here, because the field is what lets
    // this object hold it for the registry's lifetime.
    rt::Singletons::instance<Controllers>([] {
        auto c = rt::make<Controllers>();
        c->main = mvc::control::FrontController::install<controls::MainController>();
        c->information = mvc::control::FrontController::install<controls::InformationController>();
        c->church = mvc::control::FrontController::install<controls::ChurchController>();
        c->guild = mvc::control::FrontController::install<controls::GuildController>();
        c->shipyard = mvc::control::FrontController::install<controls::ShipyardController>();
        c->story = mvc::control::FrontController::install<controls::StoryController>();
        c->storyWindow = mvc::control::FrontController::install<controls::StoryWindowController>();
        c->item = mvc::control::FrontController::install<controls::ItemController>();
        c->assistent = mvc::control::FrontController::install<controls::AssistentController>();
        c->task = mvc::control::FrontController::install<controls::TaskController>();
        return c;
    });
}

}  // namespace

void wireClient() { registerControllers(); }

}  // namespace game
