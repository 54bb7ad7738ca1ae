#include "backend/Media.h"

namespace backend {

// Tests and benchmarks carry the SDL half in their own program.
Media& media() {
    return sdlMedia();
}

}  // namespace backend
