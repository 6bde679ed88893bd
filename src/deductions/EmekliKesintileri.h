#pragma once
// The state pension fund's contributions.
//
// Kept apart from the pay results: Personel_EmekliKesintileri holds per person (one row) the
// twelve calendar months' base, state share, personal share, service debt and fine
// (Per_Matrah1..12, Per_Devlet1..12, Per_Personel1..12, Per_Askerlik1..12, Per_Ceza1..12). A row
// made here has all sixty amounts 0 before its months are written.
//
// Gathered from the working year's results of the chosen runs for a calendar month m:
//   normal month (Personel_Aylik_Hesap, m):  base Per_Emekli_Matrah; state
//       Per_EmekliKesenekDevlet + Per_GirisArtisi; personal Per_EmekliKesenekPersonel +
//       Per_GirisArtisi; service debt Per_AskerlikBorcu; fine Per_SilahKesintisi;
//   promotions (Personel_Terfii, m, the working year): state += Per_Emeklilik_20 + Per_Artis_100_1,
//       personal += Per_Emeklilik_15 + Per_Artis_100_1;
//   partial month (Personel_Kistel, m): as the normal month, its base only while the base is 0;
//   difference periods of m (Sabit_Fark_Bilgileri, month index 12 + Sb_Fark_Ay): the two shares,
//       service debt and fine, no base, no entry increase.
// A month whose five sums do not add up to more than 0 keeps what is stored.
//
// The views of one person and of every person show the months January to the calendar month of
// the period (a difference period shows up to the month it belongs to).

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>

#include "common/NumaraKusagi.h"
#include "common/Donem.h"
#include "platform/money/Para.h"

namespace EmekliKesintileri {

// The five stored amounts of a month, in column order.
enum Alan { Matrah = 0, Devlet, Personel, Askerlik, Ceza };
inline constexpr int kAlanSayisi = 5;
// Column prefixes of the five amounts ("Per_Matrah" ... followed by the month 1..12).
const std::array<QString, kAlanSayisi>& Onekler();

using AyTutarlari = std::array<Para, kAlanSayisi>;
using YillikTutarlar = std::array<AyTutarlari, 12>;

// The stored year of a person; std::nullopt without a row. Null reads as 0. Errors throw.
std::optional<YillikTutarlar> Oku(const mvx::db::Database& bordroDb, qint32 kisiNo);
// Writes the twelve months of a person (the row added when missing), in one unit of work.
// Errors throw IsHatasi ("frmEmekliKesintileriBagimsiz:CmdSave_Click").
// `yuklenen`: the list the person was chosen on (Numaralama::AyYukle); refused
// (Numaralama::NumaraKaydi, nothing written) when his number moved since.
void Kaydet(const mvx::db::Database& bordroDb, const Numaralama::Yukleme& yuklenen, qint32 kisiNo,
            const YillikTutarlar& tutarlar);
// Deletes the stored year of each person, in one unit of work. Returns the rows deleted. Refused
// whole as above when a ticked person's number moved.
int Sil(const mvx::db::Database& bordroDb, const Numaralama::Yukleme& yuklenen, const QList<qint32>& kisiler);

// The persons of the month the independent contributions are kept for: kinds 0, 4 and 8 (civil
// servants and contracted civil servants), in number order.
struct Kisi {
  qint32 no = 0;
  QString adSoyad, gorev;
};
QList<Kisi> Personeller(const Donem& donem);

// The runs a transfer gathers from.
struct Kaynaklar {
  bool maas = true;    // "Maaş"
  bool terfi = false;  // "Terfi"
  bool kistel = false; // "Kıstel"
  bool fark = false;   // "Fark"
};

// The results of the working year read once for many persons (one query per source), so that a
// transfer of thousands of persons reads each table once.
class Toplayici {
 public:
  Toplayici(const Donem& donem, const Kaynaklar& kaynaklar);
  ~Toplayici();
  Toplayici(const Toplayici&) = delete;
  Toplayici& operator=(const Toplayici&) = delete;
  // The five sums of calendar month `ay` (1..12) of the person.
  AyTutarlari ay(qint32 kisiNo, int ay) const;

 private:
  struct Veri;
  std::unique_ptr<Veri> v_;
};

struct AktarimSonucu {
  int yazilanKisi = 0;   // persons with at least one month written
  int yazilanAy = 0;     // person-months written
  QStringList hatalar;   // "<number>: <message>" of every person left as it was
  bool iptalEdildi = false;
};
// Writes the chosen months (aylar[m - 1]) of each person from the results of the chosen runs:
// a month whose sums add up to more than 0 replaces the stored month, another keeps it. Every
// person is written by one statement (its row added with all sixty amounts, 0 where nothing is
// written, or its months updated) inside one transaction: a person whose statement fails is left
// as stored and named, the others are kept. `ilerleme` (sira, toplam) may stop the run by
// returning false.
AktarimSonucu Aktar(const Donem& donem, const Numaralama::Yukleme& yuklenen, const QList<qint32>& kisiler, const Kaynaklar& kaynaklar,
                    const std::array<bool, 12>& aylar, const std::function<bool(int, int)>& ilerleme = {});

// ---- the person's view (frmEmekliKesintileriPersonel) ----

// Columns 2..7 of its grid, in order.
enum KisiSutunu { kDevlet = 0, kPersonel, kArtis100, kGirisArtisi, kHizmetBorcu, kCeza };
inline constexpr int kKisiSutunSayisi = 6;
using KisiAyi = std::array<Para, kKisiSutunSayisi>;
// Months 1..sonAy: state share, personal share, the promotions' hundred-percent increase
// (Per_Artis_100_2), the entry-increase deduction (Per_GirisArtisKesintisi), service debt and fine
// over the chosen runs; promotions of the working year only. Months after sonAy stay 0.
std::array<KisiAyi, 12> KisiKesenekleri(const Donem& donem, qint32 kisiNo, const Kaynaklar& kaynaklar, int sonAy);
// The grid's "Toplam" of a month: every column but the state share.
Para KisiAyToplami(const KisiAyi& ay);

// ---- every person's view (frmTopluEmekliKesintileri) ----

enum Kaynak { kMaas = 0, kKistel, kFark, kTerfi };
enum ToplamSutunu { tDevlet = 0, tKisi, tGirisArtis, tArtis100 };
struct KisiYili {
  std::array<std::array<Para, 4>, 12> devlet{};   // state shares by source
  std::array<std::array<Para, 4>, 12> kisi{};     // personal shares by source
  std::array<std::array<Para, 4>, 12> toplam{};   // state, personal, entry increase, 100 % increase
};
// Months 1..sonAy of every run: normal month, partial month, the month's difference periods and the
// working year's promotions (their 100 % increase is Per_Artis_100_2).
KisiYili KisiYiliOku(const Donem& donem, qint32 kisiNo, int sonAy);

}  // namespace EmekliKesintileri
