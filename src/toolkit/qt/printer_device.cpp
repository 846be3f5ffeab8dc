#include "toolkit/qt/printer_device.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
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
#include "toolkit/qt/report_file.h"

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
// A folder that no longer exists, named as such rather than by a reason
// about some file in it.
constexpr std::string_view kCannotWriteIn = "Cannot write the report: ";
constexpr std::string_view kWorkingFolder = "the folder the program was started in";
constexpr std::string_view kReportFolder = "the report folder";
constexpr std::string_view kNoLongerExists = "no longer exists";
constexpr std::string_view kRemovedMeanwhile = "was removed while the report was being written";
constexpr std::string_view kStartElsewhere =
    "Reports are written to that folder: to write one, start the program again from a folder that exists. "
    "Nothing was written anywhere else.";
constexpr char kTempPrefix[] = ".";  // hidden while it is written
constexpr char kTempSuffix[] = ".part";
constexpr char kDeleted[] = " (deleted)";  // how /proc marks a removed working folder
constexpr int kPdfResolution = 1200;
constexpr int kMaxSuffix = 1000;

QPageLayout::Orientation orientation(const HardcopyOptions& o) {
  return o.orientation == 0 ? QPageLayout::Portrait : QPageLayout::Landscape;
}

QString qstring(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
std::string text(std::string_view a, const QString& b) { return std::string(a) + b.toStdString(); }
std::string text(std::string_view a, const QString& b, std::string_view reason) {
  return text(a, b) + ": " + std::string(reason);
}

// The file names of a report: the stem, then "-2", "-3", ... for later ones.
std::string file_name(const std::string& stem, int n) {
  std::string name = stem;
  if (n > 1) name.append("-").append(std::to_string(n));
  return name.append(".pdf");
}

// A file-size limit (ulimit -f, a batch system's quota) would end the
// program with SIGXFSZ, the analysis with it. Ignored, the write fails
// with EFBIG instead, which is told like a full disk. A handler someone
// else installed stays.
void ignore_file_size_signal() {
  struct sigaction current {};
  if (::sigaction(SIGXFSZ, nullptr, &current) != 0 || current.sa_handler != SIG_DFL) return;
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  ::sigaction(SIGXFSZ, &ignore, nullptr);
}

// The folder a report goes to, as its user knows it.
struct Folder {
  QString path;          // absolute, for the messages
  bool working = false;  // the folder the program was started in

  QString file(const std::string& name) const {
    return QDir::cleanPath(QDir(path).absoluteFilePath(QString::fromStdString(name)));
  }
};

bool is_removed(int fd) {
  struct stat st {};
  return ::fstat(fd, &st) == 0 && st.st_nlink == 0;
}

// The working folder, or its last name when it was removed (then `removed`).
QString working_folder(bool& removed) {
  removed = false;
  const int fd = ::open(".", O_PATH | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    removed = is_removed(fd);
    ::close(fd);
  }
  if (!removed) {
    if (char* cwd = ::getcwd(nullptr, 0)) {
      QString path = QString::fromLocal8Bit(cwd);
      std::free(cwd);
      return path;
    }
    removed = errno == ENOENT;
  }
  char buf[4096];
  const ssize_t n = ::readlink("/proc/self/cwd", buf, sizeof buf - 1);
  std::string path(buf, n > 0 ? static_cast<std::size_t>(n) : 0);
  if (path.ends_with(kDeleted)) path.resize(path.size() - std::strlen(kDeleted));
  return QString::fromStdString(path);
}

// The message for a folder that is gone, before or during the write.
std::string folder_gone(const Folder& folder, bool during_write) {
  std::string line(kCannotWriteIn);
  line += folder.working ? kWorkingFolder : kReportFolder;
  if (!folder.path.isEmpty()) line += ", " + folder.path.toStdString() + ",";
  line += " ";
  line += during_write ? kRemovedMeanwhile : kNoLongerExists;
  line += ".";
  if (folder.working) line += " " + std::string(kStartElsewhere);
  return line;
}

// A printed document: its page device (printer or PDF writer), the painter
// that stays open from the first page to the end, and the page picture. A
// document written to a file owns the file, which is removed unless it was
// given its name.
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
  }
  bool ready() const { return painter_.isActive(); }
  void new_page() override {
    if (painter_.isActive()) device_->newPage();
  }
  // Ends the document: the job is spooled, or the file is complete and on
  // the disk. On failure `error` is the system's reason, or else `reason`
  // says why.
  bool finish(int& error, std::string& reason) {
    const bool ended = painter_.isActive() && painter_.end();
    error = file_ ? file_->finish() : 0;
    if (error == 0 && !ended) reason = file_ ? kPdfNotEnded : kPrinterFailed;
    return error == 0 && ended;
  }
  // The report's file, null for a printer.
  ReportFile* file() const { return file_.get(); }

  std::string stem;    // of the report's file name
  Folder folder;       // where it goes
  QString first_path;  // the first free name when it was begun

 protected:
  QPainter* begin_paint() override { return painter_.isActive() ? &painter_ : nullptr; }
  const QPaintDevice* metrics_device() const override { return device_.get(); }

 private:
  // Destroyed in reverse: the painter ends before its device goes.
  std::unique_ptr<ReportFile> file_;
  std::unique_ptr<QPagedPaintDevice> device_;
  QPainter painter_;
};

std::unique_ptr<QPagedPaintDevice> pdf_writer(QPdfWriter* w, const HardcopyOptions& o,
                                              const res::ReportNames& names) {
  w->setResolution(kPdfResolution);
  w->setPageLayout(
      QPageLayout(QPageSize(QPageSize::Letter), orientation(o), QMarginsF(0, 0, 0, 0), QPageLayout::Point));
  w->setTitle(qstring(names.document));
  w->setCreator(qstring(names.creator));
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
  auto writer = pdf_writer(new QPdfWriter(QString::fromStdString(path_)), options, names_);
  auto page = std::make_unique<PageCanvas>(nullptr, std::move(writer), options);
  if (!page->ready()) return nullptr;
  return page;
}

bool PdfDevice::submit(std::unique_ptr<Canvas> document) {
  auto* page = dynamic_cast<PageCanvas*>(document.get());
  int error = 0;
  std::string reason;
  return page && page->finish(error, reason);
}

// ---------------------------------------------------------------------------

PrinterDevice::PrinterDevice(Console& console, Clock& clock, res::ReportNames names, std::string directory,
                             PrinterChoice choice)
    : console_(console), clock_(clock), names_(names), directory_(std::move(directory)), choice_(choice) {
  ignore_file_size_signal();
}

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
  printer->setDocName(qstring(names_.document));
  printer->setCreator(qstring(names_.creator));
  auto page = std::make_unique<PageCanvas>(nullptr, std::move(printer), options);
  if (!page->ready()) {
    fail(text(kCannotPrint, info.printerName(), kPrinterNotOpened));
    return nullptr;
  }
  printer_name_ = info.printerName().toStdString();
  return page;
}

// A new file named with the date and time; an existing one is never
// replaced: "-2", "-3", ... are added instead. It is written without a name
// (or under a hidden one beside the first free name) and named when
// complete.
std::unique_ptr<Canvas> PrinterDevice::begin_file(const HardcopyOptions& options) {
  const LocalTime t = clock_.now();
  const std::string stem = std::string(names_.file_prefix) + std::to_string(t.year) + two(t.month) +
                           two(t.day) + "-" + two(t.hour) + two(t.minute) + two(t.second);
  Folder folder;
  const QString given = QString::fromStdString(directory_);
  folder.working = QDir::isRelativePath(given);
  folder.path = QDir::cleanPath(given);
  if (folder.working) {
    bool removed = false;
    const QString working = working_folder(removed);
    if (removed) {
      folder.path = working;
      fail(folder_gone(folder, false));
      return nullptr;
    }
    folder.path = QDir::cleanPath(QDir(working).absoluteFilePath(given));
  }
  int error = 0;
  std::unique_ptr<ReportFile> file = ReportFile::in_folder(directory_, error);
  if (file && file->folder_removed()) {
    fail(folder_gone(folder, false));
    return nullptr;
  }
  // The first free name, which the messages name until the file has one.
  int n = 1;
  while (file && n < kMaxSuffix && file->taken(file_name(stem, n))) ++n;
  const QString path = folder.file(file_name(stem, n));
  if (!file) {
    fail(text(kCannotWrite, path, std::strerror(error)));
    return nullptr;
  }
  error = unnamed_files_ ? file->open_unnamed() : EOPNOTSUPP;
  if (error == EOPNOTSUPP || error == EISDIR || error == EINVAL) {
    for (error = EEXIST; error == EEXIST && n <= kMaxSuffix; ++n) {
      const std::string name = file_name(stem, n);
      if (!file->taken(name)) error = file->open_hidden(kTempPrefix + name + kTempSuffix);
    }
  }
  if (error != 0) {
    if (file->folder_removed())
      fail(folder_gone(folder, false));
    else
      fail(text(kCannotWrite, path, error == EEXIST ? std::string(kNoFreeName) : std::strerror(error)));
    return nullptr;
  }
  QIODevice* device = file.get();
  auto writer = pdf_writer(new QPdfWriter(device), options, names_);
  auto page = std::make_unique<PageCanvas>(std::move(file), std::move(writer), options);
  if (!page->ready()) {
    fail(text(kCannotWrite, path, kPdfNotStarted));
    return nullptr;
  }
  page->stem = stem;
  page->folder = folder;
  page->first_path = path;
  return page;
}

bool PrinterDevice::submit(std::unique_ptr<Canvas> document) {
  auto* page = dynamic_cast<PageCanvas*>(document.get());
  if (!page) return false;
  int error = 0;
  std::string reason;
  const bool ended = page->finish(error, reason);
  if (error != 0) reason = std::strerror(error);
  ReportFile* file = page->file();
  if (!file) {
    if (!ended) fail(text(kCannotPrint, QString::fromStdString(printer_name_), reason));
    return ended;
  }
  QString path = page->first_path;
  for (int n = 1; ended && n <= kMaxSuffix; ++n) {
    const std::string name = file_name(page->stem, n);
    error = file->place(name);
    if (error == 0) {
      last_file_ = page->folder.file(name).toStdString();
      console_.line(text(kWritten, QString::fromStdString(last_file_)));
      return true;
    }
    if (error != EEXIST) {
      path = page->folder.file(name);
      reason = std::strerror(error);
      break;
    }
  }
  if (reason.empty()) reason = kNoFreeName;
  // Gone before the user is told, who may leave the message open.
  file->discard();
  if (file->folder_removed())
    fail(folder_gone(page->folder, true));
  else
    fail(text(kCannotWrite, path, reason));
  return false;
}

}  // namespace tess::qt
