/*
 * Registers ZipEntry under its full name; its methods are inline in the header.
 */
#include "game/utils/zip/ZipEntry.h"

namespace game::utils::zip {

RT_DEFINE_CLASS(ZipEntry, "game.utils.zip.ZipEntry") {}

}  // namespace game::utils::zip
