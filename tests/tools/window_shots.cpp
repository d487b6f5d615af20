// Draws every window of the program as a user first sees it on a 1280 x 800 screen, in
// English and in Chinese, into PNG files: the main window with the child window in it, or
// the dialog on its own. The radio emulator answers the start-up identification, so the
// status bar shows a model, a version and the band ranges. A window with a tab strip is drawn
// once more for each further page, as a click on its tab shows it.
//
//   window_shots [--rm6230ext] <folder> [window name ...]
//
// Run it on a real display (under Xvfb, say) to see the fonts as X renders them.

#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <cstdio>

#include "app/main_window.h"
#include "app/window_catalogue.h"
#include "image/radio_memory.h"
#include "platform/clock.h"
#include "platform/message_box.h"
#include "platform/serial_pipe.h"
#include "platform/status_bar.h"
#include "platform/system_font.h"
#include "platform/window_actions.h"
#include "tests/app/main_window_fixture.h"
#include "tests/support/radio_emulator.h"
#include "texts/bilingual.h"

namespace {

void Settle() {
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
}

void Save(QWidget* window, const QString& path) {
  if (!window->grab().save(path)) std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  Use_System_Font();
  QStringList args = app.arguments();
  // The second program's model texts in place of the first's.
  const bool second_model = args.removeAll(QStringLiteral("--rm6230ext")) > 0;
  if (args.size() < 2) {
    std::fprintf(stderr, "usage: window_shots [--rm6230ext] <folder> [window name ...]\n");
    return 2;
  }
  const QDir folder(args[1]);
  QDir().mkpath(folder.path());
  const QStringList names = args.size() > 2 ? args.mid(2) : Window_Catalogue_Names();

  Manual_Clock clock;
  Use_Clock use_clock{clock};
  Pipe_Backend pipe;
  Radio_Emulator radio{clock};
  pipe.attach("radio", radio);
  Use_Serial use_serial(pipe, [](int port) { return port == 5 ? QString("radio") : QString(); });
  Box_Recorder boxes;
  Memory.Current_Model = second_model ? &Model_RM6230EXT : &Model_RM5120K;
  Radio_Memory_Reset(Memory);

  MDImain main;
  Show_At_1280_By_800(main);
  Settle();
  clock.advance_until([&] { return !main.StatusBar1->text(2).isEmpty(); }, 10000);
  clock.advance(3000);
  Settle();

  for (int chinese : {0, 1}) {
    if (chinese) main.Language_chn_Click();
    const QString lang = chinese ? "zh" : "en";
    for (const QString& name : names) {
      QWidget* form = Show_Window(name);
      if (!form) {
        std::fprintf(stderr, "no window %s\n", qPrintable(name));
        continue;
      }
      Settle();
      QWidget* shown = form->isWindow() ? form : static_cast<QWidget*>(&main);
      Save(shown, folder.filePath(lang + "_" + name + ".png"));
      // Each further page of a tab strip the user can reach, clicked as a user clicks it.
      for (QTabBar* tabs : form->findChildren<QTabBar*>()) {
        if (!tabs->isVisibleTo(form)) continue;
        for (int i = 0; i < tabs->count(); ++i) {
          if (i == tabs->currentIndex()) continue;
          QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(i).center());
          Settle();
          Save(shown, folder.filePath(QStringLiteral("%1_%2_tab%3.png").arg(lang, name).arg(i + 1)));
        }
      }
      Close_Window(name);
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
  }
  return 0;
}
