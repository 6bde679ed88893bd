#include "designer/ekran/DizaynBaslangici.h"

#include <QApplication>

#include "common/durum/Durum.h"
#include "common/Hata.h"
#include "designer/DizaynDurumu.h"
#include "designer/DizaynKilidi.h"
#include "designer/DizaynVeritabani.h"
#include "designer/ekran/DizaynDiyaloglari.h"
#include "designer/ekran/YeniDizaynDiyaloglari.h"
#include "designer/ekran/frmDizayn.h"
#include "designer/run/ekran/frmKriter.h"
#include "reporting/ekran/OnizlemeAraclari.h"
#include "platform/db/DbError.h"
#include "platform/message/MessageService.h"
#include "platform/ui/FormBehavior.h"
#include "shell/rapor/DizaynDosyasi.h"

namespace Dizayn {

BaslangicSonucu BaslangicHazirla(const QString& programYolu, const DizaynDosyasi::Devir& devir) {
  BaslangicSonucu sonuc;
  // No user and no right until a hand-over taken from Mavrolix gives them.
  dizaynDurumu().kullanici.clear();
  dizaynDurumu().yazmaHakki = false;
  std::optional<DizaynDosyasi::Istek> istek;
  if (!devir.verildi) {
    // Started on its own: no one handed a user or a right over. The empty design window over a
    // read-only Rapor.mdb; a file of the program folder gives no right.
    istek = DizaynDosyasi::Istek{};
  } else {
    // Claimed, the hand-over counts only as Mavrolix gave it; anything else ends the start.
    istek = devir.istek;
    if (!istek) {
      sonuc.hata = devir.hata;
      sonuc.hataBasligi = QStringLiteral("Dizayn");
      return sonuc;
    }
  }
  DurumaYaz(istek->kurumNo, istek->yil, istek->ay, istek->islem, istek->dizaynNo);
  dizaynDurumu().kullanici = istek->kullanici;
  dizaynDurumu().yazmaHakki = istek->yazma;
  try {
    RaporDbAc(programYolu);
  } catch (const IsHatasi& e) {
    sonuc.hata = e.mesaj();
    sonuc.hataBasligi = QStringLiteral("Dosya bulunamadı");
    return sonuc;
  } catch (const mvx::db::DbError& e) {
    sonuc.hata = e.userMessage();
    sonuc.hataBasligi = QStringLiteral("Dizayn");
    return sonuc;
  }
  BaslangicPlani plan = Planla(istek->islem);
  if (!devir.verildi) plan.kilitGerekli = false;  // nothing can be changed: nothing to guard
  if (plan.yazmaGerekli && !istek->yazma) {
    // The write right of the item, as the payroll program handed it over: without it nothing of
    // Rapor.mdb changes (it is open read-only besides).
    sonuc.hata = mvx::ui::kWriteRefusalText;
    sonuc.hataBasligi = mvx::ui::kWriteRefusalTitle;
    return sonuc;
  }
  sonuc.plan = plan;
  return sonuc;
}

bool PencereIsleminiYap(frmDizayn& pencere, const BaslangicPlani& plan) {
  if (plan.eylem == BaslangicEylemi::YeniDizayn) {
    // "&Yeni" over the design window; cancelling leaves the window open with no design.
    pencere.mnuYeni_Click();
  } else if (plan.eylem == BaslangicEylemi::RaporSecim) {
    // "&Aç" over the design window in the plan's mode: the program ends with the dialog unless a
    // design was opened.
    frmRaporSecim& secim = pencere.raporSecim();
    secim.bytIslem = plan.bytIslem;
    secim.bytAnaMenuden = 1;
    pencere.mnuAc_Click();
    if (secim.bytAnaMenuden == 1) return false;
  } else if (plan.eylem == BaslangicEylemi::DizaynAktarim) {
    // Dialogs that are the purpose of the run: the program ends when they close.
    if (plan.bytIslem == 2) pencere.mnuStandartDizaynAl_Click(1);
    else if (plan.bytIslem == 0) pencere.mnuDizaynAktar_Click(1);
    else pencere.mnuDizaynAl_Click(1);
    return false;
  } else if (plan.eylem == BaslangicEylemi::Grup) {
    pencere.mnuRaporGrupAta_Click(1);
    return false;
  }
  return true;
}

int DizaynBaslat(const DizaynDosyasi::Devir& devir) {
  const QString klasor = durum().ProgramYolu;
  const BaslangicSonucu baslangic = BaslangicHazirla(klasor, devir);
  if (!baslangic.plan) {
    mvx::ui::error(baslangic.hata, baslangic.hataBasligi);
    return 1;
  }
  const BaslangicPlani& plan = *baslangic.plan;
  DizaynKilidi kilit(klasor, dizaynDurumu().kullanici);  // the holder: the user handed over
  if (plan.kilitGerekli && !kilit.al()) {
    if (!kilit.belirsiz()) {
      mvx::ui::warning(kilit.mesaj(), QStringLiteral("Dizayn"));
      return 1;
    }
    // A lock left on another computer, or unreadable: the user decides, told how to go on.
    mvx::ui::MessageRequest soru;
    soru.text = kilit.devralmaSorusu();
    soru.title = QStringLiteral("Dizayn");
    soru.icon = mvx::ui::Icon::Warning;
    soru.buttons = mvx::ui::Buttons::YesNo;
    soru.defaultAnswer = mvx::ui::Answer::No;
    if (mvx::ui::showMessage(soru) != mvx::ui::Answer::Yes) return 1;
    if (!kilit.devral()) {
      mvx::ui::warning(KilitMesaji(), QStringLiteral("Dizayn"));
      return 1;
    }
  }

  if (plan.eylem == BaslangicEylemi::Kriter) {
    // A report run: the criteria form alone; the program ends when it closes.
    Active_Report_Ayar::OnizlemeAraclariniKur();
    Calisma::frmKriter kriter(dizaynDurumu().AktifDizaynNo);
    kriter.bytAnaMenuden = 1;
    kriter.setWindowState(Qt::WindowMaximized);
    kriter.yukle();
    kriter.exec();
    return 0;
  }

  frmDizayn pencere;
  pencere.show();
  if (!PencereIsleminiYap(pencere, plan)) return 0;
  return qApp->exec();
}

}  // namespace Dizayn
