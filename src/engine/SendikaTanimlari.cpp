#include "engine/SendikaTanimlari.h"

#include <QList>

#include "common/Metinler.h"
#include "common/Okuyucular.h"
#include "engine/MotorOkuyuculari.h"
#include "platform/db/UnitOfWork.h"

namespace MGenel {

namespace {

struct Sendika {
  QString adi;
  double oran = 0;
  qint64 oranUye = -1;  // members of the chosen rate; -1: no member with a rate
  Para aidat;
  qint64 aidatUye = -1;
};

}  // namespace

int SendikaBilgileriOlustur(const Donem& donem) {
  if (donem.SabitDb.lookup(QStringLiteral("SELECT 1 FROM Sendika_Bilgileri LIMIT 1")).isValid()) return 0;

  // Distinct (name, rate, dues) with the number of rows of each, names in order.
  QList<Sendika> sendikalar;
  for (mvx::db::Cursor c = donem.BordroDb.query(QStringLiteral(
           "SELECT TRIM(Per_Sendika_Adi) COLLATE TR AS Ad, Per_Sendika_Orani, Per_SendikaAidati, COUNT(*) "
           "FROM Personel_Genel WHERE TRIM(Per_Sendika_Adi) <> '' GROUP BY Ad, Per_Sendika_Orani, Per_SendikaAidati "
           "ORDER BY Ad, MIN(rowid)"));
       c.next();) {
    const QString ad = NullToTrimmedString(c.value(0));
    // Names are one union whatever their letter case, as the lookup by name compares them.
    if (sendikalar.isEmpty() || INFRA::UpperTr(sendikalar.last().adi) != INFRA::UpperTr(ad))
      sendikalar.append(Sendika{ad});
    Sendika& s = sendikalar.last();
    const double oran = NullToDouble(c.value(1));
    const qint64 uye = c.value(3).toLongLong();
    if (oran != 0) {
      if (uye > s.oranUye) s.oran = oran, s.oranUye = uye;
    } else if (uye > s.aidatUye) {
      s.aidat = NullToCurrency(c.value(2)), s.aidatUye = uye;
    }
  }

  mvx::db::UnitOfWork is(donem.SabitDb);
  int kod = 0;
  for (const Sendika& s : sendikalar) {
    if (kod == 255) break;
    ++kod;
    const bool oranli = s.oranUye >= 0;
    donem.SabitDb.execute(
        QStringLiteral("INSERT INTO Sendika_Bilgileri (Sendika_Kodu, Sendika_Adi, Sendika_No, Adres1, Adres2, "
                       "Banka_Hesap_No, Banka_Subesi, Kesinti_Tipi, Sendika_Orani, Sendika_Tutari) "
                       "VALUES (?, ?, ?, '', '', '', '', ?, ?, ?)"),
        {kod, s.adi, kod, oranli ? QStringLiteral("O") : QStringLiteral("T"), oranli ? QVariant(s.oran) : QVariant(0),
         oranli ? QVariant(0) : QVariant::fromValue(s.aidat)});
  }
  is.commit();
  return kod;
}

}  // namespace MGenel
