#pragma once
// Who is paid through the bank in the working month and how much, without a window.
//
// Three grids, as every bank list, bank file and bank sheet reads them:
//   * the person-selection grid vaSpread1 (secimTablosu): the personnel of the month, filtered by
//     personnel kind and leaving date, each with a tick in column 3;
//   * the bank-list grid vspBilgi (bilgi): one row per ticked person who receives a positive
//     amount, with identification, account and the amounts per pay source (18 columns);
//   * the institution totals grid vspKurumBilgi (kurumBilgi): one row per institution with the
//     column totals; bilgiHazirla adds to its last row and never empties it, so that a run over
//     several institutions adds one row each (kurumBilgisiniSifirla gives it one empty row).
//
// The amounts come from one builder (bilgiHazirla): the bank list, the detailed list, the
// transfer file, the bank-specific lists and the bank sheets all read what it wrote, so they
// agree for one selection. The choices are an options struct (BankaListesiSecenekleri) that the
// bank list form fills from its controls and other screens fill without a window:
//
//   Banka::BankaListesi liste;
//   liste.secenekler() = Banka::BankaListesiSecenekleri::varsayilan(donem);
//   liste.secenekler().ekDers = true;
//   liste.donemiYukle(donem);            // the bank and the month's paymaster
//   liste.personelDoldur(donem);         // vaSpread1, everyone ticked
//   liste.kurumBilgisiniSifirla();
//   Banka::BilgiSonucu s = liste.bilgiHazirla(donem);   // vspBilgi, vspKurumBilgi
//
// Ticks stand: a refill of the selection grid (another kind, bank, leaver choice, sort) keeps the
// tick of every person who is listed again and ticks only the persons who are new to it.

#include <QList>
#include <QString>
#include <array>
#include <memory>
#include <vector>

#include "common/Donem.h"
#include "common/ListeKisileri.h"
#include "common/ListeSecimi.h"
#include "engine/SecimListeleri.h"
#include "platform/grid/Sheet.h"
#include "platform/money/Para.h"

namespace Banka {

// Columns of the person-selection grid vaSpread1.
enum SecimSutunu {
  sNo = 1,           // Per_Sira_No
  sAdSoyad,          // the name as the lists show it
  sIsaret,           // tick: "1" chosen
  sGorev,            // Per_Gorev
  sTcKimlikNo,       // Per_TcKimlikNo
  sSaymanlikKarti,   // Per_Saymanlik_Personel_Karti
  sSoyadAd,          // Per_Soyad, a blank, Per_Ad (sort key)
  sHesapNo,          // the account at the chosen bank
  sAd,               // Per_Ad
  sSoyad,            // Per_Soyad
  sKontrolSayisi,    // Per_Banka_Hesap_Kontrol_Sayisi
  sEmekliSicilNo,    // Per_Emekli_Sicil_No
  sKurumSicilNo,     // Per_Mebsis_No, else Per_Kurulus_Sicil_No
  sTcKimlikNo2,      // Per_TcKimlikNo
  kSecimSutunSayisi = sTcKimlikNo2
};

// Columns of the bank-list grid vspBilgi.
enum BilgiSutunu {
  bNo = 1,           // person number
  bAdSoyad,          // name as listed
  bTcKimlikNo,       // identity number
  bSaymanlikKarti,   // accounting-office card number
  bHesapNo,          // bank account
  bGorev,            // duty title
  bTutar1,           // first listed amount (see Basliklar)
  bTutar2,
  bTutar3,
  bAgi,              // minimum living allowance, listed only
  bOzelKesinti,      // special deductions
  bOdenecek,         // amount to pay
  bAd,               // first name
  bSoyad,            // surname
  bKontrolSayisi,    // account check number
  bEmekliSicilNo,    // retirement registry number
  bKurumSicilNo,     // institution registry number
  bTcKimlikNo2,      // identity number
  kBilgiSutunSayisi = bTcKimlikNo2
};

// Columns of the institution totals grid vspKurumBilgi (3, 4 and 6 stay empty).
enum KurumSutunu {
  kKurumNo = 1,
  kKurumAdi = 2,
  kKurumHesapNo = 5,
  kToplam1 = 7,      // totals of vspBilgi columns 7..12, in the same order
  kToplamAgi = 10,
  kToplamOzelKesinti = 11,
  kToplamOdenecek = 12,
  kKurumSutunSayisi = 12
};

// The sort options of the selection grid.
enum class Siralama {
  SoyadiBasta,   // "Soyadı Başta Çıksın": the name column shows the surname first; by column 7
  SoyadiAdi,     // "Soyadı Adı": by column 7
  HesapNo,       // "Banka Hesap No": by column 8
  AdiSoyadi,     // "Adı Soyadı ": by column 2
  TcKimlikNo,    // "T.C. Kimlik No": by column 5
  PersonelNo,    // "Personel No": by column 1 (the database order)
};
int siralamaSutunu(Siralama s);

// Which part of a January or July whose extra lessons are calculated in two parts is paid.
enum class EkDersParcasi {
  OncekiAy = 0,   // the part before the month (result month 99 in January, 98 in July)
  CalismaAyi = 1, // the working month's own part
  Tumu = 2,       // both
};

// A special-deduction kind chosen in the list: its number and name ("03-Kreş").
struct OzelKesintiSecimi {
  int no = 0;
  QString ad;
  // An item of genelmodule::OzelKesintiler: the number from its first two characters, the name
  // from the fourth on (trimmed).
  static OzelKesintiSecimi ogedenOku(const QString& oge);
  bool operator==(const OzelKesintiSecimi&) const = default;
};

// The personnel kinds of the kind list, in list order (14 entries; "Tümü" first).
const QStringList& PersonelTurleri();
inline constexpr int kPersonelTuruSayisi = 14;

// The choices of one bank list.
struct BankaListesiSecenekleri {
  int personelTuru = 0;                     // index into PersonelTurleri(); outside: no filter
  bool istenAyrilanlarGozukmesin = false;   // "İşten Ayrılan Personeller Gözükmesin"
  Siralama siralama = Siralama::PersonelNo;

  bool normalMaas = true;                   // "Normal Maaş"
  bool kistel = false;                      // "Kıstel Dahil"
  bool terfi = false;                       // "Terfi Dahil"
  bool fark = false;                        // "Fark Dahil"
  QList<int> farkNumaralari;                // the chosen difference periods' numbers (1..10)
  bool ekDers = false;                      // "Ek Ders Dahil"
  EkDersParcasi ekDersParcasi = EkDersParcasi::Tumu;  // read only when the month is split
  bool fazlaMesai = false;                  // "Fazla Mesai Dahil"
  bool agi = false;                         // "A.G.İ.  Dahil"
  bool ozelKesinti = false;                 // "Özel Kesinti Dahil"
  QList<OzelKesintiSecimi> ozelKesintiler;  // the chosen kinds, in list order
  bool mutemeteEkle = false;                // "Özel kesintileri mutemete ekle"

  int bankaSiraNo = 1;                      // the institution's bank: 1 or 2 (0: none)

  // What the bank list form opens with for the period: "Normal Maaş" ticked, the leaver choice
  // of the general parameters, every difference period and special-deduction kind of the month
  // chosen, bank 1, "Personel No".
  static BankaListesiSecenekleri varsayilan(const Donem& donem);
};

// Overtime is offered only for these kinds ("Tümü", "Sözleşmeli Personel (Geçici SSK)",
// "Geçici SSK'lılar"); for the others it is hidden and unticked.
bool fazlaMesaiSunulur(int personelTuru);

// The extra-lesson parts of the period's month: January and July are paid in two parts when the
// insurance month runs from the 15th to the 14th and the month's extra lessons are calculated
// apart. Read from the payroll database without writing anything.
struct EkDersBolumu {
  bool ayrik = false;        // the month-part choice is offered
  int oncekiAy = 0;          // the month of the earlier part: 12 (January) or 6 (July)
  int ayrikSonucAyi = 0;     // its result month index: 99 or 98
  bool hesaplamaAyriAyri = false;  // HesaplamaAyriAyri of the month's Ekders_Donemleri row
  // The result month indexes read for a choice: without the split the working month; with it
  // the earlier part, the month's own part, or both.
  QList<int> sonucAylari(int ay, EkDersParcasi parca) const;
  // Caption of an option of the choice: the upper-cased month names and "TÜMÜ".
  QString secenekYazisi(EkDersParcasi parca, int ay) const;
};
EkDersBolumu ekDersBolumuOku(const Donem& donem);

// The pay-window start of the period, yyyymmdd: with monthly insurance months the 1st of the
// working month; otherwise the 15th of the month before (December 15th of the year before in
// January).
int odemeDonemiBaslangici(const Donem& donem, bool aylikHesaplama);

// The amounts of one person for the chosen sources.
struct KisiTutarlari {
  Para maasNet;       // normal month, partial month, promotions, overtime
  Para farkNet;       // difference months
  Para ekDersNet;     // extra lessons
  Para agi;           // minimum living allowance, listed beside the amounts
  Para ozelKesinti;   // special deductions of the chosen kinds
  std::vector<Para> ozelKesintiKalemleri;  // per chosen kind, in list order
  Para mutemetHavuzu; // added to the paymaster: the deductions of the persons paid before him
  Para odenecek;      // maasNet + farkNet + ekDersNet - ozelKesinti (+ mutemetHavuzu)
};

// The three amount captions of a build: "Normal Maaş" (or "Fazla Mesai", "Normal Maaş+Fazla
// Mesai"), "Fark Maaş", "Ek Ders"; an empty caption is a kind that is not listed. packed() puts
// the listed ones from the first place on, as the amount columns 7..9 are packed.
struct Basliklar {
  QString maas, fark, ekDers;
  std::array<QString, 3> paketli() const;
  static Basliklar secimden(const BankaListesiSecenekleri& s);
};

// A person of the month the list leaves out although the choices take him, and why: a personnel
// kind that is empty or that no list takes (he is on no bank list whatever kind is chosen), or an
// amount to pay below zero. A person the user left out (another kind chosen, unticked, a leaver
// hidden) or with nothing to pay is not one of them.
struct ListeDisiKisi {
  qint32 no = 0;
  QString ad;     // the name as the list shows it
  QString neden;  // in Turkish: "personel türü boş", "ödenecek tutarı sıfırın altında (-25,50)"
  bool operator==(const ListeDisiKisi&) const = default;
};

struct BilgiSonucu {
  int satirSayisi = 0;               // rows written to vspBilgi
  QList<ListeDisiKisi> listeDisi;    // named to the user before anything is produced: the persons
                                     // without a kind in person order, then those below zero
  QList<ListeDisiKisi> hesapsiz;     // listed persons whose account at the bank is empty, or no
                                     // valid IBAN of the bank (emptied in vspBilgi), in list order:
                                     // named, and asked about, before anything is produced
};

// The reason of a listed person whose account is empty.
inline const QString kHesapBos = QStringLiteral("hesap numarası boş");

// The account of row `satir` of a list's grid checked for the bank of code `bankaKodu` (the bank
// definitions' code) with Iban::HesapHatasi: an account that is not a valid IBAN of that bank is
// emptied in the grid, so that no list, sheet or file carries it and no account is made of it. A
// person without a usable account is returned with the reason (kHesapBos for an empty one, else
// the IBAN's fault and the text as it stood) and the row number as `no`; a usable account gives
// an empty reason.
ListeDisiKisi hesapDenetle(mvx::grid::Sheet& tablo, int satir, int bankaKodu, int adSutunu = bAdSoyad,
                           int hesapSutunu = bHesapNo);

// The message naming the persons left out and why; empty when there are none.
QString listeDisiMesaji(const QList<ListeDisiKisi>& kisiler);

// The persons a list or a bank file would carry without an account, named (with the reason when
// the account was not empty); empty when there are none. `soru`: the text ends with the question whether to go on all the same.
QString hesapsizMesaji(const QList<ListeDisiKisi>& kisiler, bool soru);
// Why a start made no list and no file: no payment ticked among the options, or no ticked person
// with an amount to pay under them.
QString bosListeMesaji(const BankaListesiSecenekleri& secenekler);

// The refusal when the deductions collected for the paymaster would reach nobody.
inline const QString kMutemetIsaretsizMesaji =
    QStringLiteral("Mutemet listede işaretli değil; özel kesintiler kimseye ödenmez.");

// Why no list or file for a bank can be made with the chosen bank (`bankaSiraNo` of the options,
// `banka` as read for it): the institution has no bank of that number (none is chosen in
// "Kurumun Çalıştığı Banka"), or its row names no bank; the accounts it would print are then
// unknown. The message names what is not chosen and where it is chosen; empty when the bank is
// chosen.
QString bankaSecimiEksigi(int bankaSiraNo, const genelmodule::SeciliBanka& banka);

// The amounts of the ticked sources for the persons of one period, read once per build (one
// query per source and month) and computed per person. One thread: a look-up remembers where
// the last one ended. The amounts are found by person number, so they are read only inside an
// act on the persons as listed (Numaralama::ListeEylemi, common/ListeKisileri.h): each number
// asked is then the listed person's.
class TutarKaynaklari {
 public:
  // `kisiSayisi`: about how many persons the list holds (sizes the tables; 0 when not known).
  // An act on another database than the period's: std::logic_error.
  TutarKaynaklari(const Numaralama::ListeEylemi& eylem, const Donem& donem, const BankaListesiSecenekleri& secenekler,
                  qsizetype kisiSayisi = 0);
  ~TutarKaynaklari();
  TutarKaynaklari(const TutarKaynaklari&) = delete;
  TutarKaynaklari& operator=(const TutarKaynaklari&) = delete;

  // The person's amounts before the paymaster's pool (steps 1..10 of the rule).
  KisiTutarlari tutarlar(qint32 kisiNo) const;

 private:
  struct Veri;
  std::unique_ptr<Veri> v_;
};

class BankaListesi {
 public:
  BankaListesi();
  ~BankaListesi();
  BankaListesi(const BankaListesi&) = delete;
  BankaListesi& operator=(const BankaListesi&) = delete;

  BankaListesiSecenekleri& secenekler() { return secenekler_; }
  const BankaListesiSecenekleri& secenekler() const { return secenekler_; }

  mvx::grid::Sheet& secimTablosu() { return secim_; }          // vaSpread1
  const mvx::grid::Sheet& secimTablosu() const { return secim_; }
  mvx::liste::ListeSecimi& secim() { return secimKurali_; }
  mvx::grid::Sheet& bilgi() { return bilgi_; }                 // vspBilgi
  const mvx::grid::Sheet& bilgi() const { return bilgi_; }
  mvx::grid::Sheet& kurumBilgi() { return kurumBilgi_; }       // vspKurumBilgi
  const mvx::grid::Sheet& kurumBilgi() const { return kurumBilgi_; }

  // The period's bank (secenekler().bankaSiraNo) and paymaster (Sb_MutemetPersonelNo of the
  // month's constants row, 0 without a row).
  void donemiYukle(const Donem& donem);
  // Another of the institution's banks: its values, and the selection grid refilled (its account
  // column follows the bank).
  void bankaSec(const Donem& donem, int bankaSiraNo);
  const genelmodule::SeciliBanka& banka() const { return banka_; }
  void setBanka(const genelmodule::SeciliBanka& b) { banka_ = b; }
  // bankaSecimiEksigi of the chosen bank: empty when a list or file can name its accounts.
  QString bankaEksigi() const { return bankaSecimiEksigi(secenekler_.bankaSiraNo, banka_); }
  qint32 mutemetPersonelNo() const { return mutemetNo_; }
  void setMutemetPersonelNo(qint32 no) { mutemetNo_ = no; }

  // Refills the selection grid for the options (kind, leaver choice, bank) and sorts it by the
  // sort option; a person listed before keeps his tick (found by who he is when the numbers moved
  // since: Numaralama::ListeYuklemesi::oncekiNumaralar), a new one is ticked. The persons of the
  // month whose kind is empty or taken by no list (and who are not hidden as leavers) are kept
  // apart (turuOlmayanlar) for the next build to name. The month's persons are taken as listed
  // (yukleme()) before the rows are read, and the paymaster's number with them.
  void personelDoldur(const Donem& donem);
  // The persons of the selection grid as listed by the last refill.
  const Numaralama::ListeYuklemesi& yukleme() const { return yukleme_; }
  const QList<ListeDisiKisi>& turuOlmayanlar() const { return turuOlmayanlar_; }
  // Sorts the selection grid by the sort option, without refilling.
  void sirala();

  // vspKurumBilgi emptied, with one empty row.
  void kurumBilgisiniSifirla();

  // Rebuilds vspBilgi from the ticked rows of the selection grid and adds the rows to the last
  // row of vspKurumBilgi (one is added when it has none). With "Özel kesintileri mutemete
  // ekle" the paymaster comes last and receives the deductions of every person paid before him;
  // when deductions were collected and the month has no paymaster or he is not ticked, nothing is
  // built and IsHatasi(kMutemetIsaretsizMesaji) is thrown. Database errors throw.
  // The amounts are read in an act on the ticked persons (and the paymaster) as the last refill
  // listed them: when one of them no longer holds his number, nothing is built (vspBilgi and
  // vspKurumBilgi stay as they were) and Numaralama::NumaraKaydi names them; the caller reads the
  // list anew (personelDoldur) before anything is built again.
  BilgiSonucu bilgiHazirla(const Donem& donem);

  // Appends one row to vspBilgi from selection row `secimSatiri` and the amounts (columns 7..9
  // packed by the captions of the last build, or of the options when none was made), and adds
  // it to the last row of vspKurumBilgi for the period's institution.
  void bilgiYaz(const Donem& donem, int secimSatiri, qint32 kisiNo, const KisiTutarlari& tutarlar);

  // Every row of vspBilgi checked for the chosen bank (hesapDenetle: an account that is no valid
  // IBAN of the bank is emptied): the persons without a usable account, in row order, numbered by
  // their person number. bilgiHazirla runs it; a caller that wrote the rows itself (bilgiYaz) runs
  // it before anything is produced.
  QList<ListeDisiKisi> hesaplariDenetle();

  // The captions of the last build.
  const Basliklar& basliklar() const { return basliklar_; }
  // The amounts of each vspBilgi row (index = row - 1) as the last build computed them.
  const std::vector<KisiTutarlari>& satirTutarlari() const { return satirTutarlari_; }

 private:
  // The month's paymaster number (Sb_MutemetPersonelNo; 0 without a row).
  void mutemetiOku(const Donem& donem);
  // Appends the vspBilgi row; returns its amounts of columns 7..12 as written.
  std::array<Para, 6> satirYaz(int secimSatiri, qint32 kisiNo, const KisiTutarlari& tutarlar);
  // The last row of vspKurumBilgi: the period's institution, its account and the totals.
  void kurumSatiriniYaz(const Donem& donem, const std::array<Para, 6>& toplam);

  BankaListesiSecenekleri secenekler_;
  mvx::grid::Sheet secim_, bilgi_, kurumBilgi_;
  mvx::liste::ListeSecimi secimKurali_;
  genelmodule::SeciliBanka banka_;
  qint32 mutemetNo_ = 0;
  Basliklar basliklar_;
  bool basliklarKuruldu_ = false;
  std::vector<KisiTutarlari> satirTutarlari_;
  QList<ListeDisiKisi> turuOlmayanlar_;
  Numaralama::ListeYuklemesi yukleme_;
};

}  // namespace Banka
