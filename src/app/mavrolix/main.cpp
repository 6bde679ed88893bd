// The payroll program: start-up, the subsystems' registrations, the start form and the main window.
#include <QApplication>
#include <QProcess>

#include "app/kurulum/ProgramKurulumu.h"
#include "closing/ekran/frmYedekAlAc.h"
#include "common/durum/Durum.h"
#include "common/ProgramKlasoru.h"
#include "common/ekran/HataKutusu.h"
#include "common/ekran/ProgramHazirligi.h"
#include "platform/io/Memory.h"
#include "platform/ui/GuardedApplication.h"
#include "platform/ui/MessageBoxes.h"
#include "shell/AnaPencereBaglantilari.h"
#include "shell/anaform/Anaform.h"
#include "shell/giris/GirisAkisi.h"
#include "shell/giris/frmSplash.h"
#include "shell/rapor/RaporAgaci.h"
#include "shell/sade/ANA_FORM.h"

namespace {

AnaPencereBaglantilari Baglantilar() {
  AnaPencereBaglantilari b;
  b.giris = Kabuk::GirisGoster;
  b.kurumSecimi = Kabuk::KurumSecimiGoster;
  b.menuSecimi = Kabuk::MenuSecimiGoster;
  b.raporAgaciYukle = RaporAgaci::Yukle;
  b.dizaynIslemi = RaporAgaci::DizaynIslemi;
  b.raporCalistir = RaporAgaci::RaporCalistir;
  b.dizaynCalisiyor = RaporAgaci::DizaynCalisiyor;
  return b;
}

}  // namespace

int main(int argc, char** argv) {
  mvx::io::keepFreedMemory();
  // The SGK web entry's browser shares the windows' graphics contexts; it must be asked for before
  // the application exists.
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  mvx::ui::GuardedApplication app(argc, argv);
  mvx::ui::useDialogBoxes();
  // An error no screen caught becomes the common error box; OK goes back to the window.
  app.setHandler([](const std::exception& hata, QObject* alici, int) {
    Module_Ortak::GenelHata(hata, mvx::ui::GuardedApplication::receiverName(alici), true);
  });
  if (!mvx::common::programiHazirla(QStringLiteral("Mavrolix"))) return 1;
  if (!Kabuk::TekKopyaMi()) return 0;  // another copy runs: the message has been shown
  ProgramKurulumu::KancalariKur();
  ProgramKurulumu::EkranlariKaydet();
  // A restore a kill stopped is completed before anyone logs in.
  YedekEkrani::YarimKalanAcmayiTamamla();
  // A completed restore starts the program anew on the databases it put back: this copy gives up
  // its single-copy lock first, so that the new one is not refused.
  YedekEkrani::YenidenBaslaticiKaydet([] {
    Kabuk::TekKopyaKilidiniBirak();
    // The login of the new copy offers the period this one was in, not the clock's month.
    QProcess::startDetached(QCoreApplication::applicationFilePath(),
                            mvx::common::yenidenBaslatmaArgumanlari(QCoreApplication::arguments().mid(1),
                                                                    durum().CalismaYili.toInt(), durum().AktifAy));
  });

  auto* acilis = new frmSplash([](bool sade) {
    if (sade) {
      auto* pencere = new ANA_FORM(Baglantilar());
      pencere->setAttribute(Qt::WA_DeleteOnClose);
      pencere->Yukle();
    } else {
      auto* pencere = new anaform(Baglantilar());
      pencere->setAttribute(Qt::WA_DeleteOnClose);
      pencere->Yukle();
    }
  });
  acilis->setAttribute(Qt::WA_DeleteOnClose);
  acilis->show();
  return app.exec();
}
