#pragma once
// The bytes of the link session, as small pure functions: frames to the radio, the
// acceptance and parse of its identification record, the status-bar texts made from it,
// the password block and its check, the password box rule, and where a block reply's data
// start. The link engine (link_engine.h) strings them together; windows use the copy and
// password helpers directly.

#include <QString>
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "link/link_replies.h"

using Frame = std::vector<uint8_t>;
using Line16 = std::array<uint8_t, 16>;

inline constexpr uint8_t Byte_Ack = 0x06;
inline constexpr uint8_t Byte_Read = 0x53;   // 'S'
inline constexpr uint8_t Byte_Write = 0x58;  // 'X', also the head of every data reply
inline constexpr uint8_t Byte_End = 0x45;    // 'E'
inline constexpr uint8_t Byte_Ident_End = 0x55;

inline constexpr int Ident_Reply_Length = 50;
inline constexpr int PassWord_Reply_Length = 20;
inline constexpr int Block_Reply_Length = 69;
inline constexpr int PassWord_Address = 0x3DF0;

// ---- Frames to the radio ----

// The opening frame of every link session; nothing changes it.
inline constexpr std::array<int, 8> Link_Head{0x55, 0x20, 0x16, 0x08, 0x01, 0xFF, 0xDC, 0x02};

// The eight bytes of Link_Head.
Frame Link_Head_Frame();
// 'S', address high, address low, length; led by 0x06 when leading_ack.
Frame Read_Request(int address, int length, bool leading_ack);
// 'S' 3D F0 10: the 16-byte password block.
Frame PassWord_Request();
// 'X', address high, address low, 0x10 and the 16 bytes; led by 0x06 when leading_ack.
Frame Write_Frame(int address, const Line16& data, bool leading_ack);
// Read block n (from 1) covers base + 64 (n - 1); write frame n (from 0) covers base + 16 n.
int Read_Block_Address(int base_high, int base_low, int n);
int Write_Frame_Address(int base_high, int base_low, int n);

// ---- Identification record ----

struct Ident_Record {
  double band_a_low = 0, band_a_high = 0, band_b_low = 0, band_b_high = 0;
  double band_c_low = 0, band_c_high = 0, band_d_low = 0, band_d_high = 0;
  QString model;    // record bytes 10..15
  QString version;  // record bytes 26..31
  QString extra;    // record bytes 38..47, the channel editor's panel 4 text
};

// The 50-byte reply is taken when byte 0 is 0x06 and byte 49 is 0x55 (the record starts at
// byte 1), or byte 0 is 0x01 and byte 48 is 0x55 (the record starts at byte 0).
bool Ident_Accepted(const std::array<uint8_t, Ident_Reply_Length>& reply);
// Parses an accepted reply (drops a leading 0x06 first).
Ident_Record Parse_Ident(const std::array<uint8_t, Ident_Reply_Length>& reply);

// Bytes as characters one for one (Latin-1), up to the first NUL.
QString Record_Text(const uint8_t* bytes, int count);
// " 136-- 174": each limit as decimal text with a leading blank, joined by "--".
QString Band_Range_Text(double low, double high);

enum class Ident_Form {
  Whole_Radio,     // all four bands; panel 4 emptied
  Channel_Editor,  // bands A to C only; panel 4 from record bytes 38..47
};
// The band limits the record sets; the channel editor's form leaves band D alone.
void Apply_Ident_Bands(const Ident_Record& record, Ident_Form form);
// The main window's status-bar panels the record fills, in the order they are written.
std::vector<std::pair<int, QString>> Ident_Panels(const Ident_Record& record, Ident_Form form);

// ---- Password block ----

// A password-block entry that never matches: the reply held no byte for it.
inline constexpr int PassWord_Missing = -1;
// Link_Setup.Input_PassWord code of a character with no single-byte code: it matches no radio byte.
inline constexpr int No_Byte_Code = 256;

// The 20-byte password reply: the first 'X' must stand at index 0..9. Gives the 16 block
// bytes that follow the 4-byte head; those past the reply are PassWord_Missing. False
// (block untouched) when there is no 'X' before index 10.
bool Extract_PassWord_Block(const uint8_t* reply, int count, std::array<int, 16>* block);
// Passes when bytes 0..5 are six blanks or six 0xFF (no password), or when bytes 0..5 or
// bytes 6..11 equal typed 0..5 entry by entry.
bool PassWord_Passes(const std::array<int, 16>& block, const std::array<int, 17>& typed);

// The character's single-byte (Latin-1) code, or No_Byte_Code.
int Char_Code(QChar c);
// The Change rule of every read/write password box: entries 0..5 := 32, then the codes of
// the trimmed text from entry 0; at most 17 entries are ever written.
void PassWord_Box_Change(const QString& text);

// ---- Block replies ----

// The data start 4 bytes after the first 'X' among bytes 0..5, or at byte 4 with none.
int Block_Data_Start(const Rx_Row& row);
// The 64 data bytes from there; any that would lie past the row's end are 0.
std::array<uint8_t, 64> Block_Data(const Rx_Row& row);
