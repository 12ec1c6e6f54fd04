#pragma once
// The optional constant argument of an operation called by name: from a
// callback binding in a content file, or with a message (SendMessage).

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// What an operation takes: nothing, or one int, float, bool or string.
enum class ArgumentKind { None, Int, Float, Bool, String };

// No argument (std::monostate) or one value.
using OperationArgument = std::variant<std::monostate, std::int32_t, float, bool, std::string>;

// "none", "int", "float", "bool", "string": for error texts.
std::string_view ArgumentKindName(ArgumentKind kind);
ArgumentKind KindOf(const OperationArgument& argument);

// Converts `argument` for an operation that takes `kind`: an exact match, an
// int for a float, or no argument for any kind (the kind's zero value: 0,
// 0.0, false, ""). Returns false, leaving `out` alone, for anything else.
bool ConvertArgument(const OperationArgument& argument, ArgumentKind kind, OperationArgument& out);

}  // namespace engine
