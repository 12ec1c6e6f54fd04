#pragma once
// Readable type names for log lines and created objects: the demangled name
// without namespaces ("GameManager").

#include <string_view>
#include <typeinfo>

namespace engine {

std::string_view TypeNameOf(const std::type_info& type);

template <typename T>
std::string_view TypeNameOf() {
  return TypeNameOf(typeid(T));
}

}  // namespace engine
