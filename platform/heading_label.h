#pragma once
// A label that heads a row of controls: its text is words parted by runs of blanks, and each
// word is drawn centred over a control of its own (over a check box's box, or the middle of
// any other control), wherever the fonts and the layout put the controls. Runs of blanks
// could only place the words for the face they were measured with. The text stays as given,
// so a screen reader reads it as it stands.

#include <QLabel>
#include <QList>
#include <QPointer>
#include <QRect>
#include <QStringList>
#include <vector>

class Heading_Label : public QLabel {
  Q_OBJECT
 public:
  explicit Heading_Label(QWidget* parent = nullptr);

  // The controls the words stand over, in the order of the words. With none, or with a
  // count that is not the number of words, the label draws its text as a plain label.
  void set_columns(const QList<QWidget*>& columns);

  // The text's words: what runs of two or more blanks part, without the blanks.
  QStringList words() const;
  // The word standing over column, or an empty text.
  QString word_over(const QWidget* column) const;
  // Where each word is drawn, in the label's coordinates; empty when drawn as a plain label.
  std::vector<QRect> word_rects() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::vector<QRect> rects_of(const QStringList& words) const;

  QList<QPointer<QWidget>> columns_;
};
