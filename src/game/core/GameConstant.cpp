/*
 * Keeps the one TextSettings object behind GameConstant: setText moves new settings over it, and
 * text hands it out read-only.
 */
#include "game/core/GameConstant.h"

#include <utility>

namespace game {
namespace {

TextSettings& loadedText() {
    static TextSettings text;
    return text;
}

}  // namespace

const TextSettings& GameConstant::text() {
    return loadedText();
}

void GameConstant::setText(TextSettings settings) {
    loadedText() = std::move(settings);
}

}  // namespace game
