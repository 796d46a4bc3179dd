// The game library's anchor: keeps the object library non-empty while features are added.
namespace game {
const char* libraryName() { return "game"; }
}  // namespace game
