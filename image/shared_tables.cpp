#include "image/shared_tables.h"

Image_Table Radio_Image{};
std::array<Cell, 513> Opt_Data{};
Adj_Table Adj_Data{};
Adj_Table Adj_Default{};
Rx_Table Rx_Block{};
Rx_Table Rx_Block2{};

double Band_A_Low = Startup_Band_Limits.Band_A_Low, Band_A_High = Startup_Band_Limits.Band_A_High;
double Band_B_Low = Startup_Band_Limits.Band_B_Low, Band_B_High = Startup_Band_Limits.Band_B_High;
double Band_C_Low = Startup_Band_Limits.Band_C_Low, Band_C_High = Startup_Band_Limits.Band_C_High;
double Band_D_Low = Startup_Band_Limits.Band_D_Low, Band_D_High = Startup_Band_Limits.Band_D_High;
double Area_A_Low = 0, Area_A_High = 0, Area_B_Low = 0, Area_B_High = 0;

int Channel_Count = Channel_Count_Startup;
int Model_Index = 0;
double Tone_Unit = Tone_Unit_Startup;

int Comm_Port = 1;
int Port_Error = 0;
std::array<int, 2> Base_Addr{};
// Zero until a password box is edited: a radio with a password then refuses.
std::array<int, 17> Input_PassWord{};
std::array<int, 16> PassWord_Block{};
int Write_Step = 0;

std::string File_Path;
int File_Open_Req = 0, File_Save_Req = 0, Sig_Open_Req = 0, Sig_Save_Req = 0;

const Build_Model* Current_Model = &Model_RM5120K;
