#include "game/meta/PrePlayPopup.h"

namespace game {

void PrePlayPopup::showButtons() {}

}  // namespace game
