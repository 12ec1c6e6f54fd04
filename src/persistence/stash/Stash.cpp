/*
 * Implements what the kinds of store share: opening, changing the table, untyped lookup and the
 * type mismatch report. The opening functions create a StashPersistentPath or a StashPreferences
 * and pass the callbacks on; saving is left to those classes. The Set overloads all end in the one
 * taking a StashValue, which writes hashtable_. The Get templates in the header read that same
 * table and call Mismatch when the stored type differs from the one asked for.
 */
#include "persistence/stash/Stash.h"

#include "engine/log/Log.h"
#include "persistence/stash/StashPersistentPath.h"
#include "persistence/stash/StashPreferences.h"
#include "persistence/stash/StashUtils.h"

namespace Persistence {
namespace {

// The names for the four readable types must match TypeName in the header, since Mismatch puts
// both in one message. They are literals, so the returned views stay valid.
std::string_view StoredTypeName(const StashValue& value) {
  struct Namer {
    std::string_view operator()(const StashNull&) const { return "empty reference"; }
    std::string_view operator()(bool) const { return "boolean"; }
    std::string_view operator()(std::int32_t) const { return "32-bit integer"; }
    std::string_view operator()(const std::string&) const { return "text"; }
    std::string_view operator()(const GameConfig&) const { return "record"; }
  };
  return std::visit(Namer{}, value);
}

}  // namespace

Stash::Stash(StashContext context, std::string id, StashLocation location)
    : context_(std::move(context)), location_(location), id_(std::move(id)) {}

Stash::~Stash() = default;

std::unique_ptr<Stash> Stash::PersistentPath(const StashContext& context, std::string id,
                                             ErrorCallback onError) {
  // Without a usable path the store says so itself, once `onError` is registered.
  auto path = StashUtils::GetPersistentPath(context.Folder(), id);
  // The id is moved only now, after the path has been built from it.
  return StashPersistentPath::Open(context, std::move(id), StashLocation::PersistentPath,
                                   path.value_or(std::filesystem::path()), std::move(onError));
}

std::unique_ptr<StashPersistentPath> Stash::Cloud(const StashContext& context, std::string id,
                                                  ErrorCallback onError,
                                                  DownloadCallback onDownload,
                                                  ReadyCallback onReady) {
  return StashPersistentPath::OpenCloud(context, std::move(id), std::move(onError),
                                        std::move(onDownload), std::move(onReady));
}

std::unique_ptr<Stash> Stash::FromPreferences(const StashContext& context, std::string id,
                                              ErrorCallback onError) {
  std::unique_ptr<StashPreferences> store(new StashPreferences(context, std::move(id)));
  // Must come before Load, or an error raised while loading would not reach onError.
  store->AddErrorListener(std::move(onError));
  store->Load();
  return store;
}

// Wrapping the value in a StashValue selects the general overload; passing it on bare would call
// this same function again.
void Stash::Set(std::string_view key, bool value) {
  Set(key, StashValue(value));
}
void Stash::Set(std::string_view key, std::int32_t value) {
  Set(key, StashValue(value));
}
void Stash::Set(std::string_view key, std::string value) {
  Set(key, StashValue(std::move(value)));
}
void Stash::Set(std::string_view key, GameConfig value) {
  Set(key, StashValue(std::move(value)));
}
void Stash::Set(std::string_view key, StashValue value) {
  // An existing key keeps its entry and takes the new value, even of another type: setting 3 and
  // then "x" leaves one entry holding text. The key is copied only on first insertion.
  if (auto it = hashtable_.find(key); it != hashtable_.end()) {
    it->second = std::move(value);
  } else {
    hashtable_.emplace(std::string(key), std::move(value));
  }
}

// The pointer leads into the table itself: a later Set of the same key changes what it shows, and
// it must not be used after ReplaceAll.
const StashValue* Stash::Find(std::string_view key) const {
  const auto it = hashtable_.find(key);
  return it == hashtable_.end() ? nullptr : &it->second;
}

// Get<bool> on a stored 3 reports "32-bit integer" where "boolean" was asked for. The value itself
// stays out of the log.
StashTypeMismatch Stash::Mismatch(std::string_view key, const StashValue& stored,
                                  std::string_view wanted) const {
  StashTypeMismatch mismatch{std::string(key), StoredTypeName(stored), wanted};
  engine::Log::Warningf("[Stash]: \"{}\" of \"{}\" is {} where {} was asked for", key, id_,
                        mismatch.stored, wanted);
  return mismatch;
}

// Logged as information, with no error callback: a first start without saved data is normal.
void Stash::LogNoSaveFile() {
  engine::Log::Info("Stash : No save file found. Creating new one.");
}

}  // namespace Persistence
