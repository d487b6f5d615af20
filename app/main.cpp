#include <QApplication>

#include "image/shared_tables.h"

int main(int argc, char** argv) {
  Current_Model = &RADIO_BUILD_MODEL;
  QApplication app(argc, argv);
  // The main window is started here once it exists.
  return 0;
}
