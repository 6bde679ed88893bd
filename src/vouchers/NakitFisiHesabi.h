#pragma once
// The calculation of one institution's cash voucher, without a window. Its input is one explicit
// object (the definition as the screen holds it, the run ticks, the ticked persons, the voucher
// kind, the extra-lesson month and the pass of an out-of-budget advance); its result the amounts
// of the 72 lines (debit, credit, the pay results' amount of a line recomputed from the premium
// base at the rates paid, the unit code), the union and pension-company lists and the voucher's
// totals.
//
//   NakitFisi::Girdi g;
//   g.tanim = tanim;                       // options and lines
//   g.hesaplar.maas = true;
//   g.kisiler = {12, 15};
//   NakitFisi::Sonuc s = NakitFisi::Hesapla(donem, g);
//
// Nothing is written: no scratch table, no result row, no constants row. The month must have a
// constants row (its switch "SGK matrahtan hesapla" and unit code are read); without one the
// calculation is refused with a message naming the month. An insured voucher whose month works its
// insured lines out of the premium base applies the rates the summed rows were paid by (kept on
// the rows), never the month's rates as they stand; when those rows do not share one set of rates
// paid by, the lines keep the premiums paid and a warning says why.

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

#include "common/Donem.h"
#include "common/Hata.h"
#include "vouchers/NakitFisiDetaylari.h"
#include "vouchers/NakitFisiTanimi.h"
#include "vouchers/clsGenelNakitFisi.h"

namespace NakitFisi {

// The calculate button of an out-of-budget advance voucher: the debit pass ("A&vanslı Borç
// (F4)") books half of each earning and the other half as the advance, the credit pass ("A&vanslı
// Alacak (F4)") the second halves against the accrual total.
enum class AvansGecisi { Yok, Borc, Alacak };

// The run grid's ticks.
struct HesapSecimi {
  bool maas = false;                // row 1 "Maaş"
  bool kistel = false;              // row 2 "Kıstel"
  bool terfi = false;               // row 3 "Terfi"
  std::array<bool, 6> ekDers{};     // rows 4..9; row 4 is the one the calculation reads
  bool fazlaMesai = false;          // row 10 "Fazla Mesai"
  QList<int> farklar;               // the difference numbers (1..10) of the ticked rows 11.., in row order
  bool hicbiri() const;
  // Only the promotion row is ticked.
  bool sadeceTerfi() const;
};

struct Girdi {
  Tanim tanim;
  HesapSecimi hesaplar;
  QList<int> kisiler;               // Per_Sira_No of the ticked persons, in grid order
  int bytSSK = 0;                   // 0 general, 1 insured extra-lesson staff, 2 contract civil servants, 3 insured contract staff
  int ekDersAyi = 0;                // the extra-lesson month in use (99 / 98 for a separate part); 0: the active month
  AvansGecisi avans = AvansGecisi::Yok;  // the pass, when "Bütçe dışı avans  var." is ticked
};

// One line's amounts. A cell without a value is empty; the reflection items without reflection
// printing carry 0 (shown "0").
struct SatirTutari {
  std::optional<Para> borc;    // column 12
  std::optional<Para> alacak;  // column 13
  std::optional<Para> asil;    // column 17: the pay results' amount of a line recomputed from the base
  bool operator==(const SatirTutari&) const = default;
};
using Satirlar = std::array<SatirTutari, kSatirSayisi>;

// The voucher's totals (the seven boxes: txtBorcToplami, txtAlacakToplami, txtAsilBorcToplami =
// txtAsilBorcToplamit, txtAsilKesintiToplami = txtKesintiToplami, txtOgiToplami).
struct KalemToplamlari {
  Para borc, alacak, asilBorc, asilKesinti, ogi;
  bool dengeli() const { return borc == alacak; }  // the two boxes blue, else red
  bool operator==(const KalemToplamlari&) const = default;
};

struct Sonuc {
  Satirlar satirlar;       // after the union and pension lines took their lists' sums
  Satirlar hamSatirlar;    // as the runs summed them (what the all-institution voucher adds)
  std::array<std::optional<QString>, kSatirSayisi> birimKodu;  // column 6; nullopt: left as it was
  DetayListesi sendikalar, besler;
  KalemToplamlari toplamlar;
  clsGenelNakitFisi fis;   // the totals the lines were written from
  Para negatifTerfiDamgaToplami;
  QStringList uyarilar;    // warnings for the user (an unknown pension company)
};

// An empty selection: no run or no person ticked. Carries the title of its box.
class SecimEksik : public IsHatasi {
 public:
  SecimEksik(const QString& mesaj, const QString& baslik) : IsHatasi(mesaj), baslik_(baslik) {}
  const QString& baslik() const { return baslik_; }

 private:
  QString baslik_;
};
inline const QString kHesapSecilmemis = QStringLiteral("Önce işleme giren hesapları seçmelisiniz.");
inline const QString kHesapSecilmemisBaslik = QStringLiteral("Hiçbir hesap seçilmemiş");
inline const QString kPersonelSecilmemis = QStringLiteral("Önce işleme giren personelleri seçmelisiniz.");
inline const QString kPersonelSecilmemisBaslik = QStringLiteral("Hiçbir personel seçilmemiş");

// The calculation. Throws SecimEksik for an empty selection, IsHatasi for a month without
// constants and for a result table that lacks a column it holds rows for; a failure leaves
// nothing behind.
Sonuc Hesapla(const Donem& donem, const Girdi& g);

// The totals of an out-of-budget advance pass, in place (the earnings halved: the debit pass
// keeps the first halves and books the second ones as the accrual total; the credit pass keeps
// the second halves and nothing else).
void ButceDisiAvansUygula(clsGenelNakitFisi& t, AvansGecisi gecis, bool yansitma, bool yansitmaOncesiToplam);

// What the totals read besides the lines.
struct ToplamAyarlari {
  bool sendikalarAyriAyri = false;  // "Sendikaları ayrı ayrı yazdır"
  bool agiGelirVergisine = true;    // "AGİ GELİR VERGİSİNE İLAVE EDİLSİN"
  bool butceDisiAvans = false;      // "Bütçe dışı avans  var."
  AvansGecisi avans = AvansGecisi::Yok;
  bool matrahtan = false;           // kind 1 or 3 and the month computes premiums from the base
  int yil = 0;
};
// The voucher's totals from its lines (what the screen shows, typed amounts included). The union
// line (with its list printed) and the pension line take their list's credit sum first, in
// `satirlar`.
KalemToplamlari KalemToplamlariniHesapla(Satirlar& satirlar, const std::array<int, kSatirSayisi>& kalemler,
                                         const Para& sendikaToplami, const Para& besToplami, const ToplamAyarlari& a);

// What an unbalanced voucher tells before it is printed: both totals and their difference
// ("Nakit fişinin borç toplamı (1.000,00 TL) alacak toplamına (990,00 TL) eşit değil; fark
// 10,00 TL."). Empty for a balanced voucher.
QString DengesizlikMesaji(const KalemToplamlari& t, const QString& paraBirimi);

// The items of a definition's lines.
std::array<int, kSatirSayisi> Kalemler(const Tanim& t);

// The text a line cell shows: empty, "1.234,56" for an amount above 0, "0" or "-12,5" otherwise.
QString HucreMetni(const std::optional<Para>& tutar);
// A cell read back (typed amounts included): empty or no number gives nullopt.
std::optional<Para> HucreTutari(const QString& metin);

}  // namespace NakitFisi
