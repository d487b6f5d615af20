#pragma once
// A file name chosen in one window for another window to act on. The file-name dialog
// posts the request for the window it names; that window takes it at its next poll. Each
// window has one slot per action: a second request before the poll replaces the first,
// path and all, so the window acts once, on the name chosen last.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class File_Action { Open, Save };

struct File_Request {
  std::string target;  // the name of the window that acts on it
  File_Action action;
  std::string path;
};

class File_Request_Slots {
 public:
  void Post(File_Request request);
  // The path of the request waiting for `target` and `action`, which leaves its slot;
  // nothing when none waits.
  std::optional<std::string> Take(std::string_view target, File_Action action);
  // Drops the request waiting for `target` and `action`, if there is one.
  void Cancel(std::string_view target, File_Action action);
  void Clear();

  bool Waiting(std::string_view target, File_Action action) const;
  // Every waiting request, the one posted last at the end.
  const std::vector<File_Request>& All() const { return waiting_; }

 private:
  std::vector<File_Request> waiting_;
};

// The program's file requests, from the file-name dialogs to the editors that poll for them.
extern File_Request_Slots File_Requests;
