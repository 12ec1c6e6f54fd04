#pragma once
// An opener that opens nothing: it keeps every address it would have opened,
// for tests and the headless bot. It refuses the same addresses as UrlOpener.

#include <string>
#include <vector>

#include "engine/platform/IUrlOpener.h"

namespace engine {

class RecordingUrlOpener final : public IUrlOpener {
 public:
  bool Open(std::string_view url) override;

  // The addresses accepted so far, oldest first.
  const std::vector<std::string>& Opened() const { return opened_; }
  // How many addresses were refused.
  int RefusedCount() const { return refused_; }

 private:
  std::vector<std::string> opened_;
  int refused_ = 0;
};

}  // namespace engine
