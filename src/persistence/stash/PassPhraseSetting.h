#pragma once
// Where the settings store's pass phrase comes from. The phrase is a setting,
// not a constant of the code: a player or a build can give its own, and the
// built-in default only stays so that files written with it remain readable.
//
// Resolution order:
//   1. the file the caller names (the game's `--pass-phrase-file` option),
//   2. the environment variable "SNIPER_STASH_PASS_PHRASE",
//   3. DefaultPassPhrase().
//
// The phrase is never logged or printed; log lines name only its source.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace Persistence {

// The pass phrase every store used before the phrase became a setting.
std::string_view DefaultPassPhrase();

enum class PassPhraseSource { File, Environment, Default };

class PassPhraseSetting {
 public:
  static constexpr std::string_view kEnvironmentVariable = "SNIPER_STASH_PASS_PHRASE";
  static constexpr std::size_t kMaxFileBytes = 4096;

  // Resolves the phrase. `passPhraseFile` is the path the caller was given,
  // empty when none. A file's content is the phrase, without trailing line
  // breaks. An empty environment variable counts as unset.
  //
  // Fails, with an error line naming the file, when a named file cannot be
  // read, is larger than kMaxFileBytes or holds no phrase: falling back to
  // another phrase would make the store unreadable and then overwrite it.
  static std::optional<PassPhraseSetting> Resolve(std::string_view passPhraseFile);

  ~PassPhraseSetting();
  PassPhraseSetting(const PassPhraseSetting&) = default;
  PassPhraseSetting& operator=(const PassPhraseSetting&) = default;

  const std::string& Phrase() const { return phrase_; }
  PassPhraseSource Source() const { return source_; }

 private:
  PassPhraseSetting(std::string phrase, PassPhraseSource source)
      : phrase_(std::move(phrase)), source_(source) {}

  std::string phrase_;
  PassPhraseSource source_;
};

}  // namespace Persistence
