/*
 * Registers the bank list screens under their form names and shows the overtime or allowance bank
 * list on demand. Each registered factory builds its form with the rights and owner of the request
 * and then gives it the approval selection for the same form name. The overtime list is not
 * registered: it is checked, confirmed and previewed in one call.
 */
#include "bank/ekran/BankaListeEkranlari.h"

#include "bank/ArFazlaMesaiBankaListesi.h"
#include "bank/ekran/BankaKancalari.h"
#include "bank/ekran/frmBankaListesi.h"
#include "bank/ekran/frmKrmBankaListeleri.h"
#include "common/durum/Durum.h"
#include "common/ekran/Komut.h"
#include "engine/SecimListeleri.h"
#include "platform/message/MessageService.h"
#include "payrolls/ekran/Form_Onay.h"
#include "platform/report/viewer/ReportViewer.h"
#include "shell/EkranKaydi.h"

namespace BankaListeEkranlari {

// The Excel tools are installed here too, so this one call readies both the screens and the tools.
// The list names serve as keys for the registration and for OnaySecimiAc, so both must use the
// same constant.
void Kaydet() {
  Banka::ExcelAraclariniKur();
  Ekranlar::Kaydet(frmBankaListesi::kListeAdi, [](const EkranIstegi& istek) -> QWidget* {
    auto* form = new frmBankaListesi(istek.haklar, istek.sahip);
    form->setOnaySecimi(OnaySecimiAc(frmBankaListesi::kListeAdi, istek.haklar));
    return form;
  });
  Ekranlar::Kaydet(Banka::KrmBankaListesi::kListeAdi, [](const EkranIstegi& istek) -> QWidget* {
    auto* form = new frmKrmBankaListesi(istek.haklar, istek.sahip);
    form->setOnaySecimi(OnaySecimiAc(Banka::KrmBankaListesi::kListeAdi, istek.haklar));
    return form;
  });
  Ekranlar::Kaydet(Banka::KrmBankaOdemeListesi::kListeAdi, [](const EkranIstegi& istek) -> QWidget* {
    auto* form = new frmKrmBankaOdemeListesi(istek.haklar, istek.sahip);
    form->setOnaySecimi(OnaySecimiAc(Banka::KrmBankaOdemeListesi::kListeAdi, istek.haklar));
    return form;
  });
}

void FazlaMesaiBankaListesiGoster(const mvx::grid::Sheet& vspPersonel, const QString& ekranAdi, QWidget* sahip) {
  // The body runs inside Komut::Calistir, which is given the command's name and the warning
  // behaviour for errors; a plain return in the body ends only the command.
  Komut::Calistir(
      QStringLiteral("ArFazlaMesaiBankaListesi:General(ReadStables)"),
      [&] {
        // The list pays through the institution's first bank: without it there are no accounts.
        const Donem& donem = durum().donem;
        const genelmodule::SeciliBanka banka = genelmodule::BankaBilgileriniOku(donem, 1);
        // An empty text means that bank 1 is usable; any other text is the reason shown to the
        // user.
        const QString eksik = Banka::bankaSecimiEksigi(1, banka);
        if (!eksik.isEmpty()) {
          mvx::ui::warning(eksik, QString(), sahip);
          return;
        }
        // Only this exact screen name selects overtime; every other name is treated as an
        // allowance.
        const bool fazlaMesai = ekranAdi == Banka::FazlaMesaiBaskisi::kFazlaMesaiEkrani;
        const QList<Banka::ListeDisiKisi> hesapsiz = Banka::ArFazlaMesaiBankaListesi::hesapsizlar(vspPersonel, fazlaMesai, banka.bankaKodu);
        // With nobody lacking an account the question is skipped. Otherwise only an explicit Yes
        // goes on, and No is the preset answer.
        if (!hesapsiz.isEmpty() &&
            mvx::ui::showMessage({Banka::hesapsizMesaji(hesapsiz, true), QString(), mvx::ui::Icon::Question,
                                  mvx::ui::Buttons::YesNo, mvx::ui::Answer::No},
                                 sahip) != mvx::ui::Answer::Yes)
          return;
        Banka::ArFazlaMesaiBankaListesi liste(vspPersonel, Banka::FazlaMesaiBaskisi::donemden(donem, ekranAdi));
        // The list is a local object, so it has to outlive the viewer; exec is modal and returns
        // before it is destroyed.
        rpt::ReportViewer::exec(liste, sahip);
      },
      Komut::HataDavranisi::Uyari, sahip);
}

}  // namespace BankaListeEkranlari
