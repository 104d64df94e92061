/*
 * Reads and writes the bytes of a bundle: a fixed header, a checksummed index, then the compressed
 * payloads back to back. The index stores no offsets: the reader sums up the stored sizes, so
 * entries and payloads must keep the same order. BundleWriter gathers both through Add, and Finish
 * joins them. Reading starts with ReadBundleIndex, whose entries then go one at a time to
 * ReadBundleAsset.
 */
#include "engine/assets/BundleFormat.h"

#include <zlib.h>
#include <zstd.h>

#include "engine/base/ToText.h"

namespace Engine {
namespace {

// Numbers are copied to and from the bundle just as they lie in memory, so the host's byte order
// is that of the format.
static_assert(std::endian::native == std::endian::little);

constexpr std::string_view kMagic = "TOLVOBDL";
// The magic, two version texts, and the size and checksum of the index: 8 + 2 * 11 + 2 * 4 = 38
// bytes.
constexpr size_t kHeaderSize = kMagic.size() + 2 * kBundleVersion.size() + 2 * sizeof(uint32_t);
// What one asset, and all of a bundle's assets together, may unpack to. Loading them all holds that much.
constexpr uint64_t kMaxAssetSize = 1 << 30;
constexpr uint64_t kMaxBundleSize = 1 << 30;
// A frame is made of blocks, each of which unpacks to at most 128 KiB and takes at least 4 bytes: a size
// claimed beyond this is a lie that would have us allocate before the payload is found short.
constexpr uint64_t kMaxExpansion = (128 << 10) / 4;

uint32_t Checksum(ByteSpan bytes) { return crc32_z(0, bytes.data(), bytes.size()); }

void Append(Bytes& out, ByteSpan bytes) { out.insert(out.end(), bytes.begin(), bytes.end()); }

template <std::integral... Numbers>
void AppendNumbers(Bytes& out, Numbers... numbers) {
  (Append(out, std::bit_cast<std::array<uint8_t, sizeof numbers>>(numbers)), ...);
}

// Walks over bytes that it does not own, from front to back. What Take returns points into them,
// so they must outlive it; a request for more than is left throws instead of reading past the end.
class Cursor {
 public:
  explicit Cursor(ByteSpan bytes) : mRest(bytes) {}

  bool IsAtEnd() const { return mRest.empty(); }
  std::string_view Take(size_t count) {
    if (count > mRest.size()) throw FormatError("the index is damaged");
    return AsText(std::exchange(mRest, mRest.subspan(count)).first(count));
  }
  // The fold runs from left to right, so numbers are read in the order of the arguments, which
  // must be the order in which Finish wrote them.
  template <std::integral... Numbers>
  void TakeNumbers(Numbers&... numbers) {
    (std::copy_n(Take(sizeof numbers).data(), sizeof numbers, reinterpret_cast<char*>(&numbers)), ...);
  }

 private:
  ByteSpan mRest;
};

Bytes ReadIndexBytes(BundleStream& stream) {
  const Bytes bytes = stream.ReadRange(0, kHeaderSize);
  Cursor header(bytes);
  if (header.Take(kMagic.size()) != kMagic) throw FormatError("this is no bundle");
  // Each copy is checked by itself, so one may be the old text and the other the new.
  for (int copy = 0; copy < 2; ++copy) {
    const std::string_view version = header.Take(kBundleVersion.size());
    if (version != kBundleVersion && version != kOldBundleVersion)
      throw FormatError("its version is unknown");
  }
  uint32_t size, checksum;
  header.TakeNumbers(size, checksum);
  Bytes index = stream.ReadRange(kHeaderSize, size);
  if (Checksum(index) != checksum) throw FormatError("the index is damaged");
  return index;
}

}  // namespace

std::vector<BundleEntry> ReadBundleIndex(BundleStream& stream) {
  const Bytes bytes = ReadIndexBytes(stream);
  const uint64_t payloadStart = kHeaderSize + bytes.size();
  const uint64_t length = stream.Length();
  std::vector<BundleEntry> entries;
  uint64_t offset = payloadStart;
  uint64_t unpackedSize = 0;
  for (Cursor index(bytes); !index.IsAtEnd();) {
    BundleEntry& entry = entries.emplace_back();
    uint32_t pathSize;
    // Six 32-bit numbers, 24 bytes in all, come before the path: an entry for "a.png" takes 29.
    index.TakeNumbers(entry.whole, entry.storedSize, entry.checksum, entry.settingsSize, entry.size,
                      pathSize);
    entry.path = index.Take(pathSize);
    // With an index of 100 bytes the payloads start at 138. Stored sizes of 50, 0 and 70 then give
    // the offsets 138, 188 and 188, and the next one is 258.
    entry.offset = std::exchange(offset, offset + entry.storedSize);
    if (offset > length) throw EndOfStreamError("the bundle ends too early");
    // Widened before the addition, since two 32-bit sizes could wrap and slip under the limits
    // below.
    const uint64_t size = uint64_t{entry.settingsSize} + entry.size;
    unpackedSize += size;
    // An entry may name itself or an earlier one that holds its own bytes, so a member never leads
    // to another member: entry 2 may name 0, 1 or 2. A stored size of 0 allows only an unpacked
    // size of 0.
    if (entry.whole >= entries.size() || entries[entry.whole].whole != entry.whole || size > kMaxAssetSize ||
        size > kMaxExpansion * entry.storedSize) {
      throw FormatError("the index is damaged");
    }
  }
  if (unpackedSize > kMaxBundleSize) throw FormatError("its assets claim more than 1 GiB together");
  return entries;
}

AssetFile ReadBundleAsset(BundleStream& stream, const BundleEntry& entry) {
  const Bytes stored = stream.ReadRange(entry.offset, entry.storedSize);
  // This 32-bit sum cannot wrap for an entry from ReadBundleIndex, which refuses more than 1 GiB.
  const size_t size = entry.size + entry.settingsSize;
  // The size in the frame must agree before the buffer is made. For an unknown size or a bad frame
  // zstd returns huge values, which match no size within the limit.
  if (Checksum(stored) == entry.checksum && ZSTD_getFrameContentSize(stored.data(), stored.size()) == size) {
    AssetFile file{entry.path, Bytes(size)};
    if (ZSTD_decompress(file.bytes.data(), size, stored.data(), stored.size()) == size) {
      // The settings lie behind the file's own bytes, so they are taken before the resize cuts
      // them off.
      file.settings = AsText(file.bytes).substr(entry.size);
      file.bytes.resize(entry.size);
      return file;
    }
  }
  throw FormatError(entry.path + ": its bytes in the bundle are damaged");
}

// Packs the file and its settings as one zstd frame. The limits are those of the reader, and they
// also keep every size within its 32-bit field.
void BundleWriter::Add(const AssetFile& file, const std::vector<std::string>& members) {
  Bytes plain = file.bytes;
  Append(plain, AsBytes(file.settings));
  if (plain.size() > kMaxAssetSize) throw RangeError(file.path + ": an asset may not exceed 1 GiB");
  if (mUnpackedSize + plain.size() > kMaxBundleSize)
    throw RangeError(file.path + ": the assets of a bundle may not exceed 1 GiB together");
  mUnpackedSize += plain.size();
  Bytes stored(ZSTD_compressBound(plain.size()));
  const size_t storedSize =
      ZSTD_compress(stored.data(), stored.size(), plain.data(), plain.size(), ZSTD_CLEVEL_DEFAULT);
  if (ZSTD_isError(storedSize)) throw IoError(Concat(file.path, ": ", ZSTD_getErrorName(storedSize)));
  stored.resize(storedSize);
  Append(mPayloads, stored);

  const auto whole = static_cast<uint32_t>(mEntries.size());
  mEntries.push_back({.path = file.path,
                      .whole = whole,
                      .storedSize = static_cast<uint32_t>(storedSize),
                      .checksum = Checksum(stored),
                      .settingsSize = static_cast<uint32_t>(file.settings.size()),
                      .size = static_cast<uint32_t>(file.bytes.size())});
  // Members point to the entry just added and keep sizes of 0, so they move no later offset. Two
  // members of entry 4 become entries 5 and 6, both with a `whole` of 4.
  for (const std::string& member : members) mEntries.push_back({.path = member, .whole = whole});
}

Bytes BundleWriter::Finish() const {
  Bytes index;
  for (const BundleEntry& entry : mEntries) {
    AppendNumbers(index, entry.whole, entry.storedSize, entry.checksum, entry.settingsSize, entry.size,
                  static_cast<uint32_t>(entry.path.size()));
    Append(index, AsBytes(entry.path));
  }
  // Script containers replace the first two version texts, which must therefore never be a payload's.
  Bytes bundle = ToBytes(Concat(kMagic, kBundleVersion, kBundleVersion));
  AppendNumbers(bundle, static_cast<uint32_t>(index.size()), Checksum(index));
  Append(bundle, index);
  Append(bundle, mPayloads);
  return bundle;
}

}  // namespace Engine
