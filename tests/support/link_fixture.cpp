/*
 * Sets up the link fixture: ports 5 and 6 map to the pipe's two devices, status-panel writes land
 * in panels for the fixture's lifetime, and the link settings start on port 5.
 */
#include "tests/support/link_fixture.h"

#include "link/link_settings.h"

Link_Fixture::Link_Fixture()
    : use_serial(pipe, [](int port) {
        if (port == 5) return QStringLiteral("radio");
        if (port == 6) return QStringLiteral("no radio");
        return QString();
      }) {
  pipe.attach("radio", radio);
  pipe.attach("no radio", no_radio);
  previous_writer_ =
      Install_Status_Panel_Writer([this](int panel, const QString& text) { panels[panel] = text; });
  // The radio's port and a blank password.
  Link_Setup.Comm_Port = 5;
  Link_Setup.Input_PassWord = {32, 32, 32, 32, 32, 32};
}

// Restores the earlier writer so the lambda capturing this cannot be called after the fixture is
// gone.
Link_Fixture::~Link_Fixture() { Install_Status_Panel_Writer(previous_writer_); }

std::vector<QString> Link_Fixture::box_texts() const {
  std::vector<QString> texts;
  for (const auto& box : boxes.boxes()) texts.push_back(box.text);
  return texts;
}

void Link_Fixture::run_until(const std::function<bool()>& done, int64_t max_ms) {
  const int64_t start = clock.now_ms();
  if (!clock.advance_until(done, max_ms))
    ADD_FAILURE() << "still waiting after " << clock.now_ms() - start << " ms";
}
