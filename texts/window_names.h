#pragma once
// The name of every window of the program, as the menus, the toolbar and the windows open,
// show and close each other by it. Declared once here, below every window, so that an editor
// names another window without knowing it; the main window's catalogue (app/window_catalogue)
// builds one window for each name, and a test holds the two lists together.

#include <array>

namespace Window_Name {
inline constexpr char frm_chann[] = "frm_chann";
inline constexpr char frm_FM[] = "frm_FM";
inline constexpr char frm_option[] = "frm_option";
inline constexpr char frm_dtmf[] = "frm_dtmf";
inline constexpr char frm_2tone[] = "frm_2tone";
inline constexpr char frm_5tone[] = "frm_5tone";
inline constexpr char frm_Adj_Txp[] = "frm_Adj_Txp";
inline constexpr char Form_Comm_Read[] = "Form_Comm_Read";
inline constexpr char Form_Comm_Write[] = "Form_Comm_Write";
inline constexpr char Form_Write_PassWord[] = "Form_Write_PassWord";
inline constexpr char Form_setup[] = "Form_setup";
inline constexpr char Form_open_chann[] = "Form_open_chann";
inline constexpr char Form_save_chann[] = "Form_save_chann";
inline constexpr char Form_open_adj[] = "Form_open_adj";
inline constexpr char Form_save_adj[] = "Form_save_adj";
inline constexpr char Form_open_menu[] = "Form_open_menu";
inline constexpr char Form_save_menu[] = "Form_save_menu";
inline constexpr char Form_open_sig[] = "Form_open_sig";
inline constexpr char Form_save_sig[] = "Form_save_sig";
inline constexpr char frmAbout[] = "frmAbout";
inline constexpr char Form_type[] = "Form_type";
}  // namespace Window_Name

// Every name, in catalogue order.
inline constexpr std::array<const char*, 21> All_Window_Names{
    Window_Name::frm_chann, Window_Name::frm_FM, Window_Name::frm_option, Window_Name::frm_dtmf,
    Window_Name::frm_2tone, Window_Name::frm_5tone, Window_Name::frm_Adj_Txp,
    Window_Name::Form_Comm_Read, Window_Name::Form_Comm_Write, Window_Name::Form_Write_PassWord,
    Window_Name::Form_setup, Window_Name::Form_open_chann, Window_Name::Form_save_chann,
    Window_Name::Form_open_adj, Window_Name::Form_save_adj, Window_Name::Form_open_menu,
    Window_Name::Form_save_menu, Window_Name::Form_open_sig, Window_Name::Form_save_sig,
    Window_Name::frmAbout, Window_Name::Form_type,
};
