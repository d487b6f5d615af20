// The state the program starts in, held against golden files taken from it once: the
// start-up image as its .dat file, and every shared value start-up leaves outside the
// image, one named line each. Both builds start the same way but for their model texts.

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <charconv>
#include <string>
#include <vector>

#include "app/dat_file.h"
#include "app/lang_texts.h"
#include "app/model_form.h"
#include "editors/signalling/sig_file.h"
#include "editors/signalling/sig_session.h"
#include "image/radio_memory.h"
#include "image/std5_tables.h"
#include "image/tone_codec.h"
#include "image/tuning_table.h"
#include "link/link_settings.h"
#include "link/protocol.h"
#include "main_window_fixture.h"
#include "platform/file_request.h"
#include "tests/support/golden_file.h"
#include "texts/bilingual.h"
#include "texts/shared_texts.h"
#include "texts/window_names.h"

namespace {

// Lines of the form `name = value value ...`, numbers as the shortest text that reads back
// the same, texts quoted in UTF-8.
class State_Text {
 public:
  const std::string& str() const { return text_; }

  void number(const std::string& name, double value) { text_ += name + " = " + Number(value) + "\n"; }
  void text(const std::string& name, const std::string& value) { text_ += name + " = \"" + value + "\"\n"; }
  void text(const std::string& name, const QString& value) { text(name, value.toStdString()); }

  template <typename Row>
  void row(const std::string& name, const Row& values, size_t count) {
    text_ += name + " =";
    for (size_t i = 0; i < count; ++i) text_ += " " + Number(values[i]);
    text_ += "\n";
  }
  template <typename Row>
  void row(const std::string& name, const Row& values) {
    row(name, values, values.size());
  }
  // Every row of a table, `count` columns each, one line per row.
  template <typename Table>
  void table(const std::string& name, const Table& rows, size_t row_count, size_t count) {
    for (size_t r = 0; r < row_count; ++r) row(name + "[" + std::to_string(r) + "]", rows[r], count);
  }
  template <size_t N>
  void texts(const std::string& name, const std::array<QString, N>& values) {
    for (size_t i = 0; i < N; ++i) text(name + "[" + std::to_string(i) + "]", values[i]);
  }

 private:
  static std::string Number(double value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
  }

  std::string text_;
};

// What start-up sets beside the image. Unused ends of the tables (Memory.Opt_Data past 255,
// column 16 and row 32 of the tuning tables) are left out: nothing gives them a value.
std::string Start_Up_State() {
  State_Text s;
  s.number("Channel_Count", Memory.Channel_Count);
  s.number("Model_Index", Memory.Model_Index);
  s.number("Tone_Unit", Memory.Tone_Unit);
  s.number("Lang_Chinese", Language.Lang_Chinese);
  const std::pair<const char*, double> bands[] = {
      {"Band_A_Low", Memory.Band_A_Low},   {"Band_A_High", Memory.Band_A_High}, {"Band_B_Low", Memory.Band_B_Low},
      {"Band_B_High", Memory.Band_B_High}, {"Band_C_Low", Memory.Band_C_Low},   {"Band_C_High", Memory.Band_C_High},
      {"Band_D_Low", Memory.Band_D_Low},   {"Band_D_High", Memory.Band_D_High}};
  for (const auto& [name, value] : bands) s.number(name, value);

  s.row("Link_Head", Link_Head);
  s.number("Comm_Port", Link_Setup.Comm_Port);
  s.number("Port_Error", Link_Setup.Port_Error);
  s.row("Base_Addr", Link_Setup.Base_Addr);
  s.row("Input_PassWord", Link_Setup.Input_PassWord);
  s.row("PassWord_Block", Link_Setup.PassWord_Block);
  s.number("Write_Step", Link_Setup.Write_Step);
  // The file requests in the lines the golden files keep: the name posted last, and -1 for
  // each of the tuning and signal editors' slots that holds a request.
  const std::vector<File_Request>& requests = File_Requests.All();
  s.text("File_Path", requests.empty() ? std::string() : requests.back().path);
  const auto slot = [](const char* target, File_Action action) {
    return File_Requests.Waiting(target, action) ? -1 : 0;
  };
  s.row("File_Open_Req File_Save_Req Sig_Open_Req Sig_Save_Req",
        std::array<int, 4>{slot(Window_Name::frm_Adj_Txp, File_Action::Open),
                           slot(Window_Name::frm_Adj_Txp, File_Action::Save),
                           slot(Window_Name::frm_5tone, File_Action::Open),
                           slot(Window_Name::frm_5tone, File_Action::Save)});

  s.texts("Title_Text", Title_Text());
  s.texts("About_Text", Texts_Of(About_Text));
  s.texts("Resp_Text", Texts_Of(Resp_Text));
  s.texts("Call_Text", Texts_Of(Call_Text));
  s.texts("Model_Name", Model_Name);
  s.table("Band_Table", Band_Table, Band_Table.size(), 4);
  for (int i = 0; i < Tone_List_Count; ++i) s.text("Tone_List[" + std::to_string(i) + "]", Tone_List[i]);

  for (int r = 0; r < 16; ++r) s.row("Opt_Data[" + std::to_string(16 * r) + "..]", Memory.Opt_Data.data() + 16 * r, 16);
  s.table("Adj_Data", Memory.Adj_Data, 32, 16);
  s.table("Adj_Default", Memory.Adj_Default, 32, 16);
  s.row("Row_Sql_A", Row_Sql_A);
  s.row("Row_Sql_B", Row_Sql_B);
  s.row("Row_Offset_A", Row_Offset_A);
  s.row("Row_Offset_B", Row_Offset_B);

  for (int st = 0; st < 16; ++st)
    for (int d = 0; d < 16; ++d)
      s.text("Std5_Freq_Text[" + std::to_string(st) + "][" + std::to_string(d) + "]", Std5_Freq_Text[st][d]);
  s.table("Std5_Freq_Lo", Std5_Freq_Lo, 16, 16);
  s.table("Std5_Freq_Hi", Std5_Freq_Hi, 16, 16);
  s.table("Std5_Div_Lo", Std5_Div_Lo, 16, 16);
  s.table("Std5_Div_Hi", Std5_Div_Hi, 16, 16);

  // The five-tone editor's run-long tables: start-up leaves them as the program began.
  s.table("Sig_File_Data", Sig_Run.Sig_File_Data, Sig_Run.Sig_File_Data.size(), Sig_Field_Count);
  s.table("Tone5_Work", Sig_Run.Tone5_Work, Sig_Run.Tone5_Work.size(), 16);
  s.table("Dec_Actions", Sig_Run.Dec_Actions, Sig_Run.Dec_Actions.size(), Sig_Run.Dec_Actions[0].size());
  s.number("Dec_Entry", Sig_Run.Dec_Entry);
  return s.str();
}

std::string Saved_Dat(const QTemporaryDir& dir, const QString& name) {
  const QString path = dir.filePath(name);
  EXPECT_TRUE(Dat_File_Save(path));
  return Read_Whole_File(path.toStdString());
}

struct Model_Case {
  const char* name;
  const Build_Model* model;
  const char* dat_golden;
  const char* state_golden;
};

void PrintTo(const Model_Case& c, std::ostream* os) { *os << c.name; }

const Model_Case Models[] = {
    {"RM5120K", &Model_RM5120K, "startup_rm5120k.dat", "startup_rm5120k_state.txt"},
    {"RM6230EXT", &Model_RM6230EXT, "startup_rm6230ext.dat", "startup_rm6230ext_state.txt"},
};

class Start_Up_Golden : public Program_State_Fixture_With_Param<Model_Case> {
 protected:
  void SetUp() override { Memory.Current_Model = GetParam().model; }
  void TearDown() override { Memory.Current_Model = &Model_RM5120K; }
};

// Taken at once after the constructor, before the clock moves: the identification that
// start-up schedules would overwrite the band limits with the radio's.
TEST_P(Start_Up_Golden, ImageAndSharedValuesAreAsTheyWere) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  Test_Line line;
  Box_Recorder boxes;
  MDImain window(Main_Window_Setup{{19200, 12000}, {}});
  EXPECT_TRUE(boxes.boxes().empty());

  EXPECT_TRUE(Same_Lines_As_Golden(Saved_Dat(dir, "start.dat"), Golden_Path(GetParam().dat_golden)));
  EXPECT_TRUE(Same_Lines_As_Golden(Start_Up_State(), Golden_Path(GetParam().state_golden)));

  // The reset the test fixtures use builds the same image.
  for (auto& row : Memory.Radio_Image) row.fill(7);
  Radio_Memory_Reset(Memory);
  EXPECT_TRUE(Same_Lines_As_Golden(Saved_Dat(dir, "reset.dat"), Golden_Path(GetParam().dat_golden)));
}

INSTANTIATE_TEST_SUITE_P(Models, Start_Up_Golden, ::testing::ValuesIn(Models),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
