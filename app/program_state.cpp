/*
 * Returns the language choice, radio memory, link settings, five-tone session and file request
 * queue to their start values.
 */
#include "app/program_state.h"

#include "editors/signalling/sig_session.h"
#include "image/radio_memory.h"
#include "link/link_settings.h"
#include "platform/file_request.h"
#include "texts/bilingual.h"

void Program_State_Reset() {
  Language = Ui_Language{};
  Radio_Memory_Reset(Memory);
  Link_Setup = Link_Settings{};
  Sig_Session_Reset(Sig_Run);
  File_Requests.Clear();
}
