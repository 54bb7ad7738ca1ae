#include "backend/Media.h"

// The library's one entry point, looked up by name.
extern "C" backend::Media* brasova_media() {
    return &backend::sdlMedia();
}
