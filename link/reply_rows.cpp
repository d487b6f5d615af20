/*
 * Copies block replies into the image in two passes. Run_Fits checks every run first, and only
 * when all of them fit are each reply's 64 data bytes written, so a refused read leaves the image
 * as it was.
 */
#include "link/reply_rows.h"

#include "link/protocol.h"

namespace {

constexpr int Data_Bytes = 64;
constexpr int Rows_Per_Reply = Data_Bytes / Image_Cols;

bool Run_Fits(const Reply_Run& run) {
  const int replies = static_cast<int>(run.replies.size());
  // Negative fields are refused before they index anything.
  if (run.count < 0 || run.first_reply < 0 || run.first_row < 0) return false;
  if (run.first_reply + run.count > replies) return false;
  // First_row 8 with 3 replies needs rows 8 to 19, so Image_Rows must be at least 20.
  if (run.first_row + Rows_Per_Reply * run.count > Image_Rows) return false;
  for (int k = 0; k < run.count; ++k) {
    const Rx_Row& row = run.replies[run.first_reply + k];
    if (Block_Data_Start(row) + Data_Bytes > static_cast<int>(row.size())) return false;
  }
  return true;
}

}  // namespace

bool Replies_To_Rows(Image_Table& image, std::initializer_list<Reply_Run> runs) {
  for (const Reply_Run& run : runs)
    if (!Run_Fits(run)) return false;
  for (const Reply_Run& run : runs)
    for (int k = 0; k < run.count; ++k) {
      const Rx_Row& row = run.replies[run.first_reply + k];
      const int start = Block_Data_Start(row);
      for (int i = 0; i < Data_Bytes; ++i)
        image[run.first_row + Rows_Per_Reply * k + i / Image_Cols][i % Image_Cols] =
            static_cast<uint8_t>(row[start + i]);
    }
  return true;
}
