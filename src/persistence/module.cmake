target_sources(game PRIVATE
  persistence/DateTimeCode.cpp
  persistence/InventoryManager.cpp
  persistence/ItemManager.cpp
  persistence/PlayerData.cpp
  persistence/PlayerDataStore.cpp
)
