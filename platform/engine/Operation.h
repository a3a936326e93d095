#pragma once

#include <functional>
#include <string>

namespace ah {

class Component;

// An operation without arguments (or with one int, for buttons such as "load level 3") that
// scenes bind to buttons and that timed invocation calls by name.
struct Operation {
    std::string name;
    std::function<void(Component&)> call;
    std::function<void(Component&, int)> callWithInt; // set when the operation takes an int
};

} // namespace ah
