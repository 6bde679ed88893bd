// The wizard's rows of the bank list (11) and the spending order (13), and its bank e-mail: each
// calls its subsystem's own code with the wizard's values, without a window and without changing
// the program's state.

#include "bulk/ekran/Frm_TopluIslemlerSihirbazi.h"

#include <QDate>

#include "bank/BankaListesiMotoru.h"
#include "bank/ekran/BankaDosyasi.h"
#include "bank/ekran/BankaKancalari.h"
#include "common/durum/Durum.h"
#include "common/Hata.h"
#include "platform/message/MessageService.h"
#include "platform/ui/BusyCursor.h"
#include "shell/GeciciKlasor.h"
#include "vouchers/AR_Harcama_Talimati.h"

namespace TopluIslemlerSihirbazi {

void BankaServisleriniKaydet() {
  // The bank list of the month with the bank list form's opening choices, its own approvals and the
  // previous-month choice; appended when somebody is paid.
  ServisKaydet(11, [](const Istek& i) {
    Banka::BankaListesiMotoru motor(i.donem, durum().SadeMenuKullan);
    motor.baskiSecimi().oncekiDonem = i.oncekiDonem;
    motor.personelYukle();
    Sonuc s;
    s.rapor = motor.calistir(*i.ilerleme);
    // The persons the list leaves out are named, as the bank list form names them.
    if (const QStringList u = motor.uyarilar(); !u.isEmpty()) mvx::ui::warning(u.join(u'\n'), QString());
    return s;
  });
  // The spending order as its form opens (group 2, extra lessons), calculated and printed when its
  // print grid has lines.
  ServisKaydet(13, [](const Istek& i) {
    Harcama::HarcamaTalimati talimat(i.donem, QDate::currentDate());
    // A stored layout that could not be read is said, as the form says it; the standard one stands in.
    if (!talimat.uyarilar().isEmpty()) mvx::ui::warning(talimat.uyarilar().join(u'\n'), QStringLiteral("Uyarı"));
    talimat.oncekiAyAdiCiksin = i.oncekiDonem;
    talimat.CMD_HESAPLA_Click();
    Sonuc s;
    s.rapor = Harcama::TalimatRaporu(talimat);
    if (s.rapor) s.rapor->run();
    return s;
  });
  // The bank list and the bank's file to the bank's address, through the bulk mail window.
  BankaEpostasiKaydet([](const Istek& i, QWidget* sahip) {
    const Banka::EPostaGonderici& gonder = Banka::Kancalar().epostaGonderici;
    if (!gonder) throw IsHatasi(QStringLiteral("E-posta gönderme ekranı bu programda yok; e-posta gönderilemez."));
    Banka::BankaEpostasi e;
    {
      mvx::ui::BusyCursor kum;  // while the files are made; the mail window has the normal pointer
      e = Banka::BankaEpostasiHazirla(i.donem, i.oncekiDonem, Kabuk::GeciciKlasor(), durum().SadeMenuKullan);
    }
    if (!e.bankaDosyasiReddi.isEmpty()) {
      mvx::ui::warning(Banka::DisketRetMesaji(e.bankaDosyasiReddi), QStringLiteral("Uyarı"), sahip);
      return;
    }
    if (!e.ret.isEmpty()) {
      mvx::ui::warning(e.ret, QString(), sahip);
      return;
    }
    if (!e.uyari.isEmpty()) mvx::ui::warning(e.uyari, QString(), sahip);
    gonder(e.alicilar, sahip);
  });
}

}  // namespace TopluIslemlerSihirbazi
