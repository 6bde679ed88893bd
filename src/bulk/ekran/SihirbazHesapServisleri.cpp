// The wizard's rows of the extra-lesson chain: each calls the headless code of the subsystem that
// owns the work, with the values its screen opens with and the wizard's choices, and never opens
// a window nor changes the program's state.

#include <QDate>
#include <QDir>

#include "bulk/ekran/Frm_TopluIslemlerSihirbazi.h"
#include "common/Dosyalar.h"
#include "common/durum/Durum.h"
#include "common/Hata.h"
#include "common/Metinler.h"
#include "common/Okuyucular.h"
#include "declarations/SgkAylikIslemler.h"
#include "declarations/SskPrimListesi.h"
#include "engine/ListeOnaylari.h"
#include "extralessons/EkDersAyHesabi.h"
#include "extralessons/EkDersCizelgesi.h"
#include "platform/ui/FormBehavior.h"
#include "vouchers/GenelNakitFisi.h"
#include "vouchers/actGenelNakitFisi.h"

namespace TopluIslemlerSihirbazi {

namespace {

// The lists' names whose approvals their layouts print.
const QString kSskPrimListesi = QStringLiteral("frmSskPrimListesi");
const QString kEkdersBordrosu = QStringLiteral("Frm_EkdersBordrosu");
const QString kEkdersCizelgesi = QStringLiteral("frmEkdersCizelgesi");

// A row that changes data makes the write test of the wizard's menu entry first.
void yazmaHakkiIste(const Istek& i) {
  if (!i.yazmaHakki) throw IsHatasi(mvx::ui::kWriteRefusalText);
}

QString tutar(const Para& p) { return MGenel::FormatAmount2(QVariant::fromValue(p)); }

// The SSK premium list over a grid of its own: the grid and the period live as long as the layout.
struct SskPrimVerisi {
  explicit SskPrimVerisi(const Donem& d) : donem(d) {}
  mvx::grid::Sheet izgara;
  Donem donem;
};
class SskPrimBaskisi : private SskPrimVerisi, public ArSskPrimListesi {
 public:
  SskPrimBaskisi(const Donem& d, SskPrim::ListeBilgisi bilgi)
      : SskPrimVerisi(d), ArSskPrimListesi(SskPrimVerisi::izgara, SskPrimVerisi::donem, std::move(bilgi)) {}
  mvx::grid::Sheet& liste() { return SskPrimVerisi::izgara; }
};

// Row 1: the calculation of every listed person, then the SGK adjustment of the normal and of
// the retired insured hourly staff.
Sonuc ekDersHesapla(const Istek& i) {
  yazmaHakkiIste(i);
  Sonuc s;
  const Module_EkDers::AyHesabi h = Module_EkDers::AyinTumunuHesapla(i.donem, durum().ProgramYolu);
  s.notlar << QStringLiteral("EK DERS HESAPLA: %1 personel hesaplandı.").arg(h.Sonuc.Hesaplanan);
  if (!h.Sonuc.Hatalar.isEmpty())
    s.notlar << QStringLiteral("Hesaplanamayan personel:") << h.Sonuc.Hatalar;
  const Bildirge::AylikBildirge b = Bildirge::AcilistakiBildirge(i.donem, durum().ProgramYolu, durum().SadeMenuKullan);
  for (int tur : {1, 2}) {
    const Bildirge::TurDuzeltmesi d = Bildirge::SgkFarkiniDuzelt(i.donem, b, tur, i.yazmaHakki, *i.ilerleme);
    if (d.kisiSayisi == 0) continue;
    QString satir = QStringLiteral("%1: bordro %2, SGK %3").arg(d.tur, tutar(d.bordroOnce), tutar(d.sgkOnce));
    if (d.yazildi)
      satir += QStringLiteral("; SGK tutarları yazıldı: bordro %1, SGK %2").arg(tutar(d.bordroSonra), tutar(d.sgkSonra));
    else
      satir += QStringLiteral("; tutarlar tutuyor.");
    s.notlar << satir;
    if (!d.uygulanamayan.isEmpty())
      s.notlar << QStringLiteral("Hiçbir satırın alamadığı için uygulanmayan fark: ") +
                      d.uygulanamayan.join(QStringLiteral("; "));
  }
  return s;
}

// Row 2: the old-format declaration file of each kind; the paths go to the wizard's boxes.
Sonuc xmlHazirla(const Istek& i) {
  yazmaHakkiIste(i);
  Sonuc s;
  const Bildirge::AylikBildirge b = Bildirge::AcilistakiBildirge(i.donem, durum().ProgramYolu, durum().SadeMenuKullan);
  s.xmlNormal = QDir::toNativeSeparators(Bildirge::EskiXmlYaz(i.donem, b, 1, i.oncekiDonem, i.yazmaHakki, *i.ilerleme));
  s.xmlEmekli = QDir::toNativeSeparators(Bildirge::EskiXmlYaz(i.donem, b, 2, i.oncekiDonem, i.yazmaHakki, *i.ilerleme));
  return s;
}

// Row 3: the SSK premium list of the persons its screen lists when it opens.
Sonuc sskPrimListesi(const Istek& i) {
  SskPrim::Secim secim;
  if (durum().SadeMenuKullan) {
    secim.maas = false;
    secim.ekDers = true;
  }
  SskPrim::ListeBilgisi bilgi;
  bilgi.kurumAdi = i.donem.KurumAdi;
  bilgi.donem = SskPrim::DonemMetni(i.donem.Ay, i.donem.yil(), i.oncekiDonem);
  bilgi.tarih = QDate::currentDate();
  bilgi.onaylar = genelmodule::OnayBilgileriniYukle(i.donem, kSskPrimListesi);
  auto rapor = std::make_unique<SskPrimBaskisi>(i.donem, std::move(bilgi));
  SskPrim::IzgarayiHazirla(rapor->liste());
  SskPrim::PersonelListele(i.donem, secim, rapor->liste());
  Sonuc s;
  if (rapor->liste().maxRows() == 0) return s;
  rapor->run();
  s.rapor = std::move(rapor);
  return s;
}

// Row 4: the extra-lesson payroll, in six kinds for a month of fewer than seven.
Sonuc ekDersBordrosu(const Istek& i) {
  int turSayisi = 0;
  Module_EkDers::EkDersBordroSecimi secim = Module_EkDers::AcilistakiBordroSecimi(i.donem, kEkdersBordrosu, &turSayisi);
  Sonuc s;
  if (secim.Kisiler.empty()) return s;
  s.rapor = Module_EkDers::BordroRaporu(Module_EkDers::VarsayilanDuzen(turSayisi), std::move(secim));
  s.rapor->run();
  return s;
}

// Row 5: the extra-lesson chart of every kind.
Sonuc ekDersCizelgesi(const Istek& i) {
  Module_EkDers::EkDersCizelgeSecimi c;
  c.Secim = Module_EkDers::AcilistakiBordroSecimi(i.donem, kEkdersCizelgesi);
  Sonuc s;
  if (c.Secim.Kisiler.empty()) return s;
  c.TurSecili.assign(c.Secim.Kurulum.Turler.size(), true);
  s.rapor = Module_EkDers::CizelgeRaporu(std::move(c));
  s.rapor->run();
  return s;
}

// Row 6: the payment order of the SGK extra-lesson voucher, when it has lines.
Sonuc odemeEmri(const Istek& i) {
  GenelNakitFisi fis(1);
  fis.Yukle(i.donem);
  fis.Aktiflestir(i.donem, QStringLiteral("EkDersSSK"), durum().SadeMenuKullan);
  Sonuc s;
  try {
    fis.cmdHesapla_Click(i.donem);
  } catch (const NakitFisi::SecimEksik& e) {
    // Nobody to pay: the voucher has no lines and nothing is printed.
    s.notlar << QStringLiteral("ÖDEME EMRİ BELGESİ: ") + e.mesaj();
    return s;
  }
  for (const QString& u : fis.uyarilar) s.notlar << QStringLiteral("ÖDEME EMRİ BELGESİ: ") + u;
  const QList<int> secili = fis.seciliKisiler();
  NakitFisi::NakitFisiBaskisi baski =
      fis.Baski(i.donem, secili.size() == 1 ? secili.first() : 0, false, durum().ParaBirimiAdi, durum().KurusBirimiAdi);
  if (fis.lngYazilacakSatirSayisi <= 0) return s;
  auto rapor = std::make_unique<actGenelNakitFisi>(std::move(baski));
  rapor->run();
  s.rapor = std::move(rapor);
  return s;
}

}  // namespace

void HesapServisleriniKaydet() {
  ServisKaydet(1, ekDersHesapla);
  ServisKaydet(2, xmlHazirla);
  ServisKaydet(3, sskPrimListesi);
  ServisKaydet(4, ekDersBordrosu);
  ServisKaydet(5, ekDersCizelgesi);
  ServisKaydet(6, odemeEmri);
}

}  // namespace TopluIslemlerSihirbazi
