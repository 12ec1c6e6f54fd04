#pragma once
// What the result popups' models (victory, defeat) share: each opening of
// the popup resolves once. StartOpening begins an opening; the first way
// out (a tap, or an ad's success) commits it with Resolve, and later ones
// are refused. Answers of ads asked for by an earlier opening, or arriving
// once this one is committed or the model is gone, are dropped
// (ForThisOpening). Delayed steps run on the interface manager's object on
// real time and are skipped when the model is gone (After). The close
// action runs at most once (RunOnce empties it first).
//
// A member of its model, so it lives and dies with it. Main thread only.

#include <cstdint>
#include <functional>

#include "engine/core/Callback.h"
#include "ui/screens/ModelLife.h"

namespace Models {

class PopupResolution {
 public:
  void StartOpening() {
    ++opening_;
    resolved_ = false;
  }
  bool Resolved() const { return resolved_; }
  // Commits this opening; false (and nothing changes) when it is already.
  bool Resolve() {
    if (resolved_) return false;
    resolved_ = true;
    return true;
  }
  // `answer`, to run only while the model lives, this opening is still the
  // current one and nothing has committed it yet.
  std::function<void()> ForThisOpening(std::function<void()> answer) const;
  // `callback` after `delay` real seconds, unless the model is gone by then.
  void After(float delay, engine::Callback<> callback) const;
  // Runs `action` once: it is emptied before it runs.
  static void RunOnce(engine::Callback<>& action);

 private:
  ModelLife life_;
  std::uint32_t opening_ = 0;
  bool resolved_ = false;
};

}  // namespace Models
