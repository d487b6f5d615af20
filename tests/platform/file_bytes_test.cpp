/*
 * Tests Read_Regular_File and Save_File_Bytes against real files in a temporary directory that the
 * fixture writes, reads back and lists. Reads are checked for chunking, for the size limit and for
 * an early stop by the taker. Saves are checked for exact bytes and for failures on a disk that
 * refuses writes or syncs. The write and sync calls are swapped through the global Save_Disk_Calls
 * and reset right after each save. The last test fills a real 64 KiB tmpfs, so it needs a private
 * mount namespace and is skipped where the system refuses one.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <fcntl.h>
#include <sched.h>
#include <string>
#include <sys/mount.h>
#include <unistd.h>

#include "platform/file_bytes.h"

namespace {

// Each test gets a fresh QTemporaryDir, which is removed with its contents when the fixture is
// destroyed.
class File_Bytes : public ::testing::Test {
 protected:
  // A failed open is only recorded as a test failure; the path is returned either way, so the
  // caller goes on with a missing or empty file.
  QString Put(const QString& name, const std::string& bytes) {
    const QString path = dir.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    return path;
  }
  std::string Get(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll().toStdString();
  }
  // Hidden and system entries are listed too, so a leftover dot-named temporary file or special
  // file still shows up in the comparison.
  QStringList Names() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System); }
  QTemporaryDir dir;
};

TEST_F(File_Bytes, ReadsToTheEndInChunksWithinTheLimit) {
  const std::string bytes(100000, 'a');
  const QString path = Put("big", bytes);
  struct {
    qint64 limit;
    bool read;
  } cases[] = {{-1, true}, {100000, true}, {99999, false}, {0, false}};
  for (const auto& c : cases) {
    std::string got;
    int chunks = 0;
    const bool read = Read_Regular_File(
        path,
        [&](std::string_view chunk) {
          got += chunk;
          ++chunks;
          return true;
        },
        c.limit);
    EXPECT_EQ(read, c.read) << c.limit;
    if (c.read) {
      EXPECT_EQ(got, bytes) << c.limit;
      // At 100000 bytes the reader must hand over several chunks rather than one buffer.
      EXPECT_GT(chunks, 1) << c.limit;
    } else {
      EXPECT_TRUE(got.empty()) << "a file past the limit is not read at all";
    }
  }
  // An empty file is within even a zero limit, so it reads successfully with no chunk needed.
  EXPECT_TRUE(Read_Regular_File(Put("empty", ""), [](std::string_view) { return true; }, 0));
}

TEST_F(File_Bytes, StopsWhenTheTakerHasEnough) {
  const QString path = Put("big", std::string(100000, 'b'));
  int chunks = 0;
  // The taker returns true after the first chunk (1 < 2) and false after the second (2 < 2).
  // Reading stops there, yet the read still counts as a success.
  EXPECT_TRUE(Read_Regular_File(path, [&](std::string_view) { return ++chunks < 2; }));
  EXPECT_EQ(chunks, 2);
}

TEST_F(File_Bytes, SaveWritesTheBytesOrFailsWithoutAFile) {
  const QString path = Put("old", "previous content that is longer");
  // The explicit length keeps the embedded NUL, and CR LF must pass untranslated. The longer old
  // content must leave no tail behind.
  ASSERT_TRUE(Save_File_Bytes(path, std::string_view("new\0\r\n", 6)));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll().toStdString(), std::string("new\0\r\n", 6));
  EXPECT_FALSE(Save_File_Bytes(QString(), "x"));
  // Saving onto an existing directory must fail rather than replace it.
  EXPECT_FALSE(Save_File_Bytes(dir.path(), "x")) << "a directory is no file";
}

// Stand-ins for the disk: a full one, one that takes part of a write and then is full, and
// one that fails at the sync.
ssize_t Full_Write(int, const void*, std::size_t) {
  errno = ENOSPC;
  return -1;
}
// The flag is static, so it alternates across every call in the process: one call writes at most
// 10 bytes for real, the next fails with ENOSPC, and so on.
ssize_t Short_Then_Full_Write(int fd, const void* data, std::size_t size) {
  static bool once = false;
  once = !once;
  if (!once) return Full_Write(fd, data, size);
  return ::write(fd, data, std::min<std::size_t>(size, 10));
}
int Failing_Sync(int) {
  errno = EIO;
  return -1;
}

TEST_F(File_Bytes, AFailedWriteOrSyncFailsTheSaveAndKeepsTheOldFile) {
  const std::string old_bytes = "the file as it was\r\n";
  struct Case {
    const char* name;
    Disk_Calls calls;
  };
  // Each case replaces one member and leaves the other default-constructed.
  Case cases[] = {{"disk full", {}}, {"short write, then full", {}}, {"sync fails", {}}};
  cases[0].calls.write = Full_Write;
  cases[1].calls.write = Short_Then_Full_Write;
  cases[2].calls.sync = Failing_Sync;
  for (const Case& c : cases) {
    // Each failure is tried with one small and one large content.
    for (std::size_t size : {std::size_t{100}, std::size_t{200000}}) {
      const QString path = Put("old.adj", old_bytes);
      Save_Disk_Calls = c.calls;
      // Save_Disk_Calls is reset straight after the save, so the checks and the next iteration run
      // with default calls.
      const bool saved = Save_File_Bytes(path, std::string(size, 'n'));
      Save_Disk_Calls = Disk_Calls{};
      EXPECT_FALSE(saved) << c.name << ", " << size << " bytes";
      const std::string now = Get(path);
      // The whole content is compared, so a truncated or partly overwritten file fails here; only
      // its size is printed.
      EXPECT_TRUE(now == old_bytes) << c.name << ", " << size << " bytes: the file holds " << now.size() << " bytes";
      // Any temporary file the save created must be gone after the failure.
      EXPECT_EQ(Names(), QStringList{"old.adj"}) << c.name << ": no temporary file is left";
    }
  }
  // The same path saves once the disk takes the bytes.
  const QString path = Put("old.adj", old_bytes);
  // This save runs with default calls, which shows the failures above left nothing that blocks a
  // later save.
  ASSERT_TRUE(Save_File_Bytes(path, "new"));
  EXPECT_EQ(Get(path), "new");
}

// A 64 KiB tmpfs on `at`, mounted in a mount namespace of this thread's own so that it never
// shows outside the test and goes with the process; false where the system refuses either.
bool Mount_Small_Disk(const QString& at) {
  // The new namespace belongs to the calling thread, so the mount never reaches the rest of the
  // system.
  if (::unshare(CLONE_NEWNS) != 0) return false;
  // Marking every mount private, recursively, keeps the tmpfs mount from propagating back into the
  // parent namespace.
  if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return false;
  return ::mount("tmpfs", QFile::encodeName(at).constData(), "tmpfs", MS_NOSUID | MS_NODEV, "size=64k") == 0;
}

// The save here uses the real write and sync calls; only the file system is small.
TEST_F(File_Bytes, ASmallSaveToAFullDiskFailsAndKeepsTheOldFile) {
  const QString disk = dir.filePath("disk");
  ASSERT_TRUE(QDir().mkdir(disk));
  if (!Mount_Small_Disk(disk)) GTEST_SKIP() << "no small file system can be mounted here";
  // The destructor detaches the mount on every exit from the test, including a failed ASSERT.
  struct Unmount {
    QByteArray at;
    ~Unmount() { ::umount2(at.constData(), MNT_DETACH); }
  } unmount{QFile::encodeName(disk)};

  const QString path = disk + "/radio.adj";
  const std::string old_bytes = "the file as it was\r\n";
  {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(old_bytes.data(), static_cast<qint64>(old_bytes.size()));
  }
  // Fill the disk to the last byte.
  const QByteArray filler = QFile::encodeName(disk + "/filler");
  const int fd = ::open(filler.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  ASSERT_GE(fd, 0);
  const std::string block(4096, 'f');
  // Whole 4096-byte blocks are written until one fails. Single bytes then take up whatever space
  // remains below a block.
  while (::write(fd, block.data(), block.size()) > 0) {
  }
  while (::write(fd, block.data(), 1) > 0) {
  }
  ::close(fd);

  // Far below Qt's 16 KB write buffer, as every .adj and most signal files are.
  EXPECT_FALSE(Save_File_Bytes(path, std::string(2000, 'n')));
  const std::string now = Get(path);
  EXPECT_TRUE(now == old_bytes) << "the file holds " << now.size() << " bytes";
  // Only the filler and the target may remain; a temporary file from the failed save would show
  // here.
  EXPECT_EQ(QDir(disk).entryList(QDir::Files | QDir::Hidden), (QStringList{"filler", "radio.adj"}));

  ::unlink(filler.constData());
  // Unlinking the filler frees the space, so the identical save must now succeed.
  ASSERT_TRUE(Save_File_Bytes(path, std::string(2000, 'n'))) << "with room the same save succeeds";
  EXPECT_TRUE(Get(path) == std::string(2000, 'n'));
}

}  // namespace
