/*
 * Keeps music sources at the player's volume and starts or stops them through the audio manager.
 * The static calls visit the MusicSettings of the current world, while OnStarted prepares a single
 * one. Both paths meet in SetVolume, which remembers the source's own volume on its first run.
 */
#include "audio/MusicSettings.h"

#include "audio/AudioManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/reflect/ComponentRegistry.h"
#include "persistence/PlayerData.h"

#include <algorithm>

namespace Behaviours {

void MusicSettings::Describe(engine::ComponentType<MusicSettings>& type) {
  type.Field("speaker", &MusicSettings::speaker);
  type.Field("mapMusic", &MusicSettings::mapMusic);
  type.Operation("PlayMusic", &MusicSettings::PlayMusic);
  type.Operation("StopMusic", &MusicSettings::StopMusic);
}

void MusicSettings::OnStarted() {
  audioData = GetComponent<engine::AudioSource>();
  SetVolume(Managers::PlayerData::MusicVolume());
  // The volume is set before this, so a mission loop does not begin at its full content volume.
  if (!mapMusic) PlayMusic();
}

void MusicSettings::SetVolume(float volume) {
  if (!audioData) audioData = GetComponent<engine::AudioSource>();
  engine::AudioSource* source = audioData.Get();
  if (source == nullptr) return;
  // Captured once, by whichever of OnStarted and ApplyVolume comes first. Scaling the current
  // volume instead would compound: content 0.5 at setting 0.4 gives 0.2, and a return to 1.0 must
  // give 0.5 again.
  if (!started_) {
    contentVolume_ = source->volume;
    started_ = true;
  }
  source->volume = contentVolume_ * std::clamp(volume, 0.0f, 1.0f);
}

void MusicSettings::ApplyVolume(float volume) {
  engine::World* world = engine::World::Current();
  if (world == nullptr) return;
  for (MusicSettings* music : world->FindObjectsOfType<MusicSettings>(true)) music->SetVolume(volume);
}

void MusicSettings::ShowMapMusic(bool onMap) {
  engine::World* world = engine::World::Current();
  if (world == nullptr) return;
  for (MusicSettings* music : world->FindObjectsOfType<MusicSettings>()) {
    // PlayMusic and StopMusic do nothing without a source, and OnStarted may not have looked it up
    // yet.
    if (!music->audioData) music->audioData = music->GetComponent<engine::AudioSource>();
    if (music->mapMusic == onMap) {
      music->PlayMusic();
    } else {
      music->StopMusic();
    }
  }
}

void MusicSettings::PlayMusic() {
  // Through the audio manager, so the player's mute setting applies to the
  // music too.
  if (auto* audio = Managers::AudioManager::Instance(); audio != nullptr && audioData) {
    audio->Play(audioData.Get());
  }
}

void MusicSettings::StopMusic() {
  if (auto* audio = Managers::AudioManager::Instance(); audio != nullptr && audioData) {
    audio->Stop(audioData.Get());
  }
}

}  // namespace Behaviours
