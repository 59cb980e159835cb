// Reading a text DXF file as the sequence of group-code/value pairs it is made of: one line holds the
// group code, the next line its value. LF and CR LF line ends are read alike.
#pragma once

#include <cstdint>
#include <string_view>

namespace zantor {

struct DxfPair {
  int32_t code = 0;
  std::string_view value;  // the value line without its line end and surrounding blanks
};

class DxfPairReader {
 public:
  explicit DxfPairReader(std::string_view bytes) : rest(bytes) {}

  /// The next pair; false at the end of the bytes, or at a code line that is not an integer (then
  /// Malformed() is true and MalformedLine() is its 1-based line number).
  bool Next(DxfPair& pair);
  bool Malformed() const { return malformedLine > 0; }
  int64_t MalformedLine() const { return malformedLine; }

 private:
  bool NextLine(std::string_view& line);

  std::string_view rest;
  int64_t lineNumber = 0;
  int64_t malformedLine = 0;
};

/// The number at the start of a value, exponent allowed; 0 when there is none or it is not finite.
double DxfReal(std::string_view value);
/// The integer at the start of a value; 0 when there is none or it does not fit.
int32_t DxfInt(std::string_view value);

}  // namespace zantor
