#pragma once
// The names of the game's classes outside the value objects and the features that headers mention
// without needing the definition (a reference, a pointer, an rt::Ref). A header includes this
// instead of declaring such names itself; a name a header needs is added here, in its namespace.

namespace game::app {
class AppLauncherAlert;
class AppMain;
}  // namespace game::app
namespace game::common {
class StaticData;
}  // namespace game::common
namespace game::common::interfaces {
class IConfig;
class IResource;
class IStaticData;
class ITimeManager;
class IUIManager;
}  // namespace game::common::interfaces
namespace game::components {
class Button;
class CheckBox;
class GameLoader;
class ModalTransparency;
class MyComboBox;
class MyScrollBar;
class RadioButton;
class RadioButtonGroup;
class TabButton;
class TabButtonBar;
class TextLink;
}  // namespace game::components
namespace game::components::velmarComponents {
class List;
}  // namespace game::components::velmarComponents
namespace game::components::velmarComponents::abstract {
class ItemRendererBase;
}  // namespace game::components::velmarComponents::abstract
namespace game::components::velmarComponents::events {
class ItemRendererEvent;
class ListEvent;
}  // namespace game::components::velmarComponents::events
namespace game::controls {
class CreateRoleController;
}  // namespace game::controls
namespace game::display {
class GameBitmapdataMovieClip;
class GameMovieClip;
class GameTextField;
class IGameSprite;
}  // namespace game::display
namespace game::events::core {
class CloseEvent;
class LoadResEvent;
class PageEvent;
}  // namespace game::events::core
namespace game::events::role {
class GetCDInfoEvent;
class PurchaseTokenEvent;
}  // namespace game::events::role
namespace game::model {
class FightModelLocator;
class MainModelLocator;
}  // namespace game::model
namespace game::mvc::commands {
class ICommand;
}  // namespace game::mvc::commands
namespace game::mvc::control {
class MvcEvent;
}  // namespace game::mvc::control
namespace game::net {
class SocketResponseData;
}  // namespace game::net
namespace game::ui {
class GameButton;
class Layout;
class Page1;
}  // namespace game::ui
namespace game::ui::main {
class IRequestModalMovie;
class LoadBar;
class Loading;
}  // namespace game::ui::main
namespace game::utils {
class HashMap;
class IHashMap;
class MoveHtmlText;
}  // namespace game::utils
namespace game::utils::bind {
class BindUtils;
}  // namespace game::utils::bind
namespace game::utils::zip {
class ZipReader;
}  // namespace game::utils::zip
