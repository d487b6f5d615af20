/*
 * Sets the radio model first, then starts the application, system font and main window, and runs
 * the event loop.
 */
#include <QApplication>

#include "app/main_window.h"
#include "image/radio_memory.h"
#include "platform/system_font.h"

int main(int argc, char** argv) {
  Memory.Current_Model = &RADIO_BUILD_MODEL;
  QApplication app(argc, argv);
  Use_System_Font();
  MDImain main_window;
  return app.exec();
}
