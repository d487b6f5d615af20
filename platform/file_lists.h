#pragma once
// Drive, directory and file list boxes, meant to be chained by their owner: a drive
// change sets the directory list's path, a directory change sets the file list's path.
// All paths are absolute; nothing here changes the process's working directory.

#include <QComboBox>
#include <QListWidget>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

// The roots a file can live under: "/" first, then the mounted volumes that hold files
// (pseudo file systems and single-file mounts are left out).
class Drive_List : public QComboBox {
  Q_OBJECT
 public:
  explicit Drive_List(QWidget* parent = nullptr);

  // Root path of the chosen entry.
  QString drive() const;
  // Chooses the entry holding `path` (the deepest root above it), without a signal.
  void setDrive(const QString& path);
  // Reads the mounted volumes again, keeping the chosen root when it is still there.
  void refresh();

  void showPopup() override;

 signals:
  // The user chose an entry.
  void driveChanged(const QString& root);
};

// The chosen directory with its ancestors above it and its subdirectories below it.
// Activating an entry (double click or Enter) makes it the chosen directory.
class Dir_List : public QListWidget {
  Q_OBJECT
 public:
  explicit Dir_List(QWidget* parent = nullptr);

  QString path() const { return path_; }
  // False, with the list and path unchanged, when `path` is not a directory that can
  // be listed. pathChanged follows every successful change.
  bool setPath(const QString& path);

 signals:
  void pathChanged(const QString& path);

 private:
  bool fill(const QString& path);
  QString path_;
};

// The regular files of a directory whose names match a pattern ("*.dat", or several
// separated by ';'), compared case-insensitively.
class File_List : public QListWidget {
  Q_OBJECT
 public:
  explicit File_List(QWidget* parent = nullptr);

  QString path() const { return path_; }
  // False, with the list and path unchanged, when the directory cannot be listed.
  bool setPath(const QString& path);
  QString pattern() const { return pattern_; }
  void setPattern(const QString& pattern);
  // Bare name of the chosen file; empty when none is chosen.
  QString fileName() const;

 signals:
  // The user clicked a file or moved onto it with the keys; the name has no directory.
  void fileClicked(const QString& name);

 private:
  bool fill(const QString& path);
  bool matches(const QString& name) const;
  QString path_;
  QString pattern_;
  QList<QRegularExpression> filters_;
};

// True when `path` names a directory whose entries can be listed.
bool Can_List_Directory(const QString& path);
