// The list of sub-commands; each is implemented in a command_<name>.cpp of its own.
#include "cli/commands.h"

namespace zantor::cli {

const std::vector<Command>& AllCommands() {
  static const std::vector<Command> commands = {
      {"new", "OUT", "writes an empty new drawing (format by OUT's extension)", RunNew},
      {"info", "[--json] [--units auto|mm|inch] FILE", "loads FILE and prints its tables, as text or as JSON", RunInfo},
      {"convert", "[--units auto|mm|inch] IN OUT", "loads IN and saves it as OUT, by OUT's extension", RunConvert},
      {"eval", "EXPR", "value of an arithmetic expression, as typed for a number", RunEval},
      {"3b", "IN -o OUT.3b [--path TX,TY,CX,CY[,DX,DY]]... [--offset UM] [--side left|right] [--join arc|line] [--passes O1,O2,...] [--punch|--die] [--cut-off-offset UM] [--cut-off once|each] [--cut-back X,Y] [--clear-corner UM]", "defines paths from threading, cut-in and direction points (or keeps the stored ones), generates them and writes the 3B program", Run3B},
      {"script", "[FILE]", "drives the editor from a script (stdin without FILE): menu, click, move, press, release, rclick, key, type, answer, dialog, file, view, open, save; prints every prompt, echo and message", RunScriptCommand},
  };
  return commands;
}

}  // namespace zantor::cli
