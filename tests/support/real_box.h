#pragma once
// For tests whose fault lives in a box's own event loop: no recorder, the box really runs.

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <functional>

// Once a real message box is up, runs `meanwhile` from the box's event loop, then answers
// the box with OK on a later pass of that loop, so that whatever `meanwhile` posted has
// run before the box closes. Returns the text of the box it answered, through `answered`.
inline void While_Box_Runs(std::function<void()> meanwhile, QString* answered = nullptr) {
  auto* poll = new QTimer;
  poll->setInterval(5);
  QObject::connect(poll, &QTimer::timeout, poll, [poll, meanwhile = std::move(meanwhile), answered]() mutable {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible()) return;
    poll->stop();
    poll->deleteLater();
    if (answered) *answered = box->text();
    meanwhile();
    QTimer::singleShot(20, box, [box] { box->button(QMessageBox::Ok)->click(); });
  });
  poll->start();
}
