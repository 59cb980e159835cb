// The dialogs of the machining-path command, shown through the Ui.
#include "cam/path_dialogs.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "cam/path_definition.h"

namespace zantor {
namespace {

// A point value as the edit of "切入点参数" shows it.
std::string EditText(double value) {
  // Four hundred bytes hold any double printed with five decimals. The value goes through
  // CutInDialogValue first, so the edit shows what the dialog itself would show: 1.5 appears as
  // 1.50000.
  char text[400];
  std::snprintf(text, sizeof text, "%.5lf", CutInDialogValue(value));
  return text;
}

constexpr double kLargestAmountUm = 1e9;  // offset.txt holds a whole 32-bit number

}  // namespace

const char* OffsetSideText(int32_t side) { return side == 1 ? "右偏" : "左偏"; }

// Leading and trailing spaces are accepted, but any other trailing text is refused. " 12.5 " gives
// 12.5, while "12.5mm", an empty text or "inf" give none.
std::optional<double> DialogNumber(const std::string& text) {
  const char* first = text.c_str();
  while (*first == ' ') ++first;
  char* end = nullptr;
  const double value = std::strtod(first, &end);
  if (end == first) return std::nullopt;
  while (*end == ' ') ++end;
  if (*end != '\0' || !std::isfinite(value)) return std::nullopt;
  return value;
}

bool AskClearPaths(Document& doc) {
  // With no paths there is nothing to clear, so the question is skipped and the command goes on.
  if (doc.pathCount < 1) return true;
  ClearPathsRequest question;
  return doc.ui->RunDialog(question);
}

bool AskCutInPoint(Document& doc) {
  // Row p is the row being defined, and its stored points prefill the four edits.
  const int32_t p = doc.pathCount;
  CutInPointRequest request;
  request.threadX = EditText(doc.pathThreadX[p]);
  request.threadY = EditText(doc.pathThreadY[p]);
  request.cutInX = EditText(doc.pathCutInX[p]);
  request.cutInY = EditText(doc.pathCutInY[p]);
  if (!doc.ui->RunDialog(request)) return false;
  const auto tx = DialogNumber(request.threadX), ty = DialogNumber(request.threadY);
  const auto cx = DialogNumber(request.cutInX), cy = DialogNumber(request.cutInY);
  // An edit without a number discards the whole dialog and both points stay as they were, the same
  // as a cancel.
  if (!tx || !ty || !cx || !cy) return false;
  AcceptCutInDialog(doc, {*tx, *ty}, {*cx, *cy});
  return true;
}

CompensationChoice AskCompensation(Document& doc) {
  const int32_t offered = ReadOfferedCompensation(doc);
  CompensationRequest request;
  request.amount = std::to_string(offered);
  request.side = doc.currentOffsetSide;
  CompensationChoice choice{static_cast<double>(offered), request.side};
  if (doc.ui->RunDialog(request)) {
    const auto amount = DialogNumber(request.amount);
    // A non-number, or a magnitude of 1e9 or more, keeps the offered file amount and leaves
    // offset.txt unchanged. The cast truncates, so 12.7 is written as 12 while the choice keeps
    // 12.7.
    if (amount && std::fabs(*amount) < kLargestAmountUm) {
      choice.amountUm = *amount;
      WriteOfferedCompensation(doc, static_cast<int32_t>(*amount));
    }
  }
  // The side is read even after a cancel; any value other than 1 becomes left (0).
  choice.side = request.side == 1 ? 1 : 0;
  doc.currentOffsetSide = choice.side;
  return choice;
}

}  // namespace zantor
