#include "toolkit/qt/printer_device.h"

#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "toolkit/qt/painter_canvas.h"

namespace tess::qt {
namespace {

constexpr std::string_view kWritten = "Report written to ";
constexpr std::string_view kCannotWrite = "Cannot write the report to ";
constexpr std::string_view kCannotPrint = "Cannot print the report on ";
// Reasons where the system gives none.
constexpr std::string_view kNoFreeName = "every file name of this minute is taken";
constexpr std::string_view kPdfNotStarted = "the PDF could not be started";
constexpr std::string_view kPdfNotEnded = "the PDF could not be completed";
constexpr std::string_view kPrinterNotOpened = "the printer could not be opened";
constexpr std::string_view kPrinterFailed = "the printer reported an error";
constexpr char kDocumentName[] = "Tessivane Development report";
constexpr char kFilePrefix[] = "tessivane-report-";
constexpr char kTempPrefix[] = ".";  // hidden while it is written
constexpr char kTempSuffix[] = ".part";
constexpr int kPdfResolution = 1200;
constexpr int kMaxSuffix = 1000;

QPageLayout::Orientation orientation(const HardcopyOptions& o) {
  return o.orientation == 0 ? QPageLayout::Portrait : QPageLayout::Landscape;
}

std::string text(std::string_view a, const QString& b) { return std::string(a) + b.toStdString(); }
std::string text(std::string_view a, const QString& b, std::string_view reason) {
  return text(a, b) + ": " + std::string(reason);
}

// The file names of a report: the stem, then "-2", "-3", ... for later ones.
QString file_name(const std::string& stem, int n) {
  QString name = QString::fromStdString(stem);
  if (n > 1) name += QStringLiteral("-%1").arg(n);
  return name + QStringLiteral(".pdf");
}

// The file a report is written to. Every write must go out whole: the PDF
// writer does not look at what a write returns, and a short write (a full
// disk, a file-size limit) would pass unseen. The first failure is kept
// with the system's reason, and every later write fails too.
class ReportFile final : public QFile {
 public:
  bool failed() const { return !reason_.empty(); }
  const std::string& reason() const { return reason_; }

 protected:
  qint64 writeData(const char* data, qint64 len) override {
    if (failed()) return -1;
    for (qint64 done = 0; done < len;) {
      const ssize_t n = ::write(handle(), data + done, static_cast<std::size_t>(len - done));
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        reason_ = std::strerror(n < 0 ? errno : ENOSPC);
        return -1;
      }
      done += n;
    }
    return len;
  }

 private:
  std::string reason_;
};

// A printed document: its page device (printer or PDF writer), the painter
// that stays open from the first page to the end, and the page picture. A
// document written to a file owns its temporary file and removes it unless
// it was put in place.
class PageCanvas final : public PainterCanvas {
 public:
  PageCanvas(std::unique_ptr<ReportFile> file, std::unique_ptr<QPagedPaintDevice> device,
             const HardcopyOptions& o)
      : PainterCanvas(QRectF(), 0), file_(std::move(file)), device_(std::move(device)) {
    const double per_point = device_->logicalDpiX() / 72.0;
    set_picture(
        QRectF(o.offset_x * per_point, o.offset_y * per_point, o.width * per_point, o.height * per_point));
    set_hardcopy_unit(kHardcopyUnitPoints * per_point);
    painter_.begin(device_.get());
  }
  ~PageCanvas() override {
    if (painter_.isActive()) painter_.end();
    discard();
  }
  bool ready() const { return painter_.isActive(); }
  void new_page() override {
    if (painter_.isActive()) device_->newPage();
  }
  // Ends the document: the job is spooled, or the file is complete and on
  // the disk. On failure `reason` says why, the system's words first.
  bool finish(std::string& reason) {
    const bool ended = painter_.isActive() && painter_.end();
    if (file_) {
      if (file_->failed()) reason = file_->reason();
      // A write error stays set until the file closes; read it before.
      else if (!file_->flush() || file_->error() != QFileDevice::NoError)
        reason = file_->errorString().toStdString();
      // A full disk may show only when the data are forced out.
      else if (::fsync(file_->handle()) != 0)
        reason = std::strerror(errno);
      file_->close();
      if (reason.empty() && file_->error() != QFileDevice::NoError)
        reason = file_->errorString().toStdString();
    }
    if (reason.empty() && !ended) reason = file_ ? kPdfNotEnded : kPrinterFailed;
    return reason.empty();
  }
  // The temporary file, null for a printer.
  ReportFile* file() const { return file_.get(); }
  // The file has its own name now and stays.
  void keep() { settled_ = true; }
  // Removes the temporary file of a document that failed.
  void discard() {
    if (!file_ || settled_) return;
    settled_ = true;
    file_->close();
    QFile::remove(file_->fileName());
  }

  std::string stem;   // of the report's file name
  QString directory;  // where it goes

 protected:
  QPainter* begin_paint() override { return painter_.isActive() ? &painter_ : nullptr; }
  const QPaintDevice* metrics_device() const override { return device_.get(); }

 private:
  // Destroyed in reverse: the painter ends before its device goes.
  std::unique_ptr<ReportFile> file_;
  std::unique_ptr<QPagedPaintDevice> device_;
  QPainter painter_;
  bool settled_ = false;  // kept under its name, or removed
};

std::unique_ptr<QPagedPaintDevice> pdf_writer(QPdfWriter* w, const HardcopyOptions& o) {
  w->setResolution(kPdfResolution);
  w->setPageLayout(
      QPageLayout(QPageSize(QPageSize::Letter), orientation(o), QMarginsF(0, 0, 0, 0), QPageLayout::Point));
  w->setTitle(kDocumentName);
  w->setCreator("Tessivane Development");
  return std::unique_ptr<QPagedPaintDevice>(w);
}

std::string two(int v) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "%02d", v);
  return buf;
}

}  // namespace

// ---------------------------------------------------------------------------

std::unique_ptr<Canvas> PdfDevice::begin(const HardcopyOptions& options) {
  auto writer = pdf_writer(new QPdfWriter(QString::fromStdString(path_)), options);
  auto page = std::make_unique<PageCanvas>(nullptr, std::move(writer), options);
  if (!page->ready()) return nullptr;
  return page;
}

bool PdfDevice::submit(std::unique_ptr<Canvas> document) {
  auto* page = dynamic_cast<PageCanvas*>(document.get());
  std::string reason;
  return page && page->finish(reason);
}

// ---------------------------------------------------------------------------

PrinterDevice::PrinterDevice(Console& console, Clock& clock, std::string directory, PrinterChoice choice)
    : console_(console), clock_(clock), directory_(std::move(directory)), choice_(choice) {}

void PrinterDevice::fail(const std::string& line) {
  console_.line(line);
  if (failure_hook_) failure_hook_(line);
}

std::unique_ptr<Canvas> PrinterDevice::begin(const HardcopyOptions& options) {
  last_file_.clear();
  printer_name_.clear();
  const QPrinterInfo info = QPrinterInfo::defaultPrinter();
  if (choice_ == PrinterChoice::PdfOnly || info.isNull()) return begin_file(options);

  auto printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
  // The picture is placed from the paper's corner, whatever the printer's
  // unprintable margins; the paper stays the printer's own.
  printer->setFullPage(true);
  printer->setPageOrientation(orientation(options));
  printer->setDocName(kDocumentName);
  printer->setCreator("Tessivane Development");
  auto page = std::make_unique<PageCanvas>(nullptr, std::move(printer), options);
  if (!page->ready()) {
    fail(text(kCannotPrint, info.printerName(), kPrinterNotOpened));
    return nullptr;
  }
  printer_name_ = info.printerName().toStdString();
  return page;
}

// A new file named with the date and time; an existing one is never
// replaced: "-2", "-3", ... are added instead. It is written under a hidden
// name beside the first free one and renamed when complete.
std::unique_ptr<Canvas> PrinterDevice::begin_file(const HardcopyOptions& options) {
  const LocalTime t = clock_.now();
  const std::string stem = kFilePrefix + std::to_string(t.year) + two(t.month) + two(t.day) + "-" +
                           two(t.hour) + two(t.minute) + two(t.second);
  const QDir dir(QString::fromStdString(directory_));
  auto file = std::make_unique<ReportFile>();
  QString path;
  for (int n = 1; n <= kMaxSuffix; ++n) {
    const QString name = file_name(stem, n);
    path = QDir::cleanPath(dir.absoluteFilePath(name));
    if (QFileInfo::exists(path)) continue;
    const QString temp = QDir::cleanPath(dir.absoluteFilePath(kTempPrefix + name + kTempSuffix));
    file->setFileName(temp);
    // Unbuffered: every write goes through the checked one at once.
    if (file->open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered)) break;
    if (QFileInfo::exists(temp)) continue;  // another report is being written under this name
    fail(text(kCannotWrite, path, file->errorString().toStdString()));
    return nullptr;
  }
  if (!file->isOpen()) {
    fail(text(kCannotWrite, path, kNoFreeName));
    return nullptr;
  }
  QIODevice* device = file.get();
  auto writer = pdf_writer(new QPdfWriter(device), options);
  auto page = std::make_unique<PageCanvas>(std::move(file), std::move(writer), options);
  if (!page->ready()) {
    page->discard();
    fail(text(kCannotWrite, path, kPdfNotStarted));
    return nullptr;
  }
  page->stem = stem;
  page->directory = dir.absolutePath();
  return page;
}

bool PrinterDevice::submit(std::unique_ptr<Canvas> document) {
  auto* page = dynamic_cast<PageCanvas*>(document.get());
  if (!page) return false;
  std::string reason;
  const bool ended = page->finish(reason);
  ReportFile* file = page->file();
  if (!file) {
    if (!ended) fail(text(kCannotPrint, QString::fromStdString(printer_name_), reason));
    return ended;
  }
  const QDir dir(page->directory);
  QString path = QDir::cleanPath(dir.absoluteFilePath(file_name(page->stem, 1)));
  for (int n = 1; ended && n <= kMaxSuffix; ++n) {
    path = QDir::cleanPath(dir.absoluteFilePath(file_name(page->stem, n)));
    // Rename never replaces a file: one made meanwhile keeps its name.
    if (file->rename(path)) {
      page->keep();
      last_file_ = path.toStdString();
      console_.line(text(kWritten, path));
      return true;
    }
    if (!QFileInfo::exists(path)) {
      reason = file->errorString().toStdString();
      break;
    }
  }
  if (reason.empty()) reason = kNoFreeName;
  // Gone before the user is told, who may leave the message open.
  page->discard();
  fail(text(kCannotWrite, path, reason));
  return false;
}

}  // namespace tess::qt
