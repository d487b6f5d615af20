#pragma once
// A window's write of the start-up image to the radio emulator, recorded as every byte the
// program sent, for comparison with a golden byte file (see golden_file.h).

#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "image/radio_memory.h"
#include "tests/support/golden_file.h"
#include "tests/support/link_fixture.h"

// One window that writes: how it is opened as the program opens it, and its Write button.
struct Write_Case {
  const char* name;
  const char* golden;
  std::function<std::unique_ptr<QWidget>()> open;
  std::function<QPushButton*(QWidget&)> write;
};

inline void PrintTo(const Write_Case& c, std::ostream* os) { *os << c.name; }

// The window shown, then `activate` run as its activation in the main window would run it.
template <class Window>
Write_Case Write_Of(const char* name, const char* golden, QPushButton* Window::*write,
                    void (Window::*activate)() = nullptr) {
  return {name, golden,
          [activate] {
            auto form = std::make_unique<Window>();
            form->show();
            if (activate) (form.get()->*activate)();
            return std::unique_ptr<QWidget>(std::move(form));
          },
          [write](QWidget& w) { return static_cast<Window&>(w).*write; }};
}

class Write_Golden_Fixture : public Link_Fixture {
 protected:
  // Presses Write and runs the clock until the box that ends the write has shown, and ten
  // seconds more so that whatever follows it is recorded too. Bytes only: the timing is
  // not part of the golden.
  std::vector<uint8_t> Record_Write(QPushButton* write) {
    radio.clear_log();
    QTest::mouseClick(write, Qt::LeftButton);
    run_until([&] { return !boxes.boxes().empty(); });
    clock.advance(10000);
    EXPECT_EQ(boxes.boxes().size(), 1u);
    std::vector<uint8_t> sent;
    for (const auto& b : radio.host_bytes) sent.push_back(b.byte);
    return sent;
  }

  // The window of the case, its write recorded and held against its golden file.
  void Check_Write(const Write_Case& c) {
    const std::unique_ptr<QWidget> window = c.open();
    EXPECT_TRUE(Same_Bytes_As_Golden(Record_Write(c.write(*window)), Golden_Path(c.golden))) << c.name;
  }
};

class Write_Golden : public Write_Golden_Fixture, public ::testing::WithParamInterface<Write_Case> {};
