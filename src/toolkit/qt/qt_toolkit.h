#pragma once
// The toolkit on Qt: the application, the main window with the program's
// dialog and menus, the graph field's canvas, the printer, the event queue.
#include <memory>
#include <string_view>
#include <vector>

#include "runtime/clock.h"
#include "runtime/console.h"
#include "toolkit/dialog.h"
#include "toolkit/graphics.h"
#include "toolkit/resource.h"
#include "toolkit/window.h"

namespace tess::qt {

class ImageCanvas;
class PrinterDevice;
class QtWindow;

// What the toolkit is told of the program it serves. The resources outlive
// the toolkit.
struct ProgramSettings {
  const res::DialogResource& dialog;  // the dialog the main window shows
  int graph_field = 0;                // the control the screen graphics show in
  std::string_view failure_title;     // of the box that tells a report failed
  res::ReportNames report;
};

class QtToolkit {
 public:
  // Makes the application unless one exists already (a test's); the printer
  // reports on its own standard-output console and reads the system clock.
  QtToolkit(int& argc, char** argv, const ProgramSettings& settings);
  // The printer's console lines go to `console`, its file names use `clock`.
  QtToolkit(int& argc, char** argv, const ProgramSettings& settings, Console& console, Clock& clock);
  ~QtToolkit();
  Dialog& dialog();
  Graphics& graphics();
  Window& window();

  QtWindow& qt_window();
  ImageCanvas& screen();     // the graph field's image
  PrinterDevice& printer();  // the hardcopy device

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace tess::qt
