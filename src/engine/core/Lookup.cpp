/*
 * Runs each lookup through the plain find first and does the work of explaining only after a miss.
 * The explanation walks the path again one name at a time, stops at the last object that exists
 * and logs that object's full path with its children's names. A lookup that starts at the world
 * first settles whether the root itself is absent, then hands the rest to the lookup below a
 * parent.
 */
#include "engine/core/Lookup.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/Log.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// Enough names to recognise the parent by, without flooding the log.
constexpr std::size_t kNamesListed = 12;

std::string childNames(const GameObject& node) {
    if (node.childCount() == 0) return "has no children";
    std::string names = "has ";
    for (std::size_t i = 0; i < node.childCount() && i < kNamesListed; ++i) {
        if (i > 0) names += ", ";
        names += "\"" + node.child(i).name() + "\"";
    }
    // With 15 children the first 12 are named, followed by " and 3 more".
    if (node.childCount() > kNamesListed) {
        names += " and " + std::to_string(node.childCount() - kNamesListed) + " more";
    }
    return names;
}

// The deepest object along `path` under `parent` that exists.
const GameObject& deepestReached(const GameObject& parent, std::string_view path) {
    const GameObject* node = &parent;
    // For "Bar/Icon/Glow" where Bar has no Icon, the first pass moves to Bar and the second
    // breaks, so Bar is returned. When even the first name is absent the result is `parent`
    // itself.
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const GameObject* next = node->find(path.substr(0, slash));
        if (!next) break;
        node = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return *node;
}

}  // namespace

std::string pathOf(const GameObject& object) {
    std::string path = object.name();
    for (const GameObject* p = object.parent(); p; p = p->parent()) path = p->name() + "/" + path;
    return path;
}

std::string typeName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, hence the free deleter. When it fails, the
    // raw name from the type is returned instead.
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    return status == 0 && readable ? readable.get() : type.name();
}

GameObject* require(const GameObject& parent, std::string_view path) {
    if (GameObject* found = parent.find(path)) return found;
    const GameObject& reached = deepestReached(parent, path);
    log().error("Missing object \"" + pathOf(parent) + "/" + std::string(path) + "\": \"" +
                pathOf(reached) + "\" " + childNames(reached));
    return nullptr;
}

GameObject* require(const World& world, std::string_view path) {
    if (GameObject* found = world.find(path)) return found;
    const std::size_t slash = path.find('/');
    const GameObject* root = world.find(path.substr(0, slash));
    if (!root || slash == std::string_view::npos) {
        log().error("Missing object \"" + std::string(path) +
                    "\": the live scenes have no root \"" + std::string(path.substr(0, slash)) +
                    "\"");
        return nullptr;
    }
    // The root exists, so the gap is somewhere below it, and this call logs it. Where several
    // roots share the name, world.find has tried each of them already; the message describes the
    // first.
    return require(*root, path.substr(slash + 1));
}

GameObject* requireWithTag(const World& world, std::string_view tag) {
    if (GameObject* found = world.findWithTag(tag)) return found;
    log().error("Missing object tagged \"" + std::string(tag) +
                "\": no active object has that tag");
    return nullptr;
}

namespace detail {

void reportMissingComponent(const GameObject& object, const std::type_info& type) {
    log().error("Missing component " + typeName(type) + " on \"" + pathOf(object) + "\"");
}

}  // namespace detail
}  // namespace engine
