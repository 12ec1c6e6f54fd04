// Settings-store costs: the Rijndael-256 cipher's CBC throughput on 64 MiB
// (with OpenSSL's AES-256-CBC beside it for scale), the key derivation every
// open and save pays, and one whole save and open of the game's settings.

#include <benchmark/benchmark.h>
#include <openssl/evp.h>

#include <cstdint>
#include <vector>

#include "persistence/stash/Encryptor.h"
#include "persistence/stash/PassPhraseSetting.h"
#include "persistence/stash/Rijndael256.h"
#include "persistence/stash/StashCodec.h"

namespace {

using Persistence::Rijndael256;

// 64 * 2^20 = 67,108,864 bytes. The AES code casts this to int, so it must stay below 2 GiB.
constexpr std::size_t kBytes = std::size_t{64} << 20;

// The buffer is built on the first call and then shared by the cipher benchmarks. Callers fetch it
// before their timed loop, so filling it costs them nothing there.
const std::vector<std::uint8_t>& PlainData() {
  static const std::vector<std::uint8_t> data = [] {
    std::vector<std::uint8_t> bytes(kBytes);
    // The cast keeps the low byte: i = 7 gives 7 * 37 + 11 = 270, stored as 14. As 37 is odd, each
    // run of 256 bytes holds every value once.
    for (std::size_t i = 0; i < bytes.size(); ++i)
      bytes[i] = static_cast<std::uint8_t>(i * 37 + 11);
    return bytes;
  }();
  return data;
}

// The same key serves both ciphers. AES-256 reads 32 bytes from its data pointer, so the key must
// not be shorter than that.
Rijndael256::Key TestKey() {
  Rijndael256::Key key{};
  for (std::size_t i = 0; i < key.size(); ++i) key[i] = static_cast<std::uint8_t>(i);
  return key;
}

void BM_Rijndael256CbcEncrypt(benchmark::State& state) {
  const auto& plain = PlainData();
  const Rijndael256 cipher(TestKey());
  const Rijndael256::Block iv{};
  for (auto _ : state) {
    // The output is created anew in each pass, so obtaining its memory is part of the measured
    // cost.
    auto out = cipher.EncryptCbc(plain, iv);
    benchmark::DoNotOptimize(out.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kBytes));
}
BENCHMARK(BM_Rijndael256CbcEncrypt)->Unit(benchmark::kMillisecond);

void BM_Rijndael256CbcDecrypt(benchmark::State& state) {
  const Rijndael256 cipher(TestKey());
  const Rijndael256::Block iv{};
  // Encrypting happens once, before timing, with the same key and starting block that the loop
  // decrypts with.
  const auto encrypted = cipher.EncryptCbc(PlainData(), iv);
  for (auto _ : state) {
    auto out = cipher.DecryptCbc(encrypted, iv);
    benchmark::DoNotOptimize(out.Value().data());
  }
  // Throughput counts the plain bytes, so the figure compares directly with the encrypting one.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kBytes));
}
BENCHMARK(BM_Rijndael256CbcDecrypt)->Unit(benchmark::kMillisecond);

// OpenSSL's AES-256-CBC through EVP, for scale (it uses the processor's AES
// instructions where there are any; Rijndael-256 has no such help).
void AesCbc(benchmark::State& state, bool encrypt) {
  const auto key = TestKey();
  const std::uint8_t iv[16] = {};
  const auto& plain = PlainData();
  std::vector<std::uint8_t> input = plain;
  // The input is an exact multiple of the 16-byte AES block, so padding adds one whole block and
  // the ciphertext takes 67,108,880 bytes.
  std::vector<std::uint8_t> out(kBytes + 16);
  EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
  // Decrypting needs valid ciphertext, so it is made here, untimed, and replaces the plain input.
  // Update yields 67,108,864 bytes and Final the last 16; assign keeps exactly n + last.
  if (!encrypt) {
    int n = 0;
    int last = 0;
    EVP_EncryptInit_ex(ctx, EVP_aes_256_cbc(), nullptr, key.data(), iv);
    EVP_EncryptUpdate(ctx, out.data(), &n, plain.data(), static_cast<int>(kBytes));
    EVP_EncryptFinal_ex(ctx, out.data() + n, &last);
    input.assign(out.begin(), out.begin() + n + last);
  }
  for (auto _ : state) {
    int n = 0;
    int last = 0;
    if (encrypt) {
      // Final ends a stream, so each pass starts again from the same key and iv. Without this the
      // context could not be reused.
      EVP_EncryptInit_ex(ctx, EVP_aes_256_cbc(), nullptr, key.data(), iv);
      EVP_EncryptUpdate(ctx, out.data(), &n, input.data(), static_cast<int>(input.size()));
      EVP_EncryptFinal_ex(ctx, out.data() + n, &last);
    } else {
      EVP_DecryptInit_ex(ctx, EVP_aes_256_cbc(), nullptr, key.data(), iv);
      EVP_DecryptUpdate(ctx, out.data(), &n, input.data(), static_cast<int>(input.size()));
      // The padding is checked only in this last call, so a key, iv or input that doesn't match
      // shows up here and marks the benchmark as failed.
      if (EVP_DecryptFinal_ex(ctx, out.data() + n, &last) != 1) state.SkipWithError("bad padding");
    }
    benchmark::DoNotOptimize(out.data());
  }
  EVP_CIPHER_CTX_free(ctx);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kBytes));
}

void BM_Aes256CbcEncrypt(benchmark::State& state) {
  AesCbc(state, true);
}
BENCHMARK(BM_Aes256CbcEncrypt)->Unit(benchmark::kMillisecond);
void BM_Aes256CbcDecrypt(benchmark::State& state) {
  AesCbc(state, false);
}
BENCHMARK(BM_Aes256CbcDecrypt)->Unit(benchmark::kMillisecond);

// PBKDF2-HMAC-SHA1, 1000 iterations, 32 bytes: paid once per open and per save.
void BM_StashDeriveKey(benchmark::State& state) {
  const Persistence::Encryptor encryptor{std::string(Persistence::DefaultPassPhrase())};
  Persistence::Encryptor::Entropy salt{};
  for (auto _ : state) {
    auto key = encryptor.DeriveKey(salt);
    benchmark::DoNotOptimize(key.Value().data());
    // A new salt for the next pass means that no derivation repeats the one before it.
    salt[0]++;
  }
}
BENCHMARK(BM_StashDeriveKey)->Unit(benchmark::kMicrosecond);

// The game's settings table (14 keys, notification texts with emoji): one
// save and one open, key derivation included.
Persistence::StashTable SettingsTable() {
  Persistence::StashTable table;
  table["Banner_Ads_Enabled"] = false;
  table["Rewarded_Ads_Enabled"] = true;
  table["Interstitial_Ads_Enabled"] = false;
  table["localNotificationsEnabled"] = true;
  // Eight numbered texts, localNotification0 to localNotification7, join four switches, a version
  // and a final flag to make the 14 keys.
  for (int i = 0; i < 8; ++i) {
    table["localNotification" + std::to_string(i)] =
        std::string("Hurry!, \xF0\x9F\x94\xAB A big operation is about to start! \xF0\x9F\x9A\x81");
  }
  table["latestVersion"] = std::string("1.2.1");
  table["forceUpdate"] = true;
  return table;
}

void BM_StashSaveSettings(benchmark::State& state) {
  const Persistence::StashCodec codec{
      Persistence::Encryptor(std::string(Persistence::DefaultPassPhrase()))};
  // Codec and table are prepared once, so the loop times encoding and encryption, not the building
  // of the table.
  const auto table = SettingsTable();
  for (auto _ : state) {
    auto bytes = codec.ToEncryptedBytes(table);
    benchmark::DoNotOptimize(bytes.Value().data());
  }
}
BENCHMARK(BM_StashSaveSettings)->Unit(benchmark::kMicrosecond);

void BM_StashOpenSettings(benchmark::State& state) {
  const Persistence::StashCodec codec{
      Persistence::Encryptor(std::string(Persistence::DefaultPassPhrase()))};
  // One encoded copy is made before timing, and every pass opens these same bytes.
  const auto bytes = codec.ToEncryptedBytes(SettingsTable());
  for (auto _ : state) {
    // Despite the name, the argument is the encrypted output of ToEncryptedBytes, so decryption is
    // part of what is timed.
    auto table = codec.FromDecryptedBytes(bytes.Value());
    benchmark::DoNotOptimize(table.Value().size());
  }
}
BENCHMARK(BM_StashOpenSettings)->Unit(benchmark::kMicrosecond);

}  // namespace
