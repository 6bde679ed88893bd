// The lists the bulk listings print, by catalogue row: each made from its own subsystem's engine
// with the run's salary-kind options. Rows 1, 4 and 5 have no list (nothing is printed for them).

#include "app/kurulum/TopluListelemeBaglantilari.h"

#include "bank/BankaListesiMotoru.h"
#include "bulk/GelirVergisiMatrahi.h"
#include "bulk/YabanciDilListesi.h"
#include "deductions/DigerKesintiListeleri.h"
#include "deductions/EmekliKesintiListesi.h"
#include "deductions/IcraNafakaListeleri.h"
#include "deductions/SendikaListeleri.h"
#include "freelists/TopluListeleme.h"
#include "lists/IndirimListeleri.h"
#include "payrolls/ArGenelMaasIcmalBordrosu.h"
#include "promotions/ArKidemAylikList.h"
#include "promotions/KidemListesi.h"
#include "vouchers/GenelIcmal.h"
#include "vouchers/TahakkukBildirimi.h"

namespace ProgramKurulumu {

namespace {

using Secim = Kesintiler::KaynakSecimi;
using TopluListeleme::Liste;
using TopluListeleme::ListeKaydet;

// The salary-kind options a list copies: normal, partial month, difference periods.
template <class S>
void maasSecenekleri(S& s, const Secim& k) {
  s.maas = k.maas;
  s.kistel = k.kistel;
  s.fark = k.fark;
  s.farkNolari = k.farkNolari;
}

// A deduction list whose pages are kept only when its total is not 0.
void kesintiListesi(int satir, DigerListeler::Tur tur) {
  Liste l;
  l.motor = [tur](const Donem& d, const Secim& k) {
    auto m = std::make_unique<DigerListeler::KesintiListesi>(tur, d);
    if (tur != DigerListeler::Tur::Rapor) maasSecenekleri(m->secenekler(), k);
    return m;
  };
  l.sayfalarEklenir = [](const mvx::liste::ListeMotoru& m, const rpt::Report&) {
    return !static_cast<const DigerListeler::KesintiListesi&>(m).genelToplam().isZero();
  };
  ListeKaydet(satir, l);
}

}  // namespace

void TopluListelemeListeleriniKaydet() {
  {
    // One set per union, whatever the copies.
    Liste l;
    l.motor = [](const Donem& d, const Secim& k) {
      auto m = std::make_unique<SendikaListeleri::SendikaAidatListesi>(d);
      maasSecenekleri(m->kaynak(), k);
      return m;
    };
    l.tekNusha = true;
    ListeKaydet(6, l);
  }
  ListeKaydet(7, {[](const Donem& d, const Secim& k) {
                    auto m = std::make_unique<SendikaListeleri::IlksanListesi>(d);
                    maasSecenekleri(m->kaynak(), k);
                    return m;
                  }});
  ListeKaydet(8, {[](const Donem& d, const Secim& k) {
                    auto m = std::make_unique<IcraListeleri::IcraNafakaListesi>(d);
                    maasSecenekleri(m->secenekler().kaynak, k);
                    m->secenekler().kaynak.ekders = k.ekders;
                    return m;
                  }});
  {
    // Kept when the summary's accrual or deduction total is not 0.
    Liste l;
    l.motor = [](const Donem& d, const Secim& k) {
      auto m = std::make_unique<GenelIcmal::GenelIcmalListesi>(d);
      maasSecenekleri(m->secenekler(), k);
      return m;
    };
    l.sayfalarEklenir = [](const mvx::liste::ListeMotoru&, const rpt::Report& r) {
      const auto* icmal = dynamic_cast<const ArGenelMaasIcmalBordrosu*>(&r);
      return !icmal || !icmal->gelirlerToplami().isZero() || !icmal->giderlerToplami().isZero();
    };
    ListeKaydet(10, l);
  }
  kesintiListesi(11, DigerListeler::Tur::Rapor);
  ListeKaydet(12, {[](const Donem& d, const Secim& k) {
                     auto m = std::make_unique<YabanciDilTazminati::YabanciDilListesi>(d);
                     maasSecenekleri(m->kaynak(), k);
                     return m;
                   }});
  {
    // Kept when the list's amount total is not 0.
    Liste l;
    l.motor = [](const Donem& d, const Secim& k) {
      auto m = std::make_unique<Terfi::KidemListesi>(d);
      maasSecenekleri(m->secenekler(), k);
      m->secenekler().terfi = k.terfi;
      return m;
    };
    l.sayfalarEklenir = [](const mvx::liste::ListeMotoru&, const rpt::Report& r) {
      const auto* liste = dynamic_cast<const ArKidemAylikList*>(&r);
      return !liste || !liste->tutarToplami().isZero();
    };
    ListeKaydet(13, l);
  }
  kesintiListesi(14, DigerListeler::Tur::Lojman);
  kesintiListesi(15, DigerListeler::Tur::Askerlik);
  kesintiListesi(16, DigerListeler::Tur::OzelSigorta);
  {
    Liste l;
    l.motor = [](const Donem& d, const Secim& k) {
      auto m = std::make_unique<IndirimListeleri::IndirimListesi>(IndirimListeleri::Tur::EkTazminat, d);
      maasSecenekleri(m->secenekler(), k);
      return m;
    };
    l.sayfalarEklenir = [](const mvx::liste::ListeMotoru& m, const rpt::Report&) {
      return !static_cast<const IndirimListeleri::IndirimListesi&>(m).genelToplam().isZero();
    };
    ListeKaydet(17, l);
  }
  ListeKaydet(18, {[](const Donem& d, const Secim& k) {
                     auto m = std::make_unique<EmekliKesintileri::EmekliKesintiListesi>(d);
                     maasSecenekleri(m->secenekler(), k);
                     m->secenekler().terfi = k.terfi;
                     return m;
                   }});
  ListeKaydet(19, {[](const Donem& d, const Secim& k) {
                     auto m = std::make_unique<GelirVergisiMatrahi::MatrahListesi>(d);
                     GelirVergisiMatrahi::Kaynaklar& s = m->kaynaklar();
                     s = {k.maas, k.fark, k.ekders, k.terfi, k.kistel};
                     return m;
                   }});
  // The bank list with special deductions, handed to the bank (row 2) or titled for the finance
  // office (row 3).
  for (const bool maliye : {false, true})
    ListeKaydet(maliye ? 3 : 2, {[maliye](const Donem& d, const Secim& k) {
                  auto m = std::make_unique<Banka::BankaListesiMotoru>(d, false);  // the choices below replace the opening ones
                  Banka::BankaListesiSecenekleri& s = m->secenekler();
                  s.normalMaas = k.maas;
                  s.kistel = k.kistel;
                  s.terfi = k.terfi;
                  s.fark = k.fark;
                  s.farkNumaralari = k.farkNolari;
                  s.ekDers = k.ekders;
                  s.ozelKesinti = true;
                  m->baskiSecimi().maliye = maliye;
                  return m;
                }});
  {
    // The accrual notice of the group its form opens with, whatever persons are ticked; printed
    // when the persons paid this month accrued more than 0.
    Liste l;
    l.motor = [](const Donem& d, const Secim& k) {
      auto m = std::make_unique<TahakkukBildirimi::TahakkukListesi>(d, false);  // the choices below replace the opening ones
      TahakkukBildirimi::Secenekler& s = m->secenekler();
      s.maas = k.maas;
      s.kistel = k.kistel;
      s.fark = k.fark;
      s.terfi = k.terfi;
      s.farkNolari = k.farkNolari;
      s.ekDers = k.ekders;
      return m;
    };
    l.kisilereGore = false;
    ListeKaydet(9, l);
  }
}

}  // namespace ProgramKurulumu
