#include "shell/AyDegisimi.h"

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
  // The open screens that follow the month, in the order they were opened.
  std::vector<AcikEkran> ayaBagli() {
    std::erase_if(liste, [](const AcikEkran& e) { return e.ekran.isNull(); });
    std::vector<AcikEkran> l;
    for (const AcikEkran& e : liste)
      if (AyaBagliMi(e.ekran) && e.ekran->isVisible()) l.push_back(e);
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

}  // namespace

void AcikEkranEkle(QWidget* ekran, const QString& formAdi, const QVariantMap& ozellikler, const EkranHaklari& haklar,
                   QWidget* sahip) {
  acikEkranlar().liste.push_back({ekran, formAdi, ozellikler, haklar, sahip});
}

bool AyiDegistir(const std::function<void()>& degistir, QWidget* degistiren) {
  std::vector<AcikEkran> ekranlar = acikEkranlar().ayaBagli();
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
  degistir();
  const int ay = durum().AktifAy;
  for (const AcikEkran& e : ekranlar) {
    if (!e.ekran || e.ekran == degistiren) continue;
    if (!ayiGorur(e.ekran, ay)) {
      e.ekran->close();
      continue;
    }
    if (e.ekran->metaObject()->indexOfMethod("AyDegisti()") >= 0) {
      QMetaObject::invokeMethod(e.ekran, "AyDegisti", Qt::DirectConnection);
      continue;
    }
    // Shown anew: closed (its edits were saved or dropped above) and opened with its request.
    const QRect yer = e.ekran->geometry();
    e.ekran->close();
    EkranAc(e.formAdi, e.ozellikler, e.haklar, false, e.sahip);
    std::vector<AcikEkran>& liste = acikEkranlar().liste;
    if (!liste.empty() && liste.back().ekran && liste.back().formAdi == e.formAdi) liste.back().ekran->setGeometry(yer);
  }
  return true;
}

}  // namespace Kabuk
