/*
 * Reads, checks and saves the small code tables of the SGK definitions and the personnel kinds.
 * For the code tables a Grup gives the table name and limits, Denetle reports the first bad row,
 * and Kaydet replaces the whole table with the rows kept. Personnel kinds are instead updated row
 * by row, with two save functions that each write their own columns and leave the other's alone.
 * Writes run inside a UnitOfWork and count only once commit is reached. Table names are placed in
 * the SQL text, since a name cannot be a bound parameter, and so should come from Gruplar.
 */
#include "declarations/SgkTanimlari.h"

#include <QHash>
#include <QRegularExpression>

#include "common/Hata.h"
#include "common/Okuyucular.h"
#include "common/SemaAraclari.h"
#include "platform/db/UnitOfWork.h"

namespace SgkTanimlari {

const QList<Grup>& Gruplar() {
  // Only the last table has text codes. satirDenetle applies the code length limit to that one
  // alone and holds the others to a number from 0 to 255.
  static const QList<Grup> g{
      {QStringLiteral("CSGB_IsKollari"), QStringLiteral("CSGB İs Kolları"), false, 100, 3},
      {QStringLiteral("SGK_BelgeTurleri"), QStringLiteral("SGK Belge Türleri"), false, 250, 3},
      {QStringLiteral("SGK_GorevKodlari"), QStringLiteral("SGK Görev Kodları"), false, 100, 3},
      {QStringLiteral("SGK_SigortaKollari"), QStringLiteral("SGK Sigorta Kolları"), false, 100, 3},
      {QStringLiteral("ISKUR_MeslekKodlari"), QStringLiteral("İŞKUR Meslek Kodları"), true, 100, 10},
  };
  return g;
}

std::optional<Grup> GrupBul(const QString& tablo) {
  // Case is ignored, but the result carries the name as spelled in Gruplar, and a name not listed
  // there yields nothing to build SQL from.
  for (const Grup& g : Gruplar())
    if (g.tablo.compare(tablo, Qt::CaseInsensitive) == 0) return g;
  return std::nullopt;
}

QList<Satir> Oku(const mvx::db::Database& sabitDb, const Grup& grup) {
  QList<Satir> satirlar;
  for (mvx::db::Cursor c = sabitDb.query(QStringLiteral("SELECT Kodu, Tanimi FROM %1 ORDER BY Kodu").arg(grup.tablo));
       c.next();)
    satirlar.append({MGenel::NullToTrimmedString(c.value(0)), MGenel::NullToTrimmedString(c.value(1))});
  return satirlar;
}

namespace {

// The stored code of a row that is kept: the number 0..255 or the occupation code; std::nullopt
// for a row left out.
struct Kod {
  QVariant deger;
  // The key used to find duplicates. For numeric codes it is made from the number, so "7" and
  // "007" share the key "7".
  QString anahtar;
};

// Returns the refusal for the first rule broken, or nullopt when the row is good. `satir` is the
// row number for the message, counted from 1. `kod` may be null when only the check is wanted, and
// is filled only when the row passes.
std::optional<Red> satirDenetle(const Grup& grup, const Satir& s, int satir, Kod* kod) {
  const QString kodu = s.kodu.trimmed();
  const QString tanimi = s.tanimi.trimmed();
  if (tanimi.size() > grup.tanimUzunlugu)
    return Red{satir, QStringLiteral("%1. satırın tanımı en çok %2 karakter olabilir.").arg(satir).arg(grup.tanimUzunlugu)};
  if (grup.metinKodu) {
    if (kodu.isEmpty()) return Red{satir, QStringLiteral("%1. satırın meslek kodu boş olamaz.").arg(satir)};
    if (kodu.size() > grup.kodUzunlugu)
      return Red{satir, QStringLiteral("%1. satırın meslek kodu en çok %2 karakter olabilir.").arg(satir).arg(grup.kodUzunlugu)};
    if (kod) *kod = {kodu, kodu};
    return std::nullopt;
  }
  static const QRegularExpression rakamlar(QStringLiteral("^[0-9]+$"));
  int sayi = 0;
  // An empty numeric code is accepted and stored as 0.
  if (!kodu.isEmpty()) {
    bool tamam = rakamlar.match(kodu).hasMatch();
    // Four or more digits become 256 without being converted, which avoids overflow and leads to
    // the refusal below. So "255" passes, "256" is refused, and so is "0007" despite its small
    // value.
    if (tamam) sayi = kodu.size() > 3 ? 256 : kodu.toInt();
    if (!tamam || sayi > 255)
      return Red{satir, QStringLiteral("%1. satırın kodu 0 ile 255 arasında bir tam sayı olmalıdır.").arg(satir)};
  }
  if (kod) *kod = {sayi, QString::number(sayi)};
  return std::nullopt;
}

}  // namespace

std::optional<Red> Denetle(const Grup& grup, const QList<Satir>& satirlar) {
  for (int i = 0; i < satirlar.size(); ++i) {
    // A row without a description is left out of the save, so a wrong code in it is not reported.
    // Using i + 1 rather than a count of kept rows keeps the message on the row the user sees.
    if (satirlar[i].tanimi.trimmed().isEmpty()) continue;
    if (auto red = satirDenetle(grup, satirlar[i], i + 1, nullptr)) return red;
  }
  return std::nullopt;
}

int Kaydet(const mvx::db::Database& sabitDb, const Grup& grup, const QList<Satir>& satirlar) {
  // The whole list is checked before the table is touched, so a bad row stops the save with the
  // stored rows intact.
  if (auto red = Denetle(grup, satirlar)) throw IsHatasi(red->mesaj, QStringLiteral("frmSGKTanimlari:TanimlariKaydet"));
  // The later of two rows with the same code wins, in the place of the first.
  QList<std::pair<Kod, QString>> kayitlar;
  // Maps a key to its index in kayitlar. Rows "7" with A and then "07" with B end as a single
  // record, code 7 with B.
  QHash<QString, qsizetype> yer;
  for (int i = 0; i < satirlar.size(); ++i) {
    const QString tanimi = satirlar[i].tanimi.trimmed();
    if (tanimi.isEmpty()) continue;
    Kod kod;
    // The result can be ignored because Denetle has already passed this row; the call is made to
    // fill `kod`.
    satirDenetle(grup, satirlar[i], i + 1, &kod);
    const auto bulunan = yer.constFind(kod.anahtar);
    if (bulunan != yer.constEnd()) {
      kayitlar[*bulunan].second = tanimi;
    } else {
      yer.insert(kod.anahtar, kayitlar.size());
      kayitlar.append({kod, tanimi});
    }
  }
  // Delete and inserts belong together: if an insert throws, commit is not reached and the delete
  // is not committed either. A list with no kept rows empties the table and returns 0.
  mvx::db::UnitOfWork is(sabitDb);
  sabitDb.execute(QStringLiteral("DELETE FROM %1").arg(grup.tablo));
  const QString ekle = QStringLiteral("INSERT INTO %1 (Kodu, Tanimi) VALUES (?, ?)").arg(grup.tablo);
  for (const auto& [kod, tanimi] : kayitlar) sabitDb.execute(ekle, {kod.deger, tanimi});
  is.commit();
  return int(kayitlar.size());
}

void VarsayilanlariYukle(const mvx::db::Database& sabitDb, const QString& sablonYolu, const Grup& grup) {
  Module_Ortak::ResetTableFromTemplate(sabitDb, sablonYolu, grup.tablo);
}

}  // namespace SgkTanimlari

namespace PersonelTurleri {

namespace {

Kayit okunan(const mvx::db::Cursor& c) {
  using MGenel::NullToCurrency;
  using MGenel::NullToTrimmedString;
  // The column positions follow the SELECT in kSecim; changing one means changing the other.
  return {int(NullToCurrency(c.value(0)).toLongBankers()), NullToTrimmedString(c.value(1)),
          NullToTrimmedString(c.value(2)), int(NullToCurrency(c.value(3)).toLongBankers()),
          int(NullToCurrency(c.value(4)).toLongBankers()), int(NullToCurrency(c.value(5)).toLongBankers())};
}

const QString kSecim =
    QStringLiteral("SELECT Kodu, Tanimi, KanunNo, BelgeTuru, GorevKodu, SigortaKolu FROM PersonelTurleri WHERE Kodu = ?");

}  // namespace

std::optional<Kayit> Oku(const mvx::db::Database& sabitDb, int kodu) {
  mvx::db::Cursor c = sabitDb.query(kSecim, {kodu});
  if (!c.next()) return std::nullopt;
  return okunan(c);
}

// Gives a law number only when it is unambiguous for the document kind. Rows with "05510", an
// empty one and "05510" give "05510"; adding a row with a different number gives an empty text.
// Empty numbers are passed over and do not count as a conflict.
QString VarsayilanKanunNo(const mvx::db::Database& sabitDb, int belgeTuru) {
  // A document kind text that is empty or not a number reaches this as 0 from PERSONEL_GOSTER and
  // is answered without a query.
  if (belgeTuru <= 0) return {};
  QString bulunan;
  for (mvx::db::Cursor c = sabitDb.query(QStringLiteral("SELECT KanunNo FROM PersonelTurleri WHERE BelgeTuru = ?"), {belgeTuru});
       c.next();) {
    const QString k = MGenel::NullToTrimmedString(c.value(0));
    if (k.isEmpty()) continue;
    if (!bulunan.isEmpty() && bulunan != k) return {};
    bulunan = k;
  }
  return bulunan;
}

int TurleriKaydet(const mvx::db::Database& sabitDb, const QList<TurSatiri>& satirlar) {
  int yazilan = 0;
  mvx::db::UnitOfWork is(sabitDb);
  for (const TurSatiri& s : satirlar) {
    const QString kanunNo = s.kanunNo.trimmed();
    const std::optional<Kayit> eski = Oku(sabitDb, s.kodu);
    // Unchanged rows are neither written nor counted, so the result is the number of rows really
    // updated or inserted. The description is trimmed here as in the writes; otherwise outer
    // spaces alone would make a row look changed.
    if (eski && eski->tanimi == s.tanimi.trimmed() && eski->kanunNo == kanunNo && eski->belgeTuru == s.belgeTuru)
      continue;
    if (eski)
      sabitDb.execute(QStringLiteral("UPDATE PersonelTurleri SET Tanimi = ?, KanunNo = ?, BelgeTuru = ? WHERE Kodu = ?"),
                      {s.tanimi.trimmed(), kanunNo, s.belgeTuru, s.kodu});
    else
      sabitDb.execute(QStringLiteral("INSERT INTO PersonelTurleri (Kodu, Tanimi, KanunNo, BelgeTuru) VALUES (?, ?, ?, ?)"),
                      {s.kodu, s.tanimi.trimmed(), kanunNo, s.belgeTuru});
    ++yazilan;
  }
  is.commit();
  return yazilan;
}

void SgkNitelikleriniKaydet(const mvx::db::Database& sabitDb, int kodu, const QString& tanimi, int gorevKodu,
                            int sigortaKolu) {
  mvx::db::UnitOfWork is(sabitDb);
  // The description is used only when the row has to be created. An existing row keeps its name,
  // law number and document kind, which TurleriKaydet looks after.
  if (Oku(sabitDb, kodu))
    sabitDb.execute(QStringLiteral("UPDATE PersonelTurleri SET GorevKodu = ?, SigortaKolu = ? WHERE Kodu = ?"),
                    {gorevKodu, sigortaKolu, kodu});
  else
    sabitDb.execute(
        QStringLiteral("INSERT INTO PersonelTurleri (Kodu, Tanimi, GorevKodu, SigortaKolu) VALUES (?, ?, ?, ?)"),
        {kodu, tanimi.trimmed(), gorevKodu, sigortaKolu});
  is.commit();
}

}  // namespace PersonelTurleri
