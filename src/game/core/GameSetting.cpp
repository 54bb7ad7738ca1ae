// Every value lives in the header as an inline static; compiling it here keeps the header
// self-contained.
#include "game/core/GameSetting.h"
