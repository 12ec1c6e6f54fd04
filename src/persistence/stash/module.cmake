target_sources(game PRIVATE
  persistence/stash/Base64.cpp
  persistence/stash/Encryptor.cpp
  persistence/stash/PassPhraseSetting.cpp
  persistence/stash/Rijndael256.cpp
  persistence/stash/Utf8.cpp
)
