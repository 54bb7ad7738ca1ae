/*
 * Writes the cards in turn, wrapping by modulo: with three cards, the fourth call shows the first
 * again.
 */
#include "platform/CrossPromotion.h"

#include <string>

#include "engine/Log.h"
#include "engine/ui/Label.h"

namespace platform {

void CrossPromotion::showNext() {
    const char* card = kOwnCards[shown_ % kOwnCards.size()];
    ++shown_;
    if (engine::Label* label = text.get()) label->text = card;
    engine::log().info(std::string("CrossPromotion: showing \"") + card + "\"");
}

}  // namespace platform
