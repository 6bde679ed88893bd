/*
 * Lists the persons of one month in a tickable grid and builds the notification form report for
 * those left ticked. personelleriOku fills the grid from the payroll database; raporOlustur later
 * reads the ticks back through isaretliKisiler, so the ticks as they stand at that moment decide
 * who is printed.
 */
#include "lists/BildirimFormu.h"

#include "common/Okuyucular.h"
#include "payrolls/BordroOrtak.h"
#include "payrolls/SonucSatiri.h"
#include "personnel/BilgiFormu1.h"

namespace BildirimFormu {

BildirimFormuListesi::BildirimFormuListesi(const Donem& donem) : ListeMotoru(kFormAdi, sIsaret), donem_(donem) {
  // The grid has no sorting.
  secim().setSiralanabilirSonSutun(0);
}

BildirimFormuListesi::~BildirimFormuListesi() = default;

void BildirimFormuListesi::personelleriOku() {
  mvx::grid::Sheet& t = personel();
  mvx::grid::Sheet::UpdateBatch toplu(t);
  Bordrolar::SecimTablosuHazirla(t, {QString(), QStringLiteral("Adı Soyadı"), QStringLiteral("Seç")}, sIsaret, {sNo});
  for (const SonucSatiri& g :
       SonucSatirlari(donem_.BordroDb,
                      QStringLiteral("SELECT Per_Sira_No, Per_Ad, Per_Soyad FROM Personel_Genel WHERE Per_Ay = ? "
                                     "ORDER BY Per_Sira_No"),
                      {donem_.Ay})) {
    const int r = secim().satirEkle(true);
    // The number is stored as text and isaretliKisiler parses it back, so this cell must stay
    // numeric.
    t.setText(r, sNo, QString::number(g.tutar(QStringLiteral("Per_Sira_No")).toLongBankers()));
    t.setText(r, sAdSoyad, g.metin(QStringLiteral("Per_Ad")) + u' ' + g.metin(QStringLiteral("Per_Soyad")));
  }
}

QList<int> BildirimFormuListesi::isaretliKisiler() {
  QList<int> kisiler;
  for (int satir : secim().isaretliSatirlar())
    kisiler << int(MGenel::NullToCurrency(personel().text(satir, sNo)).toLongBankers());
  return kisiler;
}

std::unique_ptr<rpt::Report> BildirimFormuListesi::raporOlustur(mvx::liste::ListeIlerleme&) {
  auto rapor = std::make_unique<Personel::ArBilgiFormu1yeni>(donem_, isaretliKisiler());
  // The forms are laid out once here, so that what they cannot print is said before the preview.
  rapor->run();
  // Taken after run() and kept here, because the report itself is handed over to the caller.
  uyarilar_ = rapor->uyarilar();
  return rapor;
}

}  // namespace BildirimFormu
