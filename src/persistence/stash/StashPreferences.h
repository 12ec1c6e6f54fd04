#pragma once
// A settings store kept as one text entry of the preference store: the
// encrypted table as Base64 under the key `id`. A save stores the text and
// flushes the preference store to disk at once.

#include "persistence/stash/Stash.h"

namespace Persistence {

class StashPreferences final : public Stash {
 public:
  bool Save() override;
  // Saves at once, then calls `onComplete` when the table was stored.
  void SaveAsync(CompletionCallback onComplete) override;

 private:
  friend class Stash;
  StashPreferences(const StashContext& context, std::string id);
  void Load();
};

}  // namespace Persistence
