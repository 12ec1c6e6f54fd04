/*
 * Reads and writes three yes/no flags through one installed preference store; the file-level
 * copies follow, but no getter answers from a copy alone.
 */
#include "services/ads/AdZetHelpers.h"

#include "engine/prefs/IPreferenceStore.h"

namespace AdSettings {
namespace {

engine::IPreferenceStore* store = nullptr;
bool gdpr = false;
bool ccpa = false;
bool consent = false;

// Overwrites the copy on every call, so a true set while no store is installed turns false at the
// next read.
bool ReadApplicable(std::string_view key, bool& cache) {
  cache = store != nullptr && store->HasKey(key) && store->GetInt(key, 0) != 0;
  return cache;
}

void Write(std::string_view key, bool value, bool& cache) {
  cache = value;
  if (store != nullptr) store->SetInt(key, value ? 1 : 0);
}

}  // namespace

void AdZetHelpers::Install(engine::IPreferenceStore* installed) {
  store = installed;
}

bool AdZetHelpers::IsGDPRApplicable() {
  return ReadApplicable(kGDPRKey, gdpr);
}
void AdZetHelpers::SetIsGDPRApplicable(bool value) {
  Write(kGDPRKey, value, gdpr);
}
bool AdZetHelpers::IsCCPAApplicable() {
  return ReadApplicable(kCCPAKey, ccpa);
}
void AdZetHelpers::SetIsCCPAApplicable(bool value) {
  Write(kCCPAKey, value, ccpa);
}

bool AdZetHelpers::AdConsent() {
  // An absent answer and a stored refusal both give false here; HasAdConsent tells them apart.
  if (store == nullptr || !store->HasKey(kConsentKey)) return false;
  consent = store->GetInt(kConsentKey, 0) != 0;
  return consent;
}
bool AdZetHelpers::HasAdConsent() {
  return store != nullptr && store->HasKey(kConsentKey);
}
void AdZetHelpers::SetAdConsent(bool value) {
  Write(kConsentKey, value, consent);
}

}  // namespace AdSettings
