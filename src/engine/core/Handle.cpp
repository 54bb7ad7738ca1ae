/*
 * Writes the readable type name of a dead handle to stderr and aborts, so the caller never
 * continues with a null target.
 */
#include "engine/core/Handle.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/core/Lookup.h"

namespace engine::detail {

void deadHandleDereferenced(const std::type_info& type) {
    const std::string name = typeName(type);
    std::fprintf(stderr,
                 "Handle<%s>: -> on a handle whose target is gone (destroyed or never set); "
                 "check get() first\n",
                 name.c_str());
    std::abort();
}

}  // namespace engine::detail
