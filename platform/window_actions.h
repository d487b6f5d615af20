#pragma once
// The main window as the windows inside it see it: its named windows, its size and its
// status bar. The main window installs itself as the host; windows then act on each other
// by name without knowing the main window's class. Without a host every action does nothing.

#include <QString>
#include <functional>
#include <optional>

class Mdi_Windows;
class QMdiArea;
class QWidget;

struct Window_Host {
  Mdi_Windows* windows = nullptr;
  QWidget* main = nullptr;   // the window that holds the MDI area
  QMdiArea* area = nullptr;
};

// Replaces the host.
void Install_Window_Host(const Window_Host& host);
// Removes the host, but only while it is the one of `main`.
void Remove_Window_Host(const QWidget* main);
// The installed host's main window, or nullptr.
QWidget* Window_Host_Main();

// Window actions by name (see Mdi_Windows); each does nothing without a host.
QWidget* Open_Window(const QString& name);    // load unless loaded; a loaded window is left alone
QWidget* Show_Window(const QString& name);    // load, or bring the loaded window to the front
bool Close_Window(const QString& name);       // unload through its close handler
QWidget* Reopen_Window(const QString& name);  // close, then open afresh
QWidget* Find_Window(const QString& name);    // the loaded window or nullptr

// In twips: the outer size of the window that holds an MDI area (its Width and Height)
// and the inner size of the area (ScaleWidth, ScaleHeight).
struct Mdi_Parent_Twips {
  int width = 0;
  int height = 0;
  int scale_width = 0;
  int scale_height = 0;
};

// The sizes of `main`, the window that holds `area`.
Mdi_Parent_Twips Mdi_Parent_Twips_Of(const QWidget& main, const QMdiArea& area);

// The host's sizes, as windows read them at their load; nothing without a host.
std::optional<Mdi_Parent_Twips> Main_Window_Twips();

// The main window's status bar. The writer is installed by whoever holds the bar (the
// link's identification while it lives; tests install a recorder).
using Status_Panel_Writer = std::function<void(int panel, const QString& text)>;

// Replaces the writer; returns the previous one.
Status_Panel_Writer Install_Status_Panel_Writer(Status_Panel_Writer writer);
// Panel 1 to 15; nothing happens while no writer is installed.
void Write_Status_Panel(int panel, const QString& text);
