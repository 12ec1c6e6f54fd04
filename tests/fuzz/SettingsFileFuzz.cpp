// A whole settings file as the store reads it from disk: decrypted with the
// default pass phrase and read as a table. Whatever the bytes, the codec
// answers a table or CorruptedFile, and a table it answers is written and
// read back the same.

#include <cstddef>
#include <cstdint>
#include <span>

#include "FuzzSupport.h"
#include "persistence/stash/PassPhraseSetting.h"
#include "persistence/stash/StashCodec.h"
#include "persistence/stash/StashContext.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::QuietLog();
  static const Persistence::StashContext* context = [] {
    auto phrase = Persistence::PassPhraseSetting::Resolve("");
    return new Persistence::StashContext("/nonexistent", *phrase);
  }();
  const Persistence::StashCodec& codec = context->Codec();
  auto table = codec.FromDecryptedBytes(std::span(data, size));
  if (!table) return 0;
  auto again = codec.ToEncryptedBytes(table.Value());
  FUZZ_CHECK(again.Ok());
  auto reread = codec.FromDecryptedBytes(again.Value());
  FUZZ_CHECK(reread.Ok() && reread.Value() == table.Value());
  return 0;
}
