#include "gameplay/level/GameStateWhileAd.h"

#include "audio/AudioManager.h"
#include "engine/core/World.h"
#include "gameplay/level/GameManager.h"

namespace Miscellaneous {

void GameStateWhileAd::PauseGame() {
  GetWorld().GetTime().SetPauseFactor(0.0f);
  if (Managers::AudioManager* audio = Managers::AudioManager::Instance())
    audio->SetMuteStatus(true);
}

void GameStateWhileAd::ResumeGame() {
  // Found, not made: a scene without a game manager has no pause of its own.
  const auto* game = GetWorld().FindFirstObjectOfType<Managers::GameManager>();
  const bool paused = game != nullptr && game->Paused.Value();
  GetWorld().GetTime().SetPauseFactor(paused ? 0.0f : 1.0f);
  if (Managers::AudioManager* audio = Managers::AudioManager::Instance()) {
    audio->SetMuteStatus(Managers::AudioManager::Muted());
  }
}

}  // namespace Miscellaneous
