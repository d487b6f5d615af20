#pragma once
// The main window's status bar as the link sees it. Every session that accepts an
// identification record writes the model, version and band panels; the main window
// installs the writer (the link never reaches into a window), tests install a recorder.

#include <QString>
#include <functional>

using Status_Panel_Writer = std::function<void(int panel, const QString& text)>;

// Replaces the writer; returns the previous one.
Status_Panel_Writer Install_Status_Panel_Writer(Status_Panel_Writer writer);
// Panel 1 to 15; nothing happens while no writer is installed.
void Write_Status_Panel(int panel, const QString& text);
