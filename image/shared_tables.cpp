#include "image/shared_tables.h"

Image_Table Radio_Image{};
std::array<Cell, 513> Opt_Data{};
Adj_Table Adj_Data{};
Adj_Table Adj_Default{};
Rx_Table Rx_Block{};
Rx_Table Rx_Block2{};

double Band_A_Low = 136, Band_A_High = 174;
double Band_B_Low = 200, Band_B_High = 270;
double Band_C_Low = 400, Band_C_High = 520;
double Band_D_Low = 340, Band_D_High = 400;
double Area_A_Low = 0, Area_A_High = 0, Area_B_Low = 0, Area_B_High = 0;

int Channel_Count = 200;
int Model_Index = 0;
double Tone_Unit = 0.000434028;
int Lang_Chinese = 0;

int Comm_Port = 1;
int Port_Error = 0;
std::array<int, 2> Base_Addr{};
std::array<int, 8> Link_Head{0x55, 0x20, 0x16, 0x08, 0x01, 0xFF, 0xDC, 0x02};
// Zero until a password box is edited: a radio with a password then refuses.
std::array<int, 17> Input_PassWord{};
std::array<int, 16> PassWord_Block{};
int Write_Step = 0;

std::string File_Path;
int File_Open_Req = 0, File_Save_Req = 0, Sig_Open_Req = 0, Sig_Save_Req = 0;

const Build_Model* Current_Model = &Model_RM5120K;
