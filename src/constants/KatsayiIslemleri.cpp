// The database side of the coefficient screens.

#include "constants/KatsayiIslemleri.h"

#include <algorithm>
#include <stdexcept>

#include "common/Metinler.h"
#include "common/Okuyucular.h"
#include "platform/db/DbError.h"
#include "platform/db/UnitOfWork.h"
#include "common/NumaraKusagi.h"

namespace Katsayi {

namespace db = mvx::db;
using Sabitler::AktarimRaporu;
using Sabitler::HedefDurumu;
using Sabitler::HedefSonucu;

// Writes the month's main row and whichever of the three detail lists are set, in one unit of
// work. Returns true when the main row did not exist before.
bool AyaYaz(const db::Database& bordroDb, int ay, const KatsayiKaydi& k) {
  // Refused before the unit is opened, so a wrong month touches nothing.
  if (!Sabitler::GecerliAy(ay)) throw std::invalid_argument("month index outside 1..22");
  db::UnitOfWork is(bordroDb);
  // The record is copied because the month it carries need not be the target: AylaraYaz passes the
  // same k for several months, and each time Sb_Ay has to become the month written.
  Sabitler::SabitBilgileri kayit = k.kayit;
  kayit.Sb_Ay = ay;
  const bool yeni = Sabitler::AySatiriYaz(bordroDb, kayit, k.sutunlar, &k.mutemet);
  // An unset list means "leave alone", not "empty": the month's stored rows of that kind stay as
  // they are. The same holds for the two lists below.
  if (k.vergiDilimleri) Sabitler::GelirVergisiDilimleriYaz(bordroDb, ay, *k.vergiDilimleri);
  if (k.lojmanTazminatlari) Sabitler::LojmanTazminatlariYaz(bordroDb, ay, *k.lojmanTazminatlari);
  if (k.emekliTazminatOranlari) Sabitler::EmekliTazminatOranlariYaz(bordroDb, ay, *k.emekliTazminatOranlari);
  is.commit();
  return yeni;
}

EkranKaydi EkraniKaydet(const Donem& donem, int ay, const KatsayiKaydi& k, const QString& kurumAdi,
                        const QString& mebsisNo) {
  EkranKaydi kayit;
  // One transaction over both files: the month's row is never kept without the institution's.
  db::UnitOfWork is({donem.BordroDb, donem.SabitDb});
  // AyaYaz and KurumBilgileriYaz open units of their own inside this one. An exception from either
  // skips the commit below, so neither file keeps a part of the save.
  kayit.yeniSatir = AyaYaz(donem.BordroDb, ay, k);
  // A false result is no failure: when no institution has the number, the month is still
  // committed, and KayitNotu tells the user that name and code were not stored.
  kayit.kurumYazildi = KurumBilgileriYaz(donem, kurumAdi, mebsisNo);
  is.commit();
  return kayit;
}

// Builds the note from the flags that EkraniKaydet returned: yeniSatir chooses between "first
// saved" and "saved", and kurumYazildi chooses the closing line. An empty MEBSİS code is shown as
// the bare word boş, any other in quotation marks.
QString KayitNotu(const EkranKaydi& kayit, const QString& ayAdi, const QString& kurumAdi, const QString& mebsisNo) {
  QStringList satirlar;
  satirlar << QStringLiteral("%1 ayının sabit bilgileri %2:").arg(ayAdi.trimmed(), kayit.yeniSatir
                                                                                        ? QStringLiteral("ilk kez kaydedildi")
                                                                                        : QStringLiteral("kaydedildi"))
           << QStringLiteral("oranlar ve tutarlar, imza yetkilileri, kurum bilgileri, başlık ve onay satırları, "
                             "gelir vergisi dilimleri.");
  if (kayit.kurumYazildi)
    satirlar << QStringLiteral("Kurumun adı \"%1\" ve MEBSİS kodu %2 olarak kaydedildi.")
                    .arg(kurumAdi.trimmed(), mebsisNo.trimmed().isEmpty() ? QStringLiteral("boş")
                                                                          : QStringLiteral("\"%1\"").arg(mebsisNo.trimmed()));
  else
    satirlar << QStringLiteral("Kurumun adı ve MEBSİS kodu kaydedilmedi: kurum, kurum listesinde bulunamadı.");
  return satirlar.join(u'\n');
}

AktarimRaporu AylaraYaz(const db::Database& bordroDb, const QList<int>& hedefAylar, const KatsayiKaydi& k) {
  QList<int> aylar = hedefAylar;
  // std::unique removes only neighbouring duplicates, so the list must be sorted first: {5, 3, 5}
  // becomes {3, 5, 5} and then {3, 5}. The report follows this ascending order, not the order of
  // selection.
  std::sort(aylar.begin(), aylar.end());
  aylar.erase(std::unique(aylar.begin(), aylar.end()), aylar.end());
  AktarimRaporu rapor;
  // Each month gets its own unit of work inside AyaYaz, so months already written stay written
  // when a later one fails. The month is checked inside the call as well, which makes an invalid
  // one fail as that target's own step.
  for (int ay : aylar) rapor.push_back(Sabitler::HedefiIsle(ay, [&] { AyaYaz(bordroDb, ay, k); }));
  return rapor;
}

// ---- the shared database ----------------------------------------------------------------------

std::vector<Kurum> KurumlariOku(const db::Database& sabitDb) {
  std::vector<Kurum> kurumlar;
  db::Cursor c = sabitDb.query(QStringLiteral("SELECT OkulNo, OkulAdi FROM Okullar ORDER BY OkulNo"));
  while (c.next()) kurumlar.push_back({c.value(0).toInt(), MGenel::NullToTrimmedString(c.value(1))});
  return kurumlar;
}

QString MebsisNoOku(const db::Database& sabitDb, int kurumNo) {
  return MGenel::NullToTrimmedString(
      sabitDb.lookup(QStringLiteral("SELECT OkulMebsisNo FROM Okullar WHERE OkulNo = ?"), {kurumNo}));
}

bool KurumBilgileriYaz(const Donem& donem, const QString& ad, const QString& mebsisNo) {
  Numaralama::KurumBirimi is(donem);  // the institution as chosen, still under its number
  // The result says whether a row with this number exists to be updated. Nothing is inserted when
  // it does not.
  const bool yazildi =
      donem.SabitDb.execute(QStringLiteral("UPDATE Okullar SET OkulAdi = ?, OkulMebsisNo = ? WHERE OkulNo = ?"),
                            {ad.trimmed(), mebsisNo.trimmed(), donem.KurumNo}) > 0;
  is.commit();
  return yazildi;
}

bool KurumAdiYaz(const Donem& donem, const QString& ad) {
  Numaralama::KurumBirimi is(donem);  // the institution as chosen, still under its number
  // Unlike KurumBilgileriYaz this leaves OkulMebsisNo alone, so a caller without the code at hand
  // cannot blank it.
  const bool yazildi = donem.SabitDb.execute(QStringLiteral("UPDATE Okullar SET OkulAdi = ? WHERE OkulNo = ?"),
                                             {ad.trimmed(), donem.KurumNo}) > 0;
  is.commit();
  return yazildi;
}

QStringList IsKollariListesiVarsa(const db::Database& sabitDb) {
  try {
    return IsKollariListesi(sabitDb);
  } catch (const db::DbError&) {
    // The fallback has the same blank first entry as the full list, so index 0, which
    // IsKoluIndeksi returns for an unknown code, still exists. Exceptions other than DbError pass
    // through.
    return {QString()};
  }
}

QStringList IsKollariListesi(const db::Database& sabitDb) {
  // The blank entry stands for no choice and must stay first, because IsKoluIndeksi falls back to
  // index 0.
  QStringList liste{QString()};
  db::Cursor c = sabitDb.query(QStringLiteral("SELECT Kodu, Tanimi FROM CSGB_IsKollari ORDER BY Kodu"));
  // The code is padded to two digits because IsKoluKodu reads exactly the first two characters:
  // code 7 is listed as "07-" and the name.
  while (c.next())
    liste << QStringLiteral("%1-%2")
                 .arg(MGenel::NullToCurrency(c.value(0)).wholePart(), 2, 10, QLatin1Char('0'))
                 .arg(MGenel::NullToTrimmedString(c.value(1)));
  return liste;
}

// The inverse of the list format: "07-" and a name gives "07" and then 7.
int IsKoluKodu(const QString& oge) { return int(MGenel::NullToCurrency(oge.left(2)).wholePart()); }

int IsKoluIndeksi(const QStringList& liste, int kod) {
  // Blank entries are skipped so that they are never matched by their code value; a code that is
  // not listed ends at 0, the blank entry.
  for (int i = 0; i < liste.size(); ++i)
    if (!liste[i].isEmpty() && IsKoluKodu(liste[i]) == kod) return i;
  return 0;
}

// ---- officers ----------------------------------------------------------------------------------

std::optional<PersonelBilgisi> PersonelBul(const db::Database& bordroDb, long personelNo, int ay) {
  // The number alone does not select a row, since the table is also keyed by month; name and duty
  // are those of the given month.
  db::Cursor c = bordroDb.query(QStringLiteral("SELECT Per_Ad, Per_Soyad, Per_Gorev FROM Personel_Genel "
                                               "WHERE Per_Sira_No = ? AND Per_Ay = ?"),
                                {qint64(personelNo), ay});
  // std::nullopt means there is no such person in that month, whereas a person with empty fields
  // comes back as empty texts.
  if (!c.next()) return std::nullopt;
  return PersonelBilgisi{MGenel::NullToTrimmedString(c.value(0)), MGenel::NullToTrimmedString(c.value(1)),
                         MGenel::NullToTrimmedString(c.value(2))};
}

// ---- messages -----------------------------------------------------------------------------------

QString AyAktarimSorusu(const QStringList& ayAdlari) {
  QString metin;
  for (const QString& ad : ayAdlari) metin += ad + QStringLiteral(", ");
  return metin + QStringLiteral(" Ayına Aktarım Yapılacaktır.") + QStringLiteral("\r\n") +
         QStringLiteral("Devam Etmek İstiyor musunuz?");
}

QString AktarimRaporuMetni(const AktarimRaporu& rapor, const std::function<QString(int)>& hedefAdi) {
  QStringList satirlar;
  for (const HedefSonucu& s : rapor) {
    // The report holds only target numbers; the caller's hedefAdi turns them into names. A skipped
    // target with a reason reads "name: atlandı (reason)", and without a reason the brackets are
    // left out.
    QString satir = hedefAdi(s.hedef) + QStringLiteral(": ");
    switch (s.durum) {
      case HedefDurumu::Yapildi: satir += QStringLiteral("aktarıldı"); break;
      case HedefDurumu::Atlandi: satir += QStringLiteral("atlandı"); break;
      case HedefDurumu::Hata: satir += QStringLiteral("AKTARILAMADI"); break;
    }
    if (!s.aciklama.isEmpty()) satir += QStringLiteral(" (") + s.aciklama + QLatin1Char(')');
    satirlar << satir;
  }
  // Reached when no target was processed, so the user gets a sentence instead of an empty message.
  if (satirlar.isEmpty()) return QStringLiteral("Aktarım yapılmadı.");
  return satirlar.join(QStringLiteral("\r\n"));
}

bool HepsiYapildi(const AktarimRaporu& rapor) {
  // A skipped target counts as not done, just like a failed one. An empty report gives true, so a
  // caller that needs at least one target has to test for that itself.
  return std::all_of(rapor.begin(), rapor.end(), [](const HedefSonucu& s) { return s.durum == HedefDurumu::Yapildi; });
}

}  // namespace Katsayi
