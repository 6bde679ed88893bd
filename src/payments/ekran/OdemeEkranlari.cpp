/*
 * Registers the side-payment screens with the shell, each under its kAd with a function that
 * builds it from a request, so a dialog is created only when its function is called.
 */
#include "payments/ekran/OdemeEkranlari.h"

#include "payments/ekran/Frm_4CFazlaMesaiHesaplama.h"
#include "payments/ekran/Frm_4CTazminatHesaplama.h"
#include "payments/ekran/Form_Yolluk.h"
#include "payments/ekran/Frm_SGK_OdenekIslemleri.h"
#include "payments/ekran/frmOdenek.h"
#include "shell/EkranKaydi.h"

namespace OdemeEkranlari {

// The functions pass no parent; frmOdenek, for one, then takes istek.sahip. A new screen needs its
// own line here.
void Kaydet() {
  Ekranlar::Kaydet(Frm_SGK_OdenekIslemleri::kAd,
                   [](const EkranIstegi& istek) -> QWidget* { return new Frm_SGK_OdenekIslemleri(istek); });
  Ekranlar::Kaydet(Frm_4CFazlaMesaiHesaplama::kAd,
                   [](const EkranIstegi& istek) -> QWidget* { return new Frm_4CFazlaMesaiHesaplama(istek); });
  Ekranlar::Kaydet(Frm_4CTazminatHesaplama::kAd,
                   [](const EkranIstegi& istek) -> QWidget* { return new Frm_4CTazminatHesaplama(istek); });
  Ekranlar::Kaydet(Form_Yolluk::kAd, [](const EkranIstegi& istek) -> QWidget* { return new Form_Yolluk(istek); });
  Ekranlar::Kaydet(frmOdenek::kAd, [](const EkranIstegi& istek) -> QWidget* { return new frmOdenek(istek); });
}

}  // namespace OdemeEkranlari
