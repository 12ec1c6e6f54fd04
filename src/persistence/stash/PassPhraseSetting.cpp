/*
 * Turns a named file, an environment variable or a built-in constant into a PassPhraseSetting that
 * wipes its phrase when destroyed. Resolve stops at the first source that applies. A named file is
 * final: if ReadPhraseFile fails, Resolve returns nullopt without looking at the other two.
 */
#include "persistence/stash/PassPhraseSetting.h"

#include <openssl/crypto.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "engine/log/Log.h"

namespace Persistence {
namespace {

constexpr std::string_view kDefaultPassPhrase =
    "Rb3XkT9wQe2LmZ7vNc4PyH8dGs1JfA6uKo0WtE5iMx3BqV9nCz2YhD7rLs4FgU1pOa6SjN8eKw0TvI5mXb3RcQ9yZl2Hd"
    "G7uPf4A";

std::optional<std::string> ReadPhraseFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    engine::Log::Errorf("[Stash]: cannot open the pass phrase file \"{}\"", path);
    return std::nullopt;
  }
  std::string content;
  char buffer[512];
  // The last read is usually short and sets the fail state, so gcount keeps its bytes: 600 bytes
  // arrive as 512, then 88, and the next read yields 0 and ends the loop.
  while (file.read(buffer, sizeof(buffer)) || file.gcount() > 0) {
    content.append(buffer, static_cast<std::size_t>(file.gcount()));
    // Checked per chunk, so content never exceeds 4096 + 512 bytes. Trailing line breaks still
    // count here.
    if (content.size() > PassPhraseSetting::kMaxFileBytes) {
      OPENSSL_cleanse(content.data(), content.size());
      engine::Log::Errorf("[Stash]: the pass phrase file \"{}\" is larger than {} bytes", path,
                          PassPhraseSetting::kMaxFileBytes);
      return std::nullopt;
    }
  }
  OPENSSL_cleanse(buffer, sizeof(buffer));
  // Reaching the end sets only eof and fail; bad means a real read error, where content may be cut
  // short.
  if (file.bad()) {
    engine::Log::Errorf("[Stash]: cannot read the pass phrase file \"{}\"", path);
    return std::nullopt;
  }
  // Spaces stay part of the phrase: "abc \r\n" becomes "abc ".
  while (!content.empty() && (content.back() == '\n' || content.back() == '\r')) {
    content.pop_back();
  }
  if (content.empty()) {
    engine::Log::Errorf("[Stash]: the pass phrase file \"{}\" holds no pass phrase", path);
    return std::nullopt;
  }
  return content;
}

}  // namespace

std::string_view DefaultPassPhrase() {
  return kDefaultPassPhrase;
}

std::optional<PassPhraseSetting> PassPhraseSetting::Resolve(std::string_view passPhraseFile) {
  if (!passPhraseFile.empty()) {
    auto phrase = ReadPhraseFile(std::string(passPhraseFile));
    if (!phrase) return std::nullopt;
    engine::Log::Info("[Stash]: pass phrase read from the pass phrase file");
    return PassPhraseSetting(std::move(*phrase), PassPhraseSource::File);
  }
  const std::string variable(kEnvironmentVariable);
  if (const char* value = std::getenv(variable.c_str()); value != nullptr && *value != '\0') {
    engine::Log::Infof("[Stash]: pass phrase taken from {}", kEnvironmentVariable);
    return PassPhraseSetting(value, PassPhraseSource::Environment);
  }
  engine::Log::Info("[Stash]: using the built-in default pass phrase");
  return PassPhraseSetting(std::string(kDefaultPassPhrase), PassPhraseSource::Default);
}

// Copies each wipe their own text. The declared copy operations suppress moves, so the temporary
// Resolve returns from is wiped here too.
PassPhraseSetting::~PassPhraseSetting() {
  OPENSSL_cleanse(phrase_.data(), phrase_.size());
}

}  // namespace Persistence
