#pragma once
// The role-creation screen, shown once to a player whose account has no role on the chosen
// server: six portraits (four male, two female), a name drawn at random and confirmed free by
// the server, or one typed instead, and the submit.
//
//   auto screen = CreateRole::instance();   // built on first use from Constants::UIC_CREATE_ROLE
//   layer->addChild(screen);  screen->show();   // the first show starts a name draw
//
// Its parts come from the layout's display object "inputName" (createRole.view.InputName):
// "inputName.inputText", ".changeNameBtn", ".submitBtn" and the portraits
// "inputName.kkk.roleId1" … "roleId6". A draw rolls the field every 100 ms and sends the drawn
// names to "login/checkname" until one is free (at most 11 checks, the last name kept), with
// both buttons disabled; a draw whose check gets no reply ends after DRAW_LIMIT_MS with the last
// name. A submitted name passes CreateRoleModelLocator::checkOK (else an alert) and goes to
// "login/create" with the portrait and its gender; a name taken there starts a new draw. After a
// creation the panel plays "hide" and, 600 ms later, the page is told (JSManager) and the login
// information is asked for again (Common::ui()->getLoginInfo()).
//
// Listeners: the stage resizes (CommonNew::commonEventDispatcher) while on the stage; its parts'
// listeners are on the parts themselves.
#include <functional>
#include <vector>

#include "game/Forward.h"
#include "game/module/Module.h"
#include "game/module/createRole/ICreateRole.h"
#include "rt/Connections.h"
#include "rt/Forward.h"
#include "rt/Singleton.h"

namespace game::module::createRole {

class CreateRole : public Module, public virtual ICreateRole, public rt::Singleton<CreateRole> {
    RT_CLASS(CreateRole, Module)
public:
    static constexpr double DRAW_LIMIT_MS = 10000;
    static constexpr double NEXT_DELAY_MS = 600;
    static constexpr std::int32_t MAX_REPEAT = 10;

    explicit CreateRole(Token);
    void onCreated(Token);

    static rt::Ref<CreateRole> instance() { return getInstance(); }

    void show() override;
    void initPositionResize(rt::Event* event = nullptr);

    const rt::Ref<rt::MovieClip>& inputName() const { return _inputName; }
    void setInputName(const rt::Ref<rt::MovieClip>& value) { _inputName = value; }
    const rt::String& header() const { return _header; }
    bool nameFOrM() const { return _nameFOrM; }
    bool sieveName() const { return sieveName_; }
    const std::vector<rt::Ref<rt::MovieClip>>& roles() const { return _roleArr; }

protected:
    void startup() override;
    void reset() override;

private:
    void init();
    void setBtnColor(rt::MovieClip& clip);
    void headrClick(rt::MouseEvent& e);
    void headrOver(rt::MouseEvent& e);
    void headrOut(rt::MouseEvent& e);
    void setName(const rt::String& gender, bool keep);
    void transName();
    void changeNameHandler(rt::MouseEvent& e);
    void startDraw();
    void setTmpName();
    void endDraw();
    using ReplyFun = std::function<void(bool, const rt::Ref<rt::DynObject>&)>;
    ReplyFun replyTo(void (CreateRole::*handler)(bool, const rt::Ref<rt::DynObject>&));
    void onTimer(rt::Event& e);
    void onDrawLimit(rt::Event& e);
    void onRepeatNameResponse(bool isSuccess, const rt::Ref<rt::DynObject>& data);
    void onFocusIn(rt::Event& e);
    void onFocusOut(rt::Event& e);
    void roleNameClickHandler(rt::MouseEvent& e);
    void inputNameEventHandler(rt::Event& e);
    void onCreateRoleResponse(bool isSuccess, const rt::Ref<rt::DynObject>& data);
    void doNext();
    void onResize(rt::Event& e);
    void onAddedToStage(rt::Event& e);
    void onRemovedFromStage(rt::Event& e);
    rt::Ref<rt::SimpleButton> submitBtn() const;

    std::int32_t _count = 0;
    bool _bRepeat = false;
    bool sieveName_ = false;
    bool _nameFOrM = false;
    rt::Ref<rt::MovieClip> _inputName;
    rt::Ref<rt::TextField> roleName;
    rt::Ref<rt::SimpleButton> changeName;
    rt::Ref<rt::Timer> _timer;
    rt::Ref<rt::Timer> _drawLimit;  // the way out of a check that never answers
    rt::String _tmpName = u"";
    std::vector<rt::Ref<rt::MovieClip>> _roleArr;
    rt::String _header = u"";
    rt::Ref<rt::Array> _manName, _manSurname, _womanName, _womanSurname;
    rt::String oldName = u"";
    rt::String newChangeName = u"";
    rt::Ref<controls::CreateRoleController> _controller;
    rt::Ref<rt::Timer> _nextTimer;  // the 600 ms after a creation
    rt::Connections listeners_;  // the last member: it goes first
};

}  // namespace game::module::createRole
