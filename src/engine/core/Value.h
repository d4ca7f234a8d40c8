#pragma once
#include <string>
#include <variant>

// The one boxed value a bus message carries.
using Value = std::variant<std::monostate, float, int, bool, std::string>;
