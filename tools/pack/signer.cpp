/*
 * Keeps an Ed25519 key on disk as a seed in hex and signs with the key pair derived from it. The
 * constructor makes a missing seed, derives the pair and writes the public half beside the secret
 * file, so Sign needs only what is in memory.
 */
#include "tools/pack/signer.h"

#include <fmt/format.h>
#include <sodium.h>
#include <sys/stat.h>

#include <stdexcept>

#include "tools/pack/storage.h"

namespace hall::pack {
namespace {

using Seed = std::array<unsigned char, crypto_sign_SEEDBYTES>;

template <size_t N>
std::string Hex(const std::array<unsigned char, N>& bytes) {
  return fmt::format("{:02x}", fmt::join(bytes, ""));
}

void MakeSeed(const fs::path& file) {
  Seed seed;
  randombytes_buf(seed.data(), seed.size());
  fs::create_directories(fs::absolute(file).parent_path());
  // Lets the owner alone read the secret. The folders are made before the mask is narrowed, so
  // they keep the usual permissions. The mask holds for the whole process until it is put back.
  const mode_t usual = umask(S_IRWXG | S_IRWXO);
  Store(file, Hex(seed));
  umask(usual);
}

Seed ReadSeed(const fs::path& file) {
  const std::string text = Slurp(file);
  Seed seed;
  size_t length = 0;
  // Spaces and line ends are skipped. Too many digits fail in the call itself, too few in the
  // check of the length.
  if (sodium_hex2bin(seed.data(), seed.size(), text.data(), text.size(), " \r\n", &length, nullptr) != 0 ||
      length != seed.size()) {
    throw std::runtime_error(fmt::format("{} does not hold a key of 64 hex digits", file.string()));
  }
  return seed;
}

}  // namespace

Signer::Signer(const fs::path& secretFile) {
  const fs::path publicFile = fs::path(secretFile).replace_extension(".public");
  // A file named scripts.public would be its own public file, so it is refused before it is read
  // as a seed.
  if (publicFile == secretFile) throw std::runtime_error("Signing needs the secret key, not the public one");
  if (!fs::exists(secretFile)) MakeSeed(secretFile);
  std::array<unsigned char, crypto_sign_PUBLICKEYBYTES> publicKey;
  crypto_sign_seed_keypair(publicKey.data(), secret_.data(), ReadSeed(secretFile).data());
  publicKey_ = Hex(publicKey);
  Update(publicFile, publicKey_);
}

std::string Signer::Sign(std::string_view bytes) const {
  std::string signature(crypto_sign_BYTES, '\0');
  crypto_sign_detached(reinterpret_cast<unsigned char*>(signature.data()), nullptr,
                       reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), secret_.data());
  return signature;
}

}  // namespace hall::pack
