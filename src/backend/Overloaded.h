#pragma once

namespace backend {

// A visitor for std::visit made of one lambda per alternative.
template <class... Ts>
struct Overloaded : Ts... {
    using Ts::operator()...;
};

}  // namespace backend
