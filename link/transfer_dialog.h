#pragma once
// Transfer_Dialog: what the whole-radio read and write dialogs share. The progress bar, the
// count label, the start, Cancel and Help buttons and the password box, each at the place
// its dialog gives; one link engine; a place taken at the first show; and a close by the
// title-bar box that ends any session silently.

#include <QRect>
#include <QString>
#include <QWidget>

#include "link/link_engine.h"

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
struct Bilingual;

// Where each dialog puts the controls that differ in place, in pixels.
struct Transfer_Dialog_Layout {
  QRect start;
  QRect cancel;
  QRect help;
  QRect password_label;
  QRect password_box;
};

class Transfer_Dialog : public QWidget {
  Q_OBJECT
 public:
  ~Transfer_Dialog() override;

  QProgressBar* ProgressBar1 = nullptr;
  QLabel* Label_tr_count = nullptr;
  QPushButton* Command_Cancel = nullptr;
  QPushButton* Command_Help = nullptr;
  QLabel* Label_PassWord = nullptr;
  QLineEdit* Text_PassWord = nullptr;

  void Command_Cancel_Click();

  Link_Engine& Engine() { return engine_; }

 protected:
  Transfer_Dialog(const Link_Profile& profile, const Transfer_Dialog_Layout& layout,
                  const QString& password_preset, QWidget* parent);

  // Made here so that the tab order runs as the dialogs were laid out: bar, label, start.
  QPushButton* Start_Button() const { return start_button_; }

  // Presses the engine for a session from address 0; shows "connecting" once it started.
  void Start_Session(Link_Direction direction);

  // The box first; the label only when the dialog outlived the box.
  void Report(const Bilingual& box_text, const Bilingual& label_text);

  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

  Link_Engine engine_;

 private:
  QPushButton* start_button_ = nullptr;
  bool placed_ = false;
};
