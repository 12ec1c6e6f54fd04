#pragma once
// The session record: SessionData for the play session, and the item kinds
// collected as keys. Created on first use (SingletonBehaviour); the defeat
// screen resumes the session after a paid continue.

#include <vector>

#include "startup/SessionData.h"
#include "core/SingletonBehaviour.h"
#include "catalogue/ItemType.h"

namespace Managers {

class SessionManager final : public Veldmark::Core::SingletonBehaviour<SessionManager> {
 public:
  // A new session may continue once.
  void InitializeSession();
  // Clears the kill count.
  void DisposeSession();
  // After a continue: no further continue, and the keys start afresh.
  void ResumeSession();

  Models::SessionData data;
  std::vector<Enumerations::ItemType> keys;
};

}  // namespace Managers
