/*
 * Two stateless helpers: one writes a trace line while tracing is on, the other builds an
 * identifier by mapping characters one by one and then patching the front.
 */
#include "core/Utilities.h"

#include "engine/log/Log.h"

namespace Veldmark::Core {

void Utilities::Print(const engine::Component* behavior, std::string_view message) {
  if (!engine::Log::TraceEnabled()) return;
  engine::Log::Infof("[{}]: {}", behavior != nullptr ? behavior->DisplayName() : "null", message);
}

std::string Utilities::MakeSafeForCode(std::string_view str) {
  std::string out;
  out.reserve(str.size() + 1);
  for (char c : str) {
    // One replacement per character: UTF-8 continuation bytes add none.
    if ((static_cast<unsigned char>(c) & 0xC0) == 0x80) continue;
    bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    out.push_back(ok ? c : '_');
  }
  if (out.empty()) return "_";
  // The digit test needs the finished text: "3D é" maps to "3D__" and becomes "_3D__".
  if (out.front() >= '0' && out.front() <= '9') out.insert(out.begin(), '_');
  return out;
}

}  // namespace Veldmark::Core
