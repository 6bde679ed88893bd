/*
 * Recounts the children of each person of a month from the relatives' records and stores the
 * counts with the person. KurumCocukSayilariniYaz does this for one database: it first tallies the
 * children by person in memory, then updates the persons one by one. CocukSayilariniAktar runs it
 * over the chosen institutions through KurumlardaCalistir.
 */
#include "bulk/CocukSayilari.h"

#include <QHash>

#include "common/Hata.h"
#include "common/Okuyucular.h"
#include "engine/AileCocukYardimi.h"
#include "common/NumaraKusagi.h"

namespace Toplu {

qint64 KurumCocukSayilariniYaz(const mvx::db::Database& db, int yil, int ay) {
  // The persons are read below, inside the caller's unit of work.
  const Numaralama::YazmaTuru icOkunan(db, Numaralama::Birim::IcOkunan);
  const QDate referans = genelmodule::CocukReferansTarihi(yil, ay);
  // The children of every person of the month, read once.
  QHash<qint32, genelmodule::CocukSayilari> sayilar;
  // The first child found for a person creates the entry in the hash, and later ones add to it.
  for (mvx::db::Cursor c = db.query(QStringLiteral("SELECT Per_Sira, Per_Dogum_Tar, OkulAdi, Yararlanma_Nedeni FROM Akrabalar "
                                                   "WHERE Per_Yakinligi = ? AND Per_Sira IN "
                                                   "(SELECT Per_Sira_No FROM Personel_Genel WHERE Per_Ay = ?)"),
                                    {QStringLiteral("1-Çocuğu"), ay});
       c.next();)
    genelmodule::CocuguSay(sayilar[c.value(0).toInt()], c.value(1), !MGenel::NullToTrimmedString(c.value(2)).isEmpty(),
                           genelmodule::EngelliCocuk(c.value(3)), referans);
  // Taken from the month's persons and not from the hash, so that those without a child are
  // updated too.
  QList<qint32> kisiler;
  for (mvx::db::Cursor c = db.query(QStringLiteral("SELECT Per_Sira_No FROM Personel_Genel WHERE Per_Ay = ?"), {ay}); c.next();)
    kisiler << c.value(0).toInt();
  qint64 yazilan = 0;
  for (qint32 no : kisiler) {
    // A person not in the hash gets default counts, which replace whatever was stored before.
    const genelmodule::CocukSayilari n = sayilar.value(no);
    yazilan += db.execute(QStringLiteral("UPDATE Personel_Genel SET Per_CocukSayisi_0_6 = ?, Per_CocukSayisi_7_18 = ?, "
                                         "Per_CocukSayisi_0_6_Engelli = ?, Per_CocukSayisi_7_18_Engelli = ?, "
                                         "Per_CocukSayisi = ?, Per_CocukSayisi_18_Ustu = ? WHERE Per_Sira_No = ? AND Per_Ay = ?"),
                          {n.alti, n.yediOnSekiz, n.altiEngelli, n.yediOnSekizEngelli, n.toplam(), n.onSekizUstu, no, ay});
  }
  return yazilan;
}

KurumRaporu CocukSayilariniAktar(const Donem& secili, const QList<mvx::liste::KurumDongusu::Kurum>& kurumlar,
                                 mvx::liste::ListeIlerleme& ilerleme) {
  // Months above 12 are difference periods; refusing them here comes before any institution is
  // touched.
  if (secili.Ay > 12) throw IsHatasi(kFarkDonemiCocukSayisi, QStringLiteral("frmCocukSayilariGuncelle:Cmd_Hesap_Click"));
  return KurumlardaCalistir(
      secili, kurumlar, [](const Donem& d) { return KurumCocukSayilariniYaz(d.BordroDb, d.yil(), d.Ay); }, ilerleme);
}

}  // namespace Toplu
