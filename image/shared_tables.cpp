#include "image/shared_tables.h"

Radio_Memory Memory;

Rx_Table Rx_Block{};
Rx_Table Rx_Block2{};
int Comm_Port = 1;
int Port_Error = 0;
std::array<int, 2> Base_Addr{};
// Zero until a password box is edited: a radio with a password then refuses.
std::array<int, 17> Input_PassWord{};
std::array<int, 16> PassWord_Block{};
int Write_Step = 0;

std::string File_Path;
int File_Open_Req = 0, File_Save_Req = 0, Sig_Open_Req = 0, Sig_Save_Req = 0;
