#include "image/shared_tables.h"

std::string File_Path;
int File_Open_Req = 0, File_Save_Req = 0, Sig_Open_Req = 0, Sig_Save_Req = 0;
