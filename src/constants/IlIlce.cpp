/*
 * Loads, checks and stores the province and district lists, moving rows between the tables and the
 * screen's sheets. The saves run every check before they open a unit of work, so a refused grid
 * leaves the database untouched. Which districts are written depends on the selected province row,
 * resolved by IlceKaydiIcinIlKodu. The tables are rewritten rather than updated row by row: a row
 * missing from a grid or lacking a name is gone after the save. A returned message means refusal,
 * and std::nullopt means there was nothing to object to.
 */
#include "constants/IlIlce.h"

#include "common/Metinler.h"
#include "common/Okuyucular.h"
#include "constants/SablonOkuma.h"
#include "constants/TanimTablosu.h"
#include "platform/db/UnitOfWork.h"
#include "platform/grid/Sheet.h"

using mvx::db::Database;
using mvx::grid::Sheet;
using mvx::ui::Icon;
using mvx::ui::MessageRequest;

namespace SabitTanimlar {

namespace {

MessageRequest hata(const QString& metin, const QString& baslik = {}) {
  return MessageRequest{metin, baslik, Icon::Critical, mvx::ui::Buttons::Ok, mvx::ui::Answer::Ok};
}

// A cell as stored: the text as typed, a single blank for an empty cell (the column refuses
// nothing, and the readers show the blank as an empty cell again).
QString bosIseBosluk(const QString& metin) { return metin.isEmpty() ? QStringLiteral(" ") : metin; }

// The two tables: the provinces as a whole, the districts by their province (and, for the
// template's copy, as a whole).
const Sabitler::TanimTablosu kIller{"Qoz_Il_Tablo", {}, {"Qoz_Il_Kodu", "Qoz_Il_Adi"}};
// The province code is the key here, so the rows carry only the other four columns, and a rewrite
// is limited to one province.
const Sabitler::TanimTablosu kIlceler{"Qoz_Ilce_Tablo",
                                      {"Qoz_Ilcet_Il_Kodu"},
                                      {"Qoz_Ilcet_Ilce_Kodu", "Qoz_Ilcet_Ilce_Adi", "Qoz_Ilcet_Puan", "Qoz_Ilcet_Sinif"}};
// Without a key the province code is an ordinary first column, and a rewrite covers the districts
// of all provinces.
const Sabitler::TanimTablosu kTumIlceler{
    "Qoz_Ilce_Tablo",
    {},
    {"Qoz_Ilcet_Il_Kodu", "Qoz_Ilcet_Ilce_Kodu", "Qoz_Ilcet_Ilce_Adi", "Qoz_Ilcet_Puan", "Qoz_Ilcet_Sinif"}};

QString metin(const QVariant& v) { return MGenel::NullToTrimmedString(v); }

}  // namespace

QList<IlSatiri> IlleriOku(const Database& sabitDb) {
  QList<IlSatiri> iller;
  for (const QVariantList& r : Sabitler::TanimSatirlariniOku(sabitDb, kIller, {}, {QStringLiteral("Qoz_Il_Kodu")}))
    iller.append({metin(r[0]), metin(r[1])});
  return iller;
}

QList<IlceSatiri> IlceleriOku(const Database& sabitDb, int ilKodu) {
  QList<IlceSatiri> ilceler;
  for (const QVariantList& r :
       Sabitler::TanimSatirlariniOku(sabitDb, kIlceler, {ilKodu}, {QStringLiteral("Qoz_Ilcet_Ilce_Kodu")}))
    ilceler.append({metin(r[0]), metin(r[1]), metin(r[2]), metin(r[3])});
  return ilceler;
}

// Codes are compared as numbers through this function, so "07" and "7" count as the same code.
int KodDegeri(const QString& metin) { return int(MGenel::NullToCurrency(metin).wholePart()); }

std::optional<MessageRequest> IlKodlariniDenetle(const Sheet& iller) {
  const int n = iller.maxRows();
  QList<int> kodlar;
  kodlar.reserve(n);
  for (int i = 1; i <= n; ++i) kodlar.append(KodDegeri(iller.text(i, 1)));
  // The indexes start at 0 and the sheet rows at 1: equal codes in rows 2 and 5 are found at i = 1
  // and j = 4 and reported as 2 and 5. With no row or a single one the loop does not run.
  for (int i = 0; i + 1 < n; ++i)
    for (int j = i + 1; j < n; ++j)
      if (kodlar[i] == kodlar[j])
        return hata(QStringLiteral("%1.satırdaki il kodu ile %2.satırdaki il kodu aynı.").arg(i + 1).arg(j + 1),
                    QStringLiteral("Uyarı  (Mükerrer kod girişi)"));
  return std::nullopt;
}

std::optional<MessageRequest> IlceleriDenetle(Sheet& ilceler) {
  const int n = ilceler.maxRows();
  // This runs before the sort, so a grid refused for a missing code keeps the order the user sees.
  // An empty row reads as code 0 and is refused too.
  for (int i = 1; i <= n; ++i)
    if (KodDegeri(ilceler.text(i, 1)) < 1)
      return hata(QStringLiteral("İlçe Kodu Girilmemiş Satırlar Var, Lütfen Tam Bilgi Giriniz !"));
  // The loop below compares neighbours only and therefore depends on this sort. The grid stays
  // sorted even when a repeated code is then reported.
  ilceler.sortRows({{1, Qt::AscendingOrder}});
  for (int i = 2; i <= n; ++i)
    if (KodDegeri(ilceler.text(i, 1)) == KodDegeri(ilceler.text(i - 1, 1)))
      return hata(QStringLiteral("İlçe Kodu Aynı Girilmiş Satırlar Var, Lütfen Doğru Bilgi Giriniz !"));
  return std::nullopt;
}

void IlleriYaz(const Database& sabitDb, const Sheet& iller) {
  QList<QVariantList> satirlar;
  // The name is trimmed for the test only and is stored as typed; IlleriOku trims it again on
  // reading.
  for (int i = 1; i <= iller.maxRows(); ++i)
    if (!iller.text(i, 2).trimmed().isEmpty()) satirlar.append({KodDegeri(iller.text(i, 1)), iller.text(i, 2)});
  Sabitler::TanimSatirlariniYenile(sabitDb, kIller, {}, satirlar);
}

void IlceleriYaz(const Database& sabitDb, int ilKodu, const Sheet& ilceler) {
  QList<QVariantList> satirlar;
  for (int i = 1; i <= ilceler.maxRows(); ++i)
    if (!ilceler.text(i, 2).trimmed().isEmpty())
      satirlar.append({KodDegeri(ilceler.text(i, 1)), ilceler.text(i, 2), bosIseBosluk(ilceler.text(i, 3)),
                       bosIseBosluk(ilceler.text(i, 4))});
  Sabitler::TanimSatirlariniYenile(sabitDb, kIlceler, {ilKodu}, satirlar);
}

std::optional<int> IlceKaydiIcinIlKodu(const Sheet& iller, int ilSatiri) {
  // The row number comes from the screen and may lie outside the grid, for instance 0, so it is
  // tested before the sheet is read.
  if (ilSatiri < 1 || ilSatiri > iller.maxRows()) return std::nullopt;
  const int kod = KodDegeri(iller.text(ilSatiri, 1));
  if (kod < 1 || iller.text(ilSatiri, 2).trimmed().isEmpty()) return std::nullopt;
  return kod;
}

std::optional<MessageRequest> IlVeIlceleriKaydet(const Database& sabitDb, const Sheet& iller, Sheet& ilceler,
                                                 int ilSatiri) {
  // An empty province grid ends here, because IlleriYaz would otherwise replace the whole table by
  // no rows at all.
  if (iller.maxRows() == 0) return std::nullopt;
  if (auto sorun = IlKodlariniDenetle(iller)) return sorun;
  const std::optional<int> ilKodu = IlceKaydiIcinIlKodu(iller, ilSatiri);
  // The district grid is checked only when it will be written. Its faults do not block saving the
  // provinces while the selected row has no usable code or name.
  if (ilKodu)
    if (auto sorun = IlceleriDenetle(ilceler)) return sorun;
  // Both rewrites share this unit, so an exception in the second also takes back the first.
  mvx::db::UnitOfWork is(sabitDb);
  IlleriYaz(sabitDb, iller);
  if (ilKodu) IlceleriYaz(sabitDb, *ilKodu, ilceler);
  is.commit();
  return std::nullopt;
}

std::optional<MessageRequest> IlceleriKaydet(const Database& sabitDb, const Sheet& iller, Sheet& ilceler,
                                             int ilSatiri) {
  const std::optional<int> ilKodu = IlceKaydiIcinIlKodu(iller, ilSatiri);
  // Having no province to store under gives the same std::nullopt as a successful save, so the
  // caller cannot tell the two apart.
  if (!ilKodu) return std::nullopt;
  if (auto sorun = IlceleriDenetle(ilceler)) return sorun;
  mvx::db::UnitOfWork is(sabitDb);
  IlceleriYaz(sabitDb, *ilKodu, ilceler);
  is.commit();
  return std::nullopt;
}

std::optional<MessageRequest> IlIlceVarsayilanlariYukle(const Database& sabitDb) {
  QList<QVariantList> iller, ilceler;
  // Only failures while reading the template turn into a message. A database error in the rewrite
  // further down is thrown to the caller.
  try {
    SablonOkuyucu sablon(QStringLiteral("SABIT.MDX"));
    iller = Sabitler::TanimSatirlariniOku(sablon.db(), kIller);
    ilceler = Sabitler::TanimSatirlariniOku(sablon.db(), kTumIlceler);
  } catch (const std::exception& e) {
    return hata(SablonHatasiMetni(e), Module_Ortak::ProgramAdi());
  }
  // Both lists are in memory by now, so the deletion starts only after the template was read
  // completely.
  mvx::db::UnitOfWork is(sabitDb);
  Sabitler::TanimSatirlariniYenile(sabitDb, kIller, {}, iller);
  Sabitler::TanimSatirlariniYenile(sabitDb, kTumIlceler, {}, ilceler);
  is.commit();
  return std::nullopt;
}

}  // namespace SabitTanimlar
