// The reader of drawing files of versions 1 to 8. One reading routine serves two passes: the check,
// which reads into nothing and stops at the first fault, and the store, which writes the tables.
#include <cstring>
#include <type_traits>

#include "files/drawing_file.h"
#include "files/drawing_layout.h"
#include "files/undo_history.h"
#include "model/entity_table.h"
#include "platform/text_codec.h"

namespace zantor {
namespace {

using namespace drawing_layout;

// The fields of one entity record from bytes known to hold all of them.
class RecordFieldsReader {
 public:
  explicit RecordFieldsReader(const char* at) : at_(at) {}
  void Kind(EntityKind& kind) { kind = static_cast<EntityKind>(*at_++); }
  void I32(int32_t& field) { Copy(field); }
  void F64(double& field) { Copy(field); }

 private:
  template <class T>
  void Copy(T& field) {
    std::memcpy(&field, at_, sizeof field);
    at_ += sizeof field;
  }
  const char* at_;
};

// Doc is `const Document` for the check (fields are only looked at) and `Document` for the store.
template <class Doc>
class DrawingReader {
  static constexpr bool kStore = !std::is_const_v<Doc>;

 public:
  explicit DrawingReader(std::string_view bytes) : at_(bytes.data()), end_(bytes.data() + bytes.size()) {}

  const std::optional<std::string>& Refusal() const { return refusal_; }

  /// The version of the tag, or 0 for a tag of no known version.
  int Version() {
    const char* taken = Take(kTagBytes);
    if (!taken) return 0;
    const std::string_view tag(taken, kTagBytes);
    if (tag.substr(0, 4) != kTagPrefix || tag.substr(5) != ".00") return 0;
    const char digit = tag[4];
    return digit >= '1' && digit <= '8' ? digit - '0' : 0;
  }

  template <class T>
  void I32(T& field) {
    Field<int32_t>(field);
  }
  template <class T>
  void F32(T& field) {
    Field<float>(field);
  }
  template <class T>
  void F64(T& field) {
    Field<double>(field);
  }
  template <class T>
  void Redundant(T) {
    Take(sizeof(T));
  }
  template <class Array>
  void I32s(Array& values) {
    static_assert(sizeof(values[0]) == sizeof(int32_t));
    const char* taken = Take(values.size() * sizeof(int32_t));
    if constexpr (kStore)
      if (taken) std::memcpy(values.data(), taken, values.size() * sizeof(int32_t));
  }
  template <class T>
  int32_t Count(T& field, int32_t capacity, const char* refusal) {
    const auto count = TakeValue<int32_t>();
    if (failed()) return 0;
    if (count < 0 || count > capacity) return Fail(refusal), 0;
    if constexpr (kStore) field = count;
    return count;
  }
  bool ItemFollows() const { return !failed() && at_ != end_; }

  template <class T>
  void DimText(T& text) {
    const char* taken = Take(kDimTextBytes);
    if (!taken) return;
    const std::string_view field(taken, kDimTextBytes);
    const size_t end = field.find('\0');
    if (end == std::string_view::npos) return Fail(kBadDimText);
    const std::string_view gbk = field.substr(0, end);
    std::string utf8 = GbkToUtf8(gbk);
    if (Utf8ToGbk(utf8) != gbk) return Fail(kBadDimText);  // not GBK: it would not survive a save
    if constexpr (kStore) text = std::move(utf8);
  }

  void EntityRecords(Doc& doc) {
    for (;;) {
      const auto slot = TakeValue<int32_t>();
      if (failed() || slot == kRecordsEnd) return;
      if (slot < 1 || slot > kHighestSlot) return Fail(kBadSlot);
      const char* record = Take(kEntityFieldBytes);
      if (!record) return;
      if (static_cast<uint8_t>(record[0]) > static_cast<uint8_t>(EntityKind::ArcCw)) return Fail(kBadKind);
      if constexpr (kStore) {
        EntityRecord& e = doc.entities[slot];
        RecordFieldsReader fields(record);
        VisitEntityFields(fields, e);
        if (e.Occupied() && e.label >= 0 && e.label < kLabelNumbers)
          (e.kind == EntityKind::Line ? doc.lineLabelUsed : doc.arcLabelUsed)[e.label] = 1;
        doc.nextSlot = slot + 1;
      }
    }
  }

  // Only the table itself is read back, except that empty slots take their flagB from the first
  // block's second series: the field means nothing there, but saving the drawing again then gives
  // the same bytes.
  template <class Series>
  void LabelBlock(Doc& doc, Series& series, LabelTail tail) {
    I32s(series);
    Redundant(int32_t{0});
    constexpr int32_t kTailCells = kLabelBlockCells - kLabelNumbers - 1;
    const char* rest = Take(kTailCells * sizeof(int32_t));
    if constexpr (kStore) {
      if (!rest || tail != LabelTail::SlotFlagB) return;
      for (int32_t slot = 0; slot < kTailCells; ++slot)
        if (!doc.entities[slot].Occupied())
          std::memcpy(&doc.entities[slot].flagB, rest + slot * sizeof(int32_t), sizeof(int32_t));
    }
  }

  template <class Table>
  void Contours(Table& contours) {
    const int32_t count = Count(count_, kContourCapacity, kBadContourCount);
    if constexpr (kStore) contours.assign(count, {});
    for (int32_t c = 0; c < count; ++c) {
      const int32_t size = Count(count_, kContourElements, kBadContourSize);
      const char* codes = Take(size * sizeof(int32_t));
      if (!codes) return;
      if constexpr (kStore) {
        contours[c].resize(size);
        if (size > 0) std::memcpy(contours[c].data(), codes, size * sizeof(int32_t));
      }
    }
  }

 private:
  bool failed() const { return refusal_.has_value(); }
  void Fail(const char* refusal) {
    if (!failed()) refusal_ = refusal;
    at_ = end_;
  }

  // The next `size` bytes, or nullptr once the file has ended inside them (then the reading fails).
  const char* Take(size_t size) {
    if (size > static_cast<size_t>(end_ - at_)) return Fail(kCutShort), nullptr;
    const char* taken = at_;
    at_ += size;
    return taken;
  }
  template <class V>
  V TakeValue() {
    V value{};
    if (const char* taken = Take(sizeof value)) std::memcpy(&value, taken, sizeof value);
    return value;
  }
  template <class V, class T>
  void Field(T& field) {
    static_assert(sizeof(V) == sizeof(T));
    const char* taken = Take(sizeof(V));
    if constexpr (kStore)
      if (taken) std::memcpy(&field, taken, sizeof(V));
  }

  const char* at_;
  const char* end_;
  std::optional<std::string> refusal_;
  int32_t count_ = 0;  // where Contours counts go: they live in the vectors, not in a field
};

// Versions 1 to 3 and unknown tags carry nothing after the tag; version 4 stops after item 23.
template <class Doc>
std::optional<std::string> ReadDrawing(std::string_view bytes, Doc& doc) {
  DrawingReader<Doc> reader(bytes);
  const int version = reader.Version();
  if (version >= 4) VisitDrawingItems(reader, doc, version >= 5);
  return reader.Refusal();
}

}  // namespace

std::optional<std::string> CheckDrawingBytes(std::string_view bytes) {
  static const auto lookedAt = NewDocument();  // the check never writes; any document will do
  return ReadDrawing<const Document>(bytes, *lookedAt);
}

void StoreDrawingBytes(Document& doc, std::string_view bytes) {
  ReadDrawing(bytes, doc);
  ResetLabelFloors(doc);
}

}  // namespace zantor
