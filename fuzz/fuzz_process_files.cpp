// Fuzz target of the process library and its work files: the bytes are split at NUL bytes into a
// library file and work/jiagcs.txt, work/jiagbl.txt, work/muszj.txt and work/tumcans.txt (a part that is
// missing is not there). Each reader's result, written again, must read back the same; and the dialog
// must open on the files, with its search reading the library file under the name the last process
// gives, never a path outside the folder.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "files/undo_history.h"
#include "fuzz_scratch.h"
#include "platform/text_codec.h"
#include "technology/process_dialog.h"
#include "technology/process_work_files.h"

namespace {

std::vector<std::string_view> Parts(std::string_view bytes) {
  std::vector<std::string_view> parts;
  while (parts.size() < 5) {
    const size_t end = bytes.find('\0');
    parts.push_back(bytes.substr(0, end));
    if (end == std::string_view::npos) break;
    bytes.remove_prefix(end + 1);
  }
  return parts;
}

void CheckRoundTrips(const std::vector<std::string_view>& parts) {
  using namespace zantor;
  const ProcessTable table = ParseLibraryFile(GbkToUtf8(parts[0]));
  const ProcessTable again = ParseLibraryFile(FormatLibraryFile(table));
  if (again.material != table.material || again.thickness != table.thickness || again.ra != table.ra ||
      again.passCount != table.passCount || again.cells != table.cells)
    std::abort();
  for (std::string_view part : parts) {
    const std::string text = GbkToUtf8(part);
    const LastProcess last = ParseLastProcess(text);
    const LastProcess lastAgain = ParseLastProcess(FormatLastProcess(last));
    if (lastAgain.material != last.material || lastAgain.thickness != last.thickness || lastAgain.ra != last.ra)
      std::abort();
    if (const auto mixed = ParseMixedTable(text)) {
      const auto mixedAgain = ParseMixedTable(FormatMixedTable(*mixed));
      if (!mixedAgain || mixedAgain->passCount != mixed->passCount || mixedAgain->values != mixed->values) std::abort();
    }
    const ProcessFlags flags = ParseProcessFlags(text, {});
    const ProcessFlags flagsAgain = ParseProcessFlags(FormatProcessFlags(flags), {7, 7, 7, 7});
    if (flagsAgain.punchDieMode != flags.punchDieMode || flagsAgain.firstPassTogether != flags.firstPassTogether ||
        flagsAgain.firstPassFirst != flags.firstPassFirst || flagsAgain.mixedPunchDie != flags.mixedPunchDie)
      std::abort();
    if (const auto wire = ParseWireDiameter(text); wire && (*wire <= 0 || ParseWireDiameter(FormatWireDiameter(*wire)) != wire))
      std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<std::string_view> parts = Parts(std::string_view(reinterpret_cast<const char*>(data), size));
  CheckRoundTrips(parts);

  const zantor::fuzz::ScratchFolder folder;
  for (const char* name : {"work", "gongyi", "user", "best"}) std::filesystem::create_directory(folder.path() / name);
  const char* files[] = {"work/jiagcs.txt", "work/jiagbl.txt", "work/muszj.txt", "work/tumcans.txt"};
  for (size_t i = 1; i < parts.size(); ++i) folder.Put(files[i - 1], parts[i]);
  if (parts.size() > 1) {
    const zantor::LastProcess last = zantor::ParseLastProcess(zantor::GbkToUtf8(parts[1]));
    const auto name = zantor::MakeProcessFileName(last.material, last.thickness, last.ra).name;
    if (!name.empty()) folder.Put(std::filesystem::path("gongyi") / name, parts[0]);
  }
  const auto doc = zantor::NewDocument();
  doc->programDir = folder.path();
  zantor::Cjiaggy dialog = zantor::OpenProcessDialog(*doc);
  if (dialog.punchDie != 1 && dialog.punchDie != 2) std::abort();
  if (zantor::ConfirmProcessDialog(*doc, dialog) && (doc->passCount < 1 || doc->passCount > zantor::kPassCount))
    std::abort();
  return 0;
}
