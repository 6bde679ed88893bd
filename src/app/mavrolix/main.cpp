// The payroll program: start-up, the subsystems' registrations, the start form and the main window.
#include <QApplication>

#include "closing/KapanisKancalari.h"
#include "common/ProgramKlasoru.h"
#include "constants/ekran/SabitEkranlari.h"
#include "constants/katsayi/KatsayiEkranlari.h"
#include "constants/tanimlar/SabitTanimlar.h"
#include "constants/tanimlar/TazminatIsimleri.h"
#include "engine/MotorKancalari.h"
#include "engine/TazminatIsimleri.h"
#include "extralessons/EkDersKancalari.h"
#include "shell/AnaPencereBaglantilari.h"
#include "shell/KabukKancalari.h"
#include "shell/anaform/Anaform.h"
#include "shell/giris/GirisAkisi.h"
#include "shell/giris/frmSplash.h"
#include "shell/kullanici/KullaniciEkranlari.h"
#include "shell/rapor/RaporAgaci.h"
#include "shell/sade/ANA_FORM.h"
#include "shell/tanimlar/Tanimlar.h"

namespace {

// The work each subsystem hangs on the shell, and the screens the menus open.
void SubsystemleriKur() {
  Kabuk::KancalariKur();
  Motor::KancalariKur();
  Ekders::KancalariKur();
  Kapanis::KancalariKur();
  SabitTanimlar::KancalariKur();
  // A save of the allowance names refreshes the engine's lists at once.
  SabitTanimlar::TazminatListesiKancasiKaydet([](const SabitTanimlar::TazminatListeleri& l) {
    for (int i = 0; i < MGenel::kTazminatSayisi; ++i) {
      MGenel::TazminatAdlari[size_t(i)] = i < l.adlar.size() ? l.adlar.at(i) : QString();
      MGenel::TazminatTipleri[size_t(i)] = i < l.tipler.size() ? l.tipler.at(i) : QString();
    }
  });

  KullaniciEkranlari::Kaydet();
  Tanimlar::EkranlariKaydet();
  SabitTanimlar::EkranlariKaydet();
  SabitEkranlari::Kaydet();
  KatsayiEkranlari::Kaydet();
}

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
  QApplication app(argc, argv);
  if (!mvx::common::programiHazirla(QStringLiteral("Mavrolix"))) return 1;
  if (!Kabuk::TekKopyaMi()) return 0;  // another copy runs: the message has been shown
  SubsystemleriKur();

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
