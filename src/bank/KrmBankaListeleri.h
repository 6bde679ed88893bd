#pragma once
// The bank lists over chosen institutions, without a window.
//
// KrmBankaOdemeListesi ("BANKA ÖDEME LİSTESİ"): one line per ticked institution with what it pays
// out for the working month from the chosen pay kinds, its bank and branch, its account, the
// accounting office's branch code and its tax number; printed by ArBankaOdemeListesi, copies
// times, into one collected document.
//
// KrmBankaListesi ("BANKA ŞUBELERİNE GÖRE BANKA LİSTESİ HAZIRLAMA"): for every ticked branch of the
// shared branch list, in grid order, the bank list (ArBankaListesi) of every ticked institution
// that banks with that branch, built for the institution's bank at that branch exactly as the bank
// list form builds it; each list copies times in a row.
//
// Both share the institution panel (KurumSecimi) and run on KurumDongusu: each institution's
// payroll database of the working year is opened once, an institution without one is skipped and
// named, and the chosen institution is in force again at the end.
//
//   Banka::KrmBankaOdemeListesi krm;
//   krm.panel().KurumYukle(durum().SabitDb);
//   krm.secenekler().agi = true;
//   auto sonuc = krm.Yazdir(2, ilerleme);   // sonuc.rapor: the collected pages

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

#include "common/Donem.h"
#include "common/ListeIlerleme.h"
#include "common/ListeKurumDongusu.h"
#include "common/ListeSecimi.h"
#include "platform/grid/Sheet.h"
#include "platform/money/Para.h"
#include "platform/report/Report.h"

namespace Banka {

// The institution panel: every institution of Okullar, the tick and the range boxes by grid
// position.
class KurumSecimi {
 public:
  enum { kNo = 1, kAdi = 2, kSec = 3, kEmail = 4 };
  KurumSecimi();
  KurumSecimi(const KurumSecimi&) = delete;
  KurumSecimi& operator=(const KurumSecimi&) = delete;

  mvx::grid::Sheet& kurumlar() { return kurumlar_; }  // vspKurumlar
  const mvx::grid::Sheet& kurumlar() const { return kurumlar_; }
  mvx::liste::ListeSecimi& secim() { return secim_; }

  // Every institution, ticked, sorted by name. Database errors throw.
  void KurumYukle(const mvx::db::Database& sabitDb);
  // The ticked institutions from the top.
  QList<mvx::liste::KurumDongusu::Kurum> isaretliKurumlar() const;

 private:
  mvx::grid::Sheet kurumlar_;
  mvx::liste::ListeSecimi secim_;
};

// The copies box: shown at first as the stored count of the list (a stored 0 reads as 1), 3 when
// the list has no row yet; read as a whole number of at least 1, else std::nullopt.
inline const QString kNushaHatasi = QStringLiteral("Nüsha sayısı en az 1 olmalıdır.");
int KrmNushaSayisiOku(const mvx::db::Database& sabitDb, const QString& listeAdi);
std::optional<int> KrmNushaSayisi(const QString& kutu);

// The pay kinds of the lists over institutions.
struct KrmMaasSecenekleri {
  bool maas = true;     // "Normal Maaş"
  bool kistel = false;  // "Kıstel Maaş"
  bool terfi = false;   // "Terfi"
  bool ekDers = false;  // "Ek Ders"
  bool agi = false;     // "AGİ" ("Özel Gider İndirimi" on the branch lists)
  bool fark = false;    // "Fark Dahil"
  QList<int> farkNumaralari;  // the chosen difference periods (1..10): months 12 + n
};

// What one run names after it ended.
struct KrmSonuc {
  std::unique_ptr<rpt::Report> rapor;  // the collected pages; nullptr when nothing was listed
  QStringList atlananlar;              // "<number> - <name>: <why>"
  QStringList uyarilar;                // "<number> - <name>: <message>" (persons left out)
  bool iptalEdildi = false;
};

// "<number> - <name>: <why>" of every institution a loop over institutions left out.
QStringList KrmAtlananlar(const mvx::liste::KurumDongusu::Sonuc& dongu,
                          const QList<mvx::liste::KurumDongusu::Kurum>& kurumlar);

// ---- the payment list ----

// Columns of its print grid (vspBilgi), one row per listed institution.
enum OdemeSutunu {
  oKurumAdi = 1,     // the institution's name
  oSubeHesap,        // BankaSubeKodu "/" BankaKurumHesapNo of its first bank; empty without one
  oBankaAdi,         // BankaAdi " " BankaSubesi of that bank
  oNet,              // the net
  oAgi,              // the allowance less its stamp duty with "AGİ", else 0
  oToplam,           // oNet + oAgi
  oBos,              // not used
  oVergiNo,          // Sb_VergiSicilNo of the month
  oSaymanlikKodu,    // BankaSaymanlikSubeKodu of that bank's branch
  kOdemeSutunSayisi = oSaymanlikKodu
};

// An institution's sums of the month (Para, read row by row).
struct KurumOdemesi {
  Para net, agi, agiDamga;
};
// The sums of the ticked kinds in the period's payroll database: normal month, partial month and
// the differences (month 12 + n) each net, allowance and its stamp duty; promotions their net
// (with no other kind ticked only the persons of the month whose promotion net is above 0); extra
// lessons their net and allowance (the extra-lesson results hold no stamp duty of the allowance).
KurumOdemesi KurumOdemesiOku(const Donem& donem, const KrmMaasSecenekleri& s);
// Appends the institution's row to vspBilgi; false (no row) when the net is 0 and, with "AGİ",
// the allowance is 0 too.
bool KurumSatiriEkle(const Donem& donem, const KrmMaasSecenekleri& s, mvx::grid::Sheet& bilgi);

class KrmBankaOdemeListesi {
 public:
  static inline const QString kListeAdi = QStringLiteral("frmKrmBankaOdemeListesi");
  KrmBankaOdemeListesi();

  KurumSecimi& panel() { return panel_; }
  KrmMaasSecenekleri& secenekler() { return secenekler_; }
  const mvx::grid::Sheet& bilgi() const { return bilgi_; }

  // The run: the rows of the ticked institutions, printed once and appended copies times; each
  // institution's period made from the chosen period `secili`, which signs the list.
  KrmSonuc Yazdir(const Donem& secili, int nusha, mvx::liste::ListeIlerleme& ilerleme,
                  const mvx::liste::KurumDongusu::DonemKurucu& kurucu = &mvx::liste::KurumDongusu::kurumDonemi);

 private:
  KurumSecimi panel_;
  KrmMaasSecenekleri secenekler_;
  mvx::grid::Sheet bilgi_;
};

// ---- the bank lists by branch ----

class BankaListesi;
struct BilgiSonucu;
// The institution's list for its bank `bankaSiraNo` (1 or 2) as the bank list form builds it,
// sorted "Soyadı Adı", with the pay kinds of `secenekler`: the rows are in liste.bilgi().
BilgiSonucu SubeListesiHazirla(const Donem& donem, const KrmMaasSecenekleri& secenekler, int bankaSiraNo,
                               BankaListesi& liste);
// The first of the institution's banks (1 or 2) that is kept at the branch numbered `subeNo` of
// the shared branch list; 0 when none is.
int SubeBankasi(const Donem& donem, qint32 subeNo);

class KrmBankaListesi {
 public:
  static inline const QString kListeAdi = QStringLiteral("frmKrmBankaListesi");
  // Columns of the branch grid (vspBankalar).
  enum { bNo = 1, bAdSube = 2, bSec = 3, bBankaAdi = 4, bSubesi = 5, bSubeKodu = 6 };
  // The grid is filled up to this many rows; filler rows hold nothing and cannot be ticked.
  static constexpr int kEnAzSatir = 17;

  KrmBankaListesi();

  KurumSecimi& panel() { return panel_; }
  mvx::grid::Sheet& subeler() { return subeler_; }
  mvx::liste::ListeSecimi& subeSecimi() { return subeSecimi_; }
  KrmMaasSecenekleri& secenekler() { return secenekler_; }
  // Rows of the branch grid that hold a branch (the first ones).
  int subeSayisi() const { return subeSayisi_; }

  // Every branch of BankaSubeleri by bank code and branch number, ticked. Database errors throw.
  void SubeleriYukle(const mvx::db::Database& sabitDb);
  // Sorts the branch rows by a column (filler rows stay at the bottom).
  void subeleriSirala(int sutun);

  // The run: per ticked branch, in grid order, the lists of the ticked institutions that bank
  // with it, each copies times; each institution's period made from the chosen period `secili`.
  KrmSonuc Yazdir(const Donem& secili, int nusha, mvx::liste::ListeIlerleme& ilerleme,
                  const mvx::liste::KurumDongusu::DonemKurucu& kurucu = &mvx::liste::KurumDongusu::kurumDonemi);

 private:
  KurumSecimi panel_;
  mvx::grid::Sheet subeler_;
  mvx::liste::ListeSecimi subeSecimi_;
  KrmMaasSecenekleri secenekler_;
  int subeSayisi_ = 0;
};

}  // namespace Banka
