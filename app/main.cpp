#include <QApplication>

#include "app/main_window.h"
#include "image/radio_memory.h"

int main(int argc, char** argv) {
  Memory.Current_Model = &RADIO_BUILD_MODEL;
  QApplication app(argc, argv);
  MDImain main_window;
  return app.exec();
}
