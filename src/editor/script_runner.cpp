// The script runner: each line is split into its verb and the rest, turned into the editor's mouse,
// key and menu handlers or into an answer queued on the Ui, and the view is painted after every action
// that asked for it (a paint compacts the entity table, as on the desktop).
#include "editor/script_runner.h"

#include <charconv>
#include <optional>
#include <string>
#include <string_view>

#include "editor/keyboard_input.h"
#include "editor/menu_commands.h"
#include "editor/mouse_input.h"
#include "editor/scene_builder.h"
#include "editor/typed_input.h"
#include "editor/view_commands.h"
#include "files/file_commands.h"

namespace zantor {
namespace {

// Reads a script one line at a time and splits each line at its first blank into a verb and the
// trimmed rest. A Runner turns the verb into calls on the editor's mouse, key, size and menu
// handlers, or into answers queued on the ScriptUi. If the Runner returns a reason, the script
// stops with kScriptBadLine; otherwise it paints only when the Ui recorded a repaint request
// during the action. Answers must be queued before the action that opens the box, dialog or file
// chooser, since ScriptUi consumes each queue front first. The rectangle below is the view size
// before any view action.
constexpr ClientRect kDefaultClient{0, 0, 1000, 700};

// Strips blanks and tabs at both ends and a carriage return at the end, so CRLF script files split
// the same way as LF ones.
std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
  return text;
}

std::optional<double> NumberOf(std::string_view text) {
  text = Trim(text);
  // from_chars accepts a leading minus but not a plus, so one plus is dropped here: "+2.5" parses
  // as 2.5, while "++2" still fails.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  double value = 0.0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole trimmed text must be consumed: "3x" stops at x and is refused, as is empty text.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

/// "X,Y" as two numbers.
std::optional<Point> PairOf(std::string_view text) {
  // Splits at the first comma and NumberOf trims each side, so "10, 20" gives (10, 20) while
  // "10,20,30" fails because "20,30" is not one number.
  const size_t comma = text.find(',');
  if (comma == std::string_view::npos) return std::nullopt;
  const auto x = NumberOf(text.substr(0, comma));
  const auto y = NumberOf(text.substr(comma + 1));
  if (!x || !y) return std::nullopt;
  return Point{*x, *y};
}

/// The code points of a UTF-8 text; none when it is not valid UTF-8.
std::optional<std::u32string> CodePoints(std::string_view text) {
  std::u32string points;
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // The lead byte gives the count of continuation bytes: 0xxxxxxx none, 110xxxxx one, 1110xxxx
    // two, 11110xxx three; any other lead gives -1.
    const int extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : -1;
    // Refuses a sequence whose continuation bytes would run past the end of the text.
    if (extra < 0 || i + extra >= text.size()) return std::nullopt;
    // Keeps the lead's payload bits: for C3 A9 that is 0xC3 & 0x1F = 0x03, and the loop then
    // builds (0x03 << 6) | 0x29 = 0xE9.
    char32_t cp = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      // Every following byte must have the form 10xxxxxx.
      if ((next & 0xC0) != 0x80) return std::nullopt;
      cp = (cp << 6) | (next & 0x3F);
    }
    points.push_back(cp);
    i += extra + 1;
  }
  return points;
}

struct NamedKey {
  std::string_view name;
  EditorKey key;
};

// Names must match exactly; F1, F6, F10 and F12 reach the editor only as EditorKey::Other, and
// both "Grave" and "`" name the same key.
constexpr NamedKey kKeys[] = {
    {"F1", EditorKey::Other},  {"F2", EditorKey::F2},          {"F3", EditorKey::F3},
    {"F4", EditorKey::F4},     {"F5", EditorKey::F5},          {"F6", EditorKey::Other},
    {"F7", EditorKey::F7},     {"F8", EditorKey::F8},          {"F9", EditorKey::F9},
    {"F10", EditorKey::Other}, {"F11", EditorKey::F11},        {"F12", EditorKey::Other},
    {"Delete", EditorKey::Delete}, {"PageUp", EditorKey::PageUp}, {"PageDown", EditorKey::PageDown},
    {"Grave", EditorKey::Grave}, {"`", EditorKey::Grave},
};

struct NamedChar {
  std::string_view name;
  char32_t ch;
};

// These names are delivered as characters through OnChar, not as key-downs.
constexpr NamedChar kCharKeys[] = {{"Enter", kEnter}, {"Esc", kEscape}, {"Backspace", kBackspace}};

// Holds the editor and Ui for one script run, plus the flag set when a menu command returns Quit.
class Runner {
 public:
  Runner(Editor& editor, ScriptUi& ui) : e_(editor), ui_(ui) {}

  /// Runs one action; the reason when the line is not an action.
  std::optional<std::string> Run(std::string_view verb, std::string_view rest) {
    if (verb == "menu") return Menu(rest);
    if (verb == "click" || verb == "move" || verb == "press" || verb == "release") return Mouse(verb, rest);
    if (verb == "rclick") return RightClick(rest);
    if (verb == "key") return Key(rest);
    if (verb == "type") return Type(rest);
    // answer only queues; the text must be one of ScriptUi's button names, or the line fails.
    if (verb == "answer") return ui_.QueueAnswer(std::string(rest)) ? std::nullopt : Reason("no button " + std::string(rest));
    if (verb == "dialog") return Dialog(rest);
    if (verb == "file") {
      if (rest.empty()) return "file needs a path or cancel";
      // "cancel" queues an empty choice that cancels the next file dialog; any other text is taken
      // as a path.
      ui_.QueueFile(rest == "cancel" ? std::nullopt : std::optional<std::filesystem::path>(std::string(rest)));
      return std::nullopt;
    }
    if (verb == "view") return View(rest);
    if (verb == "open" || verb == "save") return OpenOrSave(verb, rest);
    return "unknown action '" + std::string(verb) + "'";
  }

  void PaintIfAsked() {
    // TakeRepaint clears the request, so any number of Repaint calls within one action lead to one
    // BuildScene after it.
    if (ui_.TakeRepaint()) BuildScene(e_);
  }

  bool Quit() const { return quit_; }

 private:
  // Lets the conditional at the answer verb have std::optional<std::string> on both sides.
  static std::optional<std::string> Reason(std::string text) { return text; }

  std::optional<std::string> Menu(std::string_view text) {
    switch (RunMenuCommand(e_, text)) {
      // Only an unknown item makes a bad line; an item that is not provided prints a prompt and
      // the script goes on.
      case MenuResult::Unknown: return "no menu item '" + std::string(text) + "'";
      case MenuResult::NotProvided: ui_.PrintPrompt("此命令尚未提供"); break;
      case MenuResult::Quit: quit_ = true; break;
      case MenuResult::Done: break;
    }
    return std::nullopt;
  }

  std::optional<std::string> Mouse(std::string_view verb, std::string_view rest) {
    const std::optional<Point> p = PairOf(rest);
    if (!p) return std::string(verb) + " needs X,Y";
    // Script points are drawing coordinates, so the same point maps to different pixels after the
    // view changes.
    const ScreenPoint pixel = WorldToScreen(e_.view, *p);
    // The move comes first, so the press and release handlers see the pointer already at the
    // point; a click is a press and a release at the same pixel.
    OnMouseMove(e_, pixel);
    if (verb == "click" || verb == "press") OnLeftPress(e_, pixel);
    if (verb == "click" || verb == "release") OnLeftRelease(e_, pixel);
    return std::nullopt;
  }

  std::optional<std::string> RightClick(std::string_view rest) {
    if (!rest.empty()) return "rclick takes nothing";
    // The right click uses the last mouse position stored in the view, not coordinates from the
    // line.
    const ScreenPoint pixel{e_.view.lastMouseX, e_.view.lastMouseY};
    OnRightPress(e_, pixel);
    OnRightRelease(e_, pixel);
    return std::nullopt;
  }

  std::optional<std::string> Key(std::string_view name) {
    // Lookup order is key names, then character names, then a single character.
    for (const NamedKey& k : kKeys) {
      if (k.name != name) continue;
      OnKeyDown(e_, k.key);
      return std::nullopt;
    }
    for (const NamedChar& c : kCharKeys) {
      if (c.name != name) continue;
      OnChar(e_, c.ch);
      return std::nullopt;
    }
    const std::optional<std::u32string> chars = CodePoints(name);
    if (!chars || chars->size() != 1) return "unknown key '" + std::string(name) + "'";
    const char32_t ch = chars->front();
    // V or v also sends the V key-down before the character is typed.
    if (ch == U'V' || ch == U'v') OnKeyDown(e_, EditorKey::V);
    OnChar(e_, ch);
    return std::nullopt;
  }

  std::optional<std::string> Type(std::string_view text) {
    const std::optional<std::u32string> chars = CodePoints(text);
    if (!chars || chars->empty()) return "type needs text";
    // Each typed character may echo the buffer; holding echoes makes only the last one print,
    // once, on release.
    ui_.HoldEchoes(true);
    for (char32_t ch : *chars) OnChar(e_, ch);
    ui_.HoldEchoes(false);
    return std::nullopt;
  }

  std::optional<std::string> Dialog(std::string_view rest) {
    DialogAnswer answer;
    std::string_view last;
    // Each blank-separated token is handled one step late, so the final token stays in last and
    // must be ok or cancel. For "dialog R=5 button=Apply ok" the items are field R with value 5
    // and then button Apply, and ok is set.
    while (!rest.empty()) {
      const size_t blank = rest.find(' ');
      const std::string_view token = rest.substr(0, blank);
      rest = blank == std::string_view::npos ? std::string_view{} : Trim(rest.substr(blank + 1));
      if (!last.empty()) {
        const size_t equals = last.find('=');
        if (equals == std::string_view::npos) return "dialog takes LABEL=VALUE, button=TEXT, then ok or cancel";
        // Splits at the first equals sign, so a value may itself contain '='.
        const std::string label(last.substr(0, equals)), value(last.substr(equals + 1));
        answer.items.push_back(label == "button" ? DialogAnswer::Item{true, value, {}}
                                                 : DialogAnswer::Item{false, label, value});
      }
      last = token;
    }
    if (last != "ok" && last != "cancel") return "dialog ends with ok or cancel";
    answer.ok = last == "ok";
    ui_.QueueDialog(std::move(answer));
    return std::nullopt;
  }

  std::optional<std::string> View(std::string_view rest) {
    const std::optional<Point> size = PairOf(rest);
    // Width and height must lie in 1..100000 before the cast to int32_t; fractions are truncated.
    if (!size || !(size->x >= 1 && size->y >= 1 && size->x <= 100000 && size->y <= 100000)) return "view needs W,H in pixels";
    OnSize(e_, {0, 0, static_cast<int32_t>(size->x), static_cast<int32_t>(size->y)});
    // Asks for a paint, so the new size is drawn after this action.
    ui_.Repaint();
    return std::nullopt;
  }

  std::optional<std::string> OpenOrSave(std::string_view verb, std::string_view path) {
    if (path.empty()) return std::string(verb) + " needs a path";
    // The path goes to the front of the file queue, so this action's file dialog takes it even if
    // other files were queued earlier.
    ui_.QueueFile(std::filesystem::path(std::string(path)), true);
    // open runs the menu command with that text, as the menu verb would; save calls SaveAsCommand
    // on the document directly.
    if (verb == "open") return Menu("打开文件");
    SaveAsCommand(e_.doc);
    return std::nullopt;
  }

  Editor& e_;
  ScriptUi& ui_;
  bool quit_ = false;
};

}  // namespace

int RunScript(Editor& editor, ScriptUi& ui, std::istream& script, std::ostream& errors) {
  // Sizes the view to the default client rectangle before the first paint.
  OnSize(editor, kDefaultClient);
  BuildScene(editor);  // the first paint draws nothing
  BuildScene(editor);
  Runner runner(editor, ui);
  std::string line;
  // number counts every line read, including blank and '#' lines, so reported numbers match the
  // script file.
  for (int number = 1; std::getline(script, line); ++number) {
    const std::string_view text = Trim(line);
    if (text.empty() || text.front() == '#') continue;
    // Only the first blank separates the verb; the rest keeps its inner blanks, which type and
    // menu text rely on.
    const size_t blank = text.find(' ');
    const std::string_view verb = text.substr(0, blank);
    const std::string_view rest = blank == std::string_view::npos ? std::string_view{} : Trim(text.substr(blank + 1));
    if (const std::optional<std::string> reason = runner.Run(verb, rest)) {
      errors << "line " << number << ": " << *reason << '\n';
      // The first bad line ends the script at once, without a paint or the unanswered check.
      return kScriptBadLine;
    }
    // The paint comes before the quit check, so the quitting action is drawn too.
    runner.PaintIfAsked();
    if (runner.Quit()) break;
  }
  // A run that reaches the end still reports kScriptUnanswered if any box or dialog fell back to
  // its default or refused its answer.
  return ui.Unanswered() ? kScriptUnanswered : kScriptSucceeded;
}

}  // namespace zantor
