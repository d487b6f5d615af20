/*
 * Keeps the waiting file requests in one vector in which each target and action pair has at most
 * one entry; Post keeps that rule by cancelling any earlier entry first, so a request posted again
 * moves to the end. Take removes the entry and returns its path, Cancel and Clear drop entries,
 * and Waiting only looks. Slot_Of builds the matching predicate they all share.
 */
#include "platform/file_request.h"

#include <algorithm>
#include <utility>

File_Request_Slots File_Requests;

namespace {

// The predicate holds the caller's string_view, so it must not outlive the call it was built for;
// each caller here uses it within that call.
auto Slot_Of(std::string_view target, File_Action action) {
  return [target, action](const File_Request& r) { return r.target == target && r.action == action; };
}

}  // namespace

void File_Request_Slots::Post(File_Request request) {
  // Removing the old entry first is what keeps each slot to a single request.
  Cancel(request.target, request.action);
  waiting_.push_back(std::move(request));
}

std::optional<std::string> File_Request_Slots::Take(std::string_view target, File_Action action) {
  const auto it = std::find_if(waiting_.begin(), waiting_.end(), Slot_Of(target, action));
  if (it == waiting_.end()) return std::nullopt;
  // The path is moved out before erase destroys the element.
  std::string path = std::move(it->path);
  waiting_.erase(it);
  return path;
}

void File_Request_Slots::Cancel(std::string_view target, File_Action action) {
  std::erase_if(waiting_, Slot_Of(target, action));
}

void File_Request_Slots::Clear() { waiting_.clear(); }

bool File_Request_Slots::Waiting(std::string_view target, File_Action action) const {
  return std::any_of(waiting_.begin(), waiting_.end(), Slot_Of(target, action));
}
