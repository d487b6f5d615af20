#include "image/shared_tables.h"

Rx_Table Rx_Block{};
Rx_Table Rx_Block2{};

std::string File_Path;
int File_Open_Req = 0, File_Save_Req = 0, Sig_Open_Req = 0, Sig_Save_Req = 0;
