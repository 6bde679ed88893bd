#pragma once
// The difference periods of a payroll database: Sabit_Fark_Bilgileri (one row per period k =
// 1..10: its base month, days and description) and Sabit_Fark_Katsayilari (the coefficients saved
// on the set-up screens, month index 0, and those a period's calculation used, month index 12 + k).
// Every writer of the two tables is here; each write is one unit of work and a failure throws
// (IsHatasi naming the routine) and leaves the row as it was.

#include <QList>
#include <QString>
#include <array>
#include <optional>

#include "platform/db/Database.h"
#include "platform/money/Para.h"

namespace MGenel {

// A period's row: its number, base month (0 when it was recorded without one), days and
// description.
struct FarkTanimi {
  int farkNo = 0;
  int esasAy = 0;
  int gun = 0;
  QString aciklama;
  bool operator==(const FarkTanimi&) const = default;
};

// Records period `farkNo` with sequence `sira`: the first row of that number and sequence is
// changed, or one is added; the description is stored trimmed.
void Fark_Ayi_Kaydet(const mvx::db::Database& bordroDb, int farkNo, int esasAy, int sira, int gun,
                     const QString& aciklama);
// The base month and description of period `farkNo` (the first row by sequence); esasAy 0 and an
// empty description when there is none.
FarkTanimi Fark_Esas_Ayi_Bul(const mvx::db::Database& bordroDb, int farkNo);
// The first difference period recorded for calendar month `ay`; 0 when none.
int Fark_Ayi_Bul(const mvx::db::Database& bordroDb, int ay);

}  // namespace MGenel

namespace FarkMaas {

using MGenel::FarkTanimi;

inline constexpr int kFarkSayisi = 10;
// "Fark(" k ")".
QString FarkAdi(int farkNo);

// The overview of the set-up screens: for each number 1..10 its row (the last one read when a
// number has several), std::nullopt for a number without one.
std::array<std::optional<FarkTanimi>, kFarkSayisi> FarkTanimlari(const mvx::db::Database& bordroDb);

// Every row of the difference periods as stored, by period number (a number recorded twice
// gives two rows): number and base month read as whole numbers, the description trimmed.
QList<FarkTanimi> FarkSatirlari(const mvx::db::Database& bordroDb);

// The record of the set-up screens: period `farkNo` with sequence 1, the base month, the
// description trimmed and `gun` days (14 when 0).
void FarkBilgisiniKaydet(const mvx::db::Database& bordroDb, int farkNo, int esasAy, const QString& aciklama, int gun);

// The twenty coefficients of a difference period, as the engine reads them from Sabit_Bilgiler.
struct FarkKatsayilari {
  double maasKatsayisi = 0;     // SB_maas_katsayisi
  double isGuclukKatsayisi = 0; // SB_gucluk_katsayisi
  Para tabanAylikGosterge;      // SB_taban_aylik_gosterge
  double tabanAylikKatsayi = 0; // SB_taban_aylik_katsayi
  Para kidemAylikPuani;         // SB_kidem_aylik_puani
  Para enYuksekGosterge;        // SB_en_yuksek_devlet_memuru_gostergesi
  Para aileYardimi;             // SB_aile_yardimi
  Para cocukYardimi;            // SB_cocuk_yardimi
  Para maxCocukSayisi;          // SB_max_cocuk_yardimi_sayisi
  std::array<Para, 4> tayin{};  // Sb_Tayin, Sb_TayinKuvvetli, Sb_TayinHemsire, Sb_TayinZayif
  float kefalet = 0;            // SB_Kefalet
  float oyak = 0;               // SB_Oyak
  Para emekliKesenekPersonel;   // SB_emekli_kesenek_personel
  Para emekliKesenekDevlet;     // SB_emekli_kesenek_devlet
  float ilksan = 0;             // Sb_Ilksan
  std::optional<float> damgaVergisiOrani;  // SB_damga_vergisi_orani; none: the column is left as it is
  Para sendikaYardimi;          // Sb_SendikaYardimi
  bool operator==(const FarkKatsayilari&) const = default;
};

// The fields of the coefficient panel, in its order: name, label, column. The first nine belong
// to "Temel Değerler" (six) and "Aile Yardımı" (three), then the four ration amounts
// ("Tayin Bedelleri"), the six rates ("Kesinti Oranları") and the union aid.
struct KatsayiAlani {
  const char* kontrol;
  const char* etiket;
  const char* sutun;
};
inline constexpr int kKatsayiSayisi = 20;
const std::array<KatsayiAlani, kKatsayiSayisi>& KatsayiAlanlari();
// The texts of the fields (in the order of KatsayiAlanlari) as the panel shows them.
using KatsayiMetinleri = std::array<QString, kKatsayiSayisi>;

// The coefficients of the texts: the three coefficients as real numbers, the ration amounts,
// points, indicators and the union aid as amounts, the bond and OYAK rates as single numbers of
// "0" followed by the text, the teachers' fund rate as an amount taken as a single number, the
// stamp-duty rate as a single number (an empty or unreadable text gives none). Texts read in the
// regional form.
FarkKatsayilari KatsayilariOku(const KatsayiMetinleri& metinler);
// The texts of the coefficients, as the fields show them (regional numbers without thousands
// marks).
KatsayiMetinleri KatsayiMetinleriYap(const FarkKatsayilari& k);
// A ration amount as its box keeps it: above 30000 it becomes 30000.
QString TayinBedeliSiniri(const QString& metin);

enum class KatsayiHedefi {
  Fark,   // Sabit_Fark_Katsayilari (month index 0 or 12 + k)
  Sabit,  // Sabit_Bilgiler (a difference period's copied row)
};
// Writes the coefficients into the first row of the month index `ay` of the target (one is added
// in Sabit_Fark_Katsayilari when there is none; a Sabit_Bilgiler row must exist). Columns the
// table lacks are left out.
void KatsayilariKaydet(const mvx::db::Database& bordroDb, KatsayiHedefi hedef, int ay, const FarkKatsayilari& k);

// The coefficients a set-up screen shows for period `farkNo`: those period k's calculation used
// (row 12 + k), else those last saved (row 0), else those of the working month `aktifAy`;
// std::nullopt when none of them has a row.
std::optional<FarkKatsayilari> FarkKatsayilariniBul(const mvx::db::Database& bordroDb, int farkNo, int aktifAy);

}  // namespace FarkMaas
