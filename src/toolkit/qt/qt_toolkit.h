#pragma once
// The toolkit on Qt: the application, the main window with dialog 110 and
// menu 30001, the graph field's canvas, the printer, the event queue.
#include <memory>

#include "runtime/clock.h"
#include "runtime/console.h"
#include "toolkit/dialog.h"
#include "toolkit/graphics.h"
#include "toolkit/window.h"

namespace tess::qt {

class ImageCanvas;
class PrinterDevice;
class QtWindow;

class QtToolkit {
 public:
  // Makes the application unless one exists already (a test's); the printer
  // reports on its own standard-output console and reads the system clock.
  QtToolkit(int& argc, char** argv);
  // The printer's console lines go to `console`, its file names use `clock`.
  QtToolkit(int& argc, char** argv, Console& console, Clock& clock);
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
