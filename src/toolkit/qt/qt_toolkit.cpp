#include "toolkit/qt/qt_toolkit.h"

#include <QApplication>
#include <string>

#include "toolkit/qt/dialog_units.h"
#include "toolkit/qt/graph_field.h"
#include "toolkit/qt/image_canvas.h"
#include "toolkit/qt/printer_device.h"
#include "toolkit/qt/qt_window.h"

namespace tess::qt {

namespace {

std::unique_ptr<QApplication> make_application(int& argc, char** argv) {
  if (QCoreApplication::instance()) return nullptr;
  return std::make_unique<QApplication>(argc, argv);
}

// The graph field's image fills the inside of its border.
QSize graph_image_size(const ProgramSettings& settings) {
  return GraphField::inside(control_rect(settings.dialog.control(settings.graph_field)).size());
}

}  // namespace

struct QtToolkit::Impl {
  Impl(int& argc, char** argv, const ProgramSettings& settings, Console* console, Clock* clock)
      : app(make_application(argc, argv)),
        own_console(console ? nullptr : std::make_unique<StdoutConsole>()),
        own_clock(clock ? nullptr : std::make_unique<SystemClock>()),
        failure_title(settings.failure_title),
        dialog(settings.dialog),
        screen(graph_image_size(settings).width(), graph_image_size(settings).height()),
        printer(console ? *console : *own_console, clock ? *clock : *own_clock, settings.report),
        window(dialog, &screen.image()) {
    graphics.set_screen(&screen);
    graphics.set_hardcopy_device(&printer);
    graphics.set_dialog(&dialog);
    screen.set_on_change([this] { window.graph_changed(); });
    // A report that could not be printed or written is told in the window
    // too: its user does not watch the console.
    printer.set_failure_hook([this](const std::string& text) {
      window.WMessageBox(box::OK, box::WARNING_ICON, box::FIRST_BUTTON, text, failure_title);
    });
  }

  std::unique_ptr<QApplication> app;  // null when the application is someone else's
  std::unique_ptr<StdoutConsole> own_console;
  std::unique_ptr<SystemClock> own_clock;
  std::string failure_title;
  Dialog dialog;
  ImageCanvas screen;
  PrinterDevice printer;
  Graphics graphics;
  QtWindow window;
};

QtToolkit::QtToolkit(int& argc, char** argv, const ProgramSettings& settings)
    : impl_(std::make_unique<Impl>(argc, argv, settings, nullptr, nullptr)) {}

QtToolkit::QtToolkit(int& argc, char** argv, const ProgramSettings& settings, Console& console, Clock& clock)
    : impl_(std::make_unique<Impl>(argc, argv, settings, &console, &clock)) {}

QtToolkit::~QtToolkit() = default;

Dialog& QtToolkit::dialog() { return impl_->dialog; }
Graphics& QtToolkit::graphics() { return impl_->graphics; }
Window& QtToolkit::window() { return impl_->window; }
QtWindow& QtToolkit::qt_window() { return impl_->window; }
ImageCanvas& QtToolkit::screen() { return impl_->screen; }
PrinterDevice& QtToolkit::printer() { return impl_->printer; }

}  // namespace tess::qt
