#pragma once
// A person's garnishment ("İcra") and alimony ("Nafaka") files of one month (Personel_Icra), as
// the garnishment entry shows, checks and saves them, and the one rule that gives a garnishment
// file its slot among the six garnishment amounts of the pay results.
//
// Slots: the pay results keep what was deducted for up to six garnishment files (Per_Icra1..6,
// IcraKesintisi1..6 of the extra lessons). Slot k belongs to the k-th active garnishment file
// that is still owed (total above the amount paid before the month), in file-number order; a file
// that is inactive, finished, or after the sixth has none. The entry, the deduction lists, the
// information list and the engine number them alike (Slotlar).
//
// Alimony: the pay results keep one alimony amount; a list line of an active alimony file carries
// its share of it, the amount split in proportion to the files' monthly amounts, the last file
// taking what the rounding leaves (NafakaPaylari).

#include <QHash>
#include <QList>
#include <QString>
#include <QVariantList>
#include <array>
#include <optional>
#include <span>
#include <vector>

#include "common/CakismaDenetimi.h"
#include "common/Donem.h"
#include "platform/db/Database.h"
#include "platform/grid/Sheet.h"
#include "platform/money/Para.h"

namespace Icra {

inline const QString kIcra = QStringLiteral("İcra");
inline const QString kNafaka = QStringLiteral("Nafaka");
inline const QString kOranHatasi = QStringLiteral("Kesinti oranı 1/4 biçiminde girilmelidir.");
inline constexpr int kSlotSayisi = 6;

// The share of pay to deduct: numerator and denominator; both 0 for none.
struct Oran {
  int pay = 0;
  int payda = 0;
  bool var() const { return pay > 0 && payda > 0; }
  bool operator==(const Oran&) const = default;
};
// A typed ratio: empty, "0/0" and "0" are no ratio; otherwise two whole numbers around one "/",
// the numerator at least 1 and not above the denominator ("1/3", "1/10", " 2 / 5 "). Anything
// else ("12/4", "1/", "a/4", "1/0") is std::nullopt: the entry refuses it with kOranHatasi.
std::optional<Oran> OranCoz(const QString& metin);
// "1/4"; "0/0" for none (the form the entry shows and the list prints, which leaves "0/0" out).
QString OranMetni(const Oran& oran);

// A creditor's IBAN as stored: in its one form, "TR" and 24 digits (common/Iban.h), whether it was
// typed with its "TR" or after the "TR" the entry shows in a column of its own, in groups or in
// small letters ("0500 0100 ..." and "tr05 0001 ..." -> "TR05..."); digits alone get the "TR" in
// front. Empty when nothing is left.
QString IbanDuzelt(const QString& metin);
// What the entry's IBAN column shows of a stored IBAN: the text after its "TR" (the column before
// it shows the "TR"), without blanks.
QString IbanGirisMetni(const QString& iban);
// The caption of a garnishment file's IBAN in a refusal ("2. icra dosyasının İban No").
QString IbanAlanAdi(int sira);

struct Dosya {
  int no = 0;              // Per_Icra_No
  QString tip;             // Per_icraTipi: kIcra, kNafaka (or what an older row holds)
  bool secili = false;     // Per_secili "1": the engine deducts it and the lists print it
  QString daireKodu;       // Per_Icra_DaiKod
  QString daire;           // Per_Icra_Dairesi
  QString dosyaNo;         // Per_Icra_Dosya_No
  QString karsiSaymanlik;  // Per_Karsi_Saymanlik_Kodu
  Para toplamTutar;        // Per_Toplam_Tutar
  Oran oran;               // Per_KesilecekOran1, Per_KesilecekOran2
  Para taahhut;            // Per_Taahhut_Tutari: monthly amount (alimony: the monthly alimony)
  int taksit = 0;          // Per_Taksit_Sayisi
  Para toplamKesilen;      // Per_Toplam_Kesilen: paid before the month
  Para buAyKesilen;        // Per_Bu_Ay_Kesilen
  QString iban;            // Per_icraibanno, in its one form ("TR" and 24 digits)
  QString vergiNo;         // Per_icravergino

  bool icra() const { return tip == kIcra; }
  // Nothing typed in it (the tick alone counts as nothing): such a row is not stored.
  bool bos() const;
  bool operator==(const Dosya&) const = default;
};

// Whether garnishment file `d` takes the next slot while slots remain: an active garnishment file
// still owed (the engine's Hesaplama::IcraSlotuAlir, which the month-end carry-over uses too).
bool SlotAlir(const Dosya& d);
// The slot of each file of `dosyalar` (given in file-number order): 1..6 for the first six active
// garnishment files still owed, 0 for every other file. One entry per file, in the same order.
QList<int> Slotlar(const QList<Dosya>& dosyalar);

// The alimony shares of month amount `nafaka` over the files `dosyalar` (the active alimony files
// in file-number order): in proportion to their monthly amounts, rounded to two decimals, the
// last file taking the remainder; when their monthly amounts add up to 0 the last file takes it
// all. One share per file.
QList<Para> NafakaPaylari(const Para& nafaka, const QList<Dosya>& dosyalar);
// The same over the files' monthly amounts `aylik`, the shares written into `paylar` (as many).
void NafakaPaylari(const Para& nafaka, std::span<const Para> aylik, std::span<Para> paylar);

// The person's files of month `ay`, in file-number order. Database errors throw.
QList<Dosya> DosyalariOku(const mvx::db::Database& bordroDb, qint32 kisiNo, int ay);

// What AyinDosyalari reads: every file whole, or only the active garnishment and alimony files with
// what their printed lines take (kind, office and file number; a garnishment file's total, paid
// amount, IBAN and tax number; an alimony file's monthly amount; everything else left empty).
enum class Okuma { Tam, SeciliSatirlar };

// Every person's files of a month, each person's together in file-number order.
class DosyaTablosu {
 public:
  // The person's files; none when he has no file.
  std::span<const Dosya> kisi(qint32 kisiNo) const;
  size_t dosyaSayisi() const { return dosyalar_.size(); }

 private:
  friend DosyaTablosu AyinDosyalari(const mvx::db::Database&, int, Okuma, std::optional<qint32>);
  struct Aralik {
    qint32 kisi;
    quint32 ilk, son;
  };
  std::vector<Dosya> dosyalar_;
  std::vector<Aralik> kisiler_;  // ascending by person
};
// Every person's files of month `ay` as `okuma` says (only person `kisiNo`'s when given), read
// with one query. Database errors throw.
DosyaTablosu AyinDosyalari(const mvx::db::Database& bordroDb, int ay, Okuma okuma,
                           std::optional<qint32> kisiNo = std::nullopt);

// The seven amounts of a month: garnishment slots 1..6 (index 0..5) and the alimony (index 6).
using Tutarlar = std::array<Para, kSlotSayisi + 1>;

// The alimony frame kept on the person's month row (Per_NafakaDaireKodu, Per_NafakaDairesi,
// Per_NafakaDosyaNo, Per_NafakaKarsiSaymanlikNo: the data check adds them to every payroll
// database) and the alimony amount Per_Nafaka.
struct NafakaBilgisi {
  QString daireKodu, daire, dosyaNo, karsiSaymanlik;
  Para tutar;
};

// The alimony frame a save writes: the one typed; when none of its four texts was typed, or it
// names a file that is no longer deducted (a file of `nafaka` not ticked, or one of the files the
// entry loaded, `yuklenen`, that is no longer a ticked file), the office code, office, file number
// and counter office of the first ticked alimony file that has any (none when no file is ticked),
// so that the transfer notice prints the file the salary deducts. The amount stays.
NafakaBilgisi KaydedilecekNafakaCercevesi(const NafakaBilgisi& girilen, const QList<Dosya>& nafaka,
                                          const QList<Dosya>& yuklenen = {});

// What a save writes, as stored: the person's files of the month (file-number order) and the
// columns of his month row it sets (the sums and the alimony frame; empty without a row). The entry
// keeps it as it loaded the person; a save compares it with what is stored then
// (common/CakismaDenetimi.h), so that another user's file is never lost without a question.
// `kisi` is who held the row then (none without a row): a save writes only while the row is still
// his (Cakisma::KisiKaydet); it is no part of the comparison.
struct Saklanan {
  QList<Dosya> dosyalar;
  QVariantList satir;
  std::optional<Cakisma::Kisi> kisi;
  qint64 kusak = -1;  // the payroll database's numbering generation, read before the rest
  bool operator==(const Saklanan& o) const { return dosyalar == o.dosyalar && satir == o.satir; }
};
Saklanan SaklananiOku(const mvx::db::Database& bordroDb, qint32 kisiNo, int ay);

// What the entry loads for a person and month.
struct KisiBilgileri {
  QList<Dosya> icra;       // garnishment files, in file-number order
  QList<Dosya> nafaka;     // every other file
  QList<int> slotlar;      // the slot of each garnishment file (see Slotlar)
  Tutarlar buAy{};         // what the month's payments deducted, by slot (KisiBilgileriniOku)
  bool kisiVar = false;    // the person has a Personel_Genel row of the month
  QString adSoyad;         // Per_Ad, a blank, Per_Soyad
  QString tcKimlikNo;
  NafakaBilgisi nafakaBilgisi;
  Saklanan saklanan;       // what a save writes, as loaded

  // "Bu Ay Kesilen" of garnishment file i: the month's amount of its slot (none without a slot).
  std::optional<Para> buAyKesilen(int i) const;
  // "Kalan": the total less what was paid before and, with a slot, this month.
  Para kalan(int i) const;
};
// Loads the person's files of month `ay` (1..22) with the month's deducted amounts (every payment
// of the month, Kesintiler::AyinOdemeleri) and the person's row. Database errors throw.
KisiBilgileri KisiBilgileriniOku(const mvx::db::Database& bordroDb, qint32 kisiNo, int ay);

// The sums a save writes into the person's month row and hands back to the opener.
struct Toplamlar {
  Para icraToplam;   // Per_Icra_Top: totals of the garnishment files
  Para icraOdenen;   // Per_Icra_Odenen: paid before the month
  Para icraTaahhut;  // Per_Icra: monthly amounts
  Para nafaka;       // Per_Nafaka: monthly alimony of the ticked alimony files (what the salary deducts)
  bool operator==(const Toplamlar&) const = default;
};
Toplamlar ToplamlariBul(const QList<Dosya>& icra, const QList<Dosya>& nafaka);

// Replaces the person's files of month `ay` by the files given (rows with nothing typed left
// out), numbered 1, 2, ... garnishment files first, and writes the sums and the alimony frame into
// the person's row of the month when it exists; all in one unit of work (a failure leaves the
// stored files and the row as they were). Blank IBAN and tax numbers are stored as Null, the IBAN
// in its one form (IbanDuzelt). A garnishment file's IBAN that is no valid IBAN is refused
// (IsHatasi, "2. icra dosyasının İban No: IBAN ...", the reasons of Iban::GirisHatasi) unless it is
// one the entry loaded. `yuklenen` is what was stored when the entry loaded the person: when another user
// changed the files or the row's sums since, `soru` decides (Yes writes the entry's files, No
// writes nothing). When the person's month row the entry loaded is gone (another user deleted it,
// a transfer moved him) or is now another person's (a cancellation renumbered), nothing is written
// and no question asked: the files of a person who is no
// longer in the month are never stored. Files loaded for a number without a month row are written
// only while the number still holds nobody in the month (else satirYok) and the numbering
// generation is the one loaded (else Numaralama::NumaraKaydi, nothing written). Database errors throw IsHatasi ("frmIcraGirisi:CmdSave_Click").
struct KayitSonucu {
  bool kaydedildi = false;  // false: another user's change was kept, or the row is gone
  bool satirYok = false;    // the person's month row the entry loaded is gone or another's: nothing was written
  Toplamlar toplamlar;      // the sums written
};
KayitSonucu Kaydet(const mvx::db::Database& bordroDb, qint32 kisiNo, int ay, const QList<Dosya>& icra,
                   const QList<Dosya>& nafaka, const NafakaBilgisi& nafakaBilgisi, const Saklanan& yuklenen,
                   const Cakisma::Soru& soru);

// Deletes the person's files of month `ay` whose file numbers are given, in one unit of work, while
// number `kisiNo` is still the person `kisi` the entry loaded (Saklanan::kisi; none: refused).
// Returns the number of rows deleted. A person whose number moved: Numaralama::NumaraKaydi naming
// him, nothing deleted. Database errors throw IsHatasi.
int Sil(const mvx::db::Database& bordroDb, const std::optional<Cakisma::Kisi>& kisi, qint32 kisiNo, int ay,
        const QList<int>& nolar);

// The totals of the two "Son Durumu" frames over the ticked files: garnishment paid before, this
// month and both; alimony this month.
struct SonDurum {
  Para dahaOnce, buAy, toplam, nafaka;
};
SonDurum SonDurumBul(const QList<Dosya>& icra, const QList<std::optional<Para>>& icraBuAy,
                     const QList<Dosya>& nafaka);

// The single-file calculator: instalments from the total and the monthly amount (the quotient
// rounded to a whole number, half to even; 0 unless both are above 0) ...
int TaksitSayisi(const Para& toplam, const Para& aylik);
// ... and the monthly amount from the total and the instalments (two decimals, a half away from
// zero; 0 unless both are above 0).
Para AylikTutar(const Para& toplam, int taksit);

// The personal list's print grid (15 columns): each garnishment file whose total is above 0 and
// each alimony file whose monthly amount is above 0, in the entry's order: 1 tick, 2 office code,
// 3 office, 4 file number, 5 counterpart office, 6 total, 7 ratio, 8 monthly amount, 9 instalments,
// 10 paid before, 11 this month, 12 remaining, 13 kind, 14 IBAN (in its one form, "TR" and 24 digits), 15 tax number.
// Amounts as texts in the regional form. `icraBuAy` holds "Bu Ay Kesilen" of each garnishment file.
void KisiselListeHazirla(const QList<Dosya>& icra, const QList<std::optional<Para>>& icraBuAy,
                         const QList<Dosya>& nafaka, mvx::grid::Sheet& bilgi);

}  // namespace Icra
