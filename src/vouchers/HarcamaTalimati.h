#pragma once
// The spending order ("HARCAMA TALİMATI") of one pay run of the month for one personnel group:
// the form's whole state without a window. It sums the chosen payment kinds over the ticked
// persons of the group, spreads the sums over the lines of a per-group, per-kind line layout
// (tabs 1 to 17), shows the tab's line totals beside the payroll's own, breaks the pension-fund
// and union deductions down, and prepares the print grid (tab 0) of AR_Harcama_Talimati.
//
// The screen Frm_Harcama_Talimati shows this object; the forms that preset a spending order (the
// allowance, travel-allowance, overtime and education-allowance forms) and the bulk-operations
// wizard use it directly: OnAyarla, CMD_HESAPLA_Click, BILGI_HAZIRLA.
//
// Grids (mvx::grid::Sheet, cells as the screen shows them, amounts as "##,##0.00" texts):
//   grup()       SPR_PERSONEL_TURU: 6 groups, column 1 the tick, column 2 the name
//   personel()   Sp_Personel: 1 number, 2 name, 3 duty, 4 tick, 5 kind, 6 pension company, 7 union
//   detay(t)     SPR_DETAY(t): tab 0 the print grid, tabs 1..17 line layouts of 10 columns
//   sendika()    SPR_SENDIKA: 1 union, 2 amount;  bes()  SPR_BES: 1 code, 2 name, 3 amount
//   belgeBilgi(), aciklama(), altTuru(), onay(): the document-information grids
//
// Files in the institution's folder (<program>/<n>/), shared by all years: HARCAMA_TALIMATI<t>.SS3
// (tab t's layout) and HARCAMA_TALIMATI_BELGE_BILGI/_ACIKLAMA/_ALT_TURU/_ONAY.SS3; a missing or
// foreign file gives the standard or designed content.

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <memory>
#include <optional>

#include "common/Donem.h"
#include "common/ListeKisileri.h"
#include "platform/grid/Sheet.h"
#include "platform/money/Para.h"

namespace Harcama {

// ---- the fixed lists ----------------------------------------------------------------------------

inline constexpr int kGrupSayisi = 6;
inline constexpr int kSekmeSayisi = 17;  // line layouts 1..17; 0 is the print grid
inline constexpr int kSutunSayisi = 10;

// Group names 1..6 (index 0 empty).
const QStringList& GrupAdlari();
// The SQL condition of group `grup` (1..6) on the personnel kind column `sutun`.
QString GrupKosulu(int grup, const QString& sutun = QStringLiteral("Per_Ucretli"));

enum class Tur { Maas, Kistel, Terfi, Fark, EkDers, EOdenegi, FMesai, GeciciGorev, SurekliGorev };
inline constexpr int kTurSayisi = 9;
struct TurBilgisi {
  Tur tur;
  const char* kutu;    // the check box
  const char* baslik;  // its caption
  bool ozel;           // an exclusive kind stands alone
};
const std::array<TurBilgisi, kTurSayisi>& Turler();
const TurBilgisi& TurBilgisiAl(Tur tur);

// Tab captions 0..17.
const QStringList& SekmeBasliklari();
// The 29 items of column 1, in the drop-down's order.
const QStringList& Kalemler();
// The items whose amount stands in column 4 ("Brüt Tutar"): the earnings and the premium
// expenses, "İşsizlik Primi Ödemeleri" among them. Every other item of the list is a deduction
// (column 9), "Agi" a credit of its own.
bool BrutKalemi(const QString& kalem);
bool KesintiKalemi(const QString& kalem);

// The detail tab for group `grup` with the kinds ticked; `varsayilan` is the tab the event names
// (the active group row).
int DetaySekmesi(int grup, const QList<Tur>& isaretli, int varsayilan);

// Tab t's standard line layout (the layout grid's rows replaced by its lines).
void StandartDuzen(int sekme, mvx::grid::Sheet& s);
// The document-information grids as designed.
void BelgeBilgiTasarimi(mvx::grid::Sheet& s);
void AciklamaTasarimi(mvx::grid::Sheet& s);
void AltTuruTasarimi(mvx::grid::Sheet& s);
void OnayTasarimi(mvx::grid::Sheet& s);

// The institution's folder of the grid files and the files' names.
QString KurumKlasoru(const QString& programYolu, int kurumNo);
QString SekmeDosyasi(const QString& programYolu, int kurumNo, int sekme);
QString BelgeDosyasi(const QString& programYolu, int kurumNo, const QString& ek);  // "BELGE_BILGI", ...

// Rewrites a stored layout that lacks the lines later versions added: "Ücretler DYK" after each
// "Ücretler" line (tabs 2, 3, 10, 11), "SGK Kısa Vadeli Kesintisi" at the end (tabs 1 to 6 and 10
// to 13). Lines with an empty item are dropped. True when the layout was changed.
bool DuzenYukselt(int sekme, mvx::grid::Sheet& s);

// ---- the calculation's totals -----------------------------------------------------------------

struct Toplamlar {
  Para TAHAKKUK_TOPLAMI, KESINTI_TOPLAMI, NET_TUTAR;
  Para Ucretler, UCRET_TOPLAMI_DYK, TABAN_AYLIGI, TAZMINAT_TOPLAMI, SOSYAL_HAKLAR, TumOdemeler;
  Para YASLIK_DEVLET, SAGLIK_DEVLET, KISA_VADELI, YASLIK_KISI, SAGLIK_KISI, ISSIZLIK_DEVLET, ISSIZLIK_KISI;
  Para SGKPrimi, SGKSaglikPrimi;
  Para GELIR_VERGISI, AGI, DAMGA_VERGISI, DAMGA_MATRAHI;
  Para BES_KESINTISI, NAFAKA_KESINTISI, ICRA_KESINTISI, SENDIKA_KESINTISI, LOJMAN_KESINTISI, IKRAZ_KESINTISI,
      ILKSAN_KESINTISI, KEFALET_KESINTISI, DISIPLIN_CEZASI, ASKERLIK_BORCU;

  Toplamlar& operator+=(const Toplamlar& o);
  bool operator==(const Toplamlar&) const = default;
  // The amount an item's line shows; std::nullopt for a text that is no item.
  std::optional<Para> kalemTutari(const QString& kalem) const;
};

// The four line totals of a tab and the payroll's four totals ("Brd"), as shown.
struct SekmeToplamlari {
  Para brut, kesinti, agi, net;
  QString bBrut, bKesinti, bAgi, bNet;
};

// ---- what a caller presets ------------------------------------------------------------------

// A person the caller listed, as its own load read him: the order sums his amounts only while he
// still holds the number (his identity number, else his first name and surname decide).
struct KisiSatiri {
  qint32 no = 0;
  QString adSoyad, gorev;
  int ucretli = 0;
  int besSirketi = 0;
  QString sendika;
  QString tcKimlikNo, ad, soyad;
};

struct OnAyar {
  int grup = 2;
  Tur tur = Tur::EkDers;
  std::optional<Para> yollukTutari, yollukDamga, damgaOrani;
  std::optional<QDate> tarih;
  std::optional<QString> adiSoyadi, vkn, ibanNo;
  // Replaces the personnel grid by these persons (ticked); otherwise the group's persons are
  // listed anew.
  std::optional<QList<KisiSatiri>> kisiler;
};

// ---- the printed order ----------------------------------------------------------------------

struct Baski {
  QString kurumAdi, butceYili, kurumsalKod, vkn, tarih;
  QString adiSoyadi, vkn1, ibanNo;
  QString odemeTuru, odemeYontemi, odemeKaynagi, odemeKaynagiAlt;
  QString aciklama, odemeTuruAlt;
  QString brut, kesinti, indirim, net;
  QString gerceklestirme, harcamaYetkilisi;
  QList<std::array<QString, kSutunSayisi>> satirlar;  // the print grid's lines, columns 1..10
};

// ---- the form's state -----------------------------------------------------------------------

class HarcamaTalimati {
 public:
  // The form's load: today's date, the month's difference periods (all selected), the union and
  // pension-company grids, the document information, the item lists, the stored-layout upgrade,
  // the tab layouts, group 2 with its tab and its persons. Database errors throw; problems with
  // the grid files are collected in uyarilar() and the standard content stands in.
  HarcamaTalimati(const Donem& donem, const QDate& bugun);
  ~HarcamaTalimati();
  HarcamaTalimati(const HarcamaTalimati&) = delete;
  HarcamaTalimati& operator=(const HarcamaTalimati&) = delete;

  const Donem& donem() const { return donem_; }
  const QStringList& uyarilar() const { return uyarilar_; }

  mvx::grid::Sheet& grup() { return grup_; }
  mvx::grid::Sheet& personel() { return personel_; }
  mvx::grid::Sheet& detay(int sekme) { return *detay_[size_t(sekme)]; }
  mvx::grid::Sheet& sendika() { return sendika_; }
  mvx::grid::Sheet& bes() { return bes_; }
  mvx::grid::Sheet& belgeBilgi() { return belgeBilgi_; }
  mvx::grid::Sheet& aciklama() { return aciklama_; }
  mvx::grid::Sheet& altTuru() { return altTuru_; }
  mvx::grid::Sheet& onay() { return onay_; }
  QString sendikaTutari, besTutari;  // TXT_SENDIKA_TUTARI, TXT_BES_TUTARI

  // Document information and the callers' amounts.
  QString adiSoyadi, vkn, ibanNo;
  QDate duzenlemeTarihi;
  Para YOLLUK_TUTARI, YOLLUK_DAMGA, DAMGA_ORANI;
  bool oncekiAyAdiCiksin = false;  // kept for the callers; nothing reads it here
  int ait = 0;                     // Cmb_Ay1: index of the month the order belongs to

  // The month's difference periods (Cmb_Fark) and their selection.
  const QStringList& farkAylari() const { return farkAylari_; }
  QList<bool>& farkSecili() { return farkSecili_; }

  // Kinds. isaretle() applies the click rule of the box: a non-exclusive kind unticks the
  // exclusive ones; an exclusive kind, when ticked, unticks all the others; then the tab is
  // selected.
  bool isaretli(Tur tur) const { return isaretli_[size_t(tur)]; }
  void isaretle(Tur tur, bool isaret);
  QList<Tur> isaretliTurler() const;

  // The group in force (1..6): ticks its row alone and selects its tab; with `personelYenile` the
  // personnel grid is listed anew for it.
  int aktifGrup() const { return aktifGrup_; }
  void grupSec(int grup, bool personelYenile);
  // The tab in view; sekmeSec shows another one (a click on its header).
  int sekme() const { return sekme_; }
  void sekmeSec(int sekme) { sekme_ = sekme; }

  // The personnel grid of the group in force (every person ticked), the month's persons taken as
  // listed before its rows (Numaralama::ListeYuklemesi). With `isaretlerKalsin` a person listed
  // before keeps his tick, found by who he is when the numbers moved since.
  void PersonelDoldur(bool isaretlerKalsin = false);
  // A caller's preset: "Ek Ders" unticked and the caller's kind ticked, the group, the amounts,
  // the payee and the date; the personnel grid replaced or listed anew for the group.
  void OnAyarla(const OnAyar& ayar);

  // "HESAPLA": the sums of the ticked kinds over the ticked persons of the group, into the lines
  // of the tab in view, its "Brd" totals and its line totals; the company and union breakdowns.
  // The sums are read in an act on the ticked persons as listed (Numaralama::ListeEylemi): when
  // one of them no longer holds his number, nothing is summed (the amounts are emptied), the
  // group's persons are listed anew with their ticks (a caller's preset persons are not: its own
  // screen lists them) and Numaralama::NumaraKaydi names the persons who moved.
  void CMD_HESAPLA_Click();
  const Toplamlar& toplamlar() const { return toplamlar_; }
  // The line totals of tab `sekme` (also after an edit of column 4 or 9).
  void SatirToplamlariniHesapla(int sekme);
  const SekmeToplamlari& sekmeToplamlari(int sekme) const { return sekmeToplamlari_[size_t(sekme)]; }

  // The print grid (tab 0) from the tab in view: every line with a non-zero amount; a pension or
  // union line as one line per company or union with a non-zero amount.
  void BILGI_HAZIRLA();
  // What AR_Harcama_Talimati prints of the print grid and the document information.
  Baski BaskiBilgileri() const;

  // Line editing of the tab in view.
  void SatirEkle();
  void SatirSil(int satir);
  // Swaps line `satir` with the one above (below); false at the first (last) line.
  bool SatirTasi(int satir, bool yukari);
  // "Tablonun Son Durumu Kaydet": the tab in view into its file. Throws IsHatasi naming the file.
  void SekmeyiKaydet();
  // "Standart Yükle": the tab in view back to its standard layout; its file is deleted.
  void StandartYukle();
  // "KAYDET" of the document frame: Sb_VergiSicilNo of the month (trimmed VKN), then the four
  // grids into their files. Throws on failure.
  void BelgeBilgileriniKaydet();

 private:
  void sekmeyiSec();
  void duzenleriYukle();
  void belgeBilgileriniYukle();
  void listeleriDoldur();
  void satirlariDoldur(int sekme);
  void hesapla(const Numaralama::ListeEylemi& eylem);
  void hesabiBosalt();

  Donem donem_;
  Numaralama::ListeYuklemesi yukleme_;  // the persons of personel_ as listed
  bool onAyarliKisiler_ = false;        // personel_ holds a caller's persons
  QStringList uyarilar_;
  mvx::grid::Sheet grup_, personel_, sendika_, bes_, belgeBilgi_, aciklama_, altTuru_, onay_;
  std::array<std::unique_ptr<mvx::grid::Sheet>, kSekmeSayisi + 1> detay_;
  std::array<SekmeToplamlari, kSekmeSayisi + 1> sekmeToplamlari_;
  std::array<bool, kTurSayisi> isaretli_{};
  QStringList farkAylari_;
  QList<bool> farkSecili_;
  Toplamlar toplamlar_;
  int aktifGrup_ = 2;
  int sekme_ = 2;
};

}  // namespace Harcama
