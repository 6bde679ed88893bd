/*
 * Loads the editable address list of institutions or bank branches from the shared database, and
 * writes back what the user changed. AdresListesiniYukle keeps the rows together with the
 * numbering generation they were read under. AdresleriKaydet compares the edited rows with that
 * snapshot and updates the changed ones in one unit of work. Institutions pass through a numbering
 * check first, bank branches do not. The result lists written and passed-over names, from which
 * metin builds the user's message.
 */
#include "exchange/EpostaAdresleri.h"

#include <QHash>
#include <functional>

#include "platform/db/UnitOfWork.h"
#include "common/NumaraKusagi.h"

namespace Eposta {

QList<AdresSatiri> AdresleriYukle(const mvx::db::Database& sabitDb, AdresTuru tur) {
  QList<AdresSatiri> satirlar;
  if (tur == AdresTuru::BankaEposta) {
    for (mvx::db::Cursor c = sabitDb.query(QStringLiteral(
             "SELECT BankaSiraNo, BankaAdi, BankaSubesi, BankaEmailAdresi FROM BankaSubeleri "
             "ORDER BY BankaKodu, BankaSiraNo"));
         c.next();)
      satirlar.append({c.value(0).toInt(), c.value(1).toString() + u' ' + c.value(2).toString(),
                       c.value(3).toString().trimmed()});
    return satirlar;
  }
  // Both institution kinds differ only in the column they read; the column name comes from these
  // two literals, never from input.
  const QString sutun = tur == AdresTuru::MebKodu ? QStringLiteral("OkulMebsisNo") : QStringLiteral("OkulEmailAdresi");
  for (mvx::db::Cursor c = sabitDb.query(QStringLiteral("SELECT OkulNo, OkulAdi, ") + sutun +
                                         QStringLiteral(" FROM Okullar ORDER BY OkulNo"));
       c.next();)
    satirlar.append({c.value(0).toInt(), c.value(1).toString(), c.value(2).toString().trimmed()});
  return satirlar;
}

AdresListesi AdresListesiniYukle(const mvx::db::Database& sabitDb, AdresTuru tur) {
  AdresListesi l;
  // If the numbering changes between the two reads, the older generation stays with newer rows and
  // the change can still be noticed. The other order would pair old rows with a new generation and
  // hide it.
  if (tur != AdresTuru::BankaEposta) l.kurumlar.kusak = Numaralama::Kusak(sabitDb);  // before the rows
  l.satirlar = AdresleriYukle(sabitDb, tur);
  if (tur != AdresTuru::BankaEposta)
    for (const AdresSatiri& s : l.satirlar) l.kurumlar.kurumlar.append({s.no, s.ad});
  return l;
}

// Has three outcomes: nothing written or refused, everything refused, or some written with any
// refused ones named after the count.
QString AdresKaydi::metin() const {
  if (yazilanlar.isEmpty() && gecilenler.isEmpty())
    return QStringLiteral("Değiştirilen adres olmadığından hiçbir şey kaydedilmedi.");
  // What was refused and why, first when nothing was written.
  const QString neden = QStringLiteral(
      "kurum listesi siz bu listeyi açtıktan sonra başka bir kullanıcı tarafından değiştirildi (kurum iptali ya da "
      "yedekten geri yükleme); adresleri başka bir kurumun kaydına yazılmasın diye bu kurumlarınki kaydedilmedi:\n");
  const QString devam = QStringLiteral("\n\nListe yeniden ekrana getirildi: lütfen bu kurumların adreslerini yeni "
                                       "numaralarında yeniden giriniz ve kaydediniz.");
  if (yazilanlar.isEmpty())
    return QStringLiteral("Değiştirdiğiniz adresler kaydedilmedi: ") + neden + gecilenler.join(u'\n') + devam;
  QString m = QStringLiteral("%1 adres kaydedildi.").arg(yazilanlar.size());
  if (!gecilenler.isEmpty()) m += QStringLiteral("\n\nŞu kurumların adresleri kaydedilmedi: ") + neden + gecilenler.join(u'\n') + devam;
  return m;
}

AdresKaydi AdresleriKaydet(const mvx::db::Database& sabitDb, AdresTuru tur, const AdresListesi& yuklenen,
                            const QList<AdresSatiri>& satirlar) {
  const bool banka = tur == AdresTuru::BankaEposta;
  const QString sql =
      banka                       ? QStringLiteral("UPDATE BankaSubeleri SET BankaEmailAdresi = ? WHERE BankaSiraNo = ?")
      : tur == AdresTuru::MebKodu ? QStringLiteral("UPDATE Okullar SET OkulMebsisNo = ? WHERE OkulNo = ?")
                                  : QStringLiteral("UPDATE Okullar SET OkulEmailAdresi = ? WHERE OkulNo = ?");
  // Applied to the loaded and the edited value alike, so added blanks are no change. A MEB code is
  // cut to 15 characters before the comparison too, so typing past the 15th character of a full
  // code writes nothing.
  auto deger = [tur](const QString& d) { return tur == AdresTuru::MebKodu ? d.trimmed().left(15) : d.trimmed(); };
  // The rows as loaded, by number: only what the user changed is written.
  QHash<int, QString> yuklenenDeger;
  for (const AdresSatiri& s : yuklenen.satirlar) yuklenenDeger.insert(s.no, deger(s.deger));
  QList<AdresSatiri> degisen;
  // A row needs a positive number that was in the loaded list; any other row is ignored, as there
  // is no earlier value to compare with.
  for (const AdresSatiri& s : satirlar)
    if (s.no > 0 && yuklenenDeger.contains(s.no) && deger(s.deger) != yuklenenDeger.value(s.no)) degisen << s;

  AdresKaydi sonuc;
  // Shared by both branches below, which must open their unit of work before calling it and commit
  // after it. The predicate decides by number whether a row may be written.
  auto yaz = [&](const std::function<bool(int)>& yazilacak) {
    for (const AdresSatiri& s : degisen) {
      if (!yazilacak(s.no)) continue;
      // A name counts as written only when the update reached a record; a row deleted meanwhile is
      // not reported as saved.
      if (sabitDb.execute(sql, {deger(s.deger), s.no}) > 0) sonuc.yazilanlar << s.ad.simplified();
    }
  };
  if (banka) {
    mvx::db::UnitOfWork is(sabitDb);
    // Branch numbers have no generation check, so every changed row is let through.
    yaz([](int) { return true; });
    is.commit();
    return sonuc;
  }
  // The institutions as listed: one whose number moved since is named, not written.
  Numaralama::KurumYuklemesi listelenen{yuklenen.kurumlar.kusak, {}};
  // Only the changed institutions are handed over, with the name they were listed under, so a
  // moved number the user did not touch is not reported.
  for (const AdresSatiri& s : degisen)
    for (const Numaralama::KurumKaydi& k : yuklenen.kurumlar.kurumlar)
      if (k.no == s.no) listelenen.kurumlar << k;
  Numaralama::KurumBirimi is(sabitDb, listelenen);
  sonuc.gecilenler = is.gecilenler();
  // The unit decides for each number; the ones it refuses are skipped here and have already been
  // copied into the result's list.
  yaz([&](int no) { return is.yazilacak(no); });
  is.commit();
  return sonuc;
}

}  // namespace Eposta
