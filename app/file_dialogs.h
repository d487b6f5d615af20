#pragma once
// The eight file-name dialogs: one template (drive, directory and file lists, a name box,
// OK and Cancel) with the constants of each dialog. The two .dat dialogs load or save
// the whole image themselves; the six others post the chosen name as a file request for
// the editor that polls for it.

#include <QString>
#include <QWidget>

#include "texts/bilingual.h"

class QLabel;
class QLineEdit;
class QPushButton;
class Drive_List;
class Dir_List;
class File_List;

enum class File_Dialog_Action { Load_Image, Save_Image, Request_Open, Request_Save };
enum class File_Dialog_Frame { Mdi_Child, Fixed_Window, Sizable_Window };

// Texts come in pairs: [0] English, [1] Chinese.
struct File_Dialog_Kind {
  const char* name;  // the window's name, as the catalogue knows it
  const char* caption[2];
  const char* pattern;  // the file list's filter and the name box's first text
  const char* suffix;   // in lower case; the upper-case form passes too
  const char* invalid_name_box[2];
  const char* suffix_box[2];
  File_Dialog_Action action;
  const char* request_target;  // the window that Request_Open/Request_Save post for
  File_Dialog_Frame frame;
};

extern const File_Dialog_Kind Form_open_chann;
extern const File_Dialog_Kind Form_save_chann;
extern const File_Dialog_Kind Form_open_adj;
extern const File_Dialog_Kind Form_save_adj;
extern const File_Dialog_Kind Form_open_menu;
extern const File_Dialog_Kind Form_save_menu;
extern const File_Dialog_Kind Form_open_sig;
extern const File_Dialog_Kind Form_save_sig;
extern const File_Dialog_Kind* const File_Dialog_Kinds[8];

enum class Name_Verdict { Passed, Invalid_Name, Bad_Suffix };
// The name check of OK: a forbidden character ("*", "$", "\", "/", "#") first, then
// the suffix, exactly in lower or exactly in upper case. `typed` is trimmed first.
Name_Verdict Name_Check(const QString& typed, const QString& suffix);

// The directory, one "/" and the name. The name holds no "/" once it passed the check,
// so the path always stays inside the directory.
QString Join_File_Path(const QString& dir, const QString& name);

class File_Name_Dialog : public QWidget {
  Q_OBJECT
 public:
  // Builds the controls with the texts of `Language.Lang_Chinese`, starting at the working
  // directory with the pattern in the name box. The caller shows it.
  explicit File_Name_Dialog(const File_Dialog_Kind& kind, QWidget* parent = nullptr);

  const File_Dialog_Kind& kind() const { return kind_; }
  Drive_List* Drive1() const { return drive_; }
  Dir_List* Dir1() const { return dir_; }
  File_List* File1() const { return file_; }
  QLineEdit* Text1() const { return text_; }
  QPushButton* Command_enter() const { return enter_; }
  QPushButton* Command_close() const { return close_; }

 private:
  void Command_enter_Click();

  const File_Dialog_Kind& kind_;
  QLabel* drive_label_ = nullptr;
  QLabel* name_label_ = nullptr;
  Drive_List* drive_ = nullptr;
  Dir_List* dir_ = nullptr;
  File_List* file_ = nullptr;
  QLineEdit* text_ = nullptr;
  QPushButton* enter_ = nullptr;
  QPushButton* close_ = nullptr;
};
