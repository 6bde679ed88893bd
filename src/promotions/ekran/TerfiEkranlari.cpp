/*
 * Registers a factory for each promotion screen under its form name; the form itself is built only
 * when that factory is called. Plain screens take the whole request in their constructor. List and
 * approval forms take the rights and the owner from it and receive their approval choice before
 * they are handed out.
 */
#include "promotions/ekran/TerfiEkranlari.h"

#include "payrolls/ekran/Form_Onay.h"
#include "promotions/ekran/Form_Otomatik_Kidem_Yili_Liste.h"
#include "promotions/ekran/TerfiListeFormlari.h"
#include "promotions/ekran/TerfiOnayFormu.h"
#include "promotions/ekran/frmTerfi.h"
#include "promotions/ekran/frmTerfiKatsayilari.h"
#include "promotions/ekran/frmTerfiPersonel.h"
#include "promotions/ekran/frmTerfiParametreleri.h"
#include "shell/EkranKaydi.h"

namespace TerfiEkranlari {

namespace {
template <class Form>
void kaydet(const QString& ad) {
  Ekranlar::Kaydet(ad, [](const EkranIstegi& istek) -> QWidget* { return new Form(istek); });
}
// A list form with its approval choice; `yap` makes the form.
template <class Yapici>
void listeKaydet(const QString& ad, Yapici yap) {
  // Both ad and yap are captured by value because the factory outlives this call. The auto result
  // keeps the concrete form type, so setOnaySecimi needs no common base class.
  Ekranlar::Kaydet(ad, [ad, yap](const EkranIstegi& istek) -> QWidget* {
    auto* f = yap(istek);
    f->setOnaySecimi(OnaySecimiAc(ad, istek.haklar));
    return f;
  });
}
}  // namespace

void Kaydet() {
  kaydet<frmTerfi>(frmTerfi::kAd);
  kaydet<frmTerfiPersonel>(frmTerfiPersonel::kAd);
  kaydet<frmTerfiKatsayilari>(frmTerfiKatsayilari::kAd);
  kaydet<frmTerfiParametreleri>(frmTerfiParametreleri::kAd);
  kaydet<Form_Otomatik_Kidem_Yili_Liste>(Form_Otomatik_Kidem_Yili_Liste::kAd);
  listeKaydet(Terfi::TerfiListesi::kListeAdi,
              [](const EkranIstegi& i) { return new frmTerfiListesi(i.haklar, i.sahip); });
  listeKaydet(Terfi::KrmTerfiListesi::kListeAdi,
              [](const EkranIstegi& i) { return new frmKrmTerfiListesi(i.haklar, i.sahip); });
  listeKaydet(Terfi::KidemListesi::kListeAdi, [](const EkranIstegi& i) { return new frmKidemListesi(i.haklar, i.sahip); });
  // One form class serves three documents. The inner lambda copies belge, so each factory keeps
  // its own document after the loop has ended.
  for (const Terfi::OnayBelgesi belge :
       {Terfi::OnayBelgesi::KademeListesi, Terfi::OnayBelgesi::KademeFormu, Terfi::OnayBelgesi::DereceFormu})
    listeKaydet(Terfi::TerfiOnayListesi::listeAdi(belge),
                [belge](const EkranIstegi& i) { return new TerfiOnayFormu(belge, i.haklar, i.sahip); });
}

}  // namespace TerfiEkranlari
