#include "designer/ekran/SayiKutusu.h"

#include <QLineEdit>
#include <QRegularExpression>

namespace Dizayn {

void TamSayiKutusu(QLineEdit* kutu, qint64 enAz, qint64 enCok) {
  auto sonKabul = std::make_shared<QString>(kutu->text());
  QObject::connect(kutu, &QLineEdit::textChanged, kutu, [kutu, enAz, enCok, sonKabul](const QString& metin) {
    if (metin == *sonKabul) return;
    static const QRegularExpression rakamlar(QStringLiteral("^\\s*[+]?[0-9]+\\s*$"));
    QString yeni = *sonKabul;
    if (metin.isEmpty()) {
      yeni = metin;
    } else if (rakamlar.match(metin).hasMatch()) {
      bool tamam = false;
      const qint64 deger = metin.trimmed().toLongLong(&tamam);
      if (tamam && deger >= enAz && deger <= enCok) yeni = QString::number(deger);
    }
    *sonKabul = yeni;
    if (yeni != metin) {
      const int imlec = qMin(kutu->cursorPosition(), int(yeni.size()));
      kutu->setText(yeni);
      kutu->setCursorPosition(imlec);
    }
  });
}

}  // namespace Dizayn
