/*
 * Implements the three chained list boxes. Drive_List offers "/" and each mounted volume that
 * passes Is_File_Volume, and it picks the deepest root that holds a given path. Dir_List shows a
 * directory's chain of ancestors, indented by depth, followed by its subdirectories. File_List
 * shows the directory's files whose names match any of its wildcard filters. Every item carries
 * its absolute path under Path_Role, and every refill blocks the widget's signals while it clears
 * and repopulates. Dir_List and File_List leave their list and path as they were for any directory
 * that Can_List_Directory rejects.
 */
#include "platform/file_lists.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QSignalBlocker>
#include <QStorageInfo>
#include <QStyle>

#include "platform/list_popup.h"

namespace {

// The item data role that carries each entry's absolute path, kept apart from the label the user
// sees.
constexpr int Path_Role = Qt::UserRole;

// Resolves a relative path against the working directory and removes ".", ".." and doubled
// slashes, so paths can be compared as plain strings; with "/home" as the working directory,
// "a/../b" gives "/home/b".
QString Clean_Absolute(const QString& path) {
  return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

// True when `root` is `path` or one of its ancestors.
bool Holds(const QString& root, const QString& path) {
  // "/" needs its own case because root + '/' would be "//", which no cleaned path starts with.
  if (root == QStringLiteral("/")) return path.startsWith(u'/');
  // The separator check keeps "/mnt/usb" from holding "/mnt/usb2".
  return path == root || path.startsWith(root + u'/');
}

bool Is_File_Volume(const QStorageInfo& volume) {
  const QString root = volume.rootPath();
  if (root == QStringLiteral("/")) return false;  // always listed first
  if (!volume.isValid() || !volume.isReady()) return false;
  // A mount whose root is not a directory, such as a single file mounted onto a path, is left out.
  if (!QFileInfo(root).isDir()) return false;
  // Anything mounted at or below these trees is excluded, checked by path prefix.
  for (const char* pseudo : {"/proc", "/sys", "/dev"})
    if (Holds(QString::fromLatin1(pseudo), root)) return false;
  if (volume.fileSystemType() == "squashfs") return false;  // read-only package images
  // Disks are named by a device node, network shares by host and path.
  const QString device = QString::fromLocal8Bit(volume.device());
  return device.startsWith(u'/') || device.contains(u':');
}

}  // namespace

bool Can_List_Directory(const QString& path) {
  const QFileInfo info(path);
  // Listing names needs read permission, and entering the directory to inspect its entries needs
  // execute permission; both are required.
  return info.isDir() && info.isReadable() && info.isExecutable();
}

// ---------------------------------------------------------------------------

Drive_List::Drive_List(QWidget* parent) : QComboBox(parent) {
  // Nothing is chosen yet, so refresh fills the list and selects the root that holds the working
  // directory.
  refresh();
  // activated is raised only for a choice made in the popup, so setCurrentIndex calls from
  // setDrive and refresh raise no driveChanged.
  connect(this, &QComboBox::activated, this, [this](int index) {
    emit driveChanged(itemData(index, Path_Role).toString());
  });
}

void Drive_List::showPopup() {
  Fit_Popup_To_Items(this);
  QComboBox::showPopup();
}

QString Drive_List::drive() const { return currentData(Path_Role).toString(); }

void Drive_List::setDrive(const QString& path) {
  const QString target = Clean_Absolute(path);
  // Keeps the longest root that holds the target. For "/mnt/usb/docs" with the roots "/" and
  // "/mnt/usb", both hold it and "/mnt/usb" wins. If no root holds it, best stays -1 and the
  // selection is cleared.
  int best = -1;
  qsizetype best_length = -1;
  for (int i = 0; i < count(); ++i) {
    const QString root = itemData(i, Path_Role).toString();
    if (Holds(root, target) && root.size() > best_length) {
      best = i;
      best_length = root.size();
    }
  }
  const QSignalBlocker quiet(this);
  setCurrentIndex(best);
}

void Drive_List::refresh() {
  // The chosen root is read before clear() empties the list.
  const QString chosen = drive();
  QStringList roots{QStringLiteral("/")};
  QStringList labels{QStringLiteral("/")};
  for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
    // A root mounted more than once is listed only once, under the first volume seen.
    if (!Is_File_Volume(volume) || roots.contains(volume.rootPath())) continue;
    roots << volume.rootPath();
    const QString name = volume.displayName();
    // The display name is appended only when it adds something, for example "/media/disk
    // [Backup]".
    labels << (name.isEmpty() || name == volume.rootPath() ? volume.rootPath()
                                                           : volume.rootPath() + QStringLiteral(" [") + name + u']');
  }
  const QSignalBlocker quiet(this);
  clear();
  for (qsizetype i = 0; i < roots.size(); ++i) addItem(labels[i], roots[i]);
  // If the previously chosen root has been unmounted, the deepest remaining root that holds it is
  // chosen, which at worst is "/".
  setDrive(chosen.isEmpty() ? QDir::currentPath() : chosen);
}

// ---------------------------------------------------------------------------

Dir_List::Dir_List(QWidget* parent) : QListWidget(parent) {
  setSelectionMode(QAbstractItemView::SingleSelection);
  connect(this, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
    // A directory that vanished since it was listed: stay, and list the current one again.
    if (!setPath(item->data(Path_Role).toString())) fill(path_);
  });
}

bool Dir_List::setPath(const QString& path) {
  // The list is filled first, so a directory that cannot be listed leaves both path_ and the list
  // untouched. pathChanged is raised only when the cleaned path differs: after "/home", a call
  // with "/home/" refills the list without a signal.
  const QString target = Clean_Absolute(path);
  if (!fill(target)) return false;
  if (target == path_) return true;
  path_ = target;
  emit pathChanged(path_);
  return true;
}

bool Dir_List::fill(const QString& path) {
  if (!Can_List_Directory(path)) return false;
  const QStringList children =
      QDir(path).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);

  QStringList chain;  // "/", "/home", "/home/user", ...
  // Walks upward through QFileInfo::path, for example "/home/user" → "/home" → "/". The "/" break
  // and the up == p guard both stop the loop.
  for (QString p = path; !p.isEmpty();) {
    chain.prepend(p);
    if (p == QStringLiteral("/")) break;
    const QString up = QFileInfo(p).path();
    p = up == p ? QString() : up;
  }

  const QIcon open_icon = style()->standardIcon(QStyle::SP_DirOpenIcon);
  const QIcon closed_icon = style()->standardIcon(QStyle::SP_DirClosedIcon);
  const QSignalBlocker quiet(this);
  clear();
  int depth = 0;
  for (const QString& p : chain) {
    const QString name = p == QStringLiteral("/") ? p : QFileInfo(p).fileName();
    // Indents two spaces per level, so the chosen directory sits deepest in the chain and its
    // children, at depth equal to the chain's length, sit one level below it.
    auto* item = new QListWidgetItem(open_icon, QString(depth * 2, u' ') + name, this);
    item->setData(Path_Role, p);
    ++depth;
  }
  // The chosen directory, the last item of the chain, is made current before the children are
  // appended.
  setCurrentRow(count() - 1);
  for (const QString& child : children) {
    auto* item = new QListWidgetItem(closed_icon, QString(depth * 2, u' ') + child, this);
    // Building the child path this way avoids a doubled slash such as "//etc" under the root.
    item->setData(Path_Role, path == QStringLiteral("/") ? path + child : path + u'/' + child);
  }
  return true;
}

// ---------------------------------------------------------------------------

File_List::File_List(QWidget* parent) : QListWidget(parent) {
  setSelectionMode(QAbstractItemView::SingleSelection);
  // path_ is still empty here, so this only builds the filters and lists nothing.
  setPattern(QStringLiteral("*"));
  connect(this, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { emit fileClicked(item->text()); });
  // This covers moving onto a file with the keys; clear() inside fill runs with signals blocked,
  // and a null item raises nothing.
  connect(this, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
    if (item) emit fileClicked(item->text());
  });
}

// Unlike Dir_List, this stores the path even when it is unchanged and raises no signal.
bool File_List::setPath(const QString& path) {
  const QString target = Clean_Absolute(path);
  if (!fill(target)) return false;
  path_ = target;
  return true;
}

void File_List::setPattern(const QString& pattern) {
  pattern_ = pattern;
  filters_.clear();
  // Each ';'-separated part is trimmed and becomes one case-insensitive wildcard, so "*.dat;
  // *.TXT" gives two filters. An empty pattern gives no filters and therefore matches no file.
  for (const QString& part : pattern.split(u';', Qt::SkipEmptyParts))
    filters_ << QRegularExpression(QRegularExpression::wildcardToRegularExpression(part.trimmed()),
                                   QRegularExpression::CaseInsensitiveOption);
  // Lists the directory again under the new filters only once a directory has been set.
  if (!path_.isEmpty()) fill(path_);
}

QString File_List::fileName() const {
  const QListWidgetItem* item = currentItem();
  return item ? item->text() : QString();
}

bool File_List::matches(const QString& name) const {
  for (const QRegularExpression& filter : filters_)
    if (filter.match(name).hasMatch()) return true;
  return false;
}

bool File_List::fill(const QString& path) {
  if (!Can_List_Directory(path)) return false;
  const QStringList names = QDir(path).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
  const QSignalBlocker quiet(this);
  clear();
  for (const QString& name : names)
    if (matches(name)) addItem(name);
  return true;
}
