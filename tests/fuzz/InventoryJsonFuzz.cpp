// The stored inventory text: any text is entries or a refusal with a reason;
// entries read are written in the stored form and read back the same.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzSupport.h"
#include "persistence/InventoryManager.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::QuietLog();
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::vector<Models::InventoryEntry> entries;
  std::string problem;
  if (!Managers::InventoryManager::FromJson(text, entries, problem)) {
    FUZZ_CHECK(!problem.empty() && entries.empty());
    return 0;
  }
  const std::string stored = Managers::InventoryManager::ToJson(entries);
  std::vector<Models::InventoryEntry> again;
  FUZZ_CHECK(Managers::InventoryManager::FromJson(stored, again, problem));
  FUZZ_CHECK(again == entries);
  FUZZ_CHECK(Managers::InventoryManager::ToJson(again) == stored);
  return 0;
}
