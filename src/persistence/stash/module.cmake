target_sources(game PRIVATE
  persistence/stash/Base64.cpp
  persistence/stash/Encryptor.cpp
  persistence/stash/NrbfFormat.cpp
  persistence/stash/NrbfReader.cpp
  persistence/stash/NrbfWriter.cpp
  persistence/stash/PassPhraseSetting.cpp
  persistence/stash/Rijndael256.cpp
  persistence/stash/Stash.cpp
  persistence/stash/StashCodec.cpp
  persistence/stash/StashContext.cpp
  persistence/stash/StashPersistentPath.cpp
  persistence/stash/StashPreferences.cpp
  persistence/stash/StashUtils.cpp
  persistence/stash/Utf8.cpp
)
