/*
 * Builds the monthly payroll report over a prepared print grid and supplies the list steps that
 * lead up to it. satirlariHazirla turns the person grid into print lines, then raporOlustur hands
 * those lines to BordroRaporuOlustur, so the print grid has to be filled first. The same options
 * steer both steps, which keeps the lines and the layout in agreement.
 */
#include "payrolls/GenelMaasBordrosu.h"

#include "payrolls/ArGenelMaasBordrosu.h"
#include "payrolls/ArGenelMaasBordrosuA4.h"

namespace MaasBordrosu {

std::unique_ptr<BordroRaporu> BordroRaporuOlustur(const Donem& donem, const mvx::grid::Sheet& vspBilgiler,
                                                  const BordroSecenekleri& s, const mvx::liste::OnayMetinleri& onaylar,
                                                  mvx::liste::ListeIlerleme* ilerleme) {
  std::unique_ptr<BordroRaporu> rapor;
  if (s.a3) {
    auto a3 = std::make_unique<ArGenelMaasBordrosu>(
        vspBilgiler, UstBilgileriOku(donem, onaylar, QStringLiteral("ArGenelMaasBordrosu:General(ReadStables)")));
    a3->Baslik = BaslikListesi(s);
    a3->blnTekTerfiVar = s.sadeceTerfi();
    // The title and the promotion flag are set before this move; afterwards a3 is empty and must
    // not be used.
    rapor = std::move(a3);
  } else {
    auto a4 = std::make_unique<ArGenelMaasBordrosuA4>(
        vspBilgiler, UstBilgileriOku(donem, onaylar, QStringLiteral("ArGenelMaasBordrosuA4:General(ReadStables)")),
        s.tazminatEkOdemede);
    a4->Baslik = BaslikListesi(s);
    a4->blnTekTerfiVar = s.sadeceTerfi();
    rapor = std::move(a4);
  }
  if (ilerleme) rapor->setIlerleme(ilerleme, bNo, bAdiSoyadi);
  return rapor;
}

}  // namespace MaasBordrosu

using namespace MaasBordrosu;

// Only the address of the period is kept, so it must outlive the list.
GenelMaasBordrosu::GenelMaasBordrosu(const Donem& donem) : ListeMotoru(kListeAdi, pSec), donem_(&donem) {}

BordroSecenekleri GenelMaasBordrosu::AcilisSecenekleri(const QString& acan) {
  // The default options are the normal month, hence each named screen first switches maas off.
  BordroSecenekleri s;
  if (acan == QLatin1String("frmFarkMaas")) {
    s.maas = false;
    s.fark = true;
  } else if (acan == QLatin1String("Form_Kistel_Hesabi")) {
    s.maas = false;
    s.kistel = true;
  } else if (acan == QLatin1String("Terfi")) {
    s.maas = false;
    s.terfi = true;
  }
  return s;
}

void GenelMaasBordrosu::personelleriOku() { Personel(donem(), personel()); }

void GenelMaasBordrosu::satirlariHazirla(mvx::liste::ListeIlerleme& ilerleme) {
  BilgiHazirla(donem(), personel(), secenekler_, bilgi(), ilerleme);
}

std::unique_ptr<rpt::Report> GenelMaasBordrosu::raporOlustur(mvx::liste::ListeIlerleme& ilerleme) {
  return BordroRaporuOlustur(donem(), bilgi(), secenekler_, onaylar(), &ilerleme);
}
