/*
 * Holds a fixed table that maps each window name to its kind and to a function that builds it. The
 * kind says whether the window opens as a child inside the main window or as a separate one.
 * Window_Catalogue scans the table for an exact name match and returns that row's kind and maker
 * as a Window_Entry. Window_Catalogue_Names lists the names in table order. The file dialog rows
 * all build File_Name_Dialog, told apart by the value passed to it; of them only Form_open_chann
 * is a child.
 */
#include "app/window_catalogue.h"

#include <QWidget>

#include "app/about_box.h"
#include "app/file_dialogs.h"
#include "app/model_form.h"
#include "editors/channels/fm_editor.h"
#include "editors/channels/frm_chann.h"
#include "editors/options/frm_option.h"
#include "editors/signalling/frm_2tone.h"
#include "editors/signalling/frm_5tone.h"
#include "editors/signalling/frm_dtmf.h"
#include "editors/tuning/frm_adj_txp.h"
#include "link/form_comm_read.h"
#include "link/form_comm_write.h"
#include "link/form_setup.h"
#include "link/form_write_password.h"
#include "texts/window_names.h"

namespace {

// One row per window: its name as Latin-1 text, its kind, and a maker that returns a fresh window
// on each call, or null for none.
struct Catalogue_Row {
  const char* name;
  Window_Kind kind;
  QWidget* (*make)();
};

// To register a window, give its row a maker and include its header above, e.g.
//   {Window_Name::frm_chann, Window_Kind::Child, []() -> QWidget* { return new frm_chann; }},
// The constructor is the window's load; it must not show the window (see mdi_windows.h).
// Child windows live inside the main window; Top_Level ones are separate windows.
const Catalogue_Row Window_Table[] = {
    {Window_Name::frm_chann, Window_Kind::Child, []() -> QWidget* { return new frm_chann; }},
    {Window_Name::frm_FM, Window_Kind::Child, []() -> QWidget* { return new frm_FM; }},
    {Window_Name::frm_option, Window_Kind::Child, []() -> QWidget* { return new frm_option; }},
    {Window_Name::frm_dtmf, Window_Kind::Child, []() -> QWidget* { return new frm_dtmf; }},
    {Window_Name::frm_2tone, Window_Kind::Child, []() -> QWidget* { return new frm_2tone; }},
    {Window_Name::frm_5tone, Window_Kind::Child, []() -> QWidget* { return new frm_5tone; }},
    {Window_Name::frm_Adj_Txp, Window_Kind::Child, []() -> QWidget* { return new frm_Adj_Txp; }},
    {Window_Name::Form_Comm_Read, Window_Kind::Child, []() -> QWidget* { return new Form_Comm_Read; }},
    {Window_Name::Form_Comm_Write, Window_Kind::Child, []() -> QWidget* { return new Form_Comm_Write; }},
    {Window_Name::Form_Write_PassWord, Window_Kind::Child, []() -> QWidget* { return new Form_Write_PassWord; }},
    {Window_Name::Form_setup, Window_Kind::Child, []() -> QWidget* { return new Form_setup; }},
    {Window_Name::Form_open_chann, Window_Kind::Child, []() -> QWidget* { return new File_Name_Dialog(Form_open_chann); }},
    {Window_Name::Form_save_chann, Window_Kind::Top_Level, []() -> QWidget* { return new File_Name_Dialog(Form_save_chann); }},
    {Window_Name::Form_open_adj, Window_Kind::Top_Level, []() -> QWidget* { return new File_Name_Dialog(Form_open_adj); }},
    {Window_Name::Form_save_adj, Window_Kind::Top_Level, []() -> QWidget* { return new File_Name_Dialog(Form_save_adj); }},
    {Window_Name::Form_open_menu, Window_Kind::Top_Level, []() -> QWidget* { return new File_Name_Dialog(Form_open_menu); }},
    {Window_Name::Form_save_menu, Window_Kind::Top_Level, []() -> QWidget* { return new File_Name_Dialog(Form_save_menu); }},
    {Window_Name::Form_open_sig, Window_Kind::Top_Level, []() -> QWidget* { return new File_Name_Dialog(Form_open_sig); }},
    {Window_Name::Form_save_sig, Window_Kind::Top_Level, []() -> QWidget* { return new File_Name_Dialog(Form_save_sig); }},
    {Window_Name::frmAbout, Window_Kind::Child, []() -> QWidget* { return new frmAbout; }},
    {Window_Name::Form_type, Window_Kind::Top_Level, []() -> QWidget* { return new Form_type; }},
};

}  // namespace

// A linear scan: names compare case-sensitively, and if a name is repeated the first row wins.
std::optional<Window_Entry> Window_Catalogue(const QString& name) {
  for (const Catalogue_Row& row : Window_Table) {
    if (name != QLatin1String(row.name)) continue;
    Window_Entry entry{row.kind, {}};
    // entry.make stays empty unless the row has a maker.
    if (row.make) entry.make = row.make;
    return entry;
  }
  return std::nullopt;
}

QStringList Window_Catalogue_Names() {
  QStringList names;
  // Each name is converted from Latin-1, the same encoding Window_Catalogue compares against.
  for (const Catalogue_Row& row : Window_Table) names << QString::fromLatin1(row.name);
  return names;
}
