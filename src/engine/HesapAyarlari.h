#pragma once
// What a run tells the engine besides the month: whether it is a run of a run screen, which items
// to include, and the options of the partial-month run. The engine reads no screen: the run
// passes these as one settings object, and a calculation outside a run (a report, another part of
// the program) passes the defaults, under which every item counts.
//
// The items to include are a grid of 28 rows and 4 columns (earnings caption and tick, deduction
// caption and tick), kept between uses in a grid file per run kind, institution and year
// (Maas.SS3, Kistel.SS3, Fark.SS3). A tick reads "1" (included) or anything else (left out).

#include <QString>
#include <array>

#include "common/Donem.h"
#include "platform/db/Database.h"

namespace mvx::grid {
class Sheet;
}

namespace Hesaplama {

// The kind of a run.
enum class HesapTuru {
  Normal,  // "M": a calendar month
  Kistel,  // "K": a partial month
  Fark,    // "F": a difference period
};
// "M", "K", "F".
QString HesapTuruKodu(HesapTuru tur);

// Earnings rows of the grid (column 2); rows 14 and 24 gate nothing.
enum class KazancSatiri {
  Tutar = 1,              // Per_Tutar and Per_Sozlesme_Tutari
  EkTutar = 2,            // Per_EkTutar and compensation item 1
  TabanAylik = 3,
  KidemAylik = 4,
  YabanciDil = 5,
  AileYardimi = 6,
  CocukYardimi = 7,
  IsGuclugu = 8,          // Per_isGuclugu and compensation item 2
  IkinciGorev = 9,
  LojmanTazminati = 10,
  TayinBedeli = 11,
  MakamTazminati = 12,
  SakatlikIndirimi = 13,  // the income-tax disability reduction
  Tazminat3 = 15,         // compensation items 3..10: rows 15..22
  EmekliSgk = 23,         // the retirement and SGK contributions block
  Ikraz = 25,
  OzellestirmeFarki = 26,
  EkOdeme = 27,
  SendikaYardimi = 28,
};
// Deduction rows of the grid (column 4); rows 15, 16 and 27 gate nothing.
enum class KesintiSatiri {
  Icra = 1,
  Ilksan = 2,
  Nafaka = 3,
  IlksanIkraz = 4,
  AskerlikBorcu = 5,
  LojmanKesintisi = 6,
  Kefalet = 7,
  Oyak = 8,
  RaporKesintisi = 9,     // the sick-report cuts and missing days
  DisiplinCezasi = 10,
  SendikaAidati = 11,
  OzelSigortaBes = 12,    // private insurance and private pension
  GelirVergisi = 13,      // the whole income tax of the month
  DamgaVergisi = 14,
  DigerKesinti1 = 17,     // other deductions 1..9: rows 17..25
  AsgariGecimIndirimi = 26,  // the minimum living allowance (working years before 2022)
  DigerKesinti10 = 28,    // the tenth other deduction has the last row
};

inline constexpr int kKalemSatirSayisi = 28;
inline constexpr int kKalemSutunSayisi = 4;

// The ticks of the grid; every item included by default.
struct HesabaGirecekKalemler {
  std::array<bool, kKalemSatirSayisi> Kazanc;
  std::array<bool, kKalemSatirSayisi> Kesinti;
  HesabaGirecekKalemler() { Kazanc.fill(true), Kesinti.fill(true); }

  bool dahil(KazancSatiri s) const { return Kazanc[size_t(int(s) - 1)]; }
  bool dahil(KesintiSatiri s) const { return Kesinti[size_t(int(s) - 1)]; }
  // The switch of compensation item k (1..10) in slot k - 1: item 1 is earnings row 2, item 2
  // row 8, items 3..10 rows 15..22.
  std::array<bool, 10> TazminatAnahtarlari() const;
  // The switch of other deduction k (1..10) in slot k - 1: rows 17..25, and row 28 for the tenth.
  std::array<bool, 10> DigerKesintiAnahtarlari() const;
  bool operator==(const HesabaGirecekKalemler&) const = default;
};

// The options of the partial-month run that the minimum living allowance reads.
struct KistelSecenekleri {
  bool AgiGvKontroluYapma = false;  // "AGI ve GV kontrolu yapma"
  int AyGun = 0;                    // days of the month of the partial-month screen
  int FarkGun = 0;                  // days to pay of the partial-month screen
  bool operator==(const KistelSecenekleri&) const = default;
};

struct HesapAyarlari {
  // A run of a run screen: only then do the items to include act.
  bool HesaplamaModu = false;
  HesabaGirecekKalemler Kalemler;
  KistelSecenekleri Kistel;  // a normal run passes the defaults

  // Whether an item counts: always outside a run, else as its tick says.
  bool dahil(KazancSatiri s) const { return !HesaplamaModu || Kalemler.dahil(s); }
  bool dahil(KesintiSatiri s) const { return !HesaplamaModu || Kalemler.dahil(s); }
  bool tazminatDahil(int kalem) const;      // compensation item 1..10
  bool digerKesintiDahil(int kesinti) const;  // other deduction 1..10
};

// Reads the switches from the grid: rows 1..28, column 2 earnings and column 4 deductions.
HesabaGirecekKalemler HesabaGirecekKalemleriOku(const mvx::grid::Sheet& izgara);

// The items grid as the run screens design it: 28 rows, the captions of the fixed rows, every tick
// "1" (rows 15..22 of the earnings and the other-deduction rows get their captions from the month).
void KalemIzgarasiTasarimi(mvx::grid::Sheet& izgara);

// Writes the month's compensation and other-deduction captions into the grid. The captions of
// rows 15..22 (earnings) and 17..26 and 28 (deductions) are emptied first; with `sifirla` their
// ticks become "0". Compensation items above 2 then go to rows 15..22 in item order (later items
// get no row), other deduction k to row 16 + k and the tenth to row 28; with `sifirla` a row that
// receives a name is ticked, and in any case a row whose name is empty is unticked. Row 26 reads
// "Özelleştirme Farkı" and "Asgari Geçim İndirimi", row 27 "Tedavi Katılım Payı", row 12
// "Özel Sigorta/Bireysel Emeklilik". A tenth-deduction tick that a grid file of earlier years left
// empty becomes "1". Database errors throw IsHatasi ("General:LoadSpreadRows").
void LoadSpreadRows(const mvx::db::Database& bordroDb, int ay, mvx::grid::Sheet& izgara, bool sifirla);

// The grid file of a run kind in the period's institution-and-year folder.
QString KalemDosyasi(const Donem& donem, HesapTuru tur);

// What the run screen's load made of the items grid.
enum class KalemYukleme {
  DosyadanOkundu,        // a file of 28 rows was read
  DosyaBozukSifirlandi,  // a file of 28 rows could not be read: the month's rows with the default ticks
  TasarimKullanildi,     // no usable file (missing, foreign, another size): the designed grid
};
// Loads the grid of the run screen: the file when it holds exactly 28 rows, else the designed
// grid; then the month's rows (LoadSpreadRows), with the default ticks only when a file of 28 rows
// failed to load.
KalemYukleme KalemIzgarasiniYukle(const Donem& donem, HesapTuru tur, int ay, mvx::grid::Sheet& izgara);
// Saves the grid (data only) at the start of a run. False when the file cannot be written.
bool KalemIzgarasiniKaydet(const Donem& donem, HesapTuru tur, const mvx::grid::Sheet& izgara, QString* hata = nullptr);

}  // namespace Hesaplama
