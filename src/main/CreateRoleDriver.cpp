/*
 * Plays the role-creation screen without a person: a frame listener calls the step until the
 * screen is ready, then a single pass fills in the name and presses the button. That pass sets the
 * flag and drops the listener, so it happens once.
 */
#include "main/CreateRoleDriver.h"

#include "game/module/createRole/CreateRole.h"
#include "rt/Event.h"
#include "rt/InputDriver.h"
#include "rt/MovieClip.h"
#include "rt/SimpleButton.h"
#include "rt/Stage.h"
#include "rt/TextField.h"

namespace client {

using game::module::createRole::CreateRole;

namespace {

// The name path of an object on the stage: its ancestors' names below the stage, dot-joined.
rt::String pathOf(const rt::DisplayObject& d) {
    rt::String path = d.name();
    // A panel b inside a on the stage gives "a.b".
    for (auto* p = d.parentPtr(); p && !dynamic_cast<rt::Stage*>(p); p = p->parentPtr()) path = p->name() + u"." + path;
    return path;
}

}  // namespace

CreateRoleDriver::CreateRoleDriver(rt::String name) : name_(std::move(name)) {
    listeners_.add(*rt::Stage::getInstance(), rt::Event::ENTER_FRAME, this, u"createRole", [this](rt::Event&) { step(); });
}

CreateRoleDriver::~CreateRoleDriver() = default;

void CreateRoleDriver::step() {
    if (submitted_ || !CreateRole::exists()) return;
    const auto& screen = CreateRole::getInstance();
    const auto& panel = screen->inputName();
    if (!panel || !screen->stage() || !screen->isShow()) return;
    auto submit = rt::as<rt::SimpleButton>(panel->getChildByName(u"submitBtn"));
    auto field = rt::as<rt::TextField>(panel->getChildByName(u"inputText"));
    // The panel at rest (its controls shown) and no draw running.
    if (!submit || !field || !submit->visible() || !submit->mouseEnabled()) return;
    auto& in = rt::Stage::getInstance()->input();
    const rt::String path = pathOf(*panel);
    in.clickOn(path + u".inputText");
    // Whatever the field already holds goes first, so that the typed name stands alone.
    field->setText(u"");
    in.type(name_);
    rt::Stage::getInstance()->setFocus(nullptr);
    in.clickOn(path + u".submitBtn");
    submitted_ = true;
    // Frames are no longer watched; the flag alone stops a direct call of step().
    listeners_.clear();
}

}  // namespace client
