/*
 * Fills the person grid of the minimum-living-allowance list and works out which extra-lesson
 * month index the list reads. A list object holds its own copy of the period, and its rows,
 * approvals and warnings are filled from there. The report itself comes from a maker function kept
 * in the program-wide object, so registration has to happen before a list is run.
 */
#include "payrolls/AgiBordrosu.h"

#include "common/Metinler.h"
#include "common/Okuyucular.h"
#include "common/Program.h"
#include "extralessons/EkDersTanimlari.h"
#include "payrolls/BordroOrtak.h"
#include "payrolls/SonucSatiri.h"

namespace AgiBordrosu {

namespace {

// The December part of January and the June part of July.
constexpr int kAralikKismi = 99;
constexpr int kHaziranKismi = 98;

// Gives the maker a type of its own, by which registration, the check and raporOlustur all reach
// the same stored function.
struct Uretici {
  RaporUreticisi uret;
};

}  // namespace

Secenekler Varsayilan(bool sadeMenu) {
  Secenekler s;
  s.maas = !sadeMenu;
  s.ekders = sadeMenu;
  return s;
}

// January in two parts gives ARALIK and OCAK with index 99; March, or any period not so split,
// stays hidden and keeps its own month, 3.
AyBolumu AyBolumuBul(int aktifAy, bool ssk15_14, int hesaplamaAyriAyri) {
  AyBolumu b;
  b.ekdersAyi = aktifAy;
  if (!ssk15_14 || hesaplamaAyriAyri != 1 || (aktifAy != 1 && aktifAy != 7)) return b;
  b.goster = true;
  b.secenek0 = Module_Ortak::AyAdiGetir(aktifAy == 1 ? 12 : 6);
  b.secenek1 = Module_Ortak::AyAdiGetir(aktifAy);
  b.ekdersAyi = SecenekAyi(aktifAy, 0);
  return b;
}

// Every month but January yields 98 for option 0, so ask for it only in January or July.
int SecenekAyi(int aktifAy, int secenek) {
  if (secenek == 1) return aktifAy;
  return aktifAy == 1 ? kAralikKismi : kHaziranKismi;
}

AyBolumu EkDersDonemiOku(const Donem& donem, Module_EkDers::EkDersDonemBilgisi& kayit) {
  kayit = Module_EkDers::EkDersDonemBilgisi();
  kayit.Ay = donem.Ay;
  Module_EkDers::EKDERS_TANIMLARI_DOLDUR(donem, donem.BordroDb, donem.Ay, kayit);
  const AyBolumu b = AyBolumuBul(donem.Ay, kayit.SSK15_14Aktif, kayit.HesaplamaAyriAyri);
  // Replaced only after the load, which needs the real month: in a split July the record is read
  // with 7 and leaves with 98.
  kayit.Ay = b.ekdersAyi;
  return b;
}

void RaporUreticisiKaydet(RaporUreticisi uretici) { program().nesne<Uretici>().uret = std::move(uretici); }

bool RaporUreticisiVar() { return bool(program().nesne<Uretici>().uret); }

AgiListesi::AgiListesi(const Donem& donem) : ListeMotoru(kListeAdi, sIsaret), donem_(donem) {}

AgiListesi::~AgiListesi() = default;

void AgiListesi::personelleriOku() {
  mvx::grid::Sheet& t = personel();
  mvx::grid::Sheet::UpdateBatch toplu(t);
  // The titles follow the order of Sutunlar, which starts at 1; change both together.
  Bordrolar::SecimTablosuHazirla(t,
                                 {QStringLiteral("Sıra No"), QStringLiteral("Adı Soyadı"), QStringLiteral("Görevi"),
                                  QStringLiteral("Seç"), QStringLiteral("personel no"), QStringLiteral("vergi no"),
                                  QStringLiteral("soyad ad"), QStringLiteral("Görev Yeri")},
                                 sIsaret, {sNo});
  t.setFormat(mvx::grid::CellRange::column(sNoSayi), mvx::grid::CellFormat::integer());
  for (int sutun : {sNoSayi, sTcKimlikNo, sSoyadAd, sGorevYeri}) t.setColHidden(sutun, true);
  for (const SonucSatiri& g : SonucSatirlari(
           donem_.BordroDb, QStringLiteral("SELECT * FROM Personel_Genel WHERE Per_Ay = ? ORDER BY Per_Sira_No"),
           {donem_.Ay})) {
    const int r = secim().satirEkle(true);
    const QString ad = g.metin(QStringLiteral("Per_Ad")), soyad = g.metin(QStringLiteral("Per_Soyad"));
    t.setText(r, sNo, g.metin(QStringLiteral("Per_Sira_No")));
    t.setText(r, sAdSoyad, ad + u' ' + soyad);
    t.setText(r, sGorev, g.metin(QStringLiteral("Per_Gorev")));
    t.setText(r, sNoSayi, g.metin(QStringLiteral("Per_Sira_No")));
    t.setText(r, sTcKimlikNo, g.metin(QStringLiteral("Per_TcKimlikNo")));
    t.setText(r, sSoyadAd, soyad + u' ' + ad);
    t.setText(r, sGorevYeri, g.metin(QStringLiteral("Per_Gorev_Yeri_Okul")));
  }
}

void AgiListesi::satirlariHazirla(mvx::liste::ListeIlerleme&) {
  // Warnings of an earlier run must not show up again with this one.
  uyarilar_.clear();
  // The approvals of this list in this period, loaded for every run.
  onaylar_ = mvx::liste::ListeBilgisi::onaylariYukle(donem_.SabitDb, donem_.BordroDb, listeAdi(), donem_.Ay);
}

std::unique_ptr<rpt::Report> AgiListesi::raporOlustur(mvx::liste::ListeIlerleme& ilerleme) {
  const RaporUreticisi& uret = program().nesne<Uretici>().uret;
  // Calling an empty std::function would throw, so without a maker the result is null.
  return uret ? uret(*this, ilerleme) : nullptr;
}

}  // namespace AgiBordrosu
