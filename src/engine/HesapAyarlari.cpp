/*
 * Turns the ticks of the items grid into switches for the engine and prepares that grid for a run.
 * Loading starts from the designed grid, replaces it with the saved file if that has the right
 * number of rows, and then writes the month's captions from the database. Reading the grid
 * afterwards gives the tick arrays that HesapAyarlari consults. Grid rows and item numbers count
 * from 1 while the arrays count from 0, so the row layout must agree between design, captions and
 * switches.
 */
#include "engine/HesapAyarlari.h"

#include <QDir>
#include <QFileInfo>
#include <exception>

#include "common/Hata.h"
#include "common/Okuyucular.h"
#include "common/VeritabaniAc.h"
#include "engine/MotorOkuyuculari.h"
#include "platform/grid/GridFile.h"
#include "platform/grid/Sheet.h"
#include "platform/io/FileSystem.h"

namespace Hesaplama {

QString HesapTuruKodu(HesapTuru tur) {
  switch (tur) {
    case HesapTuru::Kistel: return QStringLiteral("K");
    case HesapTuru::Fark: return QStringLiteral("F");
    default: return QStringLiteral("M");
  }
}

// Items 1 and 2 share the ticks of fixed earnings rows, while 3 to 10 are consecutive. For k = 3
// the index is 15 + 3 - 3 - 1 = 14, which is row 15; for k = 10 it is 21, row 22.
std::array<bool, 10> HesabaGirecekKalemler::TazminatAnahtarlari() const {
  std::array<bool, 10> a{};
  a[0] = dahil(KazancSatiri::EkTutar);
  a[1] = dahil(KazancSatiri::IsGuclugu);
  for (int k = 3; k <= 10; ++k) a[size_t(k - 1)] = Kazanc[size_t(int(KazancSatiri::Tazminat3) + k - 3 - 1)];
  return a;
}

// Deductions 1 to 9 are consecutive: k = 9 gives index 17 + 9 - 1 - 1 = 24, row 25. The tenth
// can't follow on, because row 26 holds the minimum living allowance.
std::array<bool, 10> HesabaGirecekKalemler::DigerKesintiAnahtarlari() const {
  std::array<bool, 10> a{};
  for (int k = 1; k <= 9; ++k) a[size_t(k - 1)] = Kesinti[size_t(int(KesintiSatiri::DigerKesinti1) + k - 1 - 1)];
  a[9] = dahil(KesintiSatiri::DigerKesinti10);
  return a;
}

// A number outside 1..10 counts as included, and the same test keeps the array index within 0..9.
bool HesapAyarlari::tazminatDahil(int kalem) const {
  if (!HesaplamaModu || kalem < 1 || kalem > 10) return true;
  return Kalemler.TazminatAnahtarlari()[size_t(kalem - 1)];
}

bool HesapAyarlari::digerKesintiDahil(int kesinti) const {
  if (!HesaplamaModu || kesinti < 1 || kesinti > 10) return true;
  return Kalemler.DigerKesintiAnahtarlari()[size_t(kesinti - 1)];
}

HesabaGirecekKalemler HesabaGirecekKalemleriOku(const mvx::grid::Sheet& izgara) {
  HesabaGirecekKalemler k;
  for (int satir = 1; satir <= kKalemSatirSayisi; ++satir) {
    // Only the exact text "1" includes an item; an empty cell leaves it out.
    k.Kazanc[size_t(satir - 1)] = izgara.text(satir, 2) == QLatin1String("1");
    k.Kesinti[size_t(satir - 1)] = izgara.text(satir, 4) == QLatin1String("1");
  }
  return k;
}

namespace {

constexpr int kTazminatIlkSatir = 15, kTazminatSonSatir = 22;
constexpr int kKesintiIlkSatir = 17, kKesintiSonSatir = 26;
constexpr int kOnuncuKesintiSatiri = 28;

// Entry i is the caption of row i + 1, so the empty strings hold places and must stay. Rows 15 to
// 22 are filled later from the month's compensation names.
constexpr const char* kKazancBasliklari[kKalemSatirSayisi] = {
    "Maaş Tutarı", "Ek Gösterge", "Taban Aylık", "Kıdem Aylığı", "Yabancı Dil Tazminatı", "Aile Yardımı",
    "Çocuk Yardımı", "İş Güçlüğü", "2. Görev Ücreti", "Lojman Tazminatı", "Tayın Bedeli", "Makam Tazminatı",
    "Sakatlık İndirimi", "", "", "", "", "", "", "", "", "", "Emekli Kesenekleri ve SGK Primleri", "",
    "İkraz", "Özelleştirme Farkı", "Ek Ödeme", "Toplu Sözleşme İkramiyesi",
};
// Same indexing as the earnings captions. Rows 17 to 25 and 28 wait for the month's deduction
// names.
constexpr const char* kKesintiBasliklari[kKalemSatirSayisi] = {
    "İcra", "İlksan", "Nafaka", "İlksan İkraz", "Askerlik Borcu", "Lojman Kesintisi", "Kefalet", "Oyak",
    "Rapor Kesintisi", "Disiplin Cezası", "Sendika Aidatı", "Özel Sigorta/Bireysel Emeklilik", "Gelir Vergisi",
    "Damga Vergisi", "", "", "", "", "", "", "", "", "", "", "", "Asgari Geçim İndirimi", "Tedavi Katılım Payı", "",
};

bool kesintiSatiri(int satir) {
  return (satir >= kKesintiIlkSatir && satir <= kKesintiSonSatir) || satir == kOnuncuKesintiSatiri;
}

}  // namespace

void KalemIzgarasiTasarimi(mvx::grid::Sheet& izgara) {
  izgara.setMaxRows(kKalemSatirSayisi);
  izgara.setMaxCols(kKalemSutunSayisi);
  izgara.clear();
  for (int satir = 1; satir <= kKalemSatirSayisi; ++satir) {
    izgara.setText(satir, 1, QString::fromUtf8(kKazancBasliklari[satir - 1]));
    izgara.setText(satir, 2, QStringLiteral("1"));
    izgara.setText(satir, 3, QString::fromUtf8(kKesintiBasliklari[satir - 1]));
    izgara.setText(satir, 4, QStringLiteral("1"));
  }
  izgara.setFormat(mvx::grid::CellRange::column(2), mvx::grid::CellFormat::check());
  izgara.setFormat(mvx::grid::CellRange::column(4), mvx::grid::CellFormat::check());
}

// Old captions are blanked before the month's names are written, because a month may have fewer
// names than there are rows and a leftover caption would then label the wrong item. Without
// `sifirla` the ticks stay as they were, except where a name that was read is empty.
void LoadSpreadRows(const mvx::db::Database& bordroDb, int ay, mvx::grid::Sheet& izgara, bool sifirla) {
  try {
    izgara.ensureMinRows(kKalemSatirSayisi);
    const QString bir = QStringLiteral("1"), sifir = QStringLiteral("0");
    // An earlier grid had no switch for the tenth deduction: its tick counts as given.
    if (izgara.text(kOnuncuKesintiSatiri, 4).isEmpty()) izgara.setText(kOnuncuKesintiSatiri, 4, bir);
    for (int satir = kTazminatIlkSatir; satir <= kTazminatSonSatir; ++satir) {
      izgara.setText(satir, 1, QString());
      if (sifirla) izgara.setText(satir, 2, sifir);
    }
    for (int satir = 1; satir <= kKalemSatirSayisi; ++satir) {
      if (!kesintiSatiri(satir)) continue;
      izgara.setText(satir, 3, QString());
      if (sifirla) izgara.setText(satir, 4, sifir);
    }

    int satir = kTazminatIlkSatir;
    // At most eight names fit: a ninth finds satir at 23 and ends the loop.
    for (mvx::db::Cursor c = bordroDb.query(QStringLiteral("SELECT Sb_Tazminat_Adi FROM Sabit_Tazminat_Isimleri "
                                                           "WHERE Sb_Ay = ? AND Sb_Taz_Sira > 2 ORDER BY Sb_Taz_Sira"),
                                            {ay});
         c.next() && satir <= kTazminatSonSatir; ++satir) {
      const QString ad = MGenel::NullToTrimmedString(c.value(0));
      izgara.setText(satir, 1, ad);
      if (sifirla) izgara.setText(satir, 2, bir);
      // Must come after the ticking above, so that a nameless row ends up unticked even with
      // `sifirla`.
      if (ad.isEmpty()) izgara.setText(satir, 2, sifir);
    }
    izgara.setText(26, 1, QStringLiteral("Özelleştirme Farkı"));
    izgara.setText(12, 3, QStringLiteral("Özel Sigorta/Bireysel Emeklilik"));

    // Other deduction k has row 16 + k, as its amount is Per_Diger_Kes k; the tenth the last row.
    for (mvx::db::Cursor c = bordroDb.query(QStringLiteral("SELECT Sb_Key, Sb_Diger_Kesinti_Adi FROM "
                                                           "Sabit_Diger_Kesinti_Isimleri WHERE Sb_Ay = ? ORDER BY Sb_Key"),
                                            {ay});
         c.next();) {
      const qint64 anahtar = MGenel::NullToCurrency(c.value(0)).toLongBankers();
      // Keys outside 1..10 have no row; without this skip they would overwrite the captions of
      // other items.
      if (anahtar < 1 || anahtar > 10) continue;
      // Key 1 goes to 17 - 1 + 1 = row 17 and key 9 to row 25. Key 10 would reach row 26 by this
      // sum, hence its own case.
      const int hedef = anahtar == 10 ? kOnuncuKesintiSatiri : int(kKesintiIlkSatir - 1 + anahtar);
      const QString ad = MGenel::NullToTrimmedString(c.value(1));
      izgara.setText(hedef, 3, ad);
      if (sifirla) izgara.setText(hedef, 4, bir);
      if (ad.isEmpty()) izgara.setText(hedef, 4, sifir);
    }
    // Row 26 lies inside the range blanked above and no key leads to it, so its caption has to be
    // written again.
    izgara.setText(26, 3, QStringLiteral("Asgari Geçim İndirimi"));
    izgara.setText(27, 3, QStringLiteral("Tedavi Katılım Payı"));
  } catch (const std::exception& e) {
    throw IsHatasinaCevir(e, QStringLiteral("General:LoadSpreadRows"));
  }
}

// The folder is that of the payroll database for the institution and year. The month plays no
// part, so all months of a year share one file per run kind.
QString KalemDosyasi(const Donem& donem, HesapTuru tur) {
  const QString klasor =
      QFileInfo(genelmodule::BordroDbYolu(donem.ProgramYolu, donem.KurumNo, donem.yil())).absolutePath();
  const QString ad = tur == HesapTuru::Kistel ? QStringLiteral("Kistel.SS3")
                     : tur == HesapTuru::Fark ? QStringLiteral("Fark.SS3")
                                              : QStringLiteral("Maas.SS3");
  return mvx::io::resolveNoCase(klasor, ad);
}

// `ay` chooses the captions only; the file depends on `donem` and `tur`. The design is laid first
// so that the grid is complete even when no file is usable.
KalemYukleme KalemIzgarasiniYukle(const Donem& donem, HesapTuru tur, int ay, mvx::grid::Sheet& izgara) {
  KalemIzgarasiTasarimi(izgara);
  const QString dosya = KalemDosyasi(donem, tur);
  // The row count is checked before loading, so a file of another size never touches the grid. A
  // file whose shape can't be read takes the same way out.
  const std::optional<QSize> boyut = mvx::grid::peekGridFileShape(dosya);
  if (boyut && boyut->height() == kKalemSatirSayisi) {
    if (mvx::grid::loadGridFile(dosya, izgara) == mvx::grid::GridFileStatus::Ok) {
      LoadSpreadRows(donem.BordroDb, ay, izgara, false);
      return KalemYukleme::DosyadanOkundu;
    }
    // A failed load may have changed cells already, so the design is laid again before the month's
    // rows.
    KalemIzgarasiTasarimi(izgara);
    LoadSpreadRows(donem.BordroDb, ay, izgara, true);
    return KalemYukleme::DosyaBozukSifirlandi;
  }
  LoadSpreadRows(donem.BordroDb, ay, izgara, false);
  return KalemYukleme::TasarimKullanildi;
}

bool KalemIzgarasiniKaydet(const Donem& donem, HesapTuru tur, const mvx::grid::Sheet& izgara, QString* hata) {
  return mvx::grid::saveGridFile(izgara, KalemDosyasi(donem, tur), mvx::grid::GridFileContent::Data, hata);
}

}  // namespace Hesaplama
