#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <string>

#include "platform/file_bytes.h"

namespace {

class File_Bytes : public ::testing::Test {
 protected:
  QString Put(const QString& name, const std::string& bytes) {
    const QString path = dir.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    return path;
  }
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
      EXPECT_GT(chunks, 1) << c.limit;
    } else {
      EXPECT_TRUE(got.empty()) << "a file past the limit is not read at all";
    }
  }
  EXPECT_TRUE(Read_Regular_File(Put("empty", ""), [](std::string_view) { return true; }, 0));
}

TEST_F(File_Bytes, StopsWhenTheTakerHasEnough) {
  const QString path = Put("big", std::string(100000, 'b'));
  int chunks = 0;
  EXPECT_TRUE(Read_Regular_File(path, [&](std::string_view) { return ++chunks < 2; }));
  EXPECT_EQ(chunks, 2);
}

TEST_F(File_Bytes, SaveWritesTheBytesOrFailsWithoutAFile) {
  const QString path = Put("old", "previous content that is longer");
  ASSERT_TRUE(Save_File_Bytes(path, std::string_view("new\0\r\n", 6)));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll().toStdString(), std::string("new\0\r\n", 6));
  EXPECT_FALSE(Save_File_Bytes(QString(), "x"));
  EXPECT_FALSE(Save_File_Bytes(dir.path(), "x")) << "a directory is no file";
}

}  // namespace
