/*
 * Makes the mail windows known to the rest of the program in two ways. Kaydet enters a factory for
 * each under its kAd, which builds the window from the rights and owner in the request, and it
 * fills two hooks through which bank code opens the mail settings and the bulk sender. The hooks
 * receive no request, so their rights come from the program state instead.
 */
#include "exchange/ekran/EpostaEkranlari.h"

#include "bank/ekran/BankaKancalari.h"
#include "common/durum/Durum.h"
#include "exchange/ekran/Frm_EMailProperties.h"
#include "exchange/ekran/Frm_TopluEMail.h"
#include "exchange/ekran/frmKrmBankaEmail.h"
#include "exchange/ekran/frmKrmBordroEmail.h"
#include "exchange/ekran/frmKrmIsBankasiEmail.h"
#include "exchange/ekran/frmKrmSendikaEmail.h"
#include "exchange/ekran/frmKrmTopluEmailGirisi.h"
#include "payrolls/ekran/Form_Onay.h"
#include "shell/EkranKaydi.h"

namespace EpostaEkranlari {

namespace {

// The rights of the screen that opens a mail window: those of the menu item last dispatched, which
// opened it.
EkranHaklari acaninHaklari() {
  // Returns a copy, so a window keeps the rights it was opened with even if another menu item is
  // dispatched later.
  EkranHaklari h;
  h.giris = durum().AktifGirisHakki;
  h.yazma = durum().AktifYazmaHakki;
  h.acilanFormAdi = durum().AcilanFormAdi;
  return h;
}

}  // namespace

void Kaydet() {
  Ekranlar::Kaydet(Frm_EMailProperties::kAd, [](const EkranIstegi& istek) -> QWidget* {
    return new Frm_EMailProperties(istek.haklar, istek.sahip);
  });
  Ekranlar::Kaydet(Frm_TopluEMail::kAd,
                   [](const EkranIstegi& istek) -> QWidget* { return new Frm_TopluEMail(istek.haklar, istek.sahip); });
  Ekranlar::Kaydet(frmKrmTopluEmailGirisi::kAd, [](const EkranIstegi& istek) -> QWidget* {
    // The operation type comes from the request's properties; without a bytIslemTipi entry it is
    // 0.
    return new frmKrmTopluEmailGirisi(istek.ozellikler.value(QStringLiteral("bytIslemTipi")).toInt(), istek.haklar,
                                      istek.sahip);
  });
  Ekranlar::Kaydet(frmKrmSendikaEmail::kAd, [](const EkranIstegi& istek) -> QWidget* {
    auto* form = new frmKrmSendikaEmail(istek.haklar, istek.sahip);
    // The approval chooser is attached before the form is returned, and is made with this form's
    // own name and rights. The three forms below follow the same pattern, each with its own kAd.
    form->setOnaySecimi(OnaySecimiAc(frmKrmSendikaEmail::kAd, istek.haklar));
    return form;
  });
  Ekranlar::Kaydet(frmKrmBankaEmail::kAd, [](const EkranIstegi& istek) -> QWidget* {
    auto* form = new frmKrmBankaEmail(istek.haklar, istek.sahip);
    form->setOnaySecimi(OnaySecimiAc(frmKrmBankaEmail::kAd, istek.haklar));
    return form;
  });
  Ekranlar::Kaydet(frmKrmBordroEmail::kAd, [](const EkranIstegi& istek) -> QWidget* {
    auto* form = new frmKrmBordroEmail(istek.haklar, istek.sahip);
    form->setOnaySecimi(OnaySecimiAc(frmKrmBordroEmail::kAd, istek.haklar));
    return form;
  });
  Ekranlar::Kaydet(frmKrmIsBankasiEmail::kAd, [](const EkranIstegi& istek) -> QWidget* {
    auto* form = new frmKrmIsBankasiEmail(istek.haklar, istek.sahip);
    form->setOnaySecimi(OnaySecimiAc(frmKrmIsBankasiEmail::kAd, istek.haklar));
    return form;
  });
  // A reference to the shared hooks, so the assignments below take effect for their callers; a
  // copy would be lost at the end of this function.
  Banka::BankaKancalari& k = Banka::Kancalar();
  // The rights are read inside the lambda, when the window opens. Read during registration, they
  // would be fixed at whatever held at that moment.
  k.epostaOzellikleri = [](QWidget* sahip) { Frm_EMailProperties::Goster(acaninHaklari(), sahip); };
  k.epostaGonderici = [](const QList<Banka::EPostaAlicisi>& alicilar, QWidget* sahip) {
    Frm_TopluEMail::Goster(alicilar, acaninHaklari(), sahip);
  };
}

}  // namespace EpostaEkranlari
