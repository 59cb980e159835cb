// The strict reader of main.nc and the totals of a job.
#include "technology/controller_job.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>

namespace zantor {
namespace {

// Every line, of any type, has exactly this many fields: the type and seven values.
constexpr int32_t kFields = 8;
constexpr int32_t kHighestPauseType = 50;
constexpr int32_t kHighestPassNumber = 11;  // ten passes and the extra cut-off pass
// Two points of the file closer than this are the same point (the writer's values have 10 decimals).
constexpr double kSamePoint = 1e-6;

std::string LineError(int32_t line, const std::string& what) { return "第" + std::to_string(line) + "行: " + what; }

// Splits on spaces only; runs of spaces collapse and tabs stay inside a field, so a tab-separated
// line fails the field count.
std::vector<std::string_view> Fields(std::string_view line) {
  std::vector<std::string_view> fields;
  size_t at = 0;
  while (at < line.size()) {
    const size_t begin = line.find_first_not_of(' ', at);
    if (begin == std::string_view::npos) break;
    const size_t end = std::min(line.find(' ', begin), line.size());
    fields.push_back(line.substr(begin, end - begin));
    at = end;
  }
  return fields;
}

// The whole field must be the number: no blanks, no plus sign, and 3.0 is refused.
std::optional<int32_t> WholeNumber(std::string_view text) {
  int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<double> Real(std::string_view text) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

/// Counter-clockwise sweep of an arc from its start to its end (clockwise arcs from end to start); a
/// closed arc sweeps a full turn.
double Sweep(const ElementRecord& e) {
  // Start and end within kSamePoint make a closed arc, whose angle difference would otherwise be
  // zero.
  if (Distance(e.Start(), e.End()) < kSamePoint) return 2 * std::numbers::pi;
  const Point from = e.kind == EntityKind::ArcCcw ? e.Start() : e.End();
  const Point to = e.kind == EntityKind::ArcCcw ? e.End() : e.Start();
  double sweep = std::atan2(to.y - e.Centre().y, to.x - e.Centre().x) - std::atan2(from.y - e.Centre().y, from.x - e.Centre().x);
  // atan2 gives values in (-pi, pi], so the difference is brought into (0, 2pi]: from 3pi/4 to
  // -3pi/4 the difference -3pi/2 becomes pi/2.
  if (sweep <= 0) sweep += 2 * std::numbers::pi;
  return sweep;
}

// Read must run over the whole text first; Job, called only after Read succeeds, then marks the
// moves and adds the totals to what Read collected in job_.
class JobReader {
 public:
  std::string Read(std::string_view text) {
    int32_t lineNumber = 0;
    while (!text.empty()) {
      ++lineNumber;
      const size_t end = text.find('\n');
      std::string_view line = text.substr(0, end);
      if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
      // Lines split on LF; a trailing line end makes no extra line, but an empty line inside the
      // file has no fields and is refused.
      text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
      if (std::string error = Record(lineNumber, line); !error.empty()) return LineError(lineNumber, error);
    }
    if (job_.records.empty()) return "文件是空的";
    return "";
  }
  ControllerJob Job() && {
    PlaceMoves();
    Total();
    return std::move(job_);
  }

 private:
  std::string Record(int32_t lineNumber, std::string_view line) {
    const std::vector<std::string_view> fields = Fields(line);
    if (static_cast<int32_t>(fields.size()) != kFields) return "应有8个字段,实有" + std::to_string(fields.size()) + "个";
    const std::optional<int32_t> type = WholeNumber(fields[0]);
    if (!type || *type < 1 || *type > kPassHeaderType) return "未知的记录类型 " + std::string(fields[0]);
    JobRecord record;
    record.line = lineNumber;
    if (*type == kPassHeaderType) {
      std::array<int32_t, 7> values{};
      for (int32_t i = 0; i < 7; ++i) {
        const std::optional<int32_t> value = WholeNumber(fields[i + 1]);
        if (!value) return "工艺记录的字段应为整数: " + std::string(fields[i + 1]);
        values[i] = *value;
      }
      const int32_t pass = values[0];
      if (pass < 1 || pass > kHighestPassNumber) return "切割遍数错误: " + std::to_string(pass);
      if (pass_ == 0 && pass != 1) return "文件应以第1遍的工艺记录开始";
      // Pass 1 may follow any pass (a new path or the same path cut again); any other pass must be
      // the next number, so after pass 3 only 1 or 4 is taken.
      if (pass != 1 && pass != pass_ + 1) return "第" + std::to_string(pass) + "遍不在第" + std::to_string(pass_) + "遍之后";
      if (values[6] != 0) return "工艺记录的最后一个字段应为0";
      // Runs before this header is pushed, so StartPathOrPass sees only the records that came
      // before it.
      if (pass == 1) StartPathOrPass();
      pass_ = pass;
      record.kind = JobRecordKind::Header;
      // values[0] is the pass and values[6] the checked zero; the five between are the parameters.
      std::copy_n(values.begin() + 1, 5, record.parameters.begin());
    } else if (pass_ == 0) {
      return "文件应以第1遍的工艺记录开始";
    } else if (*type == kPauseType) {
      const std::optional<int32_t> pauseType = WholeNumber(fields[1]);
      if (!pauseType || *pauseType < 0 || *pauseType > kHighestPauseType) return "暂停类型应为0到50的整数";
      for (int32_t i = 2; i < kFields; ++i)
        if (WholeNumber(fields[i]) != 0) return "暂停记录的字段" + std::to_string(i + 1) + "应为0";
      record.kind = JobRecordKind::Pause;
      record.pauseType = *pauseType;
    } else {
      record.kind = *type <= 3 ? JobRecordKind::Element : JobRecordKind::Partner;
      if (record.kind == JobRecordKind::Partner && !lastElement_) return "上轮廓记录前没有加工图素";
      // Partner types 4 to 6 take the element kinds 1 to 3.
      record.element.kind = static_cast<EntityKind>(*type <= 3 ? *type : *type - 3);
      for (int32_t i = 0; i < 7; ++i) {
        const std::optional<double> value = Real(fields[i + 1]);
        if (!value) return "数值无效: " + std::string(fields[i + 1]);
        record.element.geom[i] = *value;
      }
      if (IsArc(record.element.kind) && !(record.element.Radius() > 0)) return "圆弧半径应大于0";
    }
    // A pause does not clear lastElement_, so partners after a pause still pair with the element
    // before it; only a header clears it.
    if (record.kind == JobRecordKind::Element) lastElement_ = true;  // its pauses and partners may follow
    if (record.kind == JobRecordKind::Header) lastElement_ = false;
    // Each record, header included, is stamped with the path and pass in force after its own
    // handling.
    record.path = path_;
    record.pass = pass_;
    job_.records.push_back(record);
    return "";
  }

  /// A header of pass 1 begins a new path when the jump (a stop, a line, a stop) comes right before it;
  /// otherwise (the tab cut by every pass) the passes of the same path begin again.
  void StartPathOrPass() {
    const std::vector<JobRecord>& r = job_.records;
    const size_t n = r.size();
    // Matches the last three records: pause 0, line, pause 0. For stop, line, stop followed by a
    // pass-1 header, the line becomes a Jump and path_ moves to the next path.
    const bool jump = n >= 3 && r[n - 1].kind == JobRecordKind::Pause && r[n - 1].pauseType == 0 &&
                      r[n - 2].kind == JobRecordKind::Element && r[n - 2].element.kind == EntityKind::Line &&
                      r[n - 3].kind == JobRecordKind::Pause && r[n - 3].pauseType == 0;
    // The first header always opens path 1, with or without a jump.
    if (path_ == 0 || jump) {
      if (jump) job_.records[n - 2].move = WireMove::Jump;
      ++path_;
    }
  }

  /// The first element of each path is its lead-in; a last line back to where the lead-in started is its
  /// lead-out.
  void PlaceMoves() {
    std::vector<JobRecord>& r = job_.records;
    for (int32_t path = 1; path <= path_; ++path) {
      JobRecord* leadIn = nullptr;
      JobRecord* last = nullptr;
      for (JobRecord& record : r) {
        // A jump carries the number of the path it leaves, so skipping jumps keeps one from being
        // taken as that path's last element.
        if (record.path != path || record.kind != JobRecordKind::Element || record.move == WireMove::Jump) continue;
        if (!leadIn) leadIn = &record;
        last = &record;
      }
      if (!leadIn) continue;
      leadIn->move = WireMove::LeadIn;
      // A lead-out needs a second element: a line whose end meets the lead-in's start within
      // kSamePoint.
      if (last != leadIn && last->element.kind == EntityKind::Line &&
          Distance(last->element.End(), leadIn->element.Start()) < kSamePoint)
        last->move = WireMove::LeadOut;
    }
  }

  void Total() {
    JobTotals& t = job_.totals;
    t.paths = path_;
    // Bounds start from the first point seen rather than from zero, so a job lying wholly at
    // positive x does not reach back to 0.
    bool first = true;
    const auto extend = [&](Point p) {
      t.minX = first ? p.x : std::min(t.minX, p.x);
      t.minY = first ? p.y : std::min(t.minY, p.y);
      t.maxX = first ? p.x : std::max(t.maxX, p.x);
      t.maxY = first ? p.y : std::max(t.maxY, p.y);
      first = false;
    };
    for (const JobRecord& record : job_.records) {
      if (record.kind == JobRecordKind::Header) ++t.passes;
      if (record.kind == JobRecordKind::Pause) ++t.pauses;
      if (record.kind != JobRecordKind::Element && record.kind != JobRecordKind::Partner) continue;
      const ElementRecord& e = record.element;
      extend(e.Start());
      extend(e.End());
      if (IsArc(e.kind)) {
        // The quarter points the arc passes through.
        const double sweep = Sweep(e);
        const Point from = e.kind == EntityKind::ArcCcw ? e.Start() : e.End();
        const double start = std::atan2(from.y - e.Centre().y, from.x - e.Centre().x);
        // Each multiple of pi/2 the arc sweeps over is an extreme point: a counter-clockwise arc
        // about the origin from -pi/4 to pi/4 sweeps pi/2; angle 0 lies pi/4 along it and is
        // included, pi/2 lies 3pi/4 along and is not.
        for (int32_t q = 0; q < 4; ++q) {
          const double a = q * std::numbers::pi / 2;
          double along = a - start;
          while (along < 0) along += 2 * std::numbers::pi;
          if (along <= sweep) extend({e.Centre().x + e.Radius() * std::cos(a), e.Centre().y + e.Radius() * std::sin(a)});
        }
      }
      // Partners widen the bounds but count neither as elements nor as wire travel.
      if (record.kind == JobRecordKind::Element) {
        ++t.elements;
        t.wireTravel += ElementLength(e);
      }
    }
  }

  static constexpr int32_t kPauseType = 7;
  static constexpr int32_t kPassHeaderType = 8;

  ControllerJob job_;
  int32_t path_ = 0;
  int32_t pass_ = 0;
  bool lastElement_ = false;
};

}  // namespace

double ElementLength(const ElementRecord& e) {
  if (!IsArc(e.kind)) return Distance(e.Start(), e.End());
  return e.Radius() * Sweep(e);
}

JobReadResult ReadControllerJob(std::string_view text) {
  JobReader reader;
  JobReadResult result;
  result.error = reader.Read(text);
  // job stays empty whenever error is set, so callers test one or the other.
  if (result.error.empty()) result.job = std::move(reader).Job();
  return result;
}

}  // namespace zantor
