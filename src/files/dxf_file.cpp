// Splitting a DXF file into header variables, block definitions and entities.
#include "files/dxf_file.h"

#include "files/file_names.h"

namespace zantor {
namespace {

// The pair stream with one pair of look-ahead.
class PairStream {
 public:
  // The constructor reads the first pair at once, so Current is valid as soon as More() is true.
  explicit PairStream(std::string_view bytes) : reader(bytes) { Advance(); }

  bool More() const { return has; }
  const DxfPair& Current() const { return current; }
  // Checking has first keeps a stale Current from matching after the stream is exhausted.
  bool At(int32_t code, std::string_view value) const { return has && current.code == code && current.value == value; }
  void Advance() { has = reader.Next(current); }
  int64_t MalformedLine() const { return reader.MalformedLine(); }

 private:
  DxfPairReader reader;
  DxfPair current;
  bool has = false;
};

bool EndsEntityList(const PairStream& in) {
  // SECTION is included so that a list missing its ENDSEC stops at the next section instead of
  // taking in its pairs.
  return in.At(0, "ENDSEC") || in.At(0, "ENDBLK") || in.At(0, "EOF") || in.At(0, "SECTION");
}

// Reads the entity at a 0 pair: its type and every pair up to the next 0 pair.
DxfEntity ReadOneEntity(PairStream& in) {
  DxfEntity entity;
  entity.type = in.Current().value;
  // The loop stops on the next 0 pair, or at the end, so callers can test that pair with At. The
  // type and pair values are views into the input bytes, so those bytes must outlive the entity.
  for (in.Advance(); in.More() && in.Current().code != 0; in.Advance()) entity.pairs.push_back(in.Current());
  return entity;
}

// The sub-entities that follow a POLYLINE (VERTEX) or an INSERT (ATTRIB), and their SEQEND.
void ReadChildren(PairStream& in, DxfEntity& parent, std::string_view childType) {
  while (in.At(0, childType)) parent.children.push_back(ReadOneEntity(in));
  // The SEQEND is read and discarded so that ReadEntityList never stores it as an entity of its
  // own.
  if (in.At(0, "SEQEND")) ReadOneEntity(in);
}

void ReadEntityList(PairStream& in, std::vector<DxfEntity>& out) {
  while (in.More() && !EndsEntityList(in)) {
    if (in.Current().code != 0) {  // stray pairs between entities are passed over
      in.Advance();
      continue;
    }
    DxfEntity entity = ReadOneEntity(in);
    // For example, POLYLINE, VERTEX, VERTEX, SEQEND gives one entity with two children.
    if (entity.type == "POLYLINE") ReadChildren(in, entity, "VERTEX");
    if (entity.type == "INSERT") ReadChildren(in, entity, "ATTRIB");
    out.push_back(std::move(entity));
  }
}

// The loop stops on ENDSEC without consuming it. ParseDxf's loop then passes over it because it is
// not SECTION.
void SkipSection(PairStream& in) {
  while (in.More() && !in.At(0, "ENDSEC") && !in.At(0, "EOF")) in.Advance();
}

void ReadHeader(PairStream& in, DxfFile& file) {
  while (in.More() && !in.At(0, "ENDSEC") && !in.At(0, "EOF")) {
    // Only the pair directly after $INSUNITS is used, and only when its code is 70. A later
    // $INSUNITS overwrites an earlier one.
    const bool units = in.At(9, "$INSUNITS");
    in.Advance();
    if (units && in.More() && in.Current().code == 70) file.insUnits = DxfInt(in.Current().value);
  }
}

void ReadBlocks(PairStream& in, DxfFile& file) {
  while (in.More() && !in.At(0, "ENDSEC") && !in.At(0, "EOF")) {
    if (!in.At(0, "BLOCK")) {
      in.Advance();
      continue;
    }
    const DxfEntity header = ReadOneEntity(in);
    // The name comes from code 2 and the base point from codes 10 and 20. Each is empty or 0.0
    // when its pair is absent.
    DxfBlock block{header.Text(2), {header.Real(10), header.Real(20)}, {}};
    ReadEntityList(in, block.entities);
    // If the list stopped at SECTION or EOF, there is no ENDBLK to consume.
    if (in.At(0, "ENDBLK")) ReadOneEntity(in);
    // The index is taken before push_back, so it is the new block's position. A duplicate
    // lower-case name fails the emplace, so the first definition is kept and later ones are
    // dropped.
    if (file.blockIndex.emplace(LowerAscii(std::string(block.name)), file.blocks.size()).second)
      file.blocks.push_back(std::move(block));
  }
}

}  // namespace

std::string_view DxfEntity::Text(int32_t code) const {
  // The first pair with the code wins, as in Has, Real and Int.
  for (const DxfPair& pair : pairs)
    if (pair.code == code) return pair.value;
  return {};
}

bool DxfEntity::Has(int32_t code) const {
  for (const DxfPair& pair : pairs)
    if (pair.code == code) return true;
  return false;
}

double DxfEntity::Real(int32_t code, double fallback) const {
  for (const DxfPair& pair : pairs)
    if (pair.code == code) return DxfReal(pair.value);
  return fallback;
}

int32_t DxfEntity::Int(int32_t code, int32_t fallback) const {
  for (const DxfPair& pair : pairs)
    if (pair.code == code) return DxfInt(pair.value);
  return fallback;
}

const DxfBlock* DxfFile::FindBlock(std::string_view name) const {
  // The name is lower-cased the same way as in ReadBlocks, so lookups ignore letter case.
  const auto found = blockIndex.find(LowerAscii(std::string(name)));
  return found == blockIndex.end() ? nullptr : &blocks[found->second];
}

DxfFile ParseDxf(std::string_view bytes) {
  DxfFile file;
  PairStream in(bytes);
  // This is false for empty bytes and when the first code line is not an integer.
  file.isText = in.More();
  while (in.More() && !in.At(0, "EOF")) {
    if (!in.At(0, "SECTION")) {
      in.Advance();
      continue;
    }
    in.Advance();
    // A missing code 2 pair leaves the name empty, and SkipSection handles that section.
    const std::string_view name = in.More() && in.Current().code == 2 ? in.Current().value : std::string_view();
    if (!name.empty()) in.Advance();
    if (name == "HEADER") ReadHeader(in, file);
    else if (name == "BLOCKS") ReadBlocks(in, file);
    else if (name == "ENTITIES") ReadEntityList(in, file.entities);
    else SkipSection(in);
  }
  // This is read after the loop, because a malformed code line ends More().
  file.malformedLine = in.MalformedLine();
  return file;
}

}  // namespace zantor
