#pragma once
// The designer's whole-number boxes: an empty text or a whole number within the box's range is
// accepted (and written in plain digits); any other text gives way to the last accepted one.
// Enter chains: Enter in a box moves the focus to the next of its chain, or presses a button.

#include <QHash>
#include <QObject>
#include <QString>
#include <QtGlobal>

class QAbstractButton;
class QLineEdit;
class QWidget;

namespace Dizayn {

// What a box shows after `metin` was typed over `sonKabul`.
QString TamSayiDenetle(const QString& metin, const QString& sonKabul, qint64 enAz, qint64 enCok);

void TamSayiKutusu(QLineEdit* kutu, qint64 enAz, qint64 enCok);

class EnterZinciri : public QObject {
 public:
  using QObject::QObject;
  // Enter in `kimden` focuses `kime`, or clicks it when it is a button.
  void ekle(QWidget* kimden, QWidget* kime);

 protected:
  bool eventFilter(QObject* nesne, QEvent* olay) override;

 private:
  QHash<QObject*, QWidget*> sira_;
};

}  // namespace Dizayn
