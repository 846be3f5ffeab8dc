#pragma once
// The file a report is written to. Its folder is held open from the start,
// so the report goes into that folder or nowhere, and a folder removed
// meanwhile is seen as such. The file has no name until it is complete and
// on the disk: an unnamed file, which nothing can leave behind, not even the
// program being killed; where the file system has none, a hidden temporary
// name that is removed on failure. Errors are the system's errno values, 0
// for none.
#include <QFile>
#include <memory>
#include <string>

namespace tess::qt {

class ReportFile final : public QFile {
 public:
  // Opens the folder at `path`; null with `error` set when it cannot.
  static std::unique_ptr<ReportFile> in_folder(const std::string& path, int& error);
  ~ReportFile() override;

  // The folder no longer has a name: it was removed.
  bool folder_removed() const;
  // A file (of any kind) stands under `name` in the folder.
  bool taken(const std::string& name) const;

  // Opens an unnamed file for writing; EOPNOTSUPP (or EISDIR, EINVAL) where
  // the file system has none.
  int open_unnamed();
  // Opens a new file under the hidden `name`; EEXIST when it is taken.
  int open_hidden(const std::string& name);

  // Every write must go out whole: the PDF writer does not look at what a
  // write returns, and a short write (a full disk, a file-size limit) would
  // pass unseen. The first failure is kept with the system's reason, and
  // every later write fails too.
  bool failed() const { return write_error_ != 0; }
  int write_error() const { return write_error_; }
  // Forces what was written out to the disk, where a full disk may show.
  int finish();
  // Gives the complete file its `name`, never replacing a file: EEXIST when
  // the name is taken. The file is closed once it has its name.
  int place(const std::string& name);
  // Removes the file unless it was placed.
  void discard();

 protected:
  qint64 writeData(const char* data, qint64 len) override;

 private:
  explicit ReportFile(int folder) : folder_(folder) {}
  int place_unnamed(const std::string& name);
  int place_hidden(const std::string& name);

  int folder_;
  std::string hidden_;  // the temporary name, empty for an unnamed file
  int write_error_ = 0;
  bool settled_ = false;  // placed under its name, or removed
};

}  // namespace tess::qt
