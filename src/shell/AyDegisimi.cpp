#include "shell/AyDegisimi.h"

#include <QFileInfo>
#include <QMetaObject>
#include <QPointer>
#include <QWidget>
#include <vector>

#include "common/Durum.h"
#include "common/Program.h"
#include "platform/ui/FormBehavior.h"
#include "shell/EkranAcici.h"

namespace Kabuk {

namespace {

struct AcikEkran {
  QPointer<QWidget> ekran;
  QString formAdi;
  QVariantMap ozellikler;
  EkranHaklari haklar;
  QPointer<QWidget> sahip;
};

struct AcikEkranlar {
  std::vector<AcikEkran> liste;
  // The open screens, in the order they were opened; only those that follow the period when
  // `hepsi` is false.
  std::vector<AcikEkran> acik(bool hepsi) {
    std::erase_if(liste, [](const AcikEkran& e) { return e.ekran.isNull(); });
    std::vector<AcikEkran> l;
    for (const AcikEkran& e : liste)
      if ((hepsi || AyaBagliMi(e.ekran)) && e.ekran->isVisible()) l.push_back(e);
    return l;
  }
};

AcikEkranlar& acikEkranlar() { return program().nesne<AcikEkranlar>(); }

bool ayiGorur(const QWidget* ekran, int ay) {
  switch (AyaBagliTuru(ekran)) {
    case AyTuru::TakvimAyi: return ay >= 1 && ay <= 12;
    case AyTuru::FarkDonemi: return ay >= 13;
    case AyTuru::Hepsi: break;
  }
  return true;
}

// The period in force, as far as a screen's data are concerned.
struct DonemAnahtari {
  int kurumNo = 0;
  QString yil;
  int ay = 0;
  QString kullanici;
  QString bordroDosyasi;
  static DonemAnahtari simdi() {
    const Durum& d = durum();
    return {d.AktifKurumNo, d.CalismaYili, d.AktifAy, d.AktifKullanici,
            d.BordroDb.isOpen() ? QFileInfo(d.BordroDb.filePath()).absoluteFilePath() : QString()};
  }
};

// Closes the screen and opens it anew with its request, where it was.
void yenidenAc(const AcikEkran& e) {
  const QRect yer = e.ekran->geometry();
  e.ekran->close();
  EkranAc(e.formAdi, e.ozellikler, e.haklar, false, e.sahip);
  std::vector<AcikEkran>& liste = acikEkranlar().liste;
  if (!liste.empty() && liste.back().ekran && liste.back().formAdi == e.formAdi) liste.back().ekran->setGeometry(yer);
}

}  // namespace

void AcikEkranEkle(QWidget* ekran, const QString& formAdi, const QVariantMap& ozellikler, const EkranHaklari& haklar,
                   QWidget* sahip) {
  acikEkranlar().liste.push_back({ekran, formAdi, ozellikler, haklar, sahip});
}

bool DonemiDegistir(DonemDegisimi tur, const std::function<void()>& degistir, QWidget* degistiren) {
  const bool kullanici = tur == DonemDegisimi::Kullanici;
  std::vector<AcikEkran> ekranlar = acikEkranlar().acik(kullanici);
  // The window whose menu changes the month is asked too, last, after the screens behind it.
  std::vector<QPointer<QWidget>> sorulacak;
  for (const AcikEkran& e : ekranlar)
    if (e.ekran != degistiren) sorulacak.push_back(e.ekran);
  if (AyaBagliMi(degistiren)) sorulacak.push_back(degistiren);
  for (const QPointer<QWidget>& e : sorulacak) {
    if (!e) continue;
    mvx::ui::FormBehavior* davranis = mvx::ui::FormBehavior::of(e);
    if (davranis && !davranis->confirmLeave()) return false;
  }

  const DonemAnahtari once = DonemAnahtari::simdi();
  degistir();
  const DonemAnahtari sonra = DonemAnahtari::simdi();
  const bool kullaniciDegisti = sonra.kullanici != once.kullanici;
  const bool veriDegisti = sonra.kurumNo != once.kurumNo || sonra.yil != once.yil ||
                           sonra.bordroDosyasi != once.bordroDosyasi;
  // A month menu shows its month anew even when it was the month in force.
  const bool ayDegisti = tur == DonemDegisimi::Ay || sonra.ay != once.ay;
  if (!kullaniciDegisti && !veriDegisti && !ayDegisti) return false;

  for (const AcikEkran& e : ekranlar) {
    if (!e.ekran || e.ekran == degistiren) continue;
    // Another user: the screen holds the rights of the one who opened it.
    if (kullaniciDegisti || !ayiGorur(e.ekran, sonra.ay)) {
      e.ekran->close();
      continue;
    }
    if (!AyaBagliMi(e.ekran)) continue;
    if (!veriDegisti && e.ekran->metaObject()->indexOfMethod("AyDegisti()") >= 0) {
      QMetaObject::invokeMethod(e.ekran, "AyDegisti", Qt::DirectConnection);
      continue;
    }
    // Shown anew: closed (its edits were saved or dropped above) and opened with its request.
    yenidenAc(e);
  }
  return true;
}

}  // namespace Kabuk
