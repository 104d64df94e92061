/*
 * Checks how the map's files are read and written: JSON records, the dynamic block list and the
 * bitmaps of cells. The bitmap tests build file images in memory, 19 header bytes followed by the
 * packed cells, and read them with XBitmapReader, or compare the output of XBitmapWriter with the
 * expected bytes. A writer made from a reader's buffer shares it, so one can be used to check the
 * other.
 */
#include "engine/reflect/Json.h"
#include "support/EngineTest.h"
#include "worldmap/bitmap/XBitmapReader.h"
#include "worldmap/bitmap/XBitmapWriter.h"
#include "worldmap/data/XSuperMapChunkData.h"
#include "worldmap/data/XSuperMapDynamicBlockData.h"
#include "worldmap/data/XSuperMapSummary.h"

namespace XFrameWork::SuperMap {
namespace {

using namespace Bitmap;
using testing::ElementsAre;
using testing::ThrowsMessage;

using MapFiles = Testing::EngineTest;

Engine::Bytes BitmapFile(XBitmapType type, uint8_t bitSize, int32_t width, int32_t height,
                         const Engine::Bytes& cells) {
  // The buffer is made without cells and its width and height are written in afterwards, so a test
  // can claim a size that its cells do not fill.
  XBitmapBuffer buffer(type, 0, 0, 1, bitSize, 0, 0);
  buffer.WriteInt32(width, 0);
  buffer.WriteInt32(height, 4);
  buffer.Bytes.insert(buffer.Bytes.end(), cells.begin(), cells.end());
  return buffer.Bytes;
}

TEST_F(MapFiles, RecordsAreReadByTheirMemberNames) {
  const auto summary =
      Engine::FromJson<XSuperMapSummary>(R"({"Aspect": 0.5, "Unknown": [1], "GPUInstRender": null,
    "MapBrief": [{"Type": 5, "Chunks": [{"Rect": {"x": 1, "y": 2, "width": 3, "height": 4}, "ChunkPath": "a"}]}],
    "ResMap": [{"Layer": 4, "ResType": 3}]})");
  EXPECT_EQ(summary.MapBrief.at(0).Type, XSuperMapDataType::Decorate);
  EXPECT_EQ(summary.MapBrief[0].Chunks.at(0).Rect, (Engine::Rect{1, 2, 3, 4}));
  EXPECT_EQ(summary.ResMap.at(0).Layer, XSuperMapLayerType::Decoration);
  EXPECT_EQ(summary.ResMap[0].ResType, XSuperMapResType::SingleSprite);

  const auto chunk = Engine::FromJson<XSuperMapTerrainChunkData>(
      R"({"ChunkId": 7, "TerrainArray": [{"Eid": 1, "Tex2Id": -1}]})");
  // Members that the text leaves out are zero and are still written.
  EXPECT_EQ(
      Engine::ToJson(chunk),
      R"({"ChunkId":7,"TerrainArray":[{"Eid":1,"ResId":0,"Rect":{"x":0,"y":0,"width":0,"height":0},)"
      R"("Scale":{"x":0,"y":0,"z":0},"Position":{"x":0,"y":0,"z":0},"Rotation":{"x":0,"y":0,"z":0,"w":0},)"
      R"("Lod":0,"SortingOrder":0,"Tex1Id":0,"Tex2Id":-1,"Tex3Id":0,"Tex4Id":0,"Tilling":{"x":0,"y":0}}]})");
}

TEST_F(MapFiles, ARepeatedBlockIdKeepsItsFirstRecord) {
  const auto blocks = Engine::NewAsset<XSuperMapDynamicBlockData>();
  blocks->BlockList = {{.BlockId = 3}, {.BlockId = 3}};
  // The address tells which of the two records with the same id was found.
  EXPECT_EQ((*blocks)[3], &blocks->BlockList[0]);
  EXPECT_EQ((*blocks)[4], nullptr);
}

TEST_F(MapFiles, EveryCellTypeIsReadFromItsBytes) {
  // Each image is two cells in one row, the first of them 0. Low bits come first: at 12 bits the
  // second cell starts in the upper half of byte 1, so A is its lowest digit and CB comes above
  // it.
  const struct {
    XBitmapType type;
    uint8_t bitSize;
    Engine::Bytes cells;
    int64_t second;
  } cases[] = {
      {XBitmapType::Bit, 0, {0b10}, 1},
      {XBitmapType::Byte, 0, {0, 200}, 200},
      {XBitmapType::Int16, 0, {0, 0, 0xFE, 0xFF}, -2},
      {XBitmapType::Int32, 0, {0, 0, 0, 0, 0xFD, 0xFF, 0xFF, 0xFF}, -3},
      {XBitmapType::Int64, 0, {0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0}, (1LL << 40) + 1},
      {XBitmapType::CustomBit, 12, {0, 0xA0, 0xCB}, 0xCBA},
      {XBitmapType::CustomBit, 63, {0, 0, 0, 0, 0, 0, 0, 0x80, 0, 0, 0, 0, 0, 0, 0, 0xE0}, (1LL << 62) + 1},
  };
  for (const auto& [type, bitSize, cells, second] : cases) {
    SCOPED_TRACE(Engine::ToText(type));
    const XBitmapReader reader(BitmapFile(type, bitSize, 2, 1, cells));
    EXPECT_EQ(reader.Read(0, 0), 0);
    EXPECT_EQ(reader.Read(1, 0), second);
    for (const auto& [x, y] : {std::pair{2, 0}, {0, 1}, {-1, 0}, {0, -1}}) EXPECT_EQ(reader.Read(x, y), -1);
  }
  EXPECT_EQ(XBitmapReader(BitmapFile(XBitmapType::CustomBit, 0, 2, 1, {7})).Read(0, 0), -1);
}

TEST_F(MapFiles, AWriterMakesTheFileImage) {
  XBitmapWriter bits(XBitmapType::Bit, 3, 3, 2, 9, 10, -1);
  // Row 2 begins at bit 6, so bits 6, 7 and 8 are set, 5 counting as 1. The -3 then clears bit 7,
  // which leaves 0x40 and 1. The bit size of 9 gives way to 1 in the header.
  for (int x : {0, 1, 2}) bits.Write(x, 2, 5);
  bits.Write(1, 2, -3);
  // Row 1 begins at bit 3, so column -1 would fall on bit 2, in the row before; it is dropped.
  bits.Write(-1, 1, 1);
  EXPECT_THAT(bits.GetBuffer(),
              ElementsAre(3, 0, 0, 0, 3, 0, 0, 0, 10, 0, 0, 0, 255, 255, 255, 255, 2, 1, 0, 0x40, 1));
  // The offset is taken away before scaling: (10.5 - 10) * 2 is 1 and (0 + 1) * 2 is 2.
  EXPECT_EQ(bits.ConvertPos(10.5f, 0), Vector2(1, 2));
  bits.Write(3, 0, 1);
  EXPECT_THAT(TakeErrors(), ElementsAre("bitmap write out of bounds"));

  // Too many cells for a float to count.
  XBitmapWriter bytes(XBitmapType::Byte, 4097, 4097, 1, 0, 0, 0);
  bytes.Write(4096, 4096, 300);
  // 4097 * 4097 cells and 19 header bytes. The last cell keeps the low byte of 300, which is 300 -
  // 256 = 44.
  EXPECT_EQ(bytes.GetBuffer().size(), 16785428u);
  EXPECT_EQ(bytes.GetBuffer().back(), 44);

  EXPECT_THAT([] { XBitmapWriter(XBitmapType::Int16, 1, 1, 1, 0, 0, 0); },
              ThrowsMessage<Engine::Error>("bitmap writer undefine:Int16"));
  EXPECT_THAT([] { XBitmapWriter(XBitmapType::CustomBit, 1, 1, 1, 0, 0, 0); },
              ThrowsMessage<Engine::Error>("bitmap custom bitsize not define!"));
}

TEST_F(MapFiles, ACraftedBitmapStaysInsideItsBytes) {
  const Engine::Bytes huge = BitmapFile(XBitmapType::Byte, 0, INT32_MAX, INT32_MAX, {9});
  const XBitmapReader reader(huge);
  XBitmapWriter writer(reader.GetBuffer());
  // In 32 bits the index of (2, 2), 2 * INT32_MAX + 2, wraps round to 0, as does that of the last
  // pair, and would reach the one real cell. (1, 0) is the first cell beyond it.
  for (const auto& [x, y] : {std::pair{1, 0}, {2, 2}, {INT32_MAX - 1, INT32_MAX - 1}}) {
    writer.Write(x, y, 1);
    EXPECT_EQ(reader.Read(x, y), -1);
  }
  writer.Write(0, 0, 4);
  EXPECT_EQ(reader.Read(0, 0), 4);

  Engine::Bytes wide = huge, strange = huge;
  // Byte 17 holds the bit size and byte 18 the type; an image of 18 bytes is one short of a
  // header.
  wide[17] = 65;
  strange[18] = 6;
  EXPECT_THAT([&] { XBitmapReader{wide}; }, ThrowsMessage<Engine::RangeError>("bitmap custom bit over 64!"));
  EXPECT_THROW(XBitmapReader{strange}, Engine::RangeError);
  EXPECT_THROW(XBitmapReader(Engine::Bytes(18)), Engine::RangeError);
}

}  // namespace
}  // namespace XFrameWork::SuperMap
