// The writer of version 8 drawing files.
#include <algorithm>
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

constexpr size_t kEmptyDrawingBytes = 167580;
constexpr size_t kRecordBytes = sizeof(int32_t) + kEntityFieldBytes;

// The fields of one entity record, written into bytes set aside for all of them.
class RecordFieldsWriter {
 public:
  explicit RecordFieldsWriter(char* at) : at_(at) {}
  void Kind(EntityKind kind) { *at_++ = static_cast<char>(kind); }
  void I32(int32_t v) { Copy(v); }
  void F64(double v) { Copy(v); }

 private:
  template <class T>
  void Copy(T v) {
    std::memcpy(at_, &v, sizeof v);
    at_ += sizeof v;
  }
  char* at_;
};

// Appends to a string whose size is grown ahead of the writing, so each field is one fixed-size copy.
class DrawingWriter {
 public:
  explicit DrawingWriter(size_t expectedSize) : out_(expectedSize, '\0') {}

  std::string Finish() && {
    out_.resize(used_);
    return std::move(out_);
  }

  void Tag() { PutBytes("VER 8.00", kTagBytes); }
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
      RecordFieldsWriter fields(Claim(kRecordBytes));
      fields.I32(slot);
      VisitEntityFields(fields, e);
    }
    Put(kRecordsEnd);
  }

  void LabelBlock(const Document& doc, const std::array<int32_t, kLabelNumbers>& series, LabelTail tail) {
    I32s(series);
    Put(int32_t{0});
    constexpr int32_t kTailCells = kLabelBlockCells - kLabelNumbers - 1;
    if (tail == LabelTail::LineLabels) return I32s(std::span(doc.lineLabelUsed).first(kTailCells));
    for (int32_t slot = 0; slot < kTailCells; ++slot) Put(doc.entities[slot].flagB);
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
  void PutBytes(const void* data, size_t size) {
    if (size > 0) std::memcpy(Claim(size), data, size);  // an empty table may have no storage at all
  }
  // The next `size` bytes of the file, to be filled in by the caller.
  char* Claim(size_t size) {
    if (out_.size() - used_ < size) Grow(size);
    char* at = out_.data() + used_;
    used_ += size;
    return at;
  }
  [[gnu::noinline]] void Grow(size_t size) { out_.resize(std::max(2 * out_.size(), used_ + size)); }

  std::string out_;
  size_t used_ = 0;
};

}  // namespace

std::string EncodeDrawing(const Document& doc) {
  DrawingWriter writer(kEmptyDrawingBytes + kRecordBytes * static_cast<size_t>(std::max(doc.nextSlot, 1) - 1));
  writer.Tag();
  VisitDrawingItems(writer, doc, true);
  return std::move(writer).Finish();
}

bool WriteDrawing(const Document& doc, const std::filesystem::path& path) {
  return WriteFileAtomically(path, EncodeDrawing(doc));
}

}  // namespace zantor
