/*
 * Moves a settings table between memory and one string of the preference store, using the
 * context's codec. Load fills the table when an entry exists, Save writes the whole table back,
 * and SaveAsync is Save followed by the callback. Failures go to RaiseError, and a failed load
 * leaves the table as it was.
 */
#include "persistence/stash/StashPreferences.h"

#include "engine/log/Log.h"
#include "engine/prefs/IPreferenceStore.h"

namespace Persistence {

StashPreferences::StashPreferences(const StashContext& context, std::string id)
    : Stash(context, std::move(id), StashLocation::PlayerPreferences) {}

void StashPreferences::Load() {
  engine::IPreferenceStore* preferences = Context().preferences;
  if (preferences == nullptr) {
    engine::Log::Errorf("[Stash]: no preference store; \"{}\" lives in memory only", Id());
    RaiseError(StashError::Unknown);
    return;
  }
  const std::string text = preferences->GetString(Id(), "");
  // GetString is given an empty default, so a missing entry and an empty one both count as no
  // save, not as an error.
  if (text.empty()) {
    LogNoSaveFile();
    return;
  }
  auto table = Context().Codec().FromPreferenceText(text);
  if (!table) {
    RaiseError(table.Error());
    return;
  }
  MutableTable() = std::move(table).Value();
}

bool StashPreferences::Save() {
  engine::IPreferenceStore* preferences = Context().preferences;
  if (preferences == nullptr) {
    engine::Log::Errorf("[Stash]: no preference store to save \"{}\" in", Id());
    RaiseError(StashError::Unknown);
    return false;
  }
  auto text = Context().Codec().ToPreferenceText(Table());
  if (!text) {
    RaiseError(text.Error());
    return false;
  }
  // The preference store logs why a write or flush failed.
  if (!preferences->SetString(Id(), text.Value()) || !preferences->Flush()) {
    engine::Log::Errorf("[Stash]: cannot save \"{}\" in the preference store", Id());
    RaiseError(StashError::Unknown);
    return false;
  }
  return true;
}

void StashPreferences::SaveAsync(CompletionCallback onComplete) {
  // The save and the callback both run on the calling thread, before this returns.
  if (Save()) onComplete.Invoke(*this);
}

}  // namespace Persistence
