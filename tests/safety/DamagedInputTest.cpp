// Damaged copies of valid input, made from fixed seeds, go to every reader of bytes that come from outside:
// servers, downloads and files on a phone's storage. Each copy is read or refused with an Error. Anything
// else is a fault: another exception here, and undefined behaviour under the sanitizers.
#include <random>

#include "core/io/CTStreamReader.h"
#include "core/io/CTStreamWriter.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/BundleFormat.h"
#include "engine/assets/BundleManifest.h"
#include "engine/base/Files.h"
#include "engine/base/ZipArchive.h"
#include "engine/gfx/Image.h"
#include "engine/reflect/Json.h"
#include "engine/script/Convert.h"
#include "net/tcp/FrameCutter.h"
#include "net/tcp/XProtoBufReader.h"
#include "pack/ZipWriter.h"
#include "resources/files/XDataJsonInfo.h"
#include "support/EngineTest.h"
#include "support/GeneratedMap.h"
#include "worldmap/bitmap/XBitmapReader.h"

namespace {

using namespace Engine;
using namespace XFrameWork;

// This many copies are made for each call of Survives, so a test that loops over several inputs
// multiplies it.
constexpr int kCopies = 1000;

// A few changes at a time, of the kinds that find where a reader trusts its own lengths and offsets.
class Damage {
 public:
  // One generator serves the whole run, so a copy depends on those made before it. To see copy 500
  // again, the earlier ones have to be made too.
  explicit Damage(uint32_t seed) : mRandom(seed) {}

  Bytes Of(ByteSpan valid) {
    Bytes bytes(valid.begin(), valid.end());
    // Makes one to three changes, each on the result of the one before.
    for (size_t times = 1 + Below(3); times > 0; --times) Once(bytes);
    return bytes;
  }

 private:
  size_t Below(size_t count) {
    // With a count of zero, count - 1 would wrap round to the largest size_t, so zero is answered
    // directly.
    return count ? std::uniform_int_distribution<size_t>(0, count - 1)(mRandom) : 0;
  }

  void Once(Bytes& bytes) {
    // The bytes are limits of signed and unsigned values, and characters that open a JSON value.
    // The words below are limits too, for fields that hold a length or an offset.
    static constexpr uint8_t kEdgeBytes[] = {0x00, 0x01, 0x7f, 0x80, 0xfe, 0xff, '"', '{', '[', '-'};
    static constexpr uint32_t kEdgeWords[] = {0, 1, 0x7fffffff, 0x80000000, 0xffffffff, 0x10000};
    // The position may be one past the last byte. Nothing is left there to change, so some kinds
    // of damage do nothing and a copy can equal the valid input; this is why single copies are not
    // required to fail.
    const size_t at = Below(bytes.size() + 1);
    const size_t left = bytes.size() - at;
    switch (Below(6)) {
      case 0:
        if (left) bytes[at] ^= uint8_t(1u << Below(8));
        break;
      case 1:
        if (left) bytes[at] = kEdgeBytes[Below(std::size(kEdgeBytes))];
        break;
      // Cuts the input short. A position of zero leaves it empty, which the changes that follow
      // must cope with.
      case 2: bytes.resize(at); break;
      case 3: {
        // The run, 0 to 64 bytes long, is copied out first because a vector may not insert a range
        // of its own elements.
        const Bytes run(bytes.begin() + at, bytes.begin() + at + Below(std::min<size_t>(left, 64) + 1));
        bytes.insert(bytes.begin() + at, run.begin(), run.end());
        break;
      }
      case 4:
        for (size_t count = 1 + Below(16); count > 0; --count)
          bytes.insert(bytes.begin() + at, uint8_t(Below(256)));
        break;
      default:
        if (left >= 4) {
          const uint32_t word = kEdgeWords[Below(std::size(kEdgeWords))];
          // The position need not be aligned for a uint32_t, so the word is copied bytewise, in
          // the machine's byte order.
          std::memcpy(bytes.data() + at, &word, sizeof word);
        }
    }
  }

  std::mt19937 mRandom;
};

class DamagedInput : public Testing::EngineTest {
 protected:
  // `read` must take the valid input; of the damaged copies it must refuse some, and may throw only Errors.
  void Survives(const Bytes& valid, const std::function<void(ByteSpan)>& read) {
    // Without this check a reader that refuses everything would pass. The assertion leaves only
    // this function, so a test with several inputs goes on to the next.
    ASSERT_NO_THROW(read(valid)) << "the valid input";
    // The seed comes from the test's name. Calls within one test therefore start from the same
    // seed, and renaming a test changes its damage.
    Damage damage(
        std::hash<std::string_view>{}(testing::UnitTest::GetInstance()->current_test_info()->name()));
    int refused = 0;
    for (int copy = 0; copy < kCopies; ++copy) {
      const Bytes bytes = damage.Of(valid);
      try {
        read(bytes);
      } catch (const Error&) {
        // Refusing is a correct answer and is only counted. Another exception is reported with the
        // copy's number, and the loop goes on.
        ++refused;
      } catch (const std::exception& e) {
        ADD_FAILURE() << "copy " << copy << " threw " << typeid(e).name() << ": " << e.what();
      }
      // Readers may log errors about damaged input. They are expected here, so they are taken and
      // dropped after each copy.
      TakeErrors();
    }
    EXPECT_GT(refused, 0) << "no damage reached the reader";
  }
};

Bytes Picture() {
  Image image(9, 7);
  // The largest products are 8 * 28 = 224 and 6 * 36 = 216, so the colours vary without
  // overflowing a byte.
  for (int y = 0; y < 7; ++y)
    for (int x = 0; x < 9; ++x) image.Set(x, y, Color32{uint8_t(x * 28), uint8_t(y * 36), 90, 200});
  return image.EncodePng();
}

TEST_F(DamagedInput, Bundles) {
  BundleWriter writer;
  writer.Add({"Camp/Note.txt", ToBytes("a note")});
  writer.Add({"Camp/Hero.prefab", ToBytes(R"({"name":"Hero"})")});
  writer.Add({"Camp/Flag.png", Picture()});
  Survives(writer.Finish(), [](ByteSpan bytes) {
    MemoryBundleStream stream(Bytes(bytes.begin(), bytes.end()));
    // Damage inside an asset's data can leave the index readable, so each entry is read as well.
    for (const BundleEntry& entry : ReadBundleIndex(stream)) ReadBundleAsset(stream, entry);
  });
}

// The bundle's frame is whole, and what it holds is damaged: the decoders of each kind of asset see it.
TEST_F(DamagedInput, AssetsInBundles) {
  const std::vector<std::pair<std::string, Bytes>> files = {
      {"Camp/Hero.prefab", ToBytes(R"({"name":"Hero","components":[{"$type":"Engine.SpriteRenderer"}],)"
                                   R"("children":[{"name":"Flag"}]})")},
      {"Camp/Flag.png", Picture()},
      {"Camp/Flag.jpg",
       [] {
         Image image(16, 16);
         return image.EncodeJpg();
       }()},
      {"Camp/Deps.asset", ToBytes(BundleManifest::Encode({{"camp", {"common", "ui"}}, {"ui", {"common"}}}))},
  };
  for (const auto& [path, valid] : files) {
    SCOPED_TRACE(path);
    Survives(valid, [&path](ByteSpan bytes) {
      BundleWriter writer;
      writer.Add({path, Bytes(bytes.begin(), bytes.end())});
      const Bytes bundled = writer.Finish();
      const auto bundle =
          AssetBundle::Open([&] { return std::make_shared<MemoryBundleStream>(bundled); }, "test");
      // A failed load can show as a null bundle or an empty list instead of an exception. Throwing
      // here makes it count as refused, which Survives needs to see at least once.
      if (!bundle || bundle->LoadAll<Object>().empty()) throw FormatError("nothing loaded");
      bundle->Unload(true);
    });
  }
}

TEST_F(DamagedInput, TheFileList) {
  XDataJsonInfo info;
  info.appVer = "1.0.0";
  info.fileCount = 2;
  for (const char* name : {"a/0123", "b/4567"}) {
    auto file = std::make_shared<XDataJsonFileInfo>();
    file->name = name;
    file->size = 1234;
    info.files.push_back(file);
  }
  Survives(ToBytes(ToJson(info)), [](ByteSpan bytes) { FromJson<XDataJsonInfo>(AsText(bytes)); });
}

TEST_F(DamagedInput, ZipFiles) {
  const std::string archive = scratch.Path() + "valid.zip";
  Pack::WriteZip(archive, {{"assets/data.json", scratch.Write("data.json", R"({"files":[]})")},
                           {"assets/lua/main.lua", scratch.Write("main.lua", "print 'main'")}});
  // ZipArchive opens a path, so each copy overwrites the same file. The archive is local to the
  // call and is gone before the next write.
  Survives(ReadFile(archive), [this](ByteSpan bytes) {
    const std::string path = scratch.Write("damaged.zip", AsText(bytes));
    const ZipArchive zip(path);
    // Opening covers the archive's directory; only reading each name reaches the packed data.
    for (const std::string& name : zip.Names()) zip.Read(name);
  });
}

TEST_F(DamagedInput, MapFiles) {
  using namespace SuperMap;
  const Testing::GeneratedMap map(2, 3);
  Survives(ToBytes(ToJson(map.summary)), [](ByteSpan bytes) { FromJson<XSuperMapSummary>(AsText(bytes)); });

  XSuperMapTerrainChunkData chunk;
  chunk.ChunkId = 3;
  chunk.TerrainArray = map.RecordsOf(Testing::GeneratedMap::Type::Terrain, 3);
  Survives(ToBytes(ToJson(chunk)),
           [](ByteSpan bytes) { FromJson<XSuperMapTerrainChunkData>(AsText(bytes)); });
}

TEST_F(DamagedInput, Bitmaps) {
  using namespace XFrameWork::Bitmap;
  for (const XBitmapType type : {XBitmapType::Bit, XBitmapType::Int16, XBitmapType::CustomBit}) {
    XBitmapBuffer valid(type, 7, 5, 2, 3, -4, 6);
    // Only the part after the header gets the pattern, so the valid buffer keeps its true header.
    for (size_t at = XBitmapBuffer::HeaderOffset; at < valid.Bytes.size(); ++at)
      valid.Bytes[at] = uint8_t(at * 37);
    Survives(valid.Bytes, [](ByteSpan bytes) {
      const XBitmapReader reader(Bytes(bytes.begin(), bytes.end()));
      // The loops go past the 7 by 5 cells on each side, so positions outside the bitmap are asked
      // for too.
      for (int y = -1; y <= 6; ++y)
        for (int x = -1; x <= 8; ++x) reader.Read(x, y);
    });
  }
}

TEST_F(DamagedInput, Streams) {
  CTStreamWriter writer;
  writer.WriteInt32(-5);
  writer.WriteString("北境");
  writer.WriteChars(u"wall");
  writer.WriteInt64(1ll << 40);
  writer.WriteBytes(ToBytes("\1\2\3"));
  Survives(*writer.StreamToBytes(), [](ByteSpan bytes) {
    CTStreamReader reader(std::make_shared<Bytes>(bytes.begin(), bytes.end()));
    // The calls follow the order and the counts of the writes above, four characters and three
    // bytes, or the valid input itself would be misread.
    reader.ReadInt32();
    reader.ReadString();
    reader.ReadChars(4);
    reader.ReadInt64();
    reader.ReadBytes(3);
    reader.ReadToEnd();
  });
}

TEST_F(DamagedInput, Pictures) {
  Image image(12, 10);
  image.Set(3, 4, Color32{255, 0, 0, 255});
  for (const Bytes& valid : {image.EncodePng(), image.EncodeJpg(50)}) {
    // Decode is told no format, so damage to the first bytes also tests how it recognises PNG and
    // JPEG.
    Survives(valid, [](ByteSpan bytes) { Image::Decode(bytes); });
  }
}

// The server's messages: bodies cut from the stream, then decoded by "pb", or unpacked by "luaseri".
TEST_F(DamagedInput, ServerMessages) {
  const std::string folder = scratch.Path();
  scratch.Write("army.proto", R"(
    syntax = "proto3";
    package game;
    message Army { int32 size = 1; string name = 2; repeated sint64 path = 3; map<string, Army> escorts = 4;
                   oneof target { string city = 5; fixed32 tile = 6; } double x = 7; bytes seal = 8; })");
  // Needs protoc on the path. Without it the test ends here, since the steps below use the
  // compiled schema.
  ASSERT_EQ(std::system(("cd '" + folder + "' && protoc -o army.pb army.proto").c_str()), 0);
  Lua().Globals().Set("schema", AsText(ReadFile(folder + "army.pb")));
  Eval(R"(
    pb, serialize = require "pb", require "serialize"
    assert(pb.load(schema))
    army = pb.encode("game.Army", {size = 3, name = "Eske", path = {1, -2, 300}, city = "Vard", x = 0.5,
                                   escorts = {left = {size = 1, tile = 9}}, seal = "\0\255"})
    packed = serialize.pack(1, "two", {3, {four = 4.5}}, true)
  )");

  const auto body = [this](std::string_view global) {
    // Lua strings carry their length, so zero bytes such as the one in seal come through.
    return ToBytes(Lua().Globals().Get<std::string>(global));
  };
  Survives(body("army"), [this](ByteSpan bytes) {
    Lua().Globals().Set("bytes", AsText(bytes));
    Eval("pb.decode('game.Army', bytes)");
  });
  Survives(body("schema"), [this](ByteSpan bytes) {
    Lua().Globals().Set("bytes", AsText(bytes));
    // The old schema is cleared first, so that it cannot stand in for the damaged one. The assert
    // turns a false result into an error that counts as refused, and a schema that does load is
    // then used on a valid message.
    Eval("pb.clear() assert(pb.load(bytes), 'refused') pb.decode('game.Army', army)");
  });
  // The loop may have left a damaged schema or none, so the valid one is loaded again.
  Eval("assert(pb.load(schema))");
  Survives(body("packed"), [this](ByteSpan bytes) {
    Lua().Globals().Set("bytes", AsText(bytes));
    Eval("serialize.unpack(bytes)");
  });

  // Two frames, each a big-endian length and its body.
  Bytes frames;
  for (const Bytes& message : {body("army"), body("packed")}) {
    const uint32_t length = message.size();
    // The highest byte goes first: a length of 5 becomes 0, 0, 0, 5.
    for (int shift = 24; shift >= 0; shift -= 8) frames.push_back(uint8_t(length >> shift));
    frames.insert(frames.end(), message.begin(), message.end());
  }
  Survives(frames, [](ByteSpan bytes) {
    FrameCutter cutter;
    // The pieces are 1, 3, 7, 15 and more bytes long, so the first length field is split and the
    // cutter has to keep an unfinished frame between calls.
    for (size_t piece = 1; !bytes.empty(); piece = piece * 2 + 1) {
      ByteSpan arrived = bytes.first(std::min(piece, bytes.size()));
      bytes = bytes.subspan(arrived.size());
      // One piece can complete several frames, so Next is asked until it has no more to give.
      while (auto message = cutter.Next(arrived)) {
        XProtoBufReader reader(std::make_shared<Bytes>(std::move(*message)));
        reader.AsLuaByteBuffer();
      }
    }
  });
}

}  // namespace
