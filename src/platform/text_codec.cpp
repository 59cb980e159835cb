/*
 * Converts between UTF-8 and GBK with iconv. Each direction keeps one open converter per thread,
 * reused across calls. Convert pushes the input through a small fixed buffer and reports where
 * conversion stopped, so GbkToUtf8 can replace a bad byte and carry on while Utf8ToGbk gives up.
 */
#include "platform/text_codec.h"

#include <iconv.h>

#include <cerrno>
#include <stdexcept>

namespace zantor {
namespace {

class Converter {
 public:
  Converter(const char* to, const char* from) : handle_(iconv_open(to, from)) {
    if (handle_ == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("iconv cannot convert GBK");
  }
  ~Converter() { iconv_close(handle_); }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  // Converts as much as possible; returns false at the first byte that cannot be converted,
  // leaving `consumed` at that byte.
  bool Convert(std::string_view in, std::string& out, size_t& consumed) {
    // Resets the converter's shift state, which an earlier call that stopped on a bad byte may
    // have left mid-sequence.
    iconv(handle_, nullptr, nullptr, nullptr, nullptr);
    char* inPtr = const_cast<char*>(in.data());
    size_t inLeft = in.size();
    char buffer[256];
    while (inLeft > 0) {
      char* outPtr = buffer;
      size_t outLeft = sizeof buffer;
      const size_t rc = iconv(handle_, &inPtr, &inLeft, &outPtr, &outLeft);
      out.append(buffer, outPtr - buffer);
      // E2BIG only means the 256-byte buffer filled; its content is already appended, so the loop
      // continues with a fresh buffer.
      if (rc == static_cast<size_t>(-1) && errno != E2BIG) {
        consumed = in.size() - inLeft;
        return false;
      }
    }
    consumed = in.size();
    return true;
  }

 private:
  iconv_t handle_;
};

}  // namespace

std::optional<std::string> Utf8ToGbk(std::string_view utf8) {
  thread_local Converter converter("GBK", "UTF-8");
  std::string out;
  size_t consumed = 0;
  if (!converter.Convert(utf8, out, consumed)) return std::nullopt;
  return out;
}

std::string GbkToUtf8(std::string_view gbk) {
  thread_local Converter converter("UTF-8", "GBK");
  std::string out;
  while (!gbk.empty()) {
    size_t consumed = 0;
    if (converter.Convert(gbk, out, consumed)) break;
    out += "\xEF\xBF\xBD";  // replacement character for the byte that is not GBK
    // Skips only the bad byte: with it third, consumed is 2 and conversion resumes at the fourth
    // byte.
    gbk.remove_prefix(consumed + 1);
  }
  return out;
}

}  // namespace zantor
