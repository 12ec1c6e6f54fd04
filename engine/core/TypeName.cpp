#include "engine/core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>

namespace engine {

std::string_view TypeNameOf(const std::type_info& type) {
  // Demangled once per type and kept for the program's life. Main thread.
  static std::unordered_map<std::type_index, std::string> names;
  std::type_index key(type);
  auto it = names.find(key);
  if (it == names.end()) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string full = status == 0 && demangled ? demangled.get() : type.name();
    // Drop template arguments' namespaces too: keep what follows the last
    // "::" outside angle brackets.
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < full.size(); ++i) {
      if (full[i] == '<') ++depth;
      if (full[i] == '>') --depth;
      if (depth == 0 && full[i] == ':' && i + 1 < full.size() && full[i + 1] == ':') start = i + 2;
    }
    it = names.emplace(key, full.substr(start)).first;
  }
  return it->second;
}

}  // namespace engine
