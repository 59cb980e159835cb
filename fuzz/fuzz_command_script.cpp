// Fuzz target of the command script of "zantor-cli script": the bytes are a script run by the script
// runner on a fresh editor whose program folder is a private temporary folder. The drawing must stay
// within the tables, and saved and read again it must give the same bytes once more.
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>

#include "editor/editor.h"
#include "editor/script_runner.h"
#include "editor/script_ui.h"
#include "files/undo_history.h"
#include "files/working_folders.h"
#include "fuzz_checks.h"
#include "fuzz_scratch.h"

namespace {

// The file name of a script's path with only letters, digits, '_', '-' and '.' kept and no leading
// dot, so that it cannot leave the folder it is put in; the extension chooses the format.
std::string SafeFileName(std::string_view path) {
  const size_t slash = path.find_last_of("/\\");
  if (slash != std::string_view::npos) path.remove_prefix(slash + 1);
  std::string name;
  for (char ch : path.substr(0, 40))
    if (std::isalnum(static_cast<unsigned char>(ch)) || ch == '_' || ch == '-' || (ch == '.' && !name.empty()))
      name += ch;
  return name.empty() ? "file" : name;
}

// The script with every path of "open", "save" and "file" moved into the folder, split into lines and
// verbs as the runner splits them.
std::string WithPathsIn(std::string_view script, const std::filesystem::path& folder) {
  std::string rewritten;
  while (!script.empty()) {
    const size_t end = script.find('\n');
    std::string_view line = script.substr(0, end);
    script = end == std::string_view::npos ? std::string_view{} : script.substr(end + 1);
    const size_t start = line.find_first_not_of(" \t");
    const std::string_view text = start == std::string_view::npos ? std::string_view{} : line.substr(start);
    const size_t blank = text.find(' ');
    const std::string_view verb = text.substr(0, blank);
    std::string_view rest = blank == std::string_view::npos ? std::string_view{} : text.substr(blank + 1);
    rest.remove_prefix(std::min(rest.find_first_not_of(" \t"), rest.size()));
    rest = rest.substr(0, rest.find_last_not_of(" \t\r") + 1);
    const bool namesPath = (verb == "open" || verb == "save" || verb == "file") && !rest.empty() &&
                           !(verb == "file" && rest == "cancel");
    if (namesPath)
      rewritten += std::string(verb) + " " + (folder / SafeFileName(rest)).string() + "\n";
    else
      rewritten += std::string(line) + "\n";
  }
  return rewritten;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const zantor::fuzz::ScratchFolder folder;
  const std::filesystem::path programDir = folder.path() / "program";
  std::filesystem::create_directory(programDir);
  zantor::PrepareWorkingFolders(programDir);
  const auto doc = zantor::NewDocument();
  doc->programDir = programDir;
  std::ostream discarded(nullptr);
  zantor::ScriptUi ui(discarded);
  doc->ui = &ui;
  zantor::Editor editor(*doc);

  // A script's paths may name any file of the machine: they are moved into the scratch folder first.
  std::istringstream script(WithPathsIn(std::string_view(reinterpret_cast<const char*>(data), size), folder.path()));
  zantor::RunScript(editor, ui, script, discarded);
  zantor::fuzz::CheckEntityTable(*doc);
  zantor::fuzz::CheckPointTable(*doc);
  zantor::fuzz::CheckDrawingRoundTrip(*doc);
  return 0;
}
