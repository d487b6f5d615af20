#pragma once
// A toolbar of picture buttons, each known by a key. A click reports the key; keys are
// compared exactly. The buttons show their pictures only: no caption, no tip.

#include <QIcon>
#include <QToolBar>

class QAction;

class Tool_Bar : public QToolBar {
  Q_OBJECT
 public:
  explicit Tool_Bar(QWidget* parent = nullptr);

  QAction* add_button(const QString& key, const QIcon& picture);
  // The button of that key, or nullptr.
  QAction* button(const QString& key) const;
  QStringList keys() const;

 signals:
  void button_click(const QString& key);
};
