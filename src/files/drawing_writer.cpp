// The writer of version 8 drawing files.
#include <cstring>
#include <span>
#include <type_traits>

#include "files/drawing_file.h"
#include "files/drawing_layout.h"
#include "platform/atomic_file.h"
#include "platform/text_codec.h"

namespace zantor {
namespace {

using namespace drawing_layout;

class DrawingWriter {
 public:
  explicit DrawingWriter(std::string& out) : out_(out) {}

  void Tag() { out_.append("VER 8.00", kTagBytes); }
  void Kind(EntityKind kind) { Put(static_cast<uint8_t>(kind)); }
  void I32(int32_t v) { Put(v); }
  void F32(float v) { Put(v); }
  void F64(double v) { Put(v); }
  template <class T>
  void Redundant(T v) {
    Put(v);
  }
  void I32s(std::span<const int32_t> values) { PutBytes(values.data(), values.size_bytes()); }
  int32_t Count(int32_t count, int32_t, const char*) {
    Put(count);
    return count;
  }
  bool ItemFollows() const { return true; }

  // Text of at most 19 GBK bytes, NUL padded to 20. Stores keep texts within that; one that is not
  // (it cannot come from a store or a file) is cut short rather than overflow its field.
  void DimText(const std::string& text) {
    char field[kDimTextBytes] = {};
    const std::string gbk = Utf8ToGbk(text).value_or(std::string());
    std::memcpy(field, gbk.data(), std::min(gbk.size(), sizeof field - 1));
    PutBytes(field, sizeof field);
  }

  void EntityRecords(const Document& doc) {
    for (int32_t slot = 1; slot <= kHighestSavedSlot; ++slot) {
      const EntityRecord& e = doc.entities[slot];
      if (!e.Occupied()) continue;
      Put(slot);
      VisitEntityFields(*this, e);
    }
    Put(kRecordsEnd);
  }

  void LabelBlock(const Document& doc, const std::array<int32_t, kLabelNumbers>& series, LabelTail tail) {
    I32s(series);
    Put(int32_t{0});
    for (int32_t i = 0; i < kLabelBlockCells - kLabelNumbers - 1; ++i)
      Put(tail == LabelTail::SlotFlagB ? doc.entities[i].flagB : doc.lineLabelUsed[i]);
  }

  void Contours(const std::vector<std::vector<int32_t>>& contours) {
    Put(static_cast<int32_t>(contours.size()));
    for (const auto& codes : contours) {
      Put(static_cast<int32_t>(codes.size()));
      I32s(codes);
    }
  }

 private:
  template <class T>
  void Put(T v) {
    static_assert(std::is_arithmetic_v<T>);
    PutBytes(&v, sizeof v);
  }
  void PutBytes(const void* data, size_t size) { out_.append(static_cast<const char*>(data), size); }

  std::string& out_;
};

constexpr size_t kEmptyDrawingBytes = 167580;
constexpr size_t kRecordBytes = 109;

}  // namespace

std::string EncodeDrawing(const Document& doc) {
  std::string out;
  out.reserve(kEmptyDrawingBytes + kRecordBytes * static_cast<size_t>(doc.nextSlot));
  DrawingWriter writer(out);
  writer.Tag();
  VisitDrawingItems(writer, doc, true);
  return out;
}

bool WriteDrawing(const Document& doc, const std::filesystem::path& path) {
  return WriteFileAtomically(path, EncodeDrawing(doc));
}

}  // namespace zantor
