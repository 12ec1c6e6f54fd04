/*
 * Builds the codec once, from the pass phrase, and holds it by shared pointer so that copies of
 * the context reuse it.
 */
#include "persistence/stash/StashContext.h"

#include "persistence/stash/PassPhraseSetting.h"
#include "persistence/stash/StashUtils.h"

namespace Persistence {

StashContext::StashContext(std::filesystem::path folder, const PassPhraseSetting& passPhrase)
    : writeFile(&StashUtils::WriteToDisk),
      folder_(std::move(folder)),
      codec_(std::make_shared<const StashCodec>(Encryptor(passPhrase.Phrase()))) {}

}  // namespace Persistence
