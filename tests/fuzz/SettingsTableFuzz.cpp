// The table reader after decryption: any bytes are a table or a refusal,
// never a crash or a runaway allocation; a table read is written and read
// back the same (so nothing the reader accepts is lost or changed by a save).

#include <cstddef>
#include <cstdint>
#include <span>

#include "FuzzSupport.h"
#include "persistence/stash/NrbfReader.h"
#include "persistence/stash/NrbfWriter.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::QuietLog();
  auto table = Persistence::NrbfReader::Read(std::span(data, size));
  if (!table) return 0;
  auto written = Persistence::NrbfWriter::Write(table.Value());
  FUZZ_CHECK(written.Ok());
  auto reread = Persistence::NrbfReader::Read(written.Value());
  FUZZ_CHECK(reread.Ok() && reread.Value() == table.Value());
  return 0;
}
