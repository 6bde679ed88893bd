#pragma once
// The other-expenses voucher ("DİĞER MASRAFLAR NAKİT FİŞİ"): a payment order kept by hand for an
// expense that is no pay run (by default a personnel medicine expense and a domestic treatment
// travel allowance against one or two invoices), or for a personnel allowance handed over by the
// allowance form. Twelve voucher lines of 18 cells; the computation fills the taxes, the net
// payment and the reflection lines.
//
// Line roles (whatever text the rows hold): rows 1 and 2 the budget expense (debit), rows 3 and 4
// the income tax and the stamp duty withheld (credit), row 5 the net payment (credit), row 6 the
// accrual total, rows 7 to 12 the reflection lines.
//
// Everything typed but the amounts, the invoice amounts and the date stays between uses in the
// institution's file DNO<n>.dat of the program folder (239 "Write #" records).

#include <QDate>
#include <QString>
#include <array>
#include <optional>

#include "common/Donem.h"
#include "platform/money/Para.h"
#include "vouchers/OdemeEmriBelgesi.h"

namespace DigerMasraflar {

inline constexpr int kSatirSayisi = 12;
inline constexpr int kSutunSayisi = 18;
inline constexpr int kBorcSutunu = 16;
inline constexpr int kAlacakSutunu = 17;
inline constexpr int kKayitSayisi = 23 + kSatirSayisi * kSutunSayisi;  // 239

// One voucher line: the texts of columns 1..18 (index c - 1; columns 16 and 17 unused) and the
// two amounts (0 shows as an empty cell).
struct FisSatiri {
  std::array<QString, kSutunSayisi> hucre;
  Para borc, alacak;
  QString& operator[](int sutun) { return hucre[size_t(sutun - 1)]; }
  const QString& operator[](int sutun) const { return hucre[size_t(sutun - 1)]; }
  bool operator==(const FisSatiri&) const = default;
};

struct Fis {
  // Kept in the file.
  QString alacakliAdi, vergiNo, vergiDairesi;
  QString neden1, neden2;
  std::array<QString, 6> ekler;
  QString damgaOrani, gelirOrani, kdvOrani;  // as typed: per mille, percent, percent
  QString bankaAdi, hesapNo, subeSaymanlikNo;
  bool butceGideri = false;       // "Bütçe Gideri Toplamı Çıksın"
  bool kurumsalKodTam = false;    // "Başlıkta Kurumsal Kod Tam"
  bool sayistayVizesi = false;    // "Sayıştay Vizesi Çıksın" (kept, printed nowhere)
  bool yansitma = false;          // "Yansıtma Hesapları Yazdırılsın"
  bool tahakkukToplami = false;   // "Tahakkuk Toplamı Yazdırılsın"
  bool noktaVuruslu = false;      // "Nokta Vuruşlu Yazıcı Kullanılacak"
  std::array<FisSatiri, kSatirSayisi> satirlar;
  // Not kept.
  Para fatura1, fatura2;
  QDate tarih;

  FisSatiri& satir(int no) { return satirlar[size_t(no - 1)]; }
  const FisSatiri& satir(int no) const { return satirlar[size_t(no - 1)]; }
  bool operator==(const Fis&) const = default;
};

struct Toplamlar {
  Para borc, alacak;              // txtBorcToplam, txtAlacakToplam: every line
  Para borcButce, alacakButce;    // the budget lines 1 to 5
  Para kesinti;                   // the deductions (rows 3 and 4)
  bool operator==(const Toplamlar&) const = default;
};

// "DNO<n>.dat".
QString DosyaAdi(int kurumNo);
QString DosyaYolu(const QString& programYolu, int kurumNo);
bool DosyaVar(const QString& programYolu, int kurumNo);

// Writes the 239 records (values trimmed, ticks "0"/"1"), replacing the file atomically. A text
// holding a double quote or a control character is refused before anything is written (IsHatasi
// naming the field); a failed write throws IsHatasi naming the file.
void Text_Kayit(const QString& programYolu, int kurumNo, const Fis& fis);
// Reads the file back into `fis` in the same order (what the file lacks stays as it was), then
// empties every amount. False when there is no file.
bool Text_Oku(const QString& programYolu, int kurumNo, Fis& fis);

// The budget expense of the voucher the file keeps (the debits of the budget lines 1 to 5, as its
// last calculation wrote them before a print or a close): what the accrual hand-over list carries
// as other expenses. std::nullopt when there is no file; 0 when it holds no amount.
std::optional<Para> KayitliButceGideri(const QString& programYolu, int kurumNo);

// The defaults ("Varsayılanları Yükle"): stamp-duty rate 6, the budget-total and reflection ticks
// on, the other ticks off, and the twelve standard lines on the institutional code `kurumsalKod`
// (the month's, "13013162" when it is empty). Amounts, the other rates and the texts stay.
void Varsayilanlar(Fis& fis, const QString& kurumsalKod);
// The defaults where the voucher holds nothing, as its first use without a file takes them: the
// lines' empty cells and the ticks the defaults set on; the stamp-duty rate only when its box is
// empty (the month's rate stays). Nothing that holds a value is changed.
void EksikVarsayilanlar(Fis& fis, const QString& kurumsalKod);

// A rate box's value (regional form); 0 for anything that is no number.
Para Oran(const QString& metin);

// "Nakit Fişi Hesapla": the invoices into rows 1 and 2, the stamp duty on the VAT-free base, the
// income tax on the invoice total (VAT included), the net payment; then the totals.
Toplamlar Hesapla(Fis& fis);
// The totals after any change of a line: the amounts that the line roles forbid are emptied, row
// 5 becomes the net payment and the reflection lines follow the budget lines.
Toplamlar ToplamlariHesapla(Fis& fis);

// The allowance mode (opened by the allowance form): the allowance's lines on the economic code
// 01.01.03.01 with the gross, the stamp duty and the net, and the totals.
Toplamlar OdenekModu(Fis& fis, const Para& brut, const Para& damga, const Para& net);

// What the other voucher layouts take from this voucher's stored state (never from its screen):
// the header and payee texts, the attachments and the dot-matrix option, the date being today
// (as the screen's load sets it). Without a file the texts are empty.
struct Baslik {
  QDate tarih;
  QString neden1, neden2, alacakliAdi, vergiNo, vergiDairesi, bankaAdi, hesapNo, subeSaymanlikNo;
  std::array<QString, 6> ekler;
  bool noktaVuruslu = false;
};
Baslik BaslikOku(const QString& programYolu, int kurumNo, const QDate& bugun);

// What ArNakitFisi2004 prints of the voucher: the lines 1 to 12 with a debit or a credit above 0,
// packed; the totals; the amount to pay (accrual less deductions); the header of the period's
// month constants and the signatories of the period's institution.
OdemeEmri::Belge Belgesi(const Donem& donem, const Fis& fis, const Toplamlar& toplamlar,
                         const QString& paraBirimi, const QString& kurusBirimi);

}  // namespace DigerMasraflar
