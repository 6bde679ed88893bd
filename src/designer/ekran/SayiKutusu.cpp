/*
 * Keeps whole-number line edits within a range and steers Enter from widget to widget.
 * TamSayiKutusu watches the text changes of a box and puts back whatever TamSayiDenetle answers.
 * EnterZinciri filters the key presses of its registered widgets and sends the focus to the one
 * stored as successor.
 */
#include "designer/ekran/SayiKutusu.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <memory>

#include "platform/ui/FormBehavior.h"

namespace Dizayn {

QString TamSayiDenetle(const QString& metin, const QString& sonKabul, qint64 enAz, qint64 enCok) {
  if (metin.isEmpty()) return metin;
  static const QRegularExpression rakamlar(QStringLiteral("^\\s*[+]?[0-9]+\\s*$"));
  if (!rakamlar.match(metin).hasMatch()) return sonKabul;
  bool tamam = false;
  // With a range of 1 to 100, "+007" becomes "7" and "101" gives way to the last accepted text;
  // digits beyond qint64 clear tamam and are refused too.
  const qint64 deger = metin.trimmed().toLongLong(&tamam);
  if (!tamam || deger < enAz || deger > enCok) return sonKabul;
  return QString::number(deger);
}

void TamSayiKutusu(QLineEdit* kutu, qint64 enAz, qint64 enCok) {
  auto sonKabul = std::make_shared<QString>(kutu->text());
  QObject::connect(kutu, &QLineEdit::textChanged, kutu, [kutu, enAz, enCok, sonKabul](const QString& metin) {
    if (metin == *sonKabul) return;
    const QString yeni = TamSayiDenetle(metin, *sonKabul, enAz, enCok);
    *sonKabul = yeni;
    if (yeni != metin) {
      const int imlec = qMin(kutu->cursorPosition(), int(yeni.size()));
      // Emits textChanged again; the nested call finds its text equal to sonKabul and ends at
      // once.
      kutu->setText(yeni);
      kutu->setCursorPosition(imlec);
    }
  });
}

void EnterZinciri::ekle(QWidget* kimden, QWidget* kime) {
  sira_.insert(kimden, kime);
  kimden->installEventFilter(this);
  if (auto* form = mvx::ui::FormBehavior::of(kimden)) form->setKeyMoves(kimden, mvx::ui::KeyMoves::None);
}

bool EnterZinciri::eventFilter(QObject* nesne, QEvent* olay) {
  if (olay->type() == QEvent::KeyPress) {
    const int tus = static_cast<QKeyEvent*>(olay)->key();
    if ((tus == Qt::Key_Return || tus == Qt::Key_Enter) && sira_.contains(nesne)) {
      QWidget* kime = sira_.value(nesne);
      kime->setFocus();
      if (auto* dugme = qobject_cast<QAbstractButton*>(kime)) dugme->click();
      return true;
    }
  }
  return QObject::eventFilter(nesne, olay);
}

}  // namespace Dizayn
