#pragma once
// The cash voucher of one institution without a window: everything the voucher screen
// frmGenelNakitFisi shows and does, held in plain members and grid sheets that the screen's
// widgets display. The procedures other forms drive on the voucher (PersonelGetir,
// SGK_EKDERS_EKRAN_DOLDUR, cmdHesapla_Click, BilgiHazirla, BilgiAktar) are its member functions,
// so the screen, the all-institution voucher and any other caller run the same code.
//
//   GenelNakitFisi fis(0);
//   fis.Yukle(donem);                       // difference rows, banks, signatories, seeding
//   fis.kodMetni = "1";
//   fis.TanimYukle(donem);                  // the definition, its ticks and lines
//   fis.PersonelGetir(donem);
//   fis.cmdHesapla_Click(donem);            // lines, lists and totals
//   NakitFisi::BaskiTablosu t = fis.BilgiHazirla(donem);
//
// The grids (1-based rows and columns, row 0 and column 0 the headers):
//   hesaplar    vspHesaplar: column 1 the tick of rows 1..10 (Maaş, Kıstel, Terfi, six extra-lesson
//               kinds, Fazla Mesai) and one row per difference period of the month from row 11
//   personel    vspPersonel: No, Adı Soyadı, Seç, Görev Yeri, Soyadı Adı, Vergi No, colour value
//   detay       vspDetay: the 72 lines, 17 columns (codes, debit, credit, text, item, Detay, amount)
//   ilgiliNeden vspIlgiliNeden: two reasons, six attachments
//   tetkikEden  vspTetkikEden: the examining officers and the document the payment rests on
//   sendikalar, besler  the union and pension-company lists (13 columns)

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "common/Donem.h"
#include "common/ListeKisileri.h"
#include "platform/grid/Sheet.h"
#include "vouchers/NakitFisiHesabi.h"
#include "vouchers/NakitFisiIzgaralari.h"
#include "vouchers/NakitFisiYazdirma.h"

namespace NakitFisi {

// What the all-institution voucher accumulates over its institutions (Part of its print run):
// each line's debit and credit as the runs summed them, the merged union and pension lists, and
// the seven totals.
struct KurumlarToplami {
  std::array<std::pair<Para, Para>, kSatirSayisi> satirlar{};  // debit, credit
  DetayListesi sendikalar, besler;
  KalemToplamlari toplamlar;
};
// Adds one institution's voucher (BilgiOlustur and the totals' addition): lines as the runs
// summed them, the union list merged when unions print one by one, the pension list always.
void BilgiOlustur(KurumlarToplami& t, const Sonuc& s, bool sendikalarAyriAyri);

}  // namespace NakitFisi

class GenelNakitFisi {
 public:
  // Rows of the run grid.
  enum { kMaas = 1, kKistel = 2, kTerfi = 3, kEkDers = 4, kFazlaMesai = 10, kIlkFark = 11, kSabitSatir = 10 };
  // Columns of the personnel grid.
  enum { pNo = 1, pAdiSoyadi = 2, pSec = 3, pGorevYeri = 4, pSoyadiAdi = 5, pVergiNo = 6, pRenk = 7 };
  // Columns of the lines grid.
  enum { dHesap = 1, dFonk1 = 2, dFonk5 = 6, dFinans = 7, dEko1 = 8, dBorc = 12, dAlacak = 13, dAdi = 14,
         dKalem = 15, dSendika = 16, dAsil = 17 };
  static constexpr NakitFisi::DetaySutunlari kDetaySutunlari{dHesap, dFonk1, dFinans, dEko1, dAdi, dKalem};
  // Columns of the detail lists.
  enum { lBorc = 11, lAlacak = 12, lAdi = 13 };
  // Empties nothing: sets a detail list's thirteen columns, their headings and the amount columns.
  static void ListeSayfasiKur(mvx::grid::Sheet& s);

  static inline const QString kHesapla = QStringLiteral("&Hesapla (F4)");
  static inline const QString kAvansliBorc = QStringLiteral("A&vanslı Borç (F4)");
  static inline const QString kAvansliAlacak = QStringLiteral("A&vanslı Alacak (F4)");
  // The colour value of a row that cannot be ticked (blue, in the order blue-green-red).
  static inline const QString kMaviRenk = QStringLiteral("16711680");

  // bytSSK: 0 general, 1 insured extra-lesson staff, 2 contract civil servants, 3 insured
  // contract staff.
  explicit GenelNakitFisi(int bytSSK = 0);

  int bytSSK() const { return bytSSK_; }
  // The title by the family ("NUVEX GENEL NAKİT FİŞİ ..."), without the month.
  QString Baslik() const;

  mvx::grid::Sheet& hesaplar() { return hesaplar_; }
  mvx::grid::Sheet& personel() { return personel_; }
  mvx::grid::Sheet& detay() { return detay_; }
  mvx::grid::Sheet& ilgiliNeden() { return ilgiliNeden_; }
  mvx::grid::Sheet& tetkikEden() { return tetkikEden_; }
  mvx::grid::Sheet& sendikalar() { return sendikalar_; }
  mvx::grid::Sheet& besler() { return besler_; }
  const mvx::grid::Sheet& detay() const { return detay_; }

  // The fields of the screen that are no grid. baslik holds the name, the options and the payee
  // (txtAdiSoyadi, txtKimlikNo, txtHesapNo, txtBankaSaymanlikSubeKodu; txtBankaAdi is the chosen
  // bank's text).
  NakitFisi::TanimBasligi baslik;
  QString kodMetni;       // txtNakitKodu
  QString islemTarihi;    // mskIslemTarihi, today at the load
  QStringList bankalar;   // CmbBanka's items
  int banka = -1;         // the chosen bank item, -1 none
  bool sgkListesi = false;       // the personnel-kind box holds the SGK list
  int personelTuru = 0;          // its chosen entry
  bool personelTuruGorunur = true;
  // FRA_AY_SECIMI: shown in January and July when the period's parts are calculated apart.
  bool aySecimiGorunur = false;
  QString aySecimi[2];           // OPT_ISLEM_AYI captions
  int ekDersAyi = 0;             // EkDersHesapAyi (0: the active month)
  QString hesaplaBasligi = kHesapla;
  NakitFisi::OnayBilgileri onaylar;
  NakitFisi::KalemToplamlari toplamlar;
  QStringList uyarilar;          // of the last calculation
  int lngYazilacakSatirSayisi = 0;

  // The screen's load: extra-lesson part choice, the signatories' file, the item list and lines,
  // the run grid with the month's difference periods, seeding an empty definitions table from the
  // template (unless `sablondanDoldur` is off), the institution's banks. Reads only.
  void Yukle(const Donem& donem, bool sablondanDoldur = true);
  // The opener's preset (once per load): the definition and run ticks by AcilanFormAdi.
  void Aktiflestir(const Donem& donem, const QString& acilanFormAdi, bool sadeMenu = false);
  // Choosing the part of the extra-lesson period (0 the previous month's part, 1 the current).
  void AySec(const Donem& donem, int secim);

  // The definition number typed (its numeric value; 0 when it is none).
  int kod() const;
  // Loads the definition `kod()` (nothing for 0). The chosen bank's account and treasury branch
  // number replace the definition's when the institution has that bank.
  void TanimYukle(const Donem& donem);
  // Shows a definition held in memory (the all-institution voucher's), as TanimYukle shows a
  // stored one: ticks, options, reasons, lines, the chosen bank's account.
  void TanimGoster(const Donem& donem, const NakitFisi::Tanim& t);
  // The definition as the screen holds it.
  NakitFisi::Tanim tanim() const;
  // Saves it when it differs from what was loaded or last saved and the user may write; true when
  // saved. Number 0 is never saved.
  bool TanimKaydet(const Donem& donem, bool yazmaHakki);
  bool degisti() const;
  // The screen cleared: lines, number, name, options (but the allowance option, ticked), payee,
  // run ticks, reasons, examining officers. Banks, persons, date and signatories stay.
  void EkraniTemizle();
  void DetayTemizle();

  // Lists the persons for the definition, the personnel-kind entry and the family, the month's
  // persons taken as listed before the rows (Numaralama::ListeYuklemesi). With `isaretlerKalsin`
  // a person listed before keeps his tick (found by who he is where the numbers moved since).
  void PersonelGetir(const Donem& donem, bool isaretlerKalsin = false);
  // The SGK extra-lesson voucher: the SGK list, definition 5, rows 4 to 9 ticked.
  void SGK_EKDERS_EKRAN_DOLDUR(const Donem& donem, bool sadeMenu = false);
  void TumunuIsaretle(bool isaretli);
  QList<int> seciliKisiler() const;
  NakitFisi::HesapSecimi hesapSecimi() const;

  // The calculation; the lines, lists and totals are written into the grids and fields. An empty
  // selection throws NakitFisi::SecimEksik and changes nothing; any other failure clears the
  // amounts (no half voucher stays on the screen) and throws. The sums are read in an act on the
  // ticked persons as listed (Numaralama::ListeEylemi): when one of them no longer holds his
  // number, the amounts are cleared, the persons listed anew with their ticks and
  // Numaralama::NumaraKaydi names the persons who moved.
  NakitFisi::Sonuc cmdHesapla_Click(const Donem& donem);
  // The totals from the lines as they stand (after a typed amount or a list's change).
  void KalemToplamlariniHesapla();
  // The print lines; sets lngYazilacakSatirSayisi.
  NakitFisi::BaskiTablosu BilgiHazirla(const Donem& donem);
  // The payment order; `kisiPerNo` the person whose data fill the payee block (0 none).
  NakitFisi::NakitFisiBaskisi Baski(const Donem& donem, int kisiPerNo, bool icmal, const QString& paraBirimi,
                                    const QString& kurusBirimi);
  // The summed all-institution voucher: the accumulated lines, totals and lists.
  void BilgiAktar(const NakitFisi::KurumlarToplami& t, bool sendikalarAyriAyri);

  // Option interplay and the lines grid.
  void ButceDisiAvansAyarla(bool varMi);
  void SendikaAyriAyriAyarla(bool ayri);
  void KalemSec(int satir, int kalem);
  // Swaps line `satir` with the one above (yon -1) or below (+1); false at the ends.
  bool SatirTasi(int satir, int yon);

  // The lines' cells and lists as values.
  NakitFisi::Satirlar satirlar() const;
  NakitFisi::DetayListesi liste(const mvx::grid::Sheet& s) const;
  void listeYaz(mvx::grid::Sheet& s, const NakitFisi::DetayListesi& l);

 private:
  Numaralama::ListeYuklemesi yukleme_;  // the persons of personel_ as listed
  void detayHucreleriniKur(int satir);
  void farkSatirlariniEkle(const Donem& donem);
  void tanimiGoster(const NakitFisi::Tanim& t, bool baslikVar);
  void bankaHesabiniUygula(const Donem& donem, const NakitFisi::TanimBasligi& tanimdaki);
  void tutarlariTemizle();

  int bytSSK_;
  mvx::grid::Sheet hesaplar_, personel_, detay_, ilgiliNeden_, tetkikEden_, sendikalar_, besler_;
  std::optional<NakitFisi::Tanim> kayitli_;  // as loaded or last saved
  NakitFisi::AvansGecisi avansTipi_ = NakitFisi::AvansGecisi::Yok;
  bool matrahtan_ = false;
  int yil_ = 0;
};
