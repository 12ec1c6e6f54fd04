/*
 * Names the kind of an operation's constant argument and fits a given constant to the kind an
 * operation takes. ConvertArgument relies on KindOf to classify the constant, then tries an exact
 * match, a zero value and int widening in turn.
 */
#include "engine/reflect/OperationArgument.h"

namespace engine {

std::string_view ArgumentKindName(ArgumentKind kind) {
  switch (kind) {
    case ArgumentKind::None:
      return "none";
    case ArgumentKind::Int:
      return "int";
    case ArgumentKind::Float:
      return "float";
    case ArgumentKind::Bool:
      return "bool";
    case ArgumentKind::String:
      return "string";
  }
  return "none";
}

// The case numbers are positions in the OperationArgument variant, so reordering its alternatives
// means changing this switch too.
ArgumentKind KindOf(const OperationArgument& argument) {
  switch (argument.index()) {
    case 1:
      return ArgumentKind::Int;
    case 2:
      return ArgumentKind::Float;
    case 3:
      return ArgumentKind::Bool;
    case 4:
      return ArgumentKind::String;
    default:
      return ArgumentKind::None;
  }
}

bool ConvertArgument(const OperationArgument& argument, ArgumentKind kind, OperationArgument& out) {
  const ArgumentKind given = KindOf(argument);
  if (given == kind) {
    out = argument;
    return true;
  }
  if (given == ArgumentKind::None) {
    // A missing argument is the kind's zero value, as an unset constant.
    switch (kind) {
      case ArgumentKind::Int:
        out = std::int32_t{0};
        return true;
      case ArgumentKind::Float:
        out = 0.0f;
        return true;
      case ArgumentKind::Bool:
        out = false;
        return true;
      case ArgumentKind::String:
        out = std::string();
        return true;
      case ArgumentKind::None:
        break;
    }
  }
  // Widening goes one way: 3 becomes 3.0f, but 2.5f for an Int is refused. Ints beyond 2^24 may be
  // rounded.
  if (given == ArgumentKind::Int && kind == ArgumentKind::Float) {
    out = static_cast<float>(std::get<std::int32_t>(argument));
    return true;
  }
  return false;
}

}  // namespace engine
