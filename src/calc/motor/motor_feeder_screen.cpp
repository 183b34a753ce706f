// The motor feeder: one phase and voltage for the feeder and its motors, up
// to eight motors in a table, and below them the feeder's conductor
// (430.24), device (430.62(A)) and grounding conductor (250.122), each with
// its working.
#include "calc/motor/motor_feeder_screen.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "calc/motor/motor_prompts.h"
#include "format/number_text.h"
#include "sizing/motor/motor_feeder.h"
#include "ui/box_chars.h"
#include "ui/field_entry.h"

namespace tv::motor {
namespace {

constexpr int kAnswerRow = 6;   // phase, volts and the count of motors
constexpr int kHeadingRow = 9;  // the motor table's headings; its rows follow
constexpr int kConductorRow = 18;
constexpr int kDeviceRow = 20;
constexpr int kGroundingRow = 22;
constexpr int kResultCol = 4;

// The motor table's columns.
constexpr int kNumberCol = 6, kHpCol = 11, kDeviceCol = 19, kFlcCol = 47, kRatingCol = 59;

void PaintFeederFrame(App& app) {
  ClearBands(app, {.body = true, .status = true});
  DrawFrame(app, {4, 10, 8, 70});
  WriteAt(app, {4, 29}, "[ Motor Feeder Data ]");
  WriteAt(app, {kAnswerRow, 13}, AsksPhase(app.edition()) ? "PHASE:" : "PHASE: 1");
  WriteAt(app, {kAnswerRow, 28}, "VOLTS:");
  WriteAt(app, {kAnswerRow, 45}, "MOTORS:");
  WriteAt(app, {kHeadingRow, 4}, "MOTOR");
  WriteAt(app, {kHeadingRow, kHpCol + 1}, "HP");
  WriteAt(app, {kHeadingRow, kDeviceCol}, "BRANCH DEVICE");
  WriteAt(app, {kHeadingRow, kFlcCol + 1}, "TABLE FLC");
  WriteAt(app, {kHeadingRow, kRatingCol}, "RATING");
}

// The feeder's conditions, written once the lists over their row are gone.
void WriteConditions(App& app) {
  WriteAt(app, {7, 13},
          "AMBIENT: 30" + std::string(1, box::kDegree) + " C        CURRENT-CARRYING CONDUCTORS: 3");
}

int AskMotorCount(App& app) {
  const float count = AskNumberUntil(app, {{kAnswerRow, 52}, "", 1}, [](float n) {
    return n >= 1 && n <= float(kMaxFeederMotors) && float(int(n)) == n;
  });
  return int(count);
}

FeederMotor AskMotor(App& app, int number, Phase phase, int volts) {
  const int row = kHeadingRow + number;
  WriteAt(app, {row, kNumberCol}, std::to_string(number));
  FeederMotor motor;
  motor.hp_item = AskHorsepower(app, phase, volts);
  WriteAt(app, {row, kHpCol}, NumberText(HorsepowerOf(motor.hp_item, phase, app.edition())));
  motor.device = AskDeviceType(app);
  WriteAt(app, {row, kDeviceCol}, DeviceText(motor.device, app.edition()));
  return motor;
}

// Within the feeder's ratings a size is a conductor; past them, the
// out-of-range text says so alone.
std::string SizeText(std::string_view size, std::string_view out_of_range, std::string_view insulation) {
  if (size == out_of_range) return std::string(size);
  return std::string(size) + " Cu. " + std::string(insulation);
}

void ShowMotorLines(App& app, const FeederSizing& feeder) {
  for (std::size_t i = 0; i < feeder.motors.size(); ++i) {
    const int row = kHeadingRow + 1 + int(i);
    WriteAt(app, {row, kFlcCol}, NumberText(feeder.motors[i].flc) + "Amps");
    WriteAt(app, {row, kRatingCol}, std::to_string(*feeder.motors[i].device.rating) + " Amps");
  }
}

// 430.24: the largest motor's table current at 125 % and the others' sum.
void ShowConductor(App& app, const FeederSizing& feeder) {
  const std::string line = "CONDUCTOR:" + NumberText(feeder.motors[feeder.largest].flc) + "Amps x 125 % +" +
                           NumberText(feeder.others_flc) + "Amps = " +
                           FormatMask("####.##", {double(feeder.conductor_amps)}) + " Amps:   # ";
  WriteAt(app, {kConductorRow, kResultCol}, line);
  const int size_col = kResultCol + int(line.size());
  WriteAt(app, {kConductorRow, size_col}, SizeText(feeder.sizes.thw, kOutOfThwRange, "THW"));
  WriteAt(app, {kConductorRow + 1, size_col}, SizeText(feeder.sizes.thhn, kOutOfThhnRange, "THHN"));
}

// 430.62(A): the largest branch rating plus the others' table currents, and
// the standard rating not above it, under the end of that line.
void ShowDevice(App& app, const FeederSizing& feeder) {
  const std::string line = "DEVICE: " + std::to_string(feeder.largest_rating) + " Amps +" +
                           NumberText(feeder.others_device_flc) + "Amps = " +
                           FormatMask("####.##", {double(feeder.device_amps)}) + " Amps";
  WriteAt(app, {kDeviceRow, kResultCol}, line);
  const std::string rating =
      feeder.rating ? "Standard Size Not Above = " + std::to_string(*feeder.rating) + " Amps" : "Out of Range";
  const int after_line = kResultCol + int(line.size());
  WriteAt(app, {kDeviceRow + 1, after_line - int(rating.size())}, rating);
}

}  // namespace

void MotorFeederSizing(App& app) {
  PaintFeederFrame(app);
  FeederInput input;
  input.phase = AsksPhase(app.edition()) ? AskPhase(app, kAnswerRow) : Phase::kSingle;
  input.volts = AskVoltage(app, kAnswerRow, input.phase);
  ClearStatus(app);
  WriteConditions(app);
  const int count = AskMotorCount(app);
  std::array<FeederMotor, kMaxFeederMotors> motors{};
  for (int i = 0; i < count; ++i) motors[std::size_t(i)] = AskMotor(app, i + 1, input.phase, input.volts);
  input.motors = std::span<const FeederMotor>(motors.data(), std::size_t(count));
  const std::optional<FeederSizing> feeder = SizeMotorFeeder(input, app.edition());
  ClearStatus(app);
  // Every horsepower offered is listed, so only a branch device above every
  // standard rating leaves the feeder unsized.
  if (!feeder) {
    WriteAt(app, {kConductorRow, kResultCol}, "Out of Range");
    return;
  }
  ShowMotorLines(app, *feeder);
  ShowConductor(app, *feeder);
  ShowDevice(app, *feeder);
  WriteAt(app, {kGroundingRow, kResultCol}, GroundingLine(feeder->grounding));
}

}  // namespace tv::motor
