#pragma once
// Hardcopy devices: the default printer, with a PDF file in a directory where
// no printer is installed, and a plain PDF file at a given path.
//
// The page picture (options 1, 2, in points) lies at the offsets of options
// 3 and 4 from the left and top edges of the paper; option 5 is the
// orientation, 0 portrait.
#include <functional>
#include <string>

#include "runtime/clock.h"
#include "runtime/console.h"
#include "toolkit/canvas.h"
#include "toolkit/resource.h"

namespace tess::qt {

// The size of one hardcopy unit of line width: 10 units are 0.8 pt.
inline constexpr double kHardcopyUnitPoints = 0.08;

// Always a PDF file at `path` (an existing file is replaced), Letter paper.
class PdfDevice final : public HardcopyDevice {
 public:
  // The names' texts outlive the device.
  PdfDevice(std::string path, res::ReportNames names) : path_(std::move(path)), names_(names) {}
  std::unique_ptr<Canvas> begin(const HardcopyOptions& options) override;
  bool submit(std::unique_ptr<Canvas> document) override;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
  res::ReportNames names_;
};

enum class PrinterChoice {
  Default,  // the default printer when one is installed, else a PDF file
  PdfOnly,  // behave as if no printer were installed
};

// A report file takes its name only once it is complete (report_file.h),
// so a failed write (a full disk, a file-size limit, the program killed)
// never leaves a partial report behind. A failure is named on the console
// with the system's reason, or as a folder that no longer exists, and passed
// to the failure hook, which the window shows to its user. The program
// keeps running under a file-size limit: the write fails instead.
class PrinterDevice final : public HardcopyDevice {
 public:
  using FailureHook = std::function<void(const std::string& text)>;

  // The names' texts outlive the device.
  PrinterDevice(Console& console, Clock& clock, res::ReportNames names, std::string directory = ".",
                PrinterChoice choice = PrinterChoice::Default);
  std::unique_ptr<Canvas> begin(const HardcopyOptions& options) override;
  bool submit(std::unique_ptr<Canvas> document) override;

  void set_directory(std::string directory) { directory_ = std::move(directory); }
  void set_choice(PrinterChoice choice) { choice_ = choice; }
  // Writes under a hidden temporary name, as on a file system without
  // unnamed files, when `allowed` is false.
  void set_unnamed_files(bool allowed) { unnamed_files_ = allowed; }
  // Called with the console line of every failure.
  void set_failure_hook(FailureHook hook) { failure_hook_ = std::move(hook); }

  // The PDF file of the last document written without a printer ("" if none).
  const std::string& last_file() const { return last_file_; }

 private:
  std::unique_ptr<Canvas> begin_file(const HardcopyOptions& options);
  void fail(const std::string& text);

  Console& console_;
  Clock& clock_;
  res::ReportNames names_;
  std::string directory_;
  PrinterChoice choice_;
  bool unnamed_files_ = true;
  FailureHook failure_hook_;
  std::string last_file_;
  // The printer of the document being printed; empty for a file.
  std::string printer_name_;
};

}  // namespace tess::qt
